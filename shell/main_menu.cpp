/*
 * Runs the series tiles: a press either enters an open series or brings up the panel that unlocks
 * a closed one. selectedGameId_ carries the choice from the press to the unlock panel and to
 * VisFun(), which hides that series again. Whether a series is open is never stored as such but
 * worked out by isOpen() from the saved flags, so updateGameState() has to follow each change to
 * them.
 */
#include "shell/main_menu.h"

namespace lumora {
namespace {

constexpr int SERIES_ENTRY_FRAME = 2;

}  // namespace

MainMenu::MainMenu(ShellContext& shell, Wallet& wallet, Script ranunLockFUn)
    : shell_(shell), wallet_(wallet), ranunLockFUn_(std::move(ranunLockFUn)) {}

void MainMenu::setUp() {
    for (int series = 1; series <= SERIES_COUNT; ++series) {
        const Clip tile = shell_.root.child("mcGame", series);
        // A press on something inside the tile, such as its lock, then counts as a press on the
        // tile.
        tile.setMouseChildren(false);
        tile.arm(Pointer::Press, [this, series] { selectGame(series); });
    }
    shell_.root["mcGameSelectionContainer"].hide();
    shell_.links.armButtons(shell_.root);
    const Clip infoPanel = shell_.root["infoPanel"];
    infoPanel["closeBtn"].arm(Pointer::Press, [infoPanel] { infoPanel.hide(); });
    updateGameState();
    wallet_.CoinFun();
    gamerandom();
    sayWhatIsATapAway(true);
}

void MainMenu::selectGame(int series) {
    // Set even for a closed series, because the unlock panel reads it.
    selectedGameId_ = series;
    const Clip game = shell_.root.child("game", series);
    game.show();
    if (!isOpen(series)) {
        gameUnlockFun();
        return;
    }
    showMenu(false);
    game.gotoAndStop(SERIES_ENTRY_FRAME);
    // The clip of series 1 is the one GameShell hands to the level map, so it needs no way back
    // from here.
    if (series == 1) return;
    // The other series have no levels yet, only a way back.
    game["Homebtn"].arm(Pointer::Press, [this] { VisFun(); });
    shell_.present(game);
}

void MainMenu::VisFun() {
    shell_.root.child("game", selectedGameId_).hide();
    for (int series = 1; series <= SERIES_COUNT; ++series) {
        // The counts may have changed during play, so their texts are written again before the
        // menu shows.
        const int count = shell_.save.series(series).gCount;
        shell_.root.child("gNo", series).setText(std::to_string(count));
    }
    showMenu(true);
    gamerandom();
    wallet_.CoinFun();
}

void MainMenu::OrrinFin() {
    shell_.save.setAndStore(shell_.save.series(1).completed, true);
    updateGameState();
}

// A series is open if it was unlocked itself or if all earlier ones are completed. Series 1 has no
// earlier ones, so it is always open. With only series 1 completed, series 2 is open, but series 3
// still needs its own flag.
bool MainMenu::isOpen(int series) const {
    if (shell_.save.series(series).opened) return true;
    for (int earlier = 1; earlier < series; ++earlier) {
        if (!shell_.save.series(earlier).completed) return false;
    }
    return true;
}

void MainMenu::updateGameState() const {
    for (int series = 2; series <= SERIES_COUNT; ++series) {
        const Clip lock1 = shell_.root.child("mcGame", series)["lock1"];
        lock1.gotoAndStop(isOpen(series) ? 2 : 1);
        lock1.setVisible(!isOpen(series));
    }
}

void MainMenu::showMenu(bool shown) const {
    for (const char* name : {"mcgameSelect", "earnbtn", "sharebtn", "androidbtn", "commentMc",
                             "bEmail", "iosbtn", "GameRan", "mcc", "trymc"}) {
        shell_.root[name].setVisible(shown);
    }
    for (int series = 1; series <= SERIES_COUNT; ++series) {
        shell_.root.child("mcGame", series).setVisible(shown);
    }
    sayWhatIsATapAway(shown);
}

void MainMenu::sayWhatIsATapAway(bool menuShown) const {
    // The menu's own panels; behind it, the map and the levels say for themselves.
    std::vector<std::string> panels;
    if (menuShown) panels = {"gift_Mc", "mcEarnCoinsContainer", "mcGameSelectionContainer", "Emc"};
    shell_.root.anticipate({}, {}, std::move(panels));
}

void MainMenu::gamerandom() const {
    const Clip GameRan = shell_.root["GameRan"];
    // The range comes from the clip itself, so its number of frames can change without a change
    // here.
    GameRan.gotoAndStop(shell_.random.between(1, GameRan.totalFrames()));
}

void MainMenu::gameUnlockFun() {
    const Clip container = shell_.root["mcGameSelectionContainer"];
    // Only closed series get here, so the number is at least 2: series 2 shows frame 1, series 3
    // frame 2.
    container.gotoAndStop(selectedGameId_ - 1);
    const Clip mcGameSelection = container["mcGameSelection"];
    // The references are used only while this method runs; the armed script keeps its own copies
    // of the container and the effect. It hides the panel first, whatever the answer.
    const auto answer = [&](std::string_view button, Script effect) {
        mcGameSelection[button].arm(Pointer::Press, [container, effect = std::move(effect)] {
            container.hide();
            effect();
        });
    };
    answer("btnConfirm", [this] { upLock(selectedGameId_); });
    answer("btnConfirm1", [this] { unLockFun(); });
    answer("btnConfirm2", [this] {
        ranunLockFUn_();
        unLockFun();
    });
    answer("btnClose", [] {});
    wallet_.showOn(mcGameSelection);
    shell_.present(container);
}

void MainMenu::upLock(int series) {
    shell_.save.setAndStore(shell_.save.series(series).opened, true);
    updateGameState();
}

void MainMenu::unLockFun() {
    // Starts at 2 because series 1 needs no unlocking.
    for (int series = 2; series <= SERIES_COUNT; ++series) upLock(series);
}

}  // namespace lumora
