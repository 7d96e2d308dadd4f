#pragma once

#include "controller/level_controller.h"
#include "levelmap/app_record.h"
#include "levelmap/links.h"
#include "levelmap/time_server.h"
#include "platform/services/movie_loader.h"

namespace lumora {

/// What the level map needs of the game shell, beyond what its levels need.
class ShellForMap : public ShellForLevel {
public:
    /// Shows the balance wherever it stands, and stores it.
    virtual void updateCoins() = 0;
    virtual void popMcFun() = 0;
    /// Hides the map and shows the main menu.
    virtual void VisFun() = 0;
    /// Shows the more-games popup.
    virtual void androidfun() = 0;
    /// Asks whether the daily gift is due.
    virtual void gettime3() = 0;
    /// Offers to open a level for coins. The callback learns whether the player paid.
    virtual void levelUnlockFun(std::function<void(bool paid)> callback) = 0;
    /// Takes that offer off the screen, unanswered.
    virtual void hideLevelUnlock() = 0;
    virtual void setBgsoundon(bool on) = 0;
    /// Whether free order has ever been switched on.
    virtual bool isRandomLevel() const = 0;
    virtual void setRandomLevel() = 0;
    /// Takes the number of finished levels; with all of them the series is completed.
    virtual void setFinishedCount(int count) = 0;
};

/// Everything around the level map. All of it outlives the map.
struct MapHost {
    Stage& stage;
    Services& services;
    const Settings& settings;
    std::shared_ptr<const Movie> skins;
    const ControllerTable& controllers;
    const MovieLoader& movies;
    TimeServer& timeServer;
    const Links& links;
    AppRecord& record;
    ShellForMap& shell;
    Clip mcLoadMC;
    Clip popupmc;
};

}  // namespace lumora
