/*
 * Plays level 1 through its clips and checks what the controller shows, saves and sounds. Many
 * tests begin with resume, which writes a record and presses Continue, and so start in the middle
 * of the level with chosen flags and items. After that, win can solve a board and return before
 * its delay is over, which lets a test act inside the delay. GoogleTest builds a new fixture for
 * each test, but within one test coins and the saved file carry over from one resume to the next.
 * The star count is tested apart, as a plain function.
 */
#include <gmock/gmock.h>

#include "controller/ending.h"
#include "platform/services/save_file.h"
#include "puzzles/tile_swap.h"
#include "tests/playtest/level_player.h"

namespace lumora {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Level 1, as the example of what every level does.
class Controller : public testing::Test {
protected:
    /// Continues a saved game that stands at this label with these flags and items.
    void resume(const std::string& label, amf3::Object record, const std::vector<int>& items = {}) {
        record.insert({{"saved", std::string("saved")}, {"labelname", label}});
        int slot = 0;
        // Items fill the slots from 1 in the order given: {26} becomes inven1 with true, true, 26
        // and "i26". The same item may be given more than once.
        for (const int item : items)
            record["inven" + std::to_string(++slot)] =
                amf3::List{true, true, item, "i" + std::to_string(item)};
        // The order matters: the level is left before its file is written, and started again
        // after, so that Continue finds this record.
        player.exit();
        writeRecord(player.system.storage, level.sheet().saveFile, record);
        player.startToLevel(1);
        level.click("btnContinue");
    }

    /// Wins a mini-puzzle, and stops while the win's delay runs.
    void win(int number) {
        // The moves come from the rules themselves, so the helper works for any puzzle of the
        // sheet whose solution is made of taps.
        const std::vector<Gesture> moves =
            level.sheet().findPuzzle(zoomLabel(number))->rules->solution();
        for (const Gesture& move : moves) {
            player.settle();
            player.tap(player.scene().child("puzz", number)[move.path]);
        }
        // Stops at the first frame in which the flag is set, so that the rest of the delay is
        // still to run when the caller goes on. A board that never sets it is given up after 90
        // frames.
        for (int frames = 0; frames < 90 && level.flag(puzzle(number).name) == 0; ++frames)
            player.wait(FRAME_TIME);
        // The board must still be on show, or the delay would already be over. A failed ASSERT in
        // a helper returns from the helper alone, so the calling test runs on, already marked as
        // failed.
        ASSERT_EQ(level.label(), zoomLabel(number));
    }

    // Unlike resume, this writes no record, so Continue works from what the game itself has saved.
    void reenter() {
        player.settle();
        player.pickLevel(1);
        level.click("btnContinue");
    }

    int coins() const { return player.savedRecord().at("tcoin").toInt(); }

    // Members are initialised in the order of declaration, and player refers into level, so level
    // has to come first.
    LevelPlayer level{1};
    Player& player = level.player();
};

TEST_F(Controller, AWinCountsThoughThePlayerGoesHomeWithinItsDelay) {
    resume("zoom62", {{"puzzle25", 1}});
    win(62);
    // The clip is held from before the press on Home, so that the same scene can be asked for its
    // label once the delay has run out.
    const Clip scene = player.scene();
    player.tap(scene["Home_btn"]);
    player.wait(2s);
    EXPECT_EQ(scene.currentLabel(), "start");
    // Read from storage and not from the level, since the win has to be in the file for the next
    // visit.
    EXPECT_EQ(readRecord(player.system.storage, "g21orrin1.conf")->at("puzzle62").toInt(), 1);
}

TEST_F(Controller, AGameLeftInAWinsDelayComesBackToTheFinishedBoard) {
    resume("zoom62", {{"puzzle25", 1}});
    win(62);
    player.tap(player.scene()["Home_btn"]);
    reenter();
    ASSERT_EQ(level.label(), "zoom62");
    EXPECT_FALSE(level.need("skip_btn").shown());
    EXPECT_FALSE(level.need("reset_btn").shown());

    const TileSwap& rules = *tablesOf<TileSwap>(*level.sheet().findPuzzle("zoom62"));
    const auto shown = [&] {
        // Reads the frame of each tile, numbered from 1, in the same order as the finished
        // arrangement in the rules.
        Frames frames;
        for (int tile = 1; tile <= std::ssize(rules.arr1); ++tile)
            frames.push_back(level.need("puzz62.i" + std::to_string(tile)).currentFrame());
        return frames;
    };
    EXPECT_EQ(shown(), rules.z1finarray);
    // The pointer passes through the tiles to the scene behind them.
    for (const Gesture& move : rules.solution()) {
        // The whole solution is pressed again, by place and not by clip, as the tiles no longer
        // take the pointer. If they did, the frames would move away from the finished arrangement.
        player.pressAt(level.find("puzz62")[move.path].bounds().centre());
        player.release();
    }
    player.settle();
    EXPECT_EQ(shown(), rules.z1finarray);
    EXPECT_EQ(level.label(), "zoom62");
}

TEST_F(Controller, AWinLeadsOutOfAnInnerViewAndShowsItsSlotAgain) {
    resume("zoom62", {{"puzzle25", 1}, {"puzzle6", 1}}, {6});
    win(62);
    // The item is used while the win's delay still runs. Ending at zoom28 shows that the win leads
    // on from there too, and the reachable i1 that the inventory is back.
    level.item(6);
    EXPECT_EQ(level.label(), "zoom28");
    EXPECT_TRUE(level.reachable("mcContent.mcContainer.i1"));
}

TEST_F(Controller, TheFirstPuzzlesWinLeavesAPlayerWhoHasGoneBackAlone) {
    resume("zoom61", {{"puzzle15", 1}});
    win(61);
    // Goes back to the room inside the delay. The label must stay main1 afterwards, while the
    // room's copy of the view already shows the gate open.
    level.click("downbtn");
    EXPECT_EQ(level.label(), "main1");
    EXPECT_EQ(level.find("zm16_mc").currentFrame(), 3);
    level.click("zoom16");
    level.click("zm16_mc.obj15");
    EXPECT_THAT(level.items(), ElementsAre(15));
}

TEST_F(Controller, AResetPutsOutThePickAndASkipOpensTheGate) {
    // The record stands at zoom28, yet the clicks below go to puzz62: with puzzle25 set and
    // puzzle62 not, the view gives way to its gate's puzzle.
    resume("zoom28", {{"puzzle25", 1}});
    level.click("puzz62.i1");
    ASSERT_TRUE(level.find("puzz62.i1").filter());
    level.click("reset_btn");
    EXPECT_FALSE(level.find("puzz62.i1").filter());
    level.click("puzz62.i2");
    EXPECT_EQ(level.find("puzz62.i2").currentFrame(), 11) << "a first pick, not a swap";
    level.click("skip_btn");
    EXPECT_TRUE(level.reachable("zm28_mc.obj25"));
}

// While the finger rests, the screen that the press leads to is drawn ahead by the name that the
// stage will give it, so every way on must be told as it turns out. A worked view whose gate is
// still shut goes straight on to the gate's puzzle.
TEST_F(Controller, EveryWayOnIsForeseenWhileTheFingerRests) {
    // Rows three to five enter the same view. With puzzle25 alone it gives way to zoom62; with
    // puzzle35 or puzzle62 set as well, zoom28 itself is shown.
    const struct {
        std::string from;
        amf3::Object record;
        std::string press;
        std::string arrives;
    } ways[] = {{"main1", {}, "main2", "main2"},
                {"main4", {}, "zoom28", "zoom28"},
                {"main4", {{"puzzle25", 1}}, "zoom28", "zoom62"},
                {"main4", {{"puzzle25", 1}, {"puzzle35", 1}}, "zoom28", "zoom28"},
                {"main4", {{"puzzle25", 1}, {"puzzle62", 1}}, "zoom28", "zoom28"},
                {"zoom5", {}, "downbtn", "main4"},
                {"zoom28", {}, "downbtn", "main4"},
                {"zoom62", {{"puzzle25", 1}}, "downbtn", "main4"}};
    // The screen foreseen while the clip is pressed, and the one shown after the release.
    const auto follow = [this](const std::string& path) {
        // The forecast has to be read between press and release. The screen shown is wrapped in an
        // optional too, so that a missing forecast compares as unequal to it.
        level.press(path);
        const std::optional<std::uint64_t> foreseen = player.stage().pressLeadsTo();
        level.release();
        return std::pair{foreseen, std::optional(player.stage().screen())};
    };
    for (const auto& way : ways) {
        resume(way.from, way.record);
        const auto [foreseen, shown] = follow(way.press);
        EXPECT_EQ(level.label(), way.arrives) << way.from << " " << way.press;
        EXPECT_EQ(foreseen, shown) << way.from << " " << way.press;
    }
    // The way out of an inner view needs an item to open it, so it does not fit the table above.
    resume("main1", {{"puzzle6", 1}}, {6});
    level.item(6);
    const auto [foreseen, shown] = follow("closeBtn");
    EXPECT_EQ(level.label(), "main1");
    EXPECT_EQ(foreseen, shown) << "out of the inner view";
}

TEST_F(Controller, OneFinishGivesOneRewardAndAnEmptyFile) {
    // 2000 seconds is far beyond the limit, which gives the lowest count of one star.
    resume("zoom30", {{"timeCount", 2000}}, {26});
    level.drop(26, "zm30_mc");
    player.wait(5s);
    EXPECT_EQ(level.find("starMc").currentFrame(), 1);
    EXPECT_EQ(level.find("txtCoins").text(), "100");
    EXPECT_EQ(coins(), 100);
    EXPECT_THAT(*readRecord(player.system.storage, "g21orrin1.conf"), IsEmpty());

    // From the room, whose later copies must not turn input on again.
    resume("main4", {{"i26_hit", 1}, {"puzzle13", 1}, {"timeCount", 2000}});
    EXPECT_EQ(level.find("txtLCoins").text(), "45");
    // This finish gives 45 coins, and the total below must read 100 + 45 = 145. Continue is hidden
    // because the finish left no game to go on with.
    level.click("playagnbtn");
    EXPECT_FALSE(level.find("btnContinue").visible());
    EXPECT_EQ(level.find("txtCoins").text(), "145");
}

TEST_F(Controller, CoinsEarnedOverTheLevelShowInItAtOnce) {
    const auto panel = [&](const std::string& path) {
        return player.shell().find("mcEarnCoinsContainer.mcEarnCoins." + path);
    };
    for (const char* label : {"main1", "zoom62"}) {
        SCOPED_TRACE(label);
        // Taken afresh for each label, because the coins of the first round are still there in the
        // second.
        const int before = coins();
        resume(label, {{"puzzle25", 1}});
        level.click("earnbtn");
        player.click(panel("mcWatchVideo"));
        // The advert's listener is called directly, as if the video had been watched to its end.
        player.system.adverts.listener.rewarded();
        player.click(panel("btnClose"));
        EXPECT_EQ(coins(), before + 20);
        EXPECT_EQ(level.find("txtCoins").text(), std::to_string(coins()));
    }
}

TEST_F(Controller, InputStaysOffFromTheExitToTheEnding) {
    resume("main1", {{"i26_hit", 1}, {"puzzle13", 1}});
    player.tap(level.find("main4"));
    // Looks in the middle of the way to the ending, before settle lets it finish; a check after
    // settle alone could not tell whether input had come on too early.
    player.wait(900ms);
    EXPECT_FALSE(player.scene().inputEnabled());
    player.settle();
    EXPECT_TRUE(level.reachable("Homebtn"));
}

TEST_F(Controller, ComingBackAddsNoPanelsAndNoSecondTimer) {
    EXPECT_EQ(level.find("timeText").text(), "0:0");
    const auto parts = [&] {
        return player.scene().children().size() + level.find("zoomUI").children().size();
    };
    // Counted before the visits, so that a panel added again on each return would show as a larger
    // number.
    const std::size_t before = parts();
    for (int visit = 0; visit < 3; ++visit) {
        level.click("Home_btn");
        reenter();
    }
    EXPECT_EQ(parts(), before);
    // 65 seconds must read as one minute and five. A second timer left running by a visit would
    // push the count beyond that.
    player.wait(65s);
    EXPECT_EQ(level.find("timeText").text(), "01:05");

    level.click("pausebut");
    player.wait(10s);
    EXPECT_EQ(level.flag("timeCount"), 65);
}

TEST_F(Controller, PlayAsksBeforeItWipesASavedGame) {
    resume("zoom3", {{"puzzle2", 1}}, {2});
    level.click("Home_btn");
    player.pickLevel(1);
    // The first press only raises the question, so the flag still holds; the press in
    // mc_Indication is the one that wipes.
    level.click("btnPlay");
    EXPECT_EQ(level.flag("puzzle2"), 1);
    level.click("mc_Indication.btnPlay");
    EXPECT_EQ(level.label(), "main1");
    EXPECT_EQ(level.flag("puzzle2"), 0);
    EXPECT_THAT(level.items(), IsEmpty());
}

TEST_F(Controller, ARecordOfNonsenseStillPlaysAndKeepsItsUnknownKeys) {
    // The slots hold 99, 4 and -1, and inven9 holds a number where a list belongs. Only item 4
    // survives, and play goes on from main1 in place of iner2.
    resume("iner2", {{"timeCount", 1e300}, {"puzzle2", -5}, {"inven9", 7}, {"future", true}},
           {99, 4, -1});
    player.wait(2s);
    EXPECT_EQ(level.label(), "main1");
    EXPECT_THAT(level.items(), ElementsAre(4));
    level.click("zoom3");
    level.click("obj2");
    level.restart();
    // The eye could still be taken in spite of the stored -5, and its flag then counts from there
    // to 1.
    EXPECT_EQ(level.flag("puzzle2"), 1);
    EXPECT_EQ(level.flag("future"), 1);
}

TEST_F(Controller, AFullInventoryScrollsAndLeavesAnObjectWhereItIs) {
    // Every slot is taken, with item 4 in the last one, so that dropping it needs the inventory to
    // scroll to its end.
    std::vector<int> items(SLOT_COUNT, 16);
    items.back() = 4;
    resume("zoom3", {}, items);
    level.click("obj2");
    EXPECT_TRUE(level.reachable("obj2"));

    level.click("downbtn");
    level.room("main2");
    level.drop(4, "zm6_mc");
    EXPECT_EQ(level.flag("i4_hit"), 0) << "a room's copy takes nothing";
    level.click("zoom6");
    level.drop(4, "zm6_mc");
    EXPECT_THAT(level.items(), Each(16));
}

TEST_F(Controller, AZoomViewShowsWhatLiesBesideItButLeavesItToItsOwnView) {
    // The bone of zoom18 lies on the shelf beside the eye of zoom3: each close-up shows the other
    // there, as the room does, out of reach, and gone once it is taken.
    resume("zoom3", {});
    EXPECT_TRUE(level.need("obj17").visible());
    EXPECT_FALSE(level.reachable("obj17"));
    EXPECT_TRUE(level.reachable("obj2"));
    level.click("obj2");
    level.click("downbtn");
    level.click("zoom18");
    EXPECT_FALSE(level.need("obj2").visible());
    EXPECT_TRUE(level.reachable("obj17"));
}

TEST_F(Controller, APuzzleStandsOverItsRoomAsTheRoomIsLeft) {
    // The first puzzle stands over the first room, where the eye and the bone lie on a shelf: the
    // screen around its board shows them there, out of reach, and the eye gone once it is taken.
    resume("zoom61", {{"puzzle15", 1}});
    EXPECT_TRUE(level.need("obj2").visible());
    EXPECT_TRUE(level.need("obj17").visible());
    EXPECT_FALSE(level.reachable("obj2"));
    // The same place with puzzle2 added, so the eye's absence can come from that flag alone.
    resume("zoom61", {{"puzzle15", 1}, {"puzzle2", 1}});
    EXPECT_FALSE(level.need("obj2").visible());
    EXPECT_TRUE(level.need("obj17").visible());
}

TEST_F(Controller, TheSoundPanelSwitchesMusicAndEffects) {
    RecordingAudio& audio = player.system.audio;
    level.click("zoom3");
    level.click("obj2");
    EXPECT_THAT(audio.effects, ElementsAre("arrowsnd", "itemcollect"));
    EXPECT_EQ(audio.music, "music");

    // Cleared before the panel is opened, so the clicks that work the panel must be silent as well
    // as the way back to the room.
    audio.effects.clear();
    level.click("btnMute");
    level.click("_soundmc.btnMusic");
    level.click("_soundmc.btnEffects");
    level.click("_soundmc.btnClose");
    level.click("downbtn");
    EXPECT_THAT(audio.effects, IsEmpty());
    EXPECT_EQ(audio.music, "");
}

TEST_F(Controller, TheShareLinkIsOneEncodedValue) {
    level.click("facebook_btn");
    const std::string link = player.system.device.links.at(0);
    EXPECT_THAT(link, HasSubstr("sharer.php?u=https%3A%2F%2F"));
    // Past the question mark no bare slash may remain: each one in the shared address has to
    // appear as %2F, or the address would not be a single value.
    EXPECT_THAT(link.substr(link.find('?')), Not(HasSubstr("/")));
    EXPECT_TRUE(link.ends_with("&t=Grelmoor"));
}

TEST(Stars, FallByOneForEachMinuteOverTheSkinsLimit) {
    // A minute begun counts as a whole one. Without the second skin the limit is 900: 1080 is 180
    // over, three minutes, so 5 - 3 = 2, and 1081 begins a fourth and gives 1. The count stops at
    // 1, as 9999 shows. With the second skin the same steps start from 480.
    const std::tuple<int, bool, int> cases[]{{900, false, 5},  {901, false, 4},  {960, false, 4},
                                             {1080, false, 2}, {1081, false, 1}, {9999, false, 1},
                                             {480, true, 5},   {540, true, 4},   {600, true, 3},
                                             {660, true, 2},   {661, true, 1}};
    for (const auto& [seconds, secondSkin, stars] : cases)
        EXPECT_EQ(starsFor(seconds, secondSkin), stars) << seconds;
}

}  // namespace
}  // namespace lumora
