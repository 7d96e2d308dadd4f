/*
 * Builds store and the typed reads on the virtual calls; store changes the record before writing,
 * so that the file gets the new value.
 */
#include "levelmap/app_record.h"

namespace lumora {

void AppRecord::store(const std::string& key, amf3::Value value) {
    put(key, std::move(value));
    storeData1();
}

void AppRecord::read(std::string_view key, bool& field) const {
    if (const auto it = sharedobj3().find(key); it != sharedobj3().end()) {
        field = it->second.toBool();
    }
}

void AppRecord::read(std::string_view key, int& field) const {
    if (const auto it = sharedobj3().find(key); it != sharedobj3().end()) {
        field = it->second.toInt();
    }
}

}  // namespace lumora
