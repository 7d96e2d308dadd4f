/*
 * Keeps a game's progress as keyed values in memory and turns them into checked flags, times and
 * items. The constructor loads the file, the setters change only memory, and `saveData` writes
 * everything back. Readers go through one lookup that gives a null value for a missing key, so an
 * empty record reads as a new game.
 */
#include "controller/level_record.h"

#include <algorithm>
#include <limits>

#include "controller/sheet.h"
#include "platform/services/log.h"
#include "platform/services/save_file.h"

namespace lumora {
namespace {

/// Counts are read short of the limit, so that there is always room for one more.
int count(const amf3::Value& value) {
    // A negative number reads as 0, so a flag with a damaged value counts as not set.
    return std::clamp(value.toInt(), 0, std::numeric_limits<int>::max() - 1);
}

std::string slotKey(std::size_t index) {
    return "inven" + std::to_string(index + 1);
}

}  // namespace

LevelRecord::LevelRecord(Storage& storage, std::string file)
    : storage_(storage), file_(std::move(file)) {
    if (auto record = readRecord(storage_, file_)) {
        data_ = std::move(*record);
    } else {
        log::debug("file not exist");
    }
}

void LevelRecord::saveData() const {
    writeRecord(storage_, file_, data_);
}

void LevelRecord::clean() {
    log::debug("cleared saved data");
    data_.clear();
    saveData();
}

const amf3::Value& LevelRecord::operator[](std::string_view key) const {
    // It is static because the lookup returns a reference, which must stay valid after the call
    // when the key is missing.
    static const amf3::Value ABSENT;
    const auto entry = data_.find(key);
    return entry == data_.end() ? ABSENT : entry->second;
}

int LevelRecord::value(const Flag& flag) const {
    return count((*this)[flag.name]);
}

bool LevelRecord::holds(const Condition& condition) const {
    return condition.holds([this](const Flag& flag) { return value(flag); });
}

void LevelRecord::set(const Flag& flag, int value) {
    data_[flag.name] = value;
}

bool LevelRecord::saved() const {
    return !(*this)["saved"].isNull();
}

void LevelRecord::markSaved() {
    data_["saved"] = std::string("saved");
}

std::string LevelRecord::labelname() const {
    return (*this)["labelname"].toText();
}

void LevelRecord::setLabelname(const std::string& label) {
    data_["labelname"] = label;
    // Reaching a place is enough to make the game one that can be continued.
    markSaved();
}

int LevelRecord::timeCount() const {
    return count((*this)["timeCount"]);
}

void LevelRecord::countSecond() {
    data_["timeCount"] = timeCount() + 1;
}

void LevelRecord::setLanguge(const std::string& languge) {
    data_["languge"] = languge;
}

// Free slots are skipped, so gaps close up: items in slots 1 and 3 come back as a list of two.
std::vector<int> LevelRecord::inventory(int itemCount) const {
    std::vector<int> items;
    for (std::size_t slot = 0; slot < SLOT_COUNT; ++slot) {
        const auto* entry = std::get_if<amf3::List>(&(*this)[slotKey(slot)]);
        // A held slot is a list of four whose first value is true and whose third is the item,
        // such as {true, true, 7, "i7"}. With an `itemCount` of 5 that one would be dropped below.
        if (!entry || entry->size() < 4 || !entry->front().toBool()) continue;
        const int item = (*entry)[2].toInt();
        if (item >= 1 && item <= itemCount) items.push_back(item);
    }
    return items;
}

// Every slot is rewritten, the free ones with an empty list, so that no item from an earlier state
// lingers. Items beyond `SLOT_COUNT` are not stored.
void LevelRecord::setInventory(const std::vector<int>& items) {
    for (std::size_t slot = 0; slot < SLOT_COUNT; ++slot) {
        amf3::List entry;
        if (slot < items.size())
            entry = {true, true, items[slot], "i" + std::to_string(items[slot])};
        data_[slotKey(slot)] = std::move(entry);
    }
}

}  // namespace lumora
