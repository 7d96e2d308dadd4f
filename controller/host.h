#pragma once

#include <string>

#include "platform/services/services.h"
#include "platform/services/settings.h"
#include "platform/timeline/stage.h"

namespace lumora {

/// The par time of the completion reward, in seconds.
inline constexpr int ORRINS_MIN_WAIT_TIME = 900;

/// What a level controller needs of the game shell.
class ShellForLevel {
public:
    virtual ~ShellForLevel() = default;

    virtual int totalCoins() const = 0;
    /// Adds to the balance, shows it and stores it.
    virtual void addCoins(int coins) = 0;
    /// Opens the earn-coins panel over the level.
    virtual void earnCoins() = 0;
    virtual const std::string& languge() const = 0;
    virtual bool bgsoundon() const = 0;
    virtual void rateusFun() = 0;
    virtual void Moregamesfun() = 0;
    /// Refreshes the offline notice.
    virtual void getlabelval(const std::string& screen) = 0;
};

/// What a level controller needs of the level map.
class MapForLevel {
public:
    virtual ~MapForLevel() = default;

    /// Pauses the level behind the pause popup.
    virtual void popMcFun() = 0;
    /// Saves the level on screen and leaves it.
    virtual void rootcallfunction() = 0;
    virtual bool checkThisLevelAlreadyPlayed() const = 0;
    /// Records the finish and returns its reward.
    virtual int getCoinsFromTime(int seconds, int parSeconds, bool alreadyPlayed) = 0;
};

/// Everything around a level controller. All of it outlives the controller.
struct LevelHost {
    Stage& stage;
    Services& services;
    const Settings& settings;
    /// The app's own movie, with the symbols and the music of both skins.
    std::shared_ptr<const Movie> skins;
    ShellForLevel& shell;
    MapForLevel& map;
};

}  // namespace lumora
