#include <gtest/gtest.h>

#include <algorithm>

#include "levels/levels.h"
#include "platform/services/save_file.h"
#include "tests/playtest/level_player.h"

// The kinds that level 1 does not have.

namespace lumora {
namespace {

/// Continues a saved game of that level, which stands at this label with these flags.
LevelPlayer resumed(int level, const std::string& label, amf3::Object record) {
    record.insert({{"saved", std::string("saved")}, {"labelname", label}});
    return LevelPlayer(level, [&](Player& player) {
        writeRecord(player.system.storage, sheetOf(level).saveFile, record);
    });
}

TEST(TwoStepExit, EndsAGameThatWasSavedInItsLastSecond) {
    for (const int number : {24, 49, 56}) {
        const auto exit = std::ranges::find(sheetOf(number).views, Exit::ByWayOfRoom, &View::exit);
        ASSERT_NE(exit, sheetOf(number).views.end());
        LevelPlayer level =
            resumed(number, roomLabel(exit->room), {{solvedFlag(exit->mechanism).name, 2}});
        EXPECT_EQ(level.label(), "cong") << "level " << number;
        EXPECT_EQ(level.player().savedRecord().at("tcoin").toInt(), 100) << "level " << number;
    }
}

TEST(ZoomView, ShowsTheObjectsInAClipBesideItUntilTheyAreTaken) {
    // Two clues lie in the clip of zoom22, beside the bottle of zoom4.
    LevelPlayer level = resumed(59, "zoom4", {{"puzzle22", 1}});
    EXPECT_FALSE(level.need("zm22_mc.obj17").visible());
    EXPECT_TRUE(level.need("zm22_mc.obj18").visible());
    EXPECT_FALSE(level.reachable("zm22_mc.obj18"));
    EXPECT_TRUE(level.reachable("obj3"));
}

TEST(Keypad, TwoQuickPressesEachEndTheirOwnLight) {
    LevelPlayer level = resumed(86, "zoom2", {{"puzzlein1", 1}});
    level.player().tap(level.need("zm2_mc.q2"));
    level.player().wait(40ms);
    level.player().tap(level.need("zm2_mc.q5"));
    EXPECT_EQ(level.need("zm2_mc.q2").currentFrame(), 2);
    level.wait(300ms);
    EXPECT_EQ(level.need("zm2_mc.q2").currentFrame(), 1);
    EXPECT_EQ(level.need("zm2_mc.q5").currentFrame(), 1);
}

TEST(Keypad, HeldLightsStayUntilAWrongPress) {
    LevelPlayer level = resumed(86, "zoom4", {{"puzzle3", 1}});
    level.click("zm4_mc.q1");
    level.click("zm4_mc.q2");
    EXPECT_EQ(level.need("zm4_mc.q1").currentFrame(), 2);
    level.click("zm4_mc.q5");
    for (const char* key : {"zm4_mc.q1", "zm4_mc.q2", "zm4_mc.q5"})
        EXPECT_EQ(level.need(key).currentFrame(), 1) << key;
}

TEST(EmptyPuzzle, AsksBeforeItIsSkipped) {
    LevelPlayer level = resumed(72, "zoom62", {});
    level.click("skip_btn");
    EXPECT_EQ(level.flag("puzzle62"), 0);
    level.click("mcSkip.btn1");
    EXPECT_EQ(level.flag("puzzle62"), 1);
    EXPECT_NE(level.label(), "zoom62");
}

TEST(TileTurning, ASkipComesBackToABoardThatTakesPressesAsItOpens) {
    // Level 11's second board, its three pieces in, waiting for its puzzle.
    amf3::Object placed{{"i26_hit", 1}, {"i27_hit", 1}, {"i28_hit", 1}, {"i26_hit1", 1}};
    LevelPlayer skipped = resumed(11, "zoom62", std::move(placed));
    skipped.player().tap(skipped.need("skip_btn"));
    EXPECT_EQ(skipped.label(), "zoom30");
    EXPECT_TRUE(skipped.need("pzzleboard2").playing());
    EXPECT_TRUE(skipped.player().scene().inputEnabled());
}

}  // namespace
}  // namespace lumora
