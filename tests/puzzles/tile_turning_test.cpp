/*
 * Presses tiles and buttons at chosen moments and checks where they come to rest. Short waits
 * catch a board in mid-animation, and settle then lets it finish.
 */
#include <gtest/gtest.h>

#include "board_rig.h"

namespace lumora {
namespace {

TEST(TileTurning, ATileRestsOnAQuarterWhateverIsPressedInItsTurn) {
    BoardRig rig(11, 62);
    rig.click("btns");
    EXPECT_EQ(rig.board()["btns"].currentFrame(), 1);
    rig.click("i4");
    rig.click("btns");
    EXPECT_EQ(rig.board()["btns"].currentFrame(), 2);
    rig.wait(200ms);
    rig.click("btns");
    rig.click("i9");
    rig.click("btns");
    rig.settle();
    EXPECT_EQ(rig.board()["i4"].pose().rotation, 180);
    EXPECT_EQ(rig.board()["i9"].pose().rotation, -90);
    EXPECT_FALSE(rig.board()["i9"].filter());
}

TEST(TileStepping, AnAnimatedTileStepsOnceItIsBackAtRest) {
    BoardRig rig(66, 61);
    const Clip tile = rig.board()["i1"];
    const Pose rest = tile.pose();
    rig.click("i1");
    // At this point the tile still shows frame 4. The step to frame 1 comes later, and the pose
    // must then equal the one saved before the press.
    rig.wait(450ms);
    EXPECT_FALSE(rig.inputOn());
    EXPECT_EQ(tile.currentFrame(), 4);
    rig.settle();
    EXPECT_EQ(tile.currentFrame(), 1);
    EXPECT_EQ(tile.pose(), rest);
}

TEST(TileStepping, ADialDrivesOnlyTheNextInItsChain) {
    BoardRig rig(69, 61);
    rig.click("i6");
    rig.click("i2");
    EXPECT_EQ(rig.frames(), (Frames{11, 9, 6, 4, 2, 1}));
}

}  // namespace
}  // namespace lumora
