/*
 * Drives the desktop's substitutes for a rewarded video and a share dialog by clicks and a manual
 * clock, and checks which callbacks come and in what order. A last test does the same for the
 * device's idle notice.
 */
#include "platform/desktop/stand_ins.h"

#include <gtest/gtest.h>

#include "platform/desktop/desktop_device.h"
#include "platform/timeline/movie_file.h"

namespace lumora {
namespace {

// The fixture is its own package: whatever name the overlay reads, it gets the small movie built
// here.
struct StandIns : testing::Test, Package {
    static constexpr Point FIRST_BUTTON{5, 5};
    static constexpr Point SECOND_BUTTON{105, 5};

    std::optional<Bytes> read(std::string_view) const override {
        const auto button = [](const char* name, float x, int lastFrame) {
            // Each button is a triangle with legs of 50, shifted right by x. The point (5, 5) thus
            // hits a button at 0, and (105, 5) one at 100.
            return Placement{name, SymbolId{0}, 1, lastFrame, {{.pose = {.x = x}}}};
        };
        return writeMovie(
            {.symbols = {
                 {.shape = {{0, 0}, {50, 0}, {0, 50}}},
                 {"houseVideo", 30, {}, {button("btnClose", 0, 30)}},
                 {"shareDialog", 1, {}, {button("btnCancel", 0, 1), button("btnShare", 100, 1)}}}});
    }

    void wait(Milliseconds time) {
        clock.advance(time);
        stage.advance();
    }

    void click(Point at) {
        stage.pointerDown(at);
        stage.pointerUp(at);
    }

    ManualClock clock;
    Stage stage{clock};
    Overlay overlay{stage, *this, "shell.lum"};
};

TEST_F(StandIns, TheVideoRewardsOnceAndOnlyWhenWatchedToItsEnd) {
    std::string heard;
    HouseVideo video(overlay);
    video.initialise("", {[&] { heard += "rewarded "; }, [&] { heard += "ended "; },
                          [&] { heard += "closed "; }});
    video.showRewardedVideo();
    wait(500ms);
    // Closes the video half a second in; the 5 s that follow would bring out a reward that came
    // regardless.
    click(FIRST_BUTTON);
    wait(5s);
    EXPECT_EQ(std::exchange(heard, ""), "closed ");

    video.showRewardedVideo();
    wait(5s);
    EXPECT_EQ(heard, "ended rewarded closed ");
    EXPECT_TRUE(stage.root().children().empty());
}

TEST_F(StandIns, TheShareDialogAnswersOnce) {
    using enum ShareDialog::Result;
    std::vector<ShareDialog::Result> results;
    HouseShareDialog dialog(overlay);
    const auto show = [&] { dialog.show({}, [&](auto result) { results.push_back(result); }); };
    for (const Point button : {FIRST_BUTTON, SECOND_BUTTON}) {
        show();
        click(button);
        // The click has already closed the dialog, so nothing is left to dismiss and no second
        // answer may come.
        EXPECT_FALSE(overlay.dismiss());
    }
    show();
    // Dismissing an open dialog counts as cancelling, hence the third result.
    EXPECT_TRUE(overlay.dismiss());
    EXPECT_EQ(results, (std::vector{Cancelled, Shared, Cancelled}));
}

TEST(DesktopDevice, IsIdleOnceAfterAMinuteWithoutInput) {
    ManualClock clock;
    DesktopDevice device(clock, "ARM", "");
    int idle = 0;
    device.listen({.idle = [&] { ++idle; }});
    const auto idleAfter = [&](Milliseconds time) {
        clock.advance(time);
        device.advance();
        return idle;
    };
    EXPECT_EQ(idleAfter(59s), 0);
    device.noteInput();
    // 118 s have passed in all, but only 59 since the input, which restarted the minute.
    EXPECT_EQ(idleAfter(59s), 0);
    EXPECT_EQ(idleAfter(1s), 1);
    EXPECT_EQ(idleAfter(10min), 1);
}

}  // namespace
}  // namespace lumora
