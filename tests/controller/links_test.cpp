#include <gmock/gmock.h>

#include "levels/levels.h"
#include "platform/services/save_file.h"
#include "tests/playtest/level_player.h"

namespace lumora {
namespace {

using testing::ElementsAre;

// The test settings put the portal at https://portal.example.com/ and give the game the id "7&x",
// which must stay one value of the portal's query.
constexpr std::string_view GAME_PAGE =
    "https%3A%2F%2Fportal.example.com%2Fplay.php%3Fgames%26id%3D7%2526x%26game%3DGrelmoor";
constexpr std::string_view WALKTHROUGH_59 =
    "https%3A%2F%2Fportal.example.com%2Fwalkthrough.php%3Fid%3D59%26game%3DGrelmoor";

std::string lastLink(LevelPlayer& level, std::string_view button) {
    level.click(button);
    const std::vector<std::string>& links = level.player().system.device.links;
    return links.empty() ? "" : links.back();
}

TEST(Links, TakeThePortalsAndTheSharePagesShapes) {
    const std::string facebook = "https://facebook.example.com/sharer.php?u=";
    const std::tuple<int, std::string_view, std::string> cases[]{
        {1, "WalkThroughMc", "https://portal.example.com/walkthrough.php?id=1&game=Grelmoor"},
        {1, "google_btn", "https://google.example.com/share?url=" + std::string(GAME_PAGE)},
        {1, "facebook_btn", facebook + std::string(GAME_PAGE) + "&t=Grelmoor"},
        {1, "twitter_btn", "https://twitter.example.com/home?status=" + std::string(GAME_PAGE)},
        {54, "WalkThroughMc", "https://portal.example.com/walkthrough.php?id=54&game=Grelmoor"},
        {54, "twitter_btn", "https://twitter.example.com/home?status=" + std::string(GAME_PAGE)},
        // Level 59 shares its walkthrough, and its Google button is the photo profile.
        {59, "WalkThroughMc", "https://portal.example.com/walkthrough.php?id=59&game=Grelmoor"},
        {59, "google_btn", "https://example.com/photos"},
        {59, "facebook_btn", facebook + std::string(WALKTHROUGH_59) + "&t=Grelmoor"},
        {59, "twitter_btn",
         "https://twitter.example.com/home?status=" + std::string(WALKTHROUGH_59)},
        {61, "facebook_btn", facebook + std::string(GAME_PAGE) + "&t=Grelmoor"},
    };
    for (const auto& [number, button, link] : cases) {
        LevelPlayer level(number);
        EXPECT_EQ(lastLink(level, button), link) << number << ' ' << button;
    }
}

// No level offers the store developer page on its start screen; the instructions and the game
// screen offer it where the level has one.
TEST(Links, TheStartScreenHasNoDeveloperButton) {
    const std::tuple<int, bool> cases[]{{1, true}, {11, false}, {53, true}, {59, true}, {86, true}};
    for (const auto& [number, developer] : cases) {
        Player player;
        player.presetOpenLevel(number);
        player.startToLevel(number);
        const Clip scene = player.scene();
        ASSERT_EQ(scene.currentLabel(), "start") << number;
        EXPECT_FALSE(player.pointOn(scene.find("ios"))) << number;
        EXPECT_TRUE(player.pointOn(scene.find("facebook_btn"))) << number;

        scene.gotoAndStop("inst");
        player.settle();
        EXPECT_EQ(player.pointOn(scene.find("ios")).has_value(), developer) << number;
        if (developer) {
            player.click(scene.find("ios"));
            EXPECT_THAT(player.system.device.links, ElementsAre("https://example.com/developer"))
                << number;
        }
    }
}

// In play the button comes with the HUD, which every level shares, so the level hides it.
TEST(Links, TheGameScreenHasTheDeveloperButtonWhereTheLevelHasOne) {
    const std::tuple<int, bool> cases[]{
        {1, true}, {11, false}, {34, false}, {35, false}, {59, true}};
    for (const auto& [number, developer] : cases) {
        LevelPlayer level(number);
        EXPECT_EQ(level.reachable("ios"), developer) << number;
    }
}

// Leaving an inner view plays the move's sound twice in level 54, and once in level 53.
TEST(Links, LeavingAnInnerViewSoundsAsTheLevelSays) {
    const std::tuple<int, int, std::vector<std::string>> cases[]{
        {53, 14, {"arrowsnd"}},
        {54, 11, {"arrowsnd", "arrowsnd"}},
    };
    for (const auto& [number, clue, sounds] : cases) {
        LevelPlayer level(number, [number, clue](Player& player) {
            const amf3::Object record{
                {"saved", std::string("saved")},
                {"labelname", std::string("main1")},
                {"inven1", amf3::List{true, true, clue, "i" + std::to_string(clue)}}};
            writeRecord(player.system.storage, sheetOf(number).saveFile, record);
        });
        level.item(clue);
        ASSERT_TRUE(level.label().starts_with("iner")) << number;
        RecordingAudio& audio = level.player().system.audio;
        audio.effects.clear();
        level.click("closeBtn");
        EXPECT_EQ(level.label(), "main1") << number;
        EXPECT_EQ(audio.effects, sounds) << number;
    }
}

}  // namespace
}  // namespace lumora
