/*
 * Wires the screens before play: both handlers refresh the coins, arm the links, translate the
 * scene and arm its buttons. New game, continue and back all end in play(), which sends the scene
 * to "game".
 */
#include "controller/start_screen.h"

#include "controller/level_links.h"

namespace lumora {

void StartScreen::startHandler() {
    const Clip& scene = level_.gameMc;
    mc_Indication = level_.addSkinClip("hgameIndicationUI", scene, {404, 213});
    scene.alias("mc_Indication", mc_Indication);
    mc_Indication.hide();

    level_.updateCoins();
    armLinks(level_, LinkScreen::Start);
    level_.record.setLanguge(level_.host.shell.languge());
    level_.translate(scene);

    scene["btnPlay"].setMouseChildren(false);
    scene["btnPlay"].arm(Pointer::Press, [this] { btnPlayclickfun(); });
    scene["btnContinue"].setVisible(level_.record.saved());
    scene["btnContinue"].arm(Pointer::Press, [this] { play(); });
    scene.anticipate({"game", level_.record.labelname(), roomLabel(main1)});
}

void StartScreen::instHandler() const {
    level_.updateCoins();
    armLinks(level_, LinkScreen::Instructions);
    level_.translate(level_.gameMc);
    level_.gameMc["backbtn"].arm(Pointer::Press, [this] { play(); });
}

void StartScreen::btnPlayclickfun() {
    // With no save there is nothing to lose, so the new game starts at once. Otherwise the record
    // stays as it is until btnPlay inside the popup is pressed.
    if (!level_.record.saved()) return newGame();
    level_.gameMc["btnPlay"].disarm();
    mc_Indication.show();
    mc_Indication["btnPlay"].arm(Pointer::Press, [this] { newGame(); });
    mc_Indication["btnContinue"].arm(Pointer::Press, [this] { play(); });
}

void StartScreen::newGame() {
    // Cleared before the scene moves on, so "game" does not start on the old save.
    level_.record.clean();
    play();
}

void StartScreen::play() const {
    mc_Indication.hide();
    level_.gameMc.gotoAndStop("game");
}

}  // namespace lumora
