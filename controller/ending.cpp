/*
 * Shows the completion popup and settles the finished game: it works out reward and stars from the
 * play time, pays the coins, and then cleans the record. The time has to be read before that
 * cleaning.
 */
#include "controller/ending.h"

namespace lumora {

// With the limit of 900, 900 seconds still earn five stars, 901 earn four and 961 three; from 1081
// on it stays at one.
int starsFor(int seconds, bool secondSkin) {
    // Each minute begun after the skin's limit costs a star.
    int stars = 5;
    for (int limit = secondSkin ? 480 : 900; stars > 1 && seconds > limit; limit += 60) --stars;
    return stars;
}

void Ending::congHandler() {
    const Clip& scene = level_.gameMc;
    const LevelHost& host = level_.host;
    popup_ = level_.addSkinClip("hgameCong", scene["congUI"], {392.35F, 242.4F});
    for (const Clip& part : popup_.children()) scene.alias(part.name(), part);

    const int timeCount = level_.record.timeCount();
    // Asked before getCoinsFromTime, which records this finish and would make a first completion
    // look like a repeat.
    const bool gameEnterFin = host.map.checkThisLevelAlreadyPlayed();
    const int reward = host.map.getCoinsFromTime(timeCount, ORRINS_MIN_WAIT_TIME, gameEnterFin);
    host.shell.addCoins(reward);
    popup_["txtLCoins"].setText(std::to_string(reward));
    level_.updateCoins();
    popup_["starMc"].gotoAndStop(starsFor(timeCount, level_.sheet.secondSkin()));
    level_.translate(popup_);
    level_.enabletrue();
    host.services.audio.stopAll();
    level_.record.clean();

    popup_["playagnbtn"].arm(Pointer::Click, [this] {
        level_.record.clean();
        level_.gameMc.gotoAndStop("start");
    });
    popup_["Homebtn"].arm(Pointer::Click, [&host] { host.map.rootcallfunction(); });
    scene.anticipate({"start"});
}

}  // namespace lumora
