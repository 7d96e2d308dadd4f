/*
 * Plays the levels to their end, once in order and three times at random, and checks their save
 * files and the play scripts. The level tests draw on levelNumbers() and the script tests on the
 * files in the scripts folder, so a new level or script is tested without a change here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "levels/levels.h"
#include "tests/playtest/auto_player.h"
#include "tests/playtest/level_player.h"
#include "tests/playtest/play_script.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

class EveryLevel : public testing::TestWithParam<int> {};

TEST_P(EveryLevel, CanBeFinishedInOrderAndCarelessly) {
    EXPECT_NO_THROW(playToTheEnd(GetParam(), {}));
    // The seeds are fixed, so a failure can be played again with the seed it prints.
    for (std::uint64_t seed = 1; seed <= 3; ++seed)
        EXPECT_NO_THROW(playToTheEnd(GetParam(), {.seed = seed})) << "with seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(, EveryLevel, testing::ValuesIn(levelNumbers()),
                         testing::PrintToStringParamName());

TEST(Levels, EachHasASaveFileOfItsOwn) {
    // The whole name has to fit, as g01orrin3.conf does.
    const std::regex form(R"(g\d\dorrin\d+\.conf)");
    std::set<std::string> files;
    for (const int level : levelNumbers()) {
        const std::string& file = sheetOf(level).saveFile;
        EXPECT_EQ(sheetOf(level).number, level);
        EXPECT_TRUE(std::regex_match(file, form)) << file;
        // insert() gives false for a name that an earlier level has taken.
        EXPECT_TRUE(files.insert(file).second) << "level " << level << " shares " << file;
    }
}

TEST(Levels, OnePlayedLongAgoGoesOnWithoutASecondDownload) {
    LevelPlayer level(3, [](Player& player) { player.presetSave({{"tcoin", 1000}}); });
    // Leaves the first room, so that Continue has a particular place to come back to after four
    // other levels.
    level.click("zoom1");
    for (const int next : {4, 5, 6, 7}) {
        level.click("Home_btn");
        level.goOnTo(next);
    }
    level.click("Home_btn");
    level.player().pickLevel(3);
    level.click("btnContinue");
    EXPECT_EQ(level.label(), "zoom1");
    EXPECT_EQ(level.player().system.http.count("orrin3."), 1);
}

std::vector<std::string> scriptNames() {
    // A folder is listed in no fixed order; the set sorts the names, so the tests run in the same
    // order each time.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(LUMORA_SOURCE_DIR "/tests/levels/scripts"))
        names.insert(entry.path().stem());
    return {names.begin(), names.end()};
}

/// Rules that the test player cannot see, because it never needs them to win.
class PlayScript : public testing::TestWithParam<std::string> {};

TEST_P(PlayScript, Holds) {
    std::ifstream script(LUMORA_SOURCE_DIR "/tests/levels/scripts/" + GetParam() + ".play");
    ASSERT_TRUE(script);
    if (const auto failure = runScript(script))
        FAIL() << "line " << failure->line << ": " << failure->found;
}

// The script's name becomes part of the test's name, where GoogleTest takes only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, PlayScript, testing::ValuesIn(scriptNames()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace lumora
