#pragma once

#include "controller/flags.h"
#include "platform/services/amf3.h"
#include "platform/services/services.h"

namespace lumora {

/// The state of a game in progress. Changes reach the level's file only at `saveData`, and keys
/// that nobody knows are carried along. Whatever the file held, what is read from here is in range.
class LevelRecord {
public:
    /// Reads the file; one that is missing or unreadable gives an empty record.
    LevelRecord(Storage& storage, std::string file);

    const amf3::Object& data() const { return data_; }
    void saveData() const;
    /// Empties the record, and the file with it.
    void clean();

    int value(const Flag& flag) const;
    bool isSet(const Flag& flag) const { return value(flag) >= 1; }
    bool holds(const Condition& condition) const;
    void set(const Flag& flag, int value = 1);

    /// Whether there is a game to continue.
    bool saved() const;
    void markSaved();
    /// The room or view to continue at.
    std::string labelname() const;
    void setLabelname(const std::string& label);
    int timeCount() const;
    void countSecond();
    void setLanguge(const std::string& languge);

    /// The held items in slot order, less any that a level of `itemCount` items does not have.
    std::vector<int> inventory(int itemCount) const;
    void setInventory(const std::vector<int>& items);

private:
    const amf3::Value& operator[](std::string_view key) const;

    Storage& storage_;
    std::string file_;
    amf3::Object data_;
};

}  // namespace lumora
