/*
 * Alternates random abuse of one level with purposeful play, to show that the level can still be
 * finished afterwards. Each round plays a few steps, lets the monkey loose for a burst, calms
 * things down, checks the saved coins and finds the way back into the level. The presets, the
 * plays and the monkey draw from one generator, so the arguments alone decide a run. The helpers
 * above the main loop serve the way back, which looks at the screen anew after each click.
 */
#include "tests/soak/rampage.h"

#include <algorithm>

#include "tests/playtest/auto_player.h"
#include "tests/playtest/level_player.h"
#include "tests/soak/monkey.h"

namespace lumora {
namespace {

constexpr int LONGEST_BURST = 80;
constexpr int LONGEST_WAY_BACK = 30;

/// The buttons that put away what may lie over a screen, by their path from the shell.
constexpr const char* CLOSERS[] = {"exit_Mc.continu",
                                   "game1.popupmc.continu",
                                   "gift_Mc.closebtn",
                                   "Emc.closebtn",
                                   "mcEarnCoinsContainer.mcEarnCoins.mcGiftNotFound.btnClose",
                                   "mcEarnCoinsContainer.mcEarnCoins.btnClose",
                                   "mcLevelSectionContainer.mcLevelSection.btnClose",
                                   "mcGameSelectionContainer.mcGameSelection.btnClose",
                                   "infoPanel.closeBtn",
                                   "mcLoadMC.Homebtn",
                                   "game1.optionMc.btnClose",
                                   "game1.gameMc._soundmc.btnClose",
                                   "game1.gameMc.vhelp.closebtn",
                                   "game1.gameMc.mcSkip.btn2"};

/// The buttons that lead from a screen towards the map, or from a level's screens into play.
constexpr const char* ONWARD[] = {"Titlecontinue",
                                  "game2.Homebtn",
                                  "game3.Homebtn",
                                  "game4.Homebtn",
                                  "game5.Homebtn",
                                  "game6.Homebtn",
                                  "mcGame1",
                                  "game1.gameMc.mc_Indication.btnContinue",
                                  "game1.gameMc.btnContinue",
                                  "game1.gameMc.btnPlay",
                                  "game1.gameMc.backbtn",
                                  "game1.gameMc.playagnbtn"};

// Makes one click at most, on the first path whose button can be pointed at, so the order of a
// list is its priority. False means that none could be.
bool clickFirstOf(Player& player, std::span<const char* const> paths) {
    for (const char* path : paths) {
        const Clip button = player.shell().find(path);
        if (!player.pointOn(button)) continue;
        player.click(button);
        return true;
    }
    return false;
}

/// The hint and the instructions are the second frames of their buttons.
bool foldAnOpenSheet(LevelPlayer& level) {
    for (const char* button : {"infrm_btn", "hint_btn"}) {
        // On any other frame the sheet is folded already, and a click would open it.
        if (level.find(button).currentFrame() != 2 || !level.reachable(button)) continue;
        level.click(button);
        return true;
    }
    return false;
}

/// Returns to play by pointer alone, as a restart would hide a screen that has no way out.
void findTheWayBack(LevelPlayer& level, const Movie& movie) {
    Player& player = level.player();
    for (int step = 0; step < LONGEST_WAY_BACK; ++step) {
        // The order matters: what lies on top is put away first, then an open sheet, and only then
        // is a button pressed that leads onward. One click ends the step, because the screen may
        // be another one after it.
        if (clickFirstOf(player, CLOSERS) || foldAnOpenSheet(level) || clickFirstOf(player, ONWARD))
            continue;
        // Nothing is left to close or continue and no level is on, so the level is picked anew.
        if (!player.scene()) {
            player.pickLevel(level.sheet().number);
        } else if (player.scene().movie()->documents == movie.documents) {
            // The level is known by the contents of its documents and not by its address, so a
            // movie that was loaded again still matches.
            return;
        } else {
            // The monkey has wandered into some other level, which has to be left before the right
            // one can be picked.
            level.click(level.reachable("Home_btn") ? "Home_btn" : "closeBtn");
        }
    }
    throw PlayFailure("there is no way back into the level");
}

}  // namespace

std::map<std::string, long> rampage(int number, std::uint64_t seed, int actions) {
    // Seed 7 on level 12 gives 7012. Different pairs stay apart as long as level numbers are below
    // 1,000.
    Random random(seed * 1000 + static_cast<std::uint64_t>(number));
    LevelPlayer level(number, [&](Player& player) {
        // The game starts with a multiple of 50 coins, which may be none, so that buying is tried
        // both with and without the means.
        player.presetSave({{"tcoin", 50 * random.between(0, 5)}});
    });
    // Taken before the monkey can leave the level. The shared pointer keeps the movie alive when
    // its scene is gone.
    const std::shared_ptr<const Movie> movie = level.player().scene().movie();
    Monkey monkey(level.player(), random);
    while (actions > 0) {
        playToTheEnd(level, {.steps = random.between(0, 8)});
        // Both counters fall together, and the burst is cut to what is left: with 30 actions to
        // go, a draw of 70 makes 30. The total is thus exactly `actions`.
        for (int burst = std::min(actions, random.between(1, LONGEST_BURST)); burst > 0;
             --burst, --actions)
            monkey.act();
        monkey.calmDown();
        // The monkey watches only the coins on screen, so the stored number is checked apart from
        // it.
        if (level.player().savedRecord()["tcoin"].toInt() < 0)
            throw PlayFailure("the saved coins are negative");
        findTheWayBack(level, *movie);
    }
    // Without a limit on steps this time. With no actions asked for, this is the whole run.
    playToTheEnd(level, {});
    return monkey.tally;
}

}  // namespace lumora
