#pragma once

#include "platform/services/amf3.h"

namespace lumora {

/// The app save record, which the shell and the level map share.
class AppRecord {
public:
    virtual ~AppRecord() = default;

    virtual const amf3::Object& sharedobj3() const = 0;
    /// Changes the record only; the file gets it with the next write.
    virtual void put(const std::string& key, amf3::Value value) = 0;
    /// Writes the whole record, with the present coin balance, to the file.
    virtual void storeData1() = 0;

    /// Changes the record and writes it.
    void store(const std::string& key, amf3::Value value);
    /// A field keeps its value when the record lacks the key.
    void read(std::string_view key, bool& field) const;
    void read(std::string_view key, int& field) const;
};

}  // namespace lumora
