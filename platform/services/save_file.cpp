/*
 * Joins the private storage to the AMF3 codec, so that callers handle records rather than bytes.
 */
#include "platform/services/save_file.h"

namespace lumora {

std::optional<amf3::Object> readRecord(const Storage& storage, std::string_view file) {
    const std::optional<Bytes> bytes = storage.read(file);
    if (!bytes) return std::nullopt;
    std::optional<amf3::Value> value = amf3::decode(*bytes);
    // Damaged bytes and a sound value of another kind both count as no record, like a missing
    // file.
    if (!value || !std::holds_alternative<amf3::Object>(*value)) return std::nullopt;
    return std::get<amf3::Object>(std::move(*value));
}

bool writeRecord(Storage& storage, std::string_view file, const amf3::Object& record) {
    return storage.write(file, amf3::encode(record));
}

}  // namespace lumora
