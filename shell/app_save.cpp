/*
 * Keeps the shell's saved values in step with one record and its file. Reading fills the fields
 * from the record, and changes go back through put, which marks the record unwritten. Only a
 * successful write clears that mark.
 */
#include "shell/app_save.h"

#include <algorithm>

#include "platform/services/save_file.h"

namespace lumora {

AppSave::AppSave(Storage& storage) : storage_(storage) {
    int number = 0;
    for (const std::string name : {"Orrin", "Sorwen", "Kestin", "Halvik", "Wemble", "Caldris"}) {
        ++number;
        // Orrin, the first name, gets the keys isOrrinOpened, isOrrinCompleted and gCount1.
        series(number) = {{"is" + name + "Opened"},
                          {"is" + name + "Completed"},
                          {"gCount" + std::to_string(number)}};
    }

    std::optional<amf3::Object> record = readRecord(storage_, APP_SAVE_FILE);
    if (!record) return;
    sharedobj3_ = std::move(*record);
    if (sharedobj3_.contains("tcoin")) retriveDatas1();
    storeData1();
}

void AppSave::retriveDatas1() {
    read("tcoin", totalCoins);
    // A saved total of -5 becomes 0, and the constructor writes the corrected total back at once.
    totalCoins = std::max(totalCoins, 0);
    const auto take = [this](auto&... fields) { (read(fields.key, fields.value), ...); };
    take(bgsoundon, isRandomLevel, numLastGiftOpenTime, isCheckingTime, isGiftOpenTime,
         isGiftBoxAvaiable, isTwitterAvaiable, isFacebookAvaiable, isGoogleAvaiable);
    for (Series& one : series_) take(one.opened, one.completed, one.gCount);
}

void AppSave::put(const std::string& key, amf3::Value value) {
    sharedobj3_[key] = std::move(value);
    unwritten_ = true;
}

void AppSave::storeData1() {
    put("tcoin", totalCoins);
    // Must follow put, which sets the mark. A failed write leaves it set, so the next flush tries
    // again.
    unwritten_ = !writeRecord(storage_, APP_SAVE_FILE, sharedobj3_);
}

void AppSave::flush() {
    if (unwritten_) storeData1();
}

}  // namespace lumora
