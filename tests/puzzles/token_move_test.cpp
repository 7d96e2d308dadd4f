/*
 * Checks puzzles in which a token is picked up on one cell and put down on another, in three
 * modes, together with a peg game that is played the same way. The board cases tap cells by number
 * and compare the frames with the start and the glowing cells with a list. The solver cases need
 * no board: they build a TokenMove in place and ask it for a win, a solution or a route.
 */
#include "puzzles/token_move.h"

#include <gtest/gtest.h>

#include "board_rig.h"
#include "levels/level057/peg_solitaire.h"
#include "puzzles/gestures.h"
#include "puzzles/search.h"
#include "puzzles/token_routes.h"

namespace lumora {
namespace {

void tap(BoardRig& rig, const Cells& cells, std::string_view prefix = "i") {
    for (const int cell : cells) rig.play({clickOn(prefix, cell)});
}

// The cells come back in ascending order whatever the order of the taps, so expected lists must be
// sorted: tapping 1, 11, 9 gives 1, 9, 11.
Cells glowing(const BoardRig& rig) {
    Cells cells = inOrder(std::ssize(rig.frames()));
    std::erase_if(cells, [&](int cell) { return !rig.board().child("i", cell).filter(); });
    return cells;
}

TEST(TokenMove, InModeATheTokenStaysPickedUntilAMoveIsRefused) {
    BoardRig rig(3, 61);
    const Frames start = rig.frames();
    tap(rig, {6, 1, 2, 2, 6});
    EXPECT_EQ(rig.frames(), turned(start, {2, 6}));
    EXPECT_EQ(glowing(rig), Cells{6});
    // The token goes back from 6 to 2 and is still picked. The press on 7 is refused and ends the
    // pick, and 6 is then an empty cell with nothing to pick up.
    tap(rig, {2, 7, 6});
    EXPECT_EQ(rig.frames(), start);
    EXPECT_EQ(glowing(rig), Cells{});
}

TEST(TokenMove, ATrailGlowsUntilTheNextPick) {
    BoardRig rig(68, 61);
    tap(rig, {1, 11, 9});
    EXPECT_EQ(glowing(rig), (Cells{1, 9, 11}));
    tap(rig, {5});
    EXPECT_EQ(glowing(rig), Cells{5});
}

TEST(TokenMove, InModeBASecondTokenOrAFarCellDropsThePick) {
    BoardRig rig(24, 61);
    const Frames start = rig.frames();
    tap(rig, {5, 1, 15, 1, 14, 15});
    EXPECT_EQ(rig.frames(), start);
    EXPECT_EQ(glowing(rig), Cells{});
    EXPECT_TRUE(rig.inputOn());
}

TEST(TokenMove, InModeBCellsRestAfterAMove) {
    BoardRig rig(57, 61);
    const Frames start = rig.frames();
    rig.click("i49");
    rig.click("i1");
    rig.wait(380ms);
    EXPECT_FALSE(rig.inputOn());
    EXPECT_EQ(glowing(rig), (Cells{1, 49}));
    rig.wait(400ms);
    EXPECT_EQ(rig.frames(), turned(start, {1, 49}));
    // The pictures have already changed places, but the cells are still resting, so this press
    // must be lost. The same press after settle picks the token up.
    rig.click("i2");
    EXPECT_EQ(glowing(rig), Cells{});
    rig.settle();
    rig.click("i2");
    EXPECT_EQ(glowing(rig), Cells{2});
}

TEST(TokenMove, InModeCThePickOutlastsItsMarker) {
    BoardRig rig(55, 62);
    tap(rig, {1, 4}, "q");
    EXPECT_FALSE(rig.board().find("q1.mc").visible());
    EXPECT_TRUE(rig.board().find("q4.mc").visible());
    tap(rig, {22, 17, 18}, "q");
    EXPECT_EQ(rig.board()["q18"].currentFrame(), 5);
    EXPECT_FALSE(rig.board().find("q4.mc").visible());
    EXPECT_FALSE(rig.board().find("q18.mc").visible());
}

TEST(TokenMove, TokensCannotPassEachOtherInALine) {
    const TokenMove line{.empty = 3,
                         .frmarr = {2, 1, 3, 3},
                         .crctArr = {1, 2, 3, 3},
                         .adjarr = gridNeighbours(4, 1)};
    EXPECT_THROW(line.solution(), Unsolvable);
}

TEST(TokenMove, ASumCountsTheTokensOnItsCellsAndIsRoutedToItsFirstWin) {
    // Counters 1 to 3 and a hole in a line; the first two cells must make 5.
    const TokenMove line{.mode = TokenMove::Mode::B,
                         .empty = 9,
                         .frmarr = {1, 2, 9, 3},
                         .crctArr = Frames(4, ANY_FRAME),
                         .sum = TokenMove::Sum{.cells = {1, 2}, .total = 5},
                         .adjarr = gridNeighbours(4, 1)};
    struct Case {
        Frames frames;
        bool won;
    };
    // The first two rows put 2 and 3 on the summed cells, in either order. In the third they hold
    // 1 and 2, which make 3, and in the last the hole and a 2.
    for (const auto& [frames, won] : {Case{{2, 3, 9, 1}, true}, Case{{3, 2, 1, 9}, true},
                                      Case{{1, 2, 9, 3}, false}, Case{{9, 2, 3, 1}, false}}) {
        EXPECT_EQ(line.won(frames), won) << testing::PrintToString(frames);
    }
    // In a line 1 can never leave the first two cells.
    EXPECT_THROW(line.solution(), Unsolvable);

    TokenMove anywhere = line;
    // Without a table of neighbours the 1 is no longer shut in, so 2 and 3 can come together on
    // the first two cells.
    anywhere.adjarr = {};
    Frames frames = anywhere.frmarr;
    for (const auto [from, to] : routeTokens(anywhere)) {
        // Checking before each move makes the route end at its first win: a route that went on
        // past it would fail here.
        EXPECT_FALSE(anywhere.won(frames));
        frames = turned(frames, {from, to});
    }
    EXPECT_TRUE(anywhere.won(frames));
}

TEST(PegSolitaire, JumpsGoByTheirTableAndEitherLastPegWins) {
    // Each list is read in pairs of from and to, so it holds nine jumps. The first game ends with
    // a jump to 3 and the second with a jump to 12.
    for (const Cells& game :
         {Cells{7, 9, 14, 4, 15, 17, 6, 16, 17, 9, 21, 11, 11, 13, 13, 5, 5, 3},
          Cells{8, 18, 6, 8, 11, 13, 13, 3, 15, 17, 21, 13, 18, 8, 3, 13, 14, 12}}) {
        BoardRig rig(57, 62);
        const Frames start = rig.frames();
        EXPECT_EQ(tablesOf<PegSolitaire>(rig.puzzle())->allowed(start).size(), 10u);
        // These three pairs are refused jumps. They must leave no pick behind, because the winning
        // game goes on with the same board.
        tap(rig, {12, 4, 14, 4, 11, 3});
        EXPECT_EQ(rig.frames(), start);
        tap(rig, game);
        EXPECT_EQ(rig.wins.size(), 1u);
    }
}

}  // namespace
}  // namespace lumora
