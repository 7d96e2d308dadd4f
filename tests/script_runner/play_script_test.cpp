/*
 * Feeds short scripts to runScript and checks the outcome: nothing when the script plays through,
 * or a failure that gives the line and what was found there. The cases share an opening that
 * enters the first level and takes an item.
 */
#include "tests/playtest/play_script.h"

#include <gmock/gmock.h>

#include <sstream>

namespace lumora {
namespace {

const std::string TAKE_THE_EYE = "level 1  # a comment\n\nclick zoom3\nclick obj2\n";

std::optional<ScriptFailure> run(const std::string& text) {
    std::istringstream script(text);
    return runScript(script);
}

TEST(PlayScript, PlaysAndChecksThroughARestart) {
    const auto failure = run(TAKE_THE_EYE + R"(
        expect items 2
        expect name 2 "Eye"
        drag _mcScrollbar 0 +400
        item 2
        press downbtn
        release
        expect hidden zoom3
        drop 2 zoom23
        click zoom23
        turn zm23_mc.q1 3
        turn zm23_mc.q2 6
        expect frame zm23_mc.q1 3
        click lock1
        expect flag puzzle20 0
        click downbtn
        room main3
        room main2
        expect shown zoom22
        click zoom22
        wait 1500
        restart
        expect label zoom22
        expect flag puzzle34 1
        expect items 2
        expect file g21orrin1.conf)");
    // The message is evaluated only if the expectation fails, which is when there is a failure to
    // read from.
    EXPECT_FALSE(failure) << failure->line << ": " << failure->found;
}

TEST(PlayScript, CannotClickWhatIsScrolledOutOfView) {
    const auto failure =
        run(TAKE_THE_EYE + "drag _mcScrollbar 0 400\nclick mcContent.mcContainer.i1");
    ASSERT_TRUE(failure);
    EXPECT_THAT(failure->found, ::testing::HasSubstr("i1 cannot be pressed"));
}

TEST(PlayScript, SaysWhereItFailedAndWhatItFound) {
    // Each command is paired with a piece of the message it must produce, so the rest of the
    // wording is free to change.
    const std::map<std::string, std::string> cases{
        {"expect label main1", "zoom3"},
        {"expect flag puzzle2 0", "puzzle2 is 1"},
        {"expect items", "holds 2"},
        {"expect name 2 \"Ear\"", "\"Eye\""},
        {"expect frame mcContent.mcContainer.i1 last", "shows frame 2"},
        {"expect shown obj2", "hidden"},
        {"expect hidden downbtn", "shown"},
        {"expect file none.conf", "no file"},
        {"click obj2", "hidden"},
        {"click zoom23", "no zoom23"},
        {"turn mcContent.mcContainer.i1 1", "never shows"},
        {"room main2", "not a room"},
        {"item 9", "no slot"},
        {"wait soon", "not a number"},
        {"click", "too early"},
        {"release now", "too many"},
        {"dance", "no command"}};
    for (const auto& [line, found] : cases) {
        // The harmless wait after the failing command shows that the line reported is that of the
        // failure and not the end of the script.
        const auto failure = run(TAKE_THE_EYE + line + "\nwait 1\n");
        ASSERT_TRUE(failure) << line;
        EXPECT_EQ(failure->line, 5) << line;
        EXPECT_THAT(failure->found, ::testing::HasSubstr(found)) << line;
    }
    // True means a failure here: a script with no commands is refused, and so is one that clicks
    // before it has entered a level.
    EXPECT_TRUE(run("# nothing to play\n"));
    EXPECT_TRUE(run("click zoom3\n"));
}

}  // namespace
}  // namespace lumora
