/*
 * Puts up the HUD over the rooms, arms its buttons and counts the play time once a second. The
 * HUD's parts are aliased into the level's scene while the screen is up, and `close` takes the
 * aliases away again. `pausevar` is shared with the owner of the screen: the pause button sets it,
 * and nothing here clears it.
 */
#include "controller/game_screen.h"

#include "controller/level_links.h"

namespace lumora {
namespace {

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

void GameScreen::gameHandler() {
    const Clip& scene = level_.gameMc;
    sount = true;
    // Comes before the steps that look parts up in the scene, since it adds the HUD's names there.
    addHud();
    level_.updateCoins();
    level_.translate(scene);
    armLinks(level_, LinkScreen::Game);

    const Clip vhelp = scene["vhelp"];
    vhelp["closebtn"].arm(Pointer::Press, [vhelp] { vhelp.hide(); });
    const Clip info = scene["infrm_btn"];
    info.arm(Pointer::Click, [this, info] {
        info.gotoAndStop(info.currentFrame() == 1 ? 2 : 1);
        // The button now stands on its other frame, whose texts need translating too.
        level_.translate(info);
    });
    scene["pausebut"].arm(Pointer::Press, [this] {
        pausevar = true;
        level_.host.map.popMcFun();
    });
    scene["btnMute"].arm(Pointer::Click, [this] { soundmc.show(); });
    soundmc.init();

    if (!level_.record.saved()) scene["timeText"].setText("0:0");
    level_.every(1000ms, [this] { timerfun(); });
}

void GameScreen::addHud() {
    const Clip& scene = level_.gameMc;
    const Clip holder = scene["mcGamePlayUiContainer"];
    // The HUD is made on the first visit and put back into the holder on later ones, while the
    // zoom overlay is made anew each time.
    if (!mcGamePlayUI) mcGamePlayUI = level_.addSkinClip("hGamePlayUI", holder, {318.25F, 136});
    holder.addChild(mcGamePlayUI);
    scene.alias("mcGamePlayUI", mcGamePlayUI);
    for (const Clip& part : mcGamePlayUI.children()) scene.alias(part.name(), part);
    level_.showFeedLine(true);
    zoomOverlay_ = level_.addSkinClip("hgameZoom", scene["zoomUI"], {434.75F, 249.4F});
}

void GameScreen::close() {
    sount = false;
    soundmc.hide();
    // The start screen has links of its own under the same names.
    for (const Clip& part : mcGamePlayUI.children()) level_.gameMc.alias(part.name(), {});
}

void GameScreen::soundreset() const {
    if (sount) soundmc.Soundinit();
}

// Counts ticks, not clock time, so seconds spent paused are never added. 75 seconds show as
// "01:15"; past 99 minutes the first part simply grows longer.
void GameScreen::timerfun() const {
    if (pausevar) return;
    level_.record.countSecond();
    const int seconds = level_.record.timeCount();
    level_.gameMc["timeText"].setText(twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60));
}

}  // namespace lumora
