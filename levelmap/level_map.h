#pragma once

#include "levelmap/level_icons.h"
#include "levelmap/level_loader.h"

namespace lumora {

/// The screen of the first series: it opens, enters and rewards its levels.
class LevelMap final : public MapForLevel {
public:
    /// `game1` waits on its first frame; sending it to its second sets the map up.
    LevelMap(const Clip& game1, MapHost host);

    /// Switches free order on, in which no level waits for the one before it.
    void randomLevelFun();
    /// The controller of the level on screen, if there is one.
    LevelController* levelOnScreen() const;

    void popMcFun() override;
    void rootcallfunction() override;
    bool checkThisLevelAlreadyPlayed() const override;
    int getCoinsFromTime(int seconds, int parSeconds, bool alreadyPlayed) override;

private:
    void setUp();
    void armButtons();
    void armOptionsPanel();
    void showSoundSetting();
    void checkGameEntryStatus(int level);
    void callBackFun(int level, bool paid);
    void getGameLoadTime(int level);
    void updateCoins();
    void inform(std::string text);

    Clip map_;
    MapHost host_;
    LevelStates states_;
    LevelIcons icons_;
    LevelLoader loader_;
};

}  // namespace lumora
