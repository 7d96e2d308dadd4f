#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "levels/levels.h"
#include "platform/services/save_file.h"
#include "tests/playtest/level_player.h"
#include "tests/support/clip_look.h"

namespace lumora {
namespace {

/// Continues a game saved on the puzzle's label with its clue seen, as a save in the delay after
/// the winning move leaves it when `won`.
LevelPlayer resumeOn(int level, const MiniPuzzle& mini, bool won) {
    return LevelPlayer(level, [&](Player& player) {
        amf3::Object record{{"saved", std::string("saved")}, {"labelname", zoomLabel(mini.number)}};
        if (mini.clue) record[mini.clue.name] = 1;
        if (won) record[puzzle(mini.number).name] = 1;
        writeRecord(player.system.storage, sheetOf(level).saveFile, record);
    });
}

bool onAButton(Clip clip) {
    for (; clip; clip = clip.parent()) {
        if (clip.handCursor()) return true;
    }
    return false;
}

/// Taps and drags all over the board, but not on the buttons of the scene around it.
void pokeAll(Player& player, const Clip& board) {
    const Rect box = board.bounds();
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 14; ++column) {
            const Point point{box.x + (column + 0.5f) * box.width / 14,
                              box.y + (row + 0.5f) * box.height / 10};
            const Clip hit = player.stage().hitAt(point);
            if (hit && !board.contains(hit) && onAButton(hit)) continue;
            player.pressAt(point);
            player.release();
            player.settle();
            player.pressAt(point);
            player.moveTo(box.centre());
            player.release();
            player.settle();
        }
    }
}

class SolvedPuzzles : public testing::TestWithParam<int> {};

// With LUMORA_SHOTS set to a folder, this also writes each solved puzzle there as it comes back.
TEST_P(SolvedPuzzles, ComeBackFinishedAndTakeNoInput) {
    const int level = GetParam();
    for (const MiniPuzzle& mini : sheetOf(level).puzzles) {
        const std::string label = zoomLabel(mini.number);
        const std::string path = "puzz" + std::to_string(mini.number);
        SCOPED_TRACE(label);
        LevelPlayer solved = resumeOn(level, mini, true);
        ASSERT_EQ(solved.label(), label);
        for (const char* button : {"skip_btn", "reset_btn"})
            EXPECT_FALSE(solved.need(button).shown()) << button;

        if (const char* folder = std::getenv("LUMORA_SHOTS"))
            solved.shot(fmt::format("{}/level{:03}_{}_solved.png", folder, level, mini.number));
        const Clip board = solved.need(path);
        const std::vector<std::string> finish = lookOf(board);
        if (!mini.rules->solution().empty()) {
            LevelPlayer fresh = resumeOn(level, mini, false);
            EXPECT_NE(finish, lookOf(fresh.need(path))) << "shows the start";
        }
        pokeAll(solved.player(), board);
        EXPECT_EQ(solved.label(), label);
        EXPECT_EQ(lookOf(board), finish);
    }
}

INSTANTIATE_TEST_SUITE_P(, SolvedPuzzles, testing::ValuesIn(levelNumbers()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace lumora
