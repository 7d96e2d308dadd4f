/*
 * Plays memory boards through a BoardRig and reads the cards' frames and visibility, with frame 1
 * as the side that a card turns back to. One kind of board takes a found pair away, the other
 * leaves it showing.
 */
#include "puzzles/memory_pairs.h"

#include <gtest/gtest.h>

#include "board_rig.h"

namespace lumora {
namespace {

Frames facesOf(const BoardRig& rig, std::initializer_list<const char*> cards) {
    Frames faces;
    for (const char* card : cards) faces.push_back(rig.board()[card].currentFrame());
    return faces;
}

TEST(MemoryPairs, AWrongPairTurnsBackAndAFoundOneLeaves) {
    BoardRig rig(29, 62);
    for (const char* card : {"a3", "b5", "b3"}) rig.click(card);
    EXPECT_EQ(facesOf(rig, {"a3", "b5", "b3"}), (Frames{2, 2, 1}));
    rig.settle();
    EXPECT_EQ(facesOf(rig, {"a3", "b5"}), (Frames{1, 1}));

    // The second press on a3 must not pair the card with itself. Once b3 completes the pair, a3
    // stays visible until the board settles.
    for (const char* card : {"a3", "a3", "b3", "a3"}) rig.click(card);
    EXPECT_TRUE(rig.board()["a3"].visible());
    rig.settle();
    EXPECT_FALSE(rig.board()["a3"].visible() || rig.board()["b3"].visible());
}

TEST(MemoryPairs, PairsThatStayTakeNoMoreClicks) {
    BoardRig rig(0, {.rules = rulesOf(MemoryPairs{.mode = MemoryPairs::Mode::Stay})});
    for (const char* card : {"mc1_1", "mc1_1", "mc1_2", "mc1_1", "mc2_1", "mc3_1"}) rig.click(card);
    rig.settle();
    EXPECT_EQ(facesOf(rig, {"mc1_1", "mc1_2", "mc2_1", "mc3_1"}), (Frames{2, 3, 1, 1}));
    rig.play(rig.puzzle().rules->solution());
    EXPECT_EQ(rig.wins, std::vector<Milliseconds>{300ms});
}

}  // namespace
}  // namespace lumora
