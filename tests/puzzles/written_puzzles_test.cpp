/*
 * Runs two checks over the whole table of written puzzles: that the solution wins with its last
 * gesture, and that a board entered already solved looks finished and is dead to input. Each check
 * makes its puzzle afresh from the table entry, so no state passes between boards. The puzzle's
 * name, built from its level and number, labels the case and also names any pictures written.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "board_rig.h"
#include "levels/level020/gear_chain.h"
#include "levels/written_levels.h"
#include "puzzles/token_move.h"

namespace lumora {

// Level 7 with number 62 gives level007_62. gtest requires parameter names to be unique and made
// of letters, digits and underscores, so a change of format must keep to that.
std::string nameOf(const WrittenPuzzle& entry) {
    return fmt::format("level{:03}_{}", entry.level, entry.make().number);
}

// gtest finds this through argument-dependent lookup, so it has to stand in lumora itself and not
// in the unnamed namespace below.
void PrintTo(const WrittenPuzzle& entry, std::ostream* out) {
    *out << nameOf(entry);
}

namespace {

class EveryPuzzle : public testing::TestWithParam<WrittenPuzzle> {};

void expectFitForFingers(const Clip& clip) {
    if (clip.handCursor() && clip.shown()) {
        const Rect box = clip.bounds();
        EXPECT_GE(std::min(box.width, box.height), 31.99f) << clip.name();
        EXPECT_TRUE(BOARD_AREA.contains({box.x, box.y}) &&
                    BOARD_AREA.contains({box.right(), box.bottom()}))
            << clip.name();
    }
    // Children are visited even when their parent is hidden or cannot be pressed, as a plain
    // container may hold buttons.
    for (const Clip& child : clip.children()) expectFitForFingers(child);
}

// With LUMORA_SHOTS set to a folder, this also writes each board there, in LUMORA_THEME if set.
TEST_P(EveryPuzzle, IsWonByItsSolutionAndNoSooner) {
    const char* theme = std::getenv("LUMORA_THEME");
    BoardRig rig(GetParam().level, GetParam().make(), true, theme ? theme : "manor");
    if (const char* folder = std::getenv("LUMORA_SHOTS")) {
        rig.shoot(fmt::format("{}/{}.png", folder, nameOf(GetParam())));
        rig.shoot(fmt::format("{}/{}_hint.png", folder, nameOf(GetParam())), true);
    }
    expectFitForFingers(rig.board());

    const std::vector<Gesture> solution = rig.puzzle().rules->solution();
    RecordProperty("gestures", static_cast<int>(solution.size()));
    ASSERT_FALSE(solution.empty());
    for (const Gesture& gesture : solution) {
        // A win before the last gesture stops the run here, and the count after the loop then
        // shows that the last one brought exactly one win.
        ASSERT_TRUE(rig.wins.empty());
        rig.play({gesture});
    }
    EXPECT_EQ(rig.wins.size(), 1u);
    EXPECT_TRUE(rig.inputOn());
}

/// The goal of a family that lets some tiles show anything, and the prefix of its tiles.
struct LooseGoal {
    Frames frames;
    std::string_view prefix = "i";
};

// tablesOf gives null for rules of another family, so the first match decides. With no match the
// caller compares the frames exactly.
std::optional<LooseGoal> looseGoal(const MiniPuzzle& puzzle) {
    if (const auto* rules = tablesOf<BlankSlide>(puzzle)) return LooseGoal{rules->array};
    if (const auto* rules = tablesOf<GearChain>(puzzle)) return LooseGoal{rules->slide.array};
    if (const auto* rules = tablesOf<TokenMove>(puzzle))
        return LooseGoal{rules->crctArr, rules->prefix()};
    return std::nullopt;
}

// A game saved in the delay after the winning move comes back on a solved puzzle.
TEST_P(EveryPuzzle, EnteredSolvedShowsItsFinishAndTakesNoInput) {
    BoardRig won(GetParam().level, GetParam().make());
    won.play(won.puzzle().rules->solution());
    ASSERT_EQ(won.wins.size(), 1u);
    const BoardRig start(GetParam().level, GetParam().make());

    BoardRig solved(BoardRig::Solved{}, GetParam().level, GetParam().make());
    const std::vector<std::string> finish = solved.look();
    // Some boards may look the same after a win as at the start, and for those a solved board
    // cannot be told from a fresh one.
    if (won.look() != start.look()) {
        EXPECT_NE(finish, start.look()) << "shows the start";
    }
    if (const std::optional<LooseGoal> goal = looseGoal(won.puzzle())) {
        // The tiles the goal leaves free may stand otherwise than the solution left them.
        const Frames frames = solved.frames(goal->prefix);
        EXPECT_TRUE(meets(frames, goal->frames));
        const Frames left = won.frames(goal->prefix);
        // Both boards must hold the same pictures, in whatever order. The sizes are compared first
        // because this form of is_permutation reads as many elements from the second range as the
        // first one has.
        EXPECT_TRUE(frames.size() == left.size() &&
                    std::is_permutation(frames.begin(), frames.end(), left.begin()));
    } else {
        EXPECT_EQ(solved.frames(), won.frames());
    }

    solved.pokeEverywhere();
    EXPECT_EQ(solved.look(), finish);
    EXPECT_TRUE(solved.wins.empty());
    EXPECT_TRUE(solved.sounds.empty());
}

INSTANTIATE_TEST_SUITE_P(Written, EveryPuzzle,
                         testing::ValuesIn(writtenPuzzles().begin(), writtenPuzzles().end()),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace lumora
