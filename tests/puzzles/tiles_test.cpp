/*
 * Checks boards whose pieces are swapped, turned in groups or slid into a hole. Some cases build a
 * BoardRig from a level or from rules given in place, press clips and then read frames, filters
 * and wins. Others ask the rules or the helper functions directly for a solution, a solved board
 * or the gears that turn. Tiles are numbered from 1, while a Frames vector is indexed from 0.
 */
#include <gmock/gmock.h>

#include "board_rig.h"
#include "levels/level020/gear_chain.h"
#include "puzzles/blank_slide.h"
#include "puzzles/gestures.h"
#include "puzzles/group_rotation.h"
#include "puzzles/search.h"
#include "puzzles/tile_swap.h"

namespace lumora {
namespace {

using testing::ElementsAre;

std::vector<Gesture> clicks(std::string_view prefix, const Cells& numbers) {
    std::vector<Gesture> gestures;
    for (const int number : numbers) gestures.push_back(clickOn(prefix, number));
    return gestures;
}

TEST(Tiles, ASolvedBoardPassesPicturesOnUntilItMeetsTheGoal) {
    constexpr int ANY = ANY_FRAME;
    const struct {
        Frames start, goal, finish;
    } cases[] = {
        {{3, 1, 2}, {1, 2, 3}, {1, 2, 3}},
        // A picture wanted further on is taken from a tile the goal lets go, not copied.
        {{2, 1, 3}, {ANY, 2, 1}, {3, 2, 1}},
        {{1, 1, 2, 2}, {2, ANY, ANY, 1}, {2, 2, 1, 1}},
        // Turned tiles have no picture to pass on: the one asked for is set.
        {{1, 3, 2}, {1, 1, 1}, {1, 1, 1}},
    };
    // The second row can be followed by hand: tile 2 trades with tile 1, giving 1, 2, 3, and then
    // tile 3 trades with tile 1, giving 3, 2, 1.
    for (const auto& [start, goal, finish] : cases)
        EXPECT_EQ(exchangedToMeet(start, goal), finish) << testing::PrintToString(start);
}

TEST(TileSwap, SlidesPausesAndThenExchangesPicturesOnly) {
    BoardRig rig(1, 62);
    const Clip first = rig.board()["i1"];
    const Point home = first.position();
    rig.click("i1");
    EXPECT_TRUE(first.filter());
    rig.click("i2");
    // After 900ms the tile is away from home and still shows 12. By 1050ms the clip is back in its
    // own place and shows 11, so the pictures have changed hands and not the clips.
    rig.wait(900ms);
    EXPECT_FALSE(rig.inputOn());
    EXPECT_NE(first.position(), home);
    EXPECT_EQ(first.currentFrame(), 12);

    rig.wait(150ms);
    EXPECT_EQ(first.position(), home);
    EXPECT_EQ(first.currentFrame(), 11);
    rig.click("i1");
    EXPECT_FALSE(first.filter()) << "tiles rest for a moment after a swap";
}

TEST(TileSwap, DropsAPairThatMayNotSwap) {
    for (const Cells& pair : {Cells{5, 6}, Cells{5, 5}}) {
        BoardRig rig(1, 62);
        const Frames start = rig.frames();
        rig.play(clicks("i", pair));
        EXPECT_EQ(rig.frames(), start);
        EXPECT_FALSE(rig.board()["i5"].filter());
        // If tile 5 were still picked after the refused pair, the press on 1 would be taken as its
        // partner and this swap would come out differently.
        rig.play(clicks("i", {1, 6}));
        EXPECT_EQ(rig.frames(), turned(start, {1, 6}));
    }
}

TEST(TileSwap, ReportsTheWinAsTheTilesLandAndThenIgnoresThem) {
    BoardRig rig(0, {.rules = rulesOf(TileSwap{.arr1 = {4, 2, 3, 1}, .shape = {.columns = 2}})});
    rig.click("i1");
    rig.click("i4");
    rig.wait(450ms);
    EXPECT_THAT(rig.wins, ElementsAre(600ms));
    rig.settle();
    rig.play(clicks("i", {1, 2}));
    EXPECT_EQ(rig.frames(), inOrder(4));
}

TEST(GroupRotation, ATurnLeavesAPickStanding) {
    BoardRig rig(1, 61);
    rig.play({clickOn("i", 6), clickOn("n", 1)});
    EXPECT_THAT(rig.frames(), ElementsAre(6, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 6));
    EXPECT_TRUE(rig.board()["i6"].filter());
    // The pick belongs to the tile and not to the picture that the turn carried off. Tile 1 now
    // holds 6 and tile 6 holds 5, so pressing 1 completes the pair and they trade. The presses on
    // 6 and 7 then change no picture.
    rig.play(clicks("i", {1, 6, 7}));
    EXPECT_THAT(rig.frames(), ElementsAre(5, 1, 2, 3, 4, 6, 1, 2, 3, 4, 5, 6));
}

TEST(GroupRotation, IsWonByKnownShortestWaysOnceItsClueIsSeen) {
    const auto seven = clicks("n", {1, 3, 2, 1, 4, 3, 2, 4, 3, 2, 1, 2, 1, 4});
    const auto wins = [](int level, int number, const std::vector<Gesture>& way, bool clue) {
        BoardRig rig(level, number, clue);
        rig.play(way);
        return rig.wins.size() == 1;
    };
    EXPECT_TRUE(wins(7, 62, seven, true));
    // The same fourteen turns fail here, so it is the unseen clue and not the order of the tiles
    // that withholds the win.
    EXPECT_FALSE(wins(7, 62, seven, false));
    EXPECT_TRUE(wins(14, 61, clicks("n", {3, 3, 4, 4, 6, 4, 6, 7, 8, 8, 4, 2, 3, 2, 5, 7}), true));
    EXPECT_TRUE(wins(29, 61, clicks("n", {1, 3, 2, 3, 4}), true));
}

TEST(BlankSlide, OnlyANeighbourOfTheBlankSlides) {
    BoardRig rig(78, 61);
    const Frames start = rig.frames();
    // The blank stands on tile 7, as the later exchange of 3 and 7 shows. Pressing the blank
    // itself must do as little as pressing a tile too far from it.
    for (const char* tile : {"i7", "i2", "i5"}) {
        rig.click(tile);
        EXPECT_TRUE(rig.inputOn());
        EXPECT_FALSE(rig.board()[tile].filter());
    }
    rig.click("i3");
    EXPECT_FALSE(rig.inputOn());
    rig.settle();
    EXPECT_EQ(rig.frames(), turned(start, {3, 7}));
    EXPECT_FALSE(rig.board()["i3"].filter());
}

TEST(GearChain, GearsTurnWhileTheyAreLinkedToTheDriver) {
    BoardRig rig(20, 61);
    const auto turns = [&](int tile) {
        const Clip gear = rig.board().child("i", tile);
        EXPECT_EQ(gear["mc"].playing(), gear["w1"].currentFrame() == 2);
        return gear["mc"].playing();
    };
    EXPECT_TRUE(turns(22));
    EXPECT_FALSE(turns(16));
    // Each press slides a tile into the hole, which so travels along 27 to 23 and then up to 16.
    // The last press brings the gear from 16 down to 23, beside the driver on 22.
    rig.play(clicks("i", {27, 26, 25, 24, 23, 16}));
    EXPECT_TRUE(turns(23));
    EXPECT_FALSE(turns(9));
    rig.play(clicks("i", {15, 22}));
    EXPECT_EQ(rig.frames()[22 - 1], GearChain::GEAR) << "the driver is fixed";
    // Tile 15 had moved into the hole at 16. Sending it back and then lifting 23 to 16 leaves the
    // hole at 23, which cuts that gear off from the driver.
    rig.play(clicks("i", {16, 23}));
    EXPECT_FALSE(turns(16));
}

TEST(GearChain, TheHintLeavesTheFixedGearsWhereTheyAre) {
    const BoardRig rig(20, 61);
    EXPECT_TRUE(meets(tablesOf<GearChain>(rig.puzzle())->slide.solved(),
                      pathGoal(28, {22, 23, 16, 9, 2, 3, 4, 5, 6, 7}, GearChain::GEAR)));
}

TEST(GearChain, TheDriveStallsAfterFiveSweeps) {
    const BoardRig rig(20, 61);
    // The path has nine gears in a board seven wide, and the last one, on 8, lies directly below
    // 1. It is linked to a turning gear and still has to stand.
    const Frames winding = pathGoal(28, {22, 23, 16, 17, 10, 3, 2, 1, 8}, GearChain::GEAR);
    EXPECT_THAT(tablesOf<GearChain>(rig.puzzle())->turning(winding),
                ElementsAre(22, 23, 16, 17, 10, 3, 2, 1));
}

TEST(MarkerPath, TheMarkerFollowsTracksAndRidesItsTile) {
    BoardRig rig(93, 61);
    const auto marked = [&] {
        Cells cells = inOrder(18);
        std::erase_if(cells, [&](int cell) { return !rig.board().child("i", cell)["mc"].shown(); });
        return cells;
    };
    rig.play(clicks("n", {1, 3, 4}));
    EXPECT_THAT(marked(), ElementsAre(1));
    rig.play(clicks("n", {2, 2}));
    EXPECT_THAT(marked(), ElementsAre(2));
    // The presses lead the hole to 8, and the last one slides tile 2 down into it. The marker goes
    // along, from cell 2 to cell 8 in a board six wide.
    rig.play(clicks("i", {11, 10, 9, 8, 2}));
    EXPECT_THAT(marked(), ElementsAre(8));
}

// Rules that bring no board file, of the sizes that a level may sensibly ask for.
TEST(Shapes, GiveBoardsThatCanBeWon) {
    const std::shared_ptr<const PuzzleRules> members[] = {
        rulesOf(GroupRotation{
            .array = reversed(12), .arrWheel = gridSquares(4, 3), .shape = {.columns = 4}}),
        rulesOf(GroupRotation{.array = runs({{2, 10}, {1, 10}}),
                              .final_array = runs({{1, 10}, {2, 10}}),
                              .arrWheel = gridSquares(5, 4),
                              .shape = {.columns = 5}}),
        rulesOf(TileSwap{.arr1 = reversed(9),
                         .adjarr = wheelNeighbours(8, {1, 3, 5, 7}),
                         .shape = {.hub = true}}),
        rulesOf(BlankSlide{.frmArr2 = {4, 1, 2, 7, 5, 3, 9, 8, 6},
                           .cArr2 = gridNeighbours(3, 3),
                           .shape = {.columns = 3}}),
    };
    for (const auto& rules : members) {
        BoardRig rig(0, {.rules = rules});
        rig.play(rules->solution());
        EXPECT_EQ(rig.wins.size(), 1u);
    }
}

TEST(Solvers, RefuseTablesThatCannotBeWon) {
    // One exchanged pair is an odd permutation, but slides that bring the blank back to its cell
    // add up to an even one.
    const BlankSlide oddStart{.frmArr2 = {2, 1, 3, 4, 5, 6}, .cArr2 = gridNeighbours(3, 2)};
    EXPECT_THROW(oddStart.solution(), Unsolvable);
    // A single wheel of three reaches just the orders 1 2 3, 2 3 1 and 3 1 2, so 2 1 3 is out of
    // reach.
    const GroupRotation oneRing{.array = {2, 1, 3}, .arrWheel = {{1, 2, 3}}};
    EXPECT_THROW(oneRing.solution(), Unsolvable);
    // Pictures 1 and 3 would have to cross between the pairs 1-2 and 3-4, which nothing joins.
    const TileSwap twoIslands{.arr1 = {3, 2, 1, 4}, .adjarr = joined({{1, 2}, {3, 4}})};
    EXPECT_THROW(twoIslands.solution(), Unsolvable);
}

}  // namespace
}  // namespace lumora
