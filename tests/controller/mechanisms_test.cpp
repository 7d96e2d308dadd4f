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

// A worked view whose gate is still shut goes straight on to the gate's puzzle, and the screen
// drawn ahead while the finger rests on the room's hotspot has to be that one.
TEST(Gate, APressOnItsHotspotIsForeseenToLeadWhereItGoes) {
    for (const auto& [record, arrives] :
         {std::pair{amf3::Object{{"puzzle25", 1}}, "zoom62"},
          {amf3::Object{{"puzzle25", 1}, {"puzzle35", 1}}, "zoom28"},
          {amf3::Object{}, "zoom28"}}) {
        LevelPlayer level = resumed(1, "main4", record);
        Stage& stage = level.player().stage();
        level.press("zoom28");
        const std::optional<std::uint64_t> leadsTo = stage.pressLeadsTo();
        level.release();
        EXPECT_EQ(level.label(), arrives);
        EXPECT_EQ(leadsTo, stage.screen()) << "to " << arrives;
    }
}

TEST(EmptyPuzzle, AsksBeforeItIsSkipped) {
    LevelPlayer level = resumed(72, "zoom62", {});
    level.click("skip_btn");
    EXPECT_EQ(level.flag("puzzle62"), 0);
    level.click("mcSkip.btn1");
    EXPECT_EQ(level.flag("puzzle62"), 1);
    EXPECT_NE(level.label(), "zoom62");
}

}  // namespace
}  // namespace lumora
