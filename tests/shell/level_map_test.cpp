/*
 * Drives the level map on the app's screens: which levels are open, how a level is loaded, kept
 * and left, and what a finish pays and unlocks. The tests script the answer to a download before
 * they pick a level, and ProbeLevel stands in for the game itself. Results are read both from the
 * icons and from the saved record, since the two must agree.
 */
#include "levelmap/reward.h"
#include "shell_fixture.h"

namespace lumora {
namespace {

class Map : public ShellTest {
protected:
    // Leaves through the map that the level was given, so a level must have been made before this
    // is called.
    void leaveLevel() { level->host.map.rootcallfunction(); }
};

TEST_F(Map, EveryLevelHasAnIconAndOnlyTwoStartOpen) {
    player.startToMap();
    EXPECT_FALSE(shown("game1.L1"));
    std::vector<int> all;
    std::vector<int> open;
    while (true) {
        // Each page is searched for every number, so an icon that could be reached on two pages
        // would be counted twice and spoil the total.
        for (int id = 1; id <= LEVEL_COUNT; ++id) {
            const Clip icon = at("game1.icon_clip1").child("a", id);
            if (player.pointOn(icon)) all.push_back(id);
            // The icon is tested first because most numbers are not on the current page.
            if (icon && !icon["mcLock"].shown()) open.push_back(id);
        }
        if (!shown("game1.L2")) break;
        click("game1.L2");
    }
    EXPECT_EQ(std::ssize(all), LEVEL_COUNT);
    EXPECT_THAT(open, ::testing::ElementsAre(1, 59));
    click("game1.icon_clip1.android");
    EXPECT_TRUE(shown("Emc"));
}

TEST_F(Map, ClosingTheUnlockPanelCostsAndOpensNothing) {
    // Enough to pay for the level, so an unchanged balance proves that closing spent nothing.
    player.presetSave({{"tcoin", 100}});
    player.startToMap();
    player.pickLevel(2);
    click(UNLOCK + "btnClose");
    EXPECT_EQ(savedCoins(), 100);
    EXPECT_TRUE(shown("game1.icon_clip1.a2.mcLock"));
    EXPECT_TRUE(shown("game1.icon_clip2.mc.mcLock"));
}

TEST_F(Map, LevelOneNeedsNoNetwork) {
    system.device.online = false;
    // Even with secure requests failing, level 1 has to start without the loading panel; the
    // player just sees a notice.
    system.http.scripted = {{"https", {.error = Http::Unreachable}}};
    player.startToLevel(1);
    EXPECT_TRUE(shown("Internet"));
    EXPECT_FALSE(shown("mcLoadMC"));
    EXPECT_THAT(at("game1.txtInfo").text(), ::testing::StartsWith("internet required"));
}

TEST_F(Map, ALevelIsKeptUntilThePlayerGoesToTheMenu) {
    player.startToLevel(59);
    EXPECT_FALSE(shown("game1.icon_clip1"));
    // Leaving hides the level but keeps its controller, so picking it again makes no second one.
    leaveLevel();
    EXPECT_FALSE(player.scene());
    player.pickLevel(59);
    EXPECT_TRUE(player.scene());
    EXPECT_EQ(levelsMade, 1);

    leaveLevel();
    // Going back to the menu drops the level, and the next pick must both download it and make it
    // again.
    click("game1.Homebtn");
    click("mcGame1");
    player.pickLevel(59);
    EXPECT_EQ(levelsMade, 2);
    EXPECT_EQ(system.http.count(DOWNLOAD), 2);
}

TEST_F(Map, ADownloadShowsItsProgressAndCanBeLeftWhenOffline) {
    // The reply is held at 42.5%, which is rounded to 43 for the text and for the frame of the bar
    // alike.
    system.http.scripted[DOWNLOAD] = {.body = Bytes(200), .share = 0.425, .held = true};
    player.startToMap();
    system.device.online = false;
    player.pickLevel(59);
    EXPECT_EQ(at("mcLoadMC.txtInfo").text(), "43%");
    EXPECT_EQ(at("mcLoadMC.LoaderBar").currentFrame(), 43);
    // The loading panel covers the icons until its own home button removes it.
    EXPECT_FALSE(player.pointOn(at("game1.icon_clip1")));
    click("mcLoadMC.Homebtn");
    EXPECT_TRUE(player.pointOn(at("game1.icon_clip1")));
}

TEST_F(Map, EveryFailedLoadShowsAWayOutAndLosesNothing) {
    // A copy with one bit flipped: the length stays the same, so the digest has to catch it.
    Bytes changed = levelMovie();
    changed.back() ^= 1;
    const std::vector<std::pair<FakeHttp::Reply, int>> failures{
        {{.error = Http::Unreachable}, Http::Unreachable},
        {{.error = Http::Untrusted}, Http::Untrusted},
        {{.error = 404}, 404},
        {{.body = Bytes(1000), .error = Http::Stalled, .share = 0.999}, Http::Stalled},
        {{changed}, MovieLoader::WrongDigest}};

    for (const auto& [reply, error] : failures) {
        SCOPED_TRACE(error);
        // Without this, level 2 would already be paid for from the round before.
        system.storage.files.clear();
        system.http.scripted[DOWNLOAD] = reply;
        player.presetSave({{"tcoin", 130}});
        player.startToMap();
        player.pickLevel(2);
        click(UNLOCK + "btnConfirm");
        EXPECT_TRUE(shown("mcLoadMC.txtInfo"));
        EXPECT_EQ(at("mcLoadMC.txtInfo").text(), "Error On Loading" + std::to_string(error));
        click("mcLoadMC.Homebtn");
        EXPECT_EQ(at("game1.icon_clip1.a2.mc").currentFrame(), 2) << "still looks shut";
        EXPECT_FALSE(shown("game1.L1"));
        // The level was paid for before the load failed, so this pick goes straight to loading
        // without another offer.
        player.pickLevel(2);

        system.http.scripted[DOWNLOAD] = {levelMovie()};
        click("mcLoadMC.reset_btn");
        EXPECT_TRUE(player.scene());
        EXPECT_FALSE(shown("mcLoadMC"));
        // 130 - 100 leaves 30: neither the second pick nor the retry charges again.
        EXPECT_EQ(savedCoins(), 30);
        EXPECT_TRUE(saved("isSWaitingTimeRemove_level_2").toBool());
    }
}

TEST_F(Map, AFinishIsPaidAndRememberedAndOpensNoOtherLevel) {
    player.presetOpenLevel(2);
    player.startToLevel(2);
    // The first finish earns the full 100 despite its 2000 seconds; the repeat below earns 45 by
    // time, for 145 together.
    EXPECT_EQ(level->finish(2000), 100);
    leaveLevel();
    EXPECT_EQ(at("game1.txtInfo").text(), "levelComplete");
    EXPECT_EQ(at("game1.icon_clip1.a2.mc").currentFrame(), 3);
    EXPECT_TRUE(shown("game1.icon_clip1.a3.mcLock"));

    player.startToLevel(2);
    EXPECT_EQ(level->finish(2000), 45);
    EXPECT_EQ(savedCoins(), 145);
    EXPECT_EQ(saved("SnumLevelCompleted").toInt(), 2);
    // Finishing the same level twice still counts as one.
    EXPECT_EQ(saved("gCount1").toInt(), 1);
}

TEST_F(Map, TheLastFinishOpensTheSecondSeries) {
    amf3::Object finished;
    for (int id = 1; id <= LEVEL_COUNT; ++id) {
        // Marks every level but 59 as finished, so that the finish below is the one that completes
        // the series.
        finished["isSAllreadyEnter_level_" + std::to_string(id)] = id != 59;
    }
    player.presetSave(finished);
    player.startToLevel(59);
    EXPECT_FALSE(saved("isOrrinCompleted").toBool());
    level->finish(10);
    leaveLevel();
    click("game1.Homebtn");
    EXPECT_EQ(at("gNo1").text(), "108");
    EXPECT_FALSE(shown("mcGame2.lock1"));
    EXPECT_TRUE(shown("mcGame3.lock1"));
}

TEST(CompletionReward, FallsWithTheTimeTaken) {
    // The values fit 90,000 divided by the seconds, rounded and capped at 100: 905 gives 99.4 and
    // so 99, and 180,000 gives exactly 0.5, which rounds up to 1.
    for (const auto& [seconds, coins] : std::map<int, int>{
             {0, 100}, {904, 100}, {905, 99}, {1200, 75}, {180'000, 1}, {180'001, 0}}) {
        EXPECT_EQ(completionReward(4, seconds, ORRINS_MIN_WAIT_TIME, false), coins) << seconds;
    }
}

}  // namespace
}  // namespace lumora
