/*
 * Checks the mechanical puzzles in two ways: by clicking and dragging on the real board through a
 * BoardRig, and by calling the rule tables directly. Tests of the first kind read positions,
 * frames, filters and visibility once the board has come to rest. Tests of the second kind search
 * or count positions, which needs no gestures. Most boards are picked by level and puzzle number,
 * so the expected values hold for the written levels and change with them.
 */
#include <gmock/gmock.h>

#include "board_rig.h"
#include "levels/level034/eject_ring.h"
#include "levels/level054/arrow_maze.h"
#include "levels/level067/tilt_maze.h"
#include "puzzles/gestures.h"
#include "puzzles/search.h"
#include "puzzles/sliding_block.h"

namespace lumora {
namespace {

using testing::ElementsAre;

// One gesture for each call to the rig, so the board is at rest before the next path is pressed.
void play(BoardRig& rig, std::initializer_list<const char*> paths) {
    for (const char* path : paths) rig.play({{.path = path}});
}

// Unlike BoardRig::frames, this reads a fixed count and works on any clip, such as one disc inside
// the board.
Frames framesIn(const Clip& clip, std::string_view prefix, int count) {
    Frames frames;
    for (const int number : inOrder(count))
        frames.push_back(clip.child(prefix, number).currentFrame());
    return frames;
}

TEST(SlidingBlock, SlidesThePickedBlockUntilItIsStopped) {
    BoardRig rig(14, 62);
    const Clip block = rig.board()["i1"];
    const Point home = block.position();
    // The first n4 comes before any block is picked. Picking i1 takes the mark from i2, and the
    // presses of n2 and n1 then leave i1 at home.
    play(rig, {"n4", "i2", "i1", "n2", "n1"});
    EXPECT_EQ(block.position(), home);
    EXPECT_TRUE(block.filter());
    EXPECT_FALSE(rig.board()["i2"].filter());

    // Uses click and not play, which would wait for the slide to finish. After three frames the
    // block must be 10 to 20 to the left of home with input off; at rest it is 65 to the left and
    // input is on again.
    rig.click("n4");
    rig.wait(3 * FRAME_TIME);
    EXPECT_FALSE(rig.inputOn());
    EXPECT_NEAR(block.position().x, home.x - 15, 5);
    rig.settle();
    EXPECT_EQ(block.position(), (home - Point{65, 0}));
    EXPECT_TRUE(rig.inputOn());
}

TEST(SlidingBlock, NoBoardIsWonInAFewSlides) {
    for (const auto& [level, number] : {std::pair{14, 62}, {53, 61}, {94, 61}}) {
        const BoardRig rig(level, number);
        const SlidingBlock& rules = *tablesOf<SlidingBlock>(rig.puzzle());
        // Offers a search each block in each of the four directions, with blocks named by letters
        // from 'a' on.
        const auto expand = [&](const SlidingBlock::Position& position, auto reach) {
            for (char block = 'a'; blockNumber(block) <= rules.blockCount(); ++block) {
                for (const int direction : {1, 2, 3, 4})
                    reach(block, rules.slid(position, block, direction));
            }
        };
        const auto unsolved = [&](const auto& position) { return rules.solved(position) ? 0 : 1; };
        // Throwing is the pass here: within the limit of 5000 the search must not find a solution.
        EXPECT_THROW(search<char>(rules.start, expand, unsolved, 5000), Unsolvable) << level;
    }
}

TEST(FaceWheel, AStageEndsWhenEveryMarkerLiesOverItsFace) {
    BoardRig rig(3, 62);
    const Clip board = rig.board();
    for (const Gesture& gesture : rig.puzzle().rules->solution()) {
        // Plays the solution only while ball shows frame 1, so the board stops at the end of the
        // first stage and the rest of the gestures are skipped.
        if (board["ball"].currentFrame() == 1) rig.play({gesture});
    }
    EXPECT_TRUE(board.filter());
    // All twenty pairs of marker and face are tested, so a wheel fails both when its face 1 misses
    // the marker and when another face touches it.
    for (const int wheel : inOrder(5)) {
        for (const int face : inOrder(4))
            EXPECT_EQ(board.child("hit", wheel)
                          .hitTestObject(board.child("wheel", wheel).child("b", face)),
                      face == 1);
    }
    // Turning a wheel on clears the filter, while ball must stay at frame 2 and not advance again.
    play(rig, {"wheel1", "wheel1", "wheel1", "wheel1"});
    EXPECT_FALSE(board.filter());
    EXPECT_EQ(board["ball"].currentFrame(), 2) << "a finished stage does not count twice";
}

TEST(StackPuzzle, APieceThatCannotMoveOrLandStaysInItsCell) {
    BoardRig rig(13, 62);
    const Frames start = rig.frames();
    // Far enough to the left to end away from any cell, whatever the place of i4.
    const Gesture offTheStage{.kind = Gesture::Kind::DragBy, .path = "i4", .offset = {-900, 0}};
    for (const Gesture& gesture :
         {dragOnto("i", 3, "i", 11), dragOnto("i", 4, "i", 12), dragOnto("i", 4, "i", 5),
          dragOnto("i", 4, "i", 10), offTheStage}) {
        // Compared after each gesture, so a wrongly accepted move is reported with its own path
        // and target.
        rig.play({gesture});
        EXPECT_EQ(rig.frames(), start) << gesture.path << " to " << gesture.target;
    }
}

TEST(Jigsaw, APieceFitsOnlyItsOwnPlace) {
    BoardRig rig(28, 61);
    const Clip piece = rig.board()["i1"];
    const Point home = piece.position();
    // The wrong place comes first: i1 must return home and h1 stay faint at 0.1. Only the drag to
    // h1 hides the piece and shows its place in full.
    rig.play({dragOnto("i", 1, "h", 2)});
    EXPECT_EQ(piece.position(), home);
    EXPECT_FLOAT_EQ(rig.board()["h1"].pose().alpha, 0.1f);
    rig.play({dragOnto("i", 1, "h", 1)});
    EXPECT_FALSE(piece.visible());
    EXPECT_EQ(rig.board()["h1"].pose().alpha, 1);
}

TEST(PointerDial, LightsLampsOnlyInOrderAndOnlyWithItsClue) {
    BoardRig rig(28, 62);
    play(rig, {"s1"});
    EXPECT_EQ(rig.board()["n"].pose().rotation, 0) << "no sense is chosen yet";
    // The first s2 turns the pointer to -135 but lights nothing; the second lights m1 alone, which
    // then shows frame 2.
    play(rig, {"d1", "s2"});
    EXPECT_EQ(rig.board()["n"].pose().rotation, -135);
    EXPECT_THAT(framesIn(rig.board(), "m", 5), ElementsAre(1, 1, 1, 1, 1));
    play(rig, {"s2"});
    EXPECT_THAT(framesIn(rig.board(), "m", 5), ElementsAre(2, 1, 1, 1, 1));

    // With the clue unseen, armed is false, and a sense followed by a turn leaves the pointer at
    // 0.
    BoardRig gated(28, 62, false);
    play(gated, {"d1", "s1"});
    EXPECT_EQ(gated.board()["n"].pose().rotation, 0);
}

TEST(PointerDial, ExchangesTheTilesOfTwoTurns) {
    BoardRig rig(54, 61);
    // The first a1 only marks n5. The second clears the mark and completes the exchange, so the
    // tiles are read after both.
    play(rig, {"a1"});
    EXPECT_TRUE(rig.board()["n5"].filter());
    play(rig, {"a1"});
    EXPECT_FALSE(rig.board()["n5"].filter());
    EXPECT_THAT(framesIn(rig.board(), "n", 6), ElementsAre(3, 2, 4, 6, 1, 5));
}

TEST(ArrowMaze, IsDrawnAsItsArrowsLeadAndTakes44Moves) {
    const BoardRig rig(54, 62);
    const ArrowMaze& rules = *tablesOf<ArrowMaze>(rig.puzzle());
    for (const int cell : inOrder(41)) {
        for (const int arrow : {0, 1, 2, 3}) {
            // Cells count from 1 and rows of adj from 0. A 0 means that the arrow leads nowhere.
            const int next = rules.adj[cell - 1][arrow];
            if (next == 0) continue;
            const Point way =
                rig.board().child("n", next).position() - rig.board().child("n", cell).position();
            // Arrows 0 to 3 point up, right, down and left, with y growing downwards. A neighbour
            // 40 to the right gives {0, 40, 0, -40}, so only arrow 1 passes. The zero product
            // below rules out slanting ways.
            EXPECT_GT((std::array{-way.y, way.x, way.y, -way.x}[arrow]), 0) << cell;
            EXPECT_EQ(way.x * way.y, 0) << cell;
        }
    }
    // Only clicks on paths that begin with s count as moves; the solution's other clicks are left
    // out.
    EXPECT_EQ(std::ranges::count_if(rules.solution(),
                                    [](const Gesture& click) { return click.path[0] == 's'; }),
              44);
    EXPECT_EQ(rules.moved({21, 36, 28}, 1, 4)[0], 21) << "the dead end has no way back";
}

TEST(DiscsAndTubes, ExchangesBallsThroughTheCentre) {
    BoardRig rig(63, 61);
    // The r clips are pressed unevenly, r3 not at all, yet each must show frame 8 at the end.
    play(rig, {"r1", "r2", "r4", "b5", "b5", "r2", "r4"});
    EXPECT_THAT(framesIn(rig.board()["b1"], "i", 4), ElementsAre(2, 3, 1, 4));
    EXPECT_THAT(framesIn(rig.board()["b2"], "i", 4), ElementsAre(4, 2, 3, 3));
    EXPECT_THAT(framesIn(rig.board()["b4"], "i", 4), ElementsAre(4, 1, 2, 1));
    EXPECT_THAT(framesIn(rig.board(), "r", 4), ElementsAre(8, 8, 8, 8));
}

TEST(TiltMaze, Has39CellsAndNoShortCut) {
    const BoardRig rig(67, 61);
    const TiltMaze& rules = *tablesOf<TiltMaze>(rig.puzzle());
    EXPECT_EQ(rules.cells().size(), 39u);
    // A lower bound: a change to the plan that lets the solution drop below 12 gestures fails
    // here.
    EXPECT_GE(rules.solution().size(), 12u);
}

TEST(TiltMaze, APieceStopsInItsGoalAndBarsTheWay) {
    // Six cells in a row, numbered from 1. The first turn sends the piece at 3 to its goal 5,
    // where it stops although 6 is free, and the others queue behind it at 4 and 3. Two more turns
    // take those back to 2 and 1, while the first stays in its goal.
    const TiltMaze row{.plan = {"o-o-o-o-o-o"}, .start = {3, 2, 1}, .goal = {5, 6, 6}};
    const TiltMaze::Position right = row.turned({row.start}, 1);
    EXPECT_THAT(right.pieces, ElementsAre(5, 4, 3));
    EXPECT_THAT(row.turned(row.turned(right, 1), 1).pieces, ElementsAre(5, 2, 1));
}

TEST(EjectRing, IsSetWhenItsNumbersCountRoundFromAnywhereAndTheSparesAreOut) {
    struct Case {
        Frames frames;
        bool won;
    };
    // The first eight frames are the ring and the last two the spares. The second case starts at
    // 4, runs on from 8 to 1 and has its spares swapped, and still wins. The others fail by
    // counting backwards, by having 9 in the ring with 4 left out, and by swapping 1 and 2.
    for (const auto& [frames, won] :
         {Case{inOrder(10), true}, Case{{4, 5, 6, 7, 8, 1, 2, 3, 10, 9}, true},
          Case{{8, 7, 6, 5, 4, 3, 2, 1, 9, 10}, false},
          Case{{1, 2, 3, 9, 5, 6, 7, 8, 4, 10}, false},
          Case{{2, 1, 3, 4, 5, 6, 7, 8, 9, 10}, false}}) {
        EXPECT_EQ(EjectRing::won(frames), won) << testing::PrintToString(frames);
    }
}

TEST(EjectRing, EjectsThroughTheTrayAndTheWellAndTurnsTheDialAlone) {
    BoardRig rig(34, 61);
    const Frames start = rig.frames();
    play(rig, {"n2"});
    EXPECT_EQ(rig.frames(), turned(start, {1, 9, 10}));
    // With the n2 above, this makes three turns of a cycle of three cells, which cancel out. What
    // remains is the single n1, which turns the eight cells of the ring.
    play(rig, {"n2", "n2", "n1"});
    EXPECT_EQ(rig.frames(), turned(start, inOrder(8)));
    EXPECT_TRUE(rig.wins.empty());
}

TEST(RowShift, StopsAtTheEndOfARowAndDropsThroughWhatLinesUp) {
    BoardRig rig(88, 61);
    play(rig, {"n1", "n1"});
    EXPECT_TRUE(rig.board()["i9"]["mc"].visible());
    play(rig, {"n9", "n3", "n3", "n3", "n3", "n3", "n3", "n2", "n2", "n2"});
    // Looks at all 81 cells, so a mark left behind on the way fails as surely as one missing from
    // cell 26.
    for (const int cell : inOrder(81))
        EXPECT_EQ(rig.board().child("i", cell)["mc"].visible(), cell == 26) << cell;
}

}  // namespace
}  // namespace lumora
