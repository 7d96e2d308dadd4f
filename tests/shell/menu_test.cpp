/*
 * Walks through the title, the menu and their panels as a player would. It checks that the
 * language, unlocked series and links hold from screen to screen, and that panels shield what they
 * cover. Several tests start the app a second time to separate what is saved from what lasts for
 * one run.
 */
#include "controller/languages.h"
#include "platform/services/save_file.h"
#include "shell/app_save.h"
#include "shell_fixture.h"

namespace lumora {
namespace {

using Menu = ShellTest;
using ::testing::ElementsAre;

/// The languages that the clips on show are in.
void collectLanguages(const Clip& clip, std::set<std::string>& found) {
    // A hidden clip ends the search in its whole branch, so panels that are not on show may still
    // be in another language.
    if (!clip.shown()) return;
    // Labels that name no language are passed over.
    if (std::ranges::count(LANGUAGES, clip.currentLabel()) > 0) found.insert(clip.currentLabel());
    for (const Clip& child : clip.children()) collectLanguages(child, found);
}

TEST_F(Menu, TheChosenLanguageIsOnEveryScreenUntilTheNextStart) {
    // The set must hold exactly this language, so a screen with no language at all fails as well
    // as a mixed one.
    const auto expectOnly = [&](const std::string& language) {
        std::set<std::string> found;
        collectLanguages(player.shell(), found);
        EXPECT_THAT(found, ElementsAre(language));
    };
    player.start();
    player.settle();
    EXPECT_TRUE(system.storage.files.empty());
    click("picker.l5");
    // The second choice replaces the first: l5 returns to frame 1.
    click("picker.l18");
    EXPECT_EQ(at("picker.l5").currentFrame(), 1);
    EXPECT_EQ(at("picker.l18").currentFrame(), 2);
    EXPECT_EQ(at("Titlecontinue").currentFrame(), 18);

    // The order matters, as steps rely on screens that earlier ones opened. The check follows
    // every click because screens that appear later must take up the language too. The second
    // click on the gift box meets the notice that no gift is ready.
    for (const std::string& step : std::vector<std::string>{
             "Titlecontinue", "gift_Mc.collect_btn", EARN + "mcGiftBox", EARN + "mcTwitterShare",
             EARN + "mcGiftBox", EARN + "mcGiftNotFound.btnClose", "mcGame3",
             "mcGameSelectionContainer.mcGameSelection.btnConfirm", "mcGame3", "game3.Homebtn",
             "mcGame1", "game1.optionBtn", "game1.optionMc.btnClose", "game1.icon_clip1.a2",
             UNLOCK + "btnConfirm"}) {
        SCOPED_TRACE(step);
        click(step);
        expectOnly("chineses");
    }
    EXPECT_EQ(level->host.shell.languge(), "chineses");
    // The idle notice and the Back key bring up two more texts, over a running level.
    system.device.listener.idle();
    pressKey(Device::Key::Back);
    expectOnly("chineses");

    // The choice is not kept, so a new start is in English again.
    player.startToMenu();
    expectOnly("english");
}

// The window draws ahead only what the title says is a tap away, and draws the menu while the
// finger rests on Continue.
TEST_F(Menu, TheTitleSaysThatOnlyTheMenuIsATapAway) {
    player.start();
    Stage& stage = player.stage();
    EXPECT_THAT(stage.upcomingScreens(), testing::IsEmpty()) << "the intro leads on by itself";
    player.settle();
    const std::vector<std::uint64_t> upcoming = stage.upcomingScreens();
    ASSERT_EQ(upcoming.size(), 1U);
    // Pressing a language leads to no other screen, so there is nothing to draw ahead.
    player.press(at("picker.l3"));
    EXPECT_EQ(stage.pressLeadsTo(), std::nullopt);
    player.release();
    player.press(at("Titlecontinue"));
    // While the finger is down the stage already names the screen that the release then opens.
    EXPECT_EQ(stage.pressLeadsTo(), upcoming[0]);
    player.release();
    EXPECT_EQ(stage.screen(), upcoming[0]);
    EXPECT_THAT(stage.upcomingScreens(), testing::IsEmpty()) << "neither the title nor the intro";
}

TEST_F(Menu, ADamagedSaveFileIsAFirstStart) {
    // These two bytes begin an object and then stop. The app must start with no coins and write a
    // sound record in its place.
    system.storage.files[std::string(APP_SAVE_FILE)] = bytesOf("\x0a\x0b");
    player.startToMenu();
    EXPECT_EQ(at("txtCoins").text(), "0");
    EXPECT_TRUE(player.savedRecord().contains("tcoin"));
}

TEST_F(Menu, ARecordWithoutCoinsServesOnlyTheMap) {
    // tcoin is absent on purpose. The stored sound setting is then ignored and the button stays on
    // frame 1, while the finished level still shows on the map.
    writeRecord(
        system.storage, APP_SAVE_FILE,
        {{"bgsoundon", false}, {"SnumLevelPlaying", 1}, {"isSAllreadyEnter_level_1", true}});
    player.startToMap();
    EXPECT_EQ(at("game1.muteBtn").currentFrame(), 1);
    EXPECT_EQ(at("game1.icon_clip1.a1.mc").currentFrame(), 3);
}

TEST_F(Menu, SeriesUnlockForFreeAndStayOpen) {
    const std::string panel = "mcGameSelectionContainer.mcGameSelection.";
    // The balance must still be 250 after both unlocks, which shows that opening a series costs
    // nothing.
    player.presetSave({{"tcoin", 250}});
    player.startToMenu();
    click("mcGame4");
    EXPECT_EQ(at("mcGameSelectionContainer").currentFrame(), 3);
    EXPECT_EQ(at(panel + "txtCoins").text(), "250");
    click(panel + "btnConfirm");

    // A new start proves that the unlocked series was saved, and that series 3 did not open along
    // with it.
    player.startToMenu();
    EXPECT_TRUE(shown("mcGame3.lock1"));
    EXPECT_FALSE(shown("mcGame4.lock1"));
    click("mcGame4");
    EXPECT_FALSE(shown("mcGame1"));
    click("game4.Homebtn");
    click("mcGame2");
    click(panel + "btnConfirm2");
    for (const char* key : {"isSorwenOpened", "isCaldrisOpened", "isRandomLevel"}) {
        EXPECT_TRUE(saved(key).toBool()) << key;
    }
    EXPECT_EQ(savedCoins(), 250);
}

TEST_F(Menu, PanelsBlockWhatLiesUnderThem) {
    for (const char* opener : {"earnbtn", "androidbtn", "mcGame2"}) {
        // Starting anew for each opener keeps one panel from hiding a gap in the next.
        player.startToMenu();
        click(opener);
        for (const char* under : {"mcGame1", "mcGame6", "earnbtn", "bEmail"}) {
            EXPECT_FALSE(player.pointOn(at(under))) << under << " after " << opener;
        }
    }
    for (const char* opener : {"game1.optionBtn", "game1.icon_clip1.a2"}) {
        player.startToMap();
        click(opener);
        for (const char* under : {"game1.icon_clip1", "game1.Homebtn", "game1.L2"}) {
            EXPECT_FALSE(player.pointOn(at(under))) << under << " after " << opener;
        }
    }
}

TEST_F(Menu, LinksLeadWhereTheSettingsSay) {
    player.startToMenu();
    // mcGame1 is no link: it opens the map so that the map's own mail button can be reached. Five
    // clicks therefore give four links.
    for (const char* button : {"commentMc", "iosbtn", "bEmail", "mcGame1", "game1.bEmail"}) {
        click(button);
    }
    const std::string mail =
        "mailto:support@example.com?subject=Regarding Issue/Feedback&body=Write Your Issue With ";
    // The exact order is checked, and the menu's mail text differs from the map's.
    EXPECT_THAT(
        system.device.links,
        ElementsAre("https://store.example.com/store/apps/details?id=com.example.lumora",
                    "https://store.example.com/store/search?q=pub:Example%20Games&c=apps&hl=en",
                    mail + "Game Name And Level:", mail + "Game Name:Lumora And Level:"));
}

TEST_F(Menu, ThePromotionShowsOnlyWhenItsDigestFits) {
    player.startToMenu();
    // Nothing suitable has been served yet, so the promotion stays where it began.
    EXPECT_EQ(at("mcc").position(), (Point{140, -60}));

    system.http.scripted["ingame1"] = {levelMovie()};
    player.startToMenu();
    EXPECT_NE(at("mcc").position(), (Point{140, -60}));
}

}  // namespace
}  // namespace lumora
