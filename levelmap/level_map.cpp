/*
 * Ties the map together: LevelIcons reports a pressed level, LevelStates says whether it is open,
 * and LevelLoader plays it. Sending the clip to frame 2 leads on to frame 3, whose script runs
 * setUp. An open level loads at once, while a locked one is first offered for coins through the
 * shell. The overrides of MapForLevel are the way back from a level: they book its finish, work
 * out its reward and return to the map.
 */
#include "levelmap/level_map.h"

#include "controller/languages.h"
#include "levelmap/reward.h"

namespace lumora {
namespace {

constexpr int ENTRY_FRAME = 2;
constexpr int MAP_FRAME = 3;

}  // namespace

// Members are built in the order the header declares them. states_, icons_ and loader_ keep
// references to host_ or to each other, so that order must stand, and the scripts hold this, so
// the map must stay at its address.
LevelMap::LevelMap(const Clip& game1, MapHost host)
    : map_(game1),
      host_(std::move(host)),
      states_(host_.record),
      icons_(map_, states_, host_.shell, [this](int level) { checkGameEntryStatus(level); }),
      loader_(
          map_, host_, *this, [this] { getGameLoadTime(loader_.selectedLevel()); },
          [this] { icons_.refresh(); }) {
    map_.addFrameScript(ENTRY_FRAME, [this] { map_.gotoAndStop(MAP_FRAME); });
    map_.addFrameScript(MAP_FRAME, [this] { setUp(); });
}

void LevelMap::setUp() {
    host_.shell.gettime3();
    // Has to come before randomLevelFun: mc_ranDom is shown only if free order has never been on,
    // and randomLevelFun switches it on.
    armButtons();
    armOptionsPanel();
    randomLevelFun();
    // Uncovers the map with both page arrows showing, so icons_.setUp() must follow to hide the
    // one that leads nowhere.
    loader_.reset();
    map_["bpanel"].gotoAndStop(1);
    icons_.setUp();
    states_.startWaitingTimeListner();
    updateCoins();
    // Comes last, since the steps above send clips to other frames, which makes their children
    // anew.
    showLanguage(map_, host_.shell.languge());
}

void LevelMap::armButtons() {
    map_["earnbtn"].arm(Pointer::Press, [this] { host_.shell.earnCoins(); });
    map_["Homebtn"].arm(Pointer::Press, [this] { host_.shell.VisFun(); });
    host_.links.armButtons(map_, "Write Your Issue With Game Name:Lumora And Level:");

    showSoundSetting();
    map_["muteBtn"].arm(Pointer::Press, [this] {
        host_.shell.setBgsoundon(!host_.shell.bgsoundon());
        showSoundSetting();
    });

    const Clip mc_ranDom = map_["mc_ranDom"];
    mc_ranDom.setVisible(!host_.shell.isRandomLevel());
    // Every set-up switches free order on, which leaves this button nothing to do but go.
    mc_ranDom.arm(Pointer::Press, [mc_ranDom] { mc_ranDom.hide(); });
}

void LevelMap::armOptionsPanel() {
    const Clip optionMc = map_["optionMc"];
    optionMc.hide();
    map_["optionBtn"].arm(Pointer::Press, [optionMc] { optionMc.show(); });
    optionMc["btnClose"].arm(Pointer::Click, [optionMc] { optionMc.hide(); });
    host_.links.armButtons(optionMc);
}

void LevelMap::showSoundSetting() {
    map_["muteBtn"].gotoAndStop(host_.shell.bgsoundon() ? 1 : 2);
}

void LevelMap::randomLevelFun() {
    host_.record.put("randomPlaying", true);
    host_.shell.setRandomLevel();
    host_.shell.hideLevelUnlock();
}

void LevelMap::checkGameEntryStatus(int level) {
    if (states_.isOpen(level)) {
        // The level may be open without a key in the record, as one open from the start is; this
        // stores the key.
        states_.open(level);
        inform("load game");
        loader_.loadGame(level);
    } else {
        host_.shell.levelUnlockFun([this, level](bool paid) { callBackFun(level, paid); });
        inform("please wait 1 minute from previous level completed time to entire game here");
    }
}

void LevelMap::callBackFun(int level, bool paid) {
    if (paid) {
        states_.unlock(level);
        // Needed even when the level is not loaded below, so that the map no longer shows it
        // locked.
        icons_.initGameSelectionMenu();
        // A late reward can bring the offer back over the menu, or over another level.
        if (map_.visible() && !loader_.busy()) loader_.loadGame(level);
    }
    updateCoins();
}

void LevelMap::getGameLoadTime(int level) {
    // With 5 as the highest finished level, a fresh load of 4 or 5 asks nothing, and one of 6 asks
    // the server.
    if (level <= states_.SnumLevelCompleted()) return;
    // No level opens by waiting, so only a failure shows.
    host_.timeServer.gettime([](int) {},
                             [this] {
                                 inform(
                                     "internet required to retrive data from server so please "
                                     "enable mobile data or Wifi");
                             });
}

void LevelMap::updateCoins() {
    map_["txtCoins"].setText(std::to_string(host_.shell.totalCoins()));
    // A count of 0 is not passed on to the shell.
    if (const int count = states_.finishedCount()) host_.shell.setFinishedCount(count);
}

void LevelMap::inform(std::string text) {
    map_["txtInfo"].setText(std::move(text));
}

// The loader keeps ownership, so the pointer must not be held past the level's stay in its list.
LevelController* LevelMap::levelOnScreen() const {
    return loader_.onScreen() ? loader_.onScreen()->classInstance.get() : nullptr;
}

void LevelMap::popMcFun() {
    host_.shell.popMcFun();
}

void LevelMap::rootcallfunction() {
    const LoadedLevel* level = loader_.onScreen();
    if (!level) return;
    // Saving comes first, so that the coins shown next take in what it changed. The label is read
    // before the level is taken off.
    level->classInstance->saveData();
    updateCoins();
    if (level->gameMc.currentLabel() == "cong") inform("levelComplete");
    loader_.removeLevel();
    // Must follow removeLevel, which shows both arrows; this also brings in the picture of a level
    // just finished.
    icons_.refresh();
}

bool LevelMap::checkThisLevelAlreadyPlayed() const {
    // Turns true once getCoinsFromTime has marked the level finished, so a caller that needs the
    // earlier answer must ask before that call.
    return states_.isFinished(loader_.selectedLevel());
}

int LevelMap::getCoinsFromTime(int seconds, int parSeconds, bool alreadyPlayed) {
    states_.finish(loader_.selectedLevel());
    updateCoins();
    host_.shell.updateCoins();
    // The reward goes back to the caller; the balance shown and stored above does not include it.
    return completionReward(loader_.selectedLevel(), seconds, parSeconds, alreadyPlayed);
}

}  // namespace lumora
