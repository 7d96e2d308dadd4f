#pragma once

#include "platform/services/amf3.h"
#include "platform/services/services.h"

namespace lumora {

/// The object that a file of the private storage holds; nothing when there is no such record.
std::optional<amf3::Object> readRecord(const Storage& storage, std::string_view file);
/// Replaces the file's record. On failure the old one stays.
bool writeRecord(Storage& storage, std::string_view file, const amf3::Object& record);

}  // namespace lumora
