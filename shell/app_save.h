#pragma once

#include <array>

#include "levelmap/app_record.h"
#include "platform/services/services.h"

namespace lumora {

inline constexpr std::string_view APP_SAVE_FILE = "Lumora_2018_0_1.conf";
inline constexpr int SERIES_COUNT = 6;

/// A value that outlasts the app, with the key it is saved under.
template <class T>
struct Saved {
    std::string key;
    T value{};

    operator T() const { return value; }  // NOLINT(google-explicit-constructor)
};

/// The app save record with its file, and the shell's values in it.
class AppSave final : public AppRecord {
public:
    struct Series {
        Saved<bool> opened;
        Saved<bool> completed;
        Saved<int> gCount;  ///< of finished levels
    };

    /// Reads the file. Without a sound one, every value keeps its start.
    explicit AppSave(Storage& storage);

    const amf3::Object& sharedobj3() const override { return sharedobj3_; }
    void put(const std::string& key, amf3::Value value) override;
    void storeData1() override;
    /// Writes the file if the record holds a change that has not reached it.
    void flush();

    /// Changes a value; the file gets it with the next write.
    template <class T>
    void set(Saved<T>& field, T value) {
        field.value = value;
        put(field.key, value);
    }
    /// Changes a value and writes the file.
    template <class T>
    void setAndStore(Saved<T>& field, T value) {
        set(field, value);
        storeData1();
    }

    /// From 1 to `SERIES_COUNT`.
    Series& series(int number) { return series_.at(static_cast<std::size_t>(number - 1)); }

    int totalCoins = 0;  ///< goes into the record with every write
    Saved<bool> bgsoundon{"bgsoundon", true};
    Saved<bool> isRandomLevel{"isRandomLevel"};
    Saved<int> numLastGiftOpenTime{"numLastGiftOpenTime"};
    Saved<bool> isCheckingTime{"isCheckingTime"};
    Saved<bool> isGiftOpenTime{"isGiftOpenTime"};
    Saved<bool> isGiftBoxAvaiable{"isGiftBoxAvaiable", true};
    Saved<bool> isTwitterAvaiable{"isTwitterAvaiable", true};
    Saved<bool> isFacebookAvaiable{"isFacebookAvaiable", true};
    Saved<bool> isGoogleAvaiable{"isGoogleAvaiable", true};

private:
    void retriveDatas1();

    Storage& storage_;
    amf3::Object sharedobj3_{{"data", amf3::Object{}}};
    std::array<Series, SERIES_COUNT> series_;
    bool unwritten_ = false;
};

}  // namespace lumora
