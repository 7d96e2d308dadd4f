/*
 * Runs the whole desktop program in a window on a virtual screen: a movie is loaded from the local
 * server, shown and clicked. The main thread stays in the desktop's loop while a second thread
 * plays the user, sending input and reading pixels from the screen, and finally ends the loop with
 * a signal.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "platform/desktop/desktop.h"
#include "platform/services/digest.h"
#include "platform/services/movie_loader.h"
#include "platform/timeline/movie_file.h"
#include "tests/display/virtual_display.h"

namespace lumora {
namespace {

/// A blue room with a lamp in its lower right quarter, red on frame 1 and green on frame 2.
Movie lampRoom() {
    const Rect lamp{500, 300, 200, 100};
    const auto wash = [](const std::string& color) {
        return R"(<rect width="800" height="480" fill=")" + color + R"("/>)";
    };
    return {
        .documents = {wash("#00f"), wash("#f00"), wash("#0f0")},
        .pictures = {{0, STAGE, true}, {1, lamp}, {2, lamp}},
        .symbols = {{.children = {{"", PictureId{0}}, {"lamp", SymbolId{1}}}},
                    {.frameCount = 2, .children = {{"", PictureId{1}}, {"", PictureId{2}, 2, 2}}}},
        .sounds = {{"click", Bytes(44)}}};
}

// The window of 1000 by 600 shows the 800 by 480 stage 1.25 times as large. The lamp's left edge
// at 500 thus falls on 625, and the click at (750, 440) lands on (600, 352) of the stage.
void lookAndClick(const VirtualDisplay& display) {
    ASSERT_TRUE(display.comesToShow(750, 440, 0xff0000));
    EXPECT_EQ(display.pixel(624, 440), 0x0000ff);
    EXPECT_EQ(display.pixel(625, 440), 0xff0000) << "edges are sharp on a stretched stage";
    VirtualDisplay::act({"mousemove", "750", "440", "click", "1"});
    ASSERT_TRUE(display.comesToShow(750, 440, 0x00ff00));

    // Now the scale is 0.625, so (375, 220) is the same point of the stage as before. The click
    // must be converted by the new size to hit the lamp.
    VirtualDisplay::act({"search", "--name", "Lamp", "windowsize", "500", "300"});
    ASSERT_TRUE(display.comesToShow(375, 220, 0x00ff00));
    // The pointer leaves the lamp and returns, with two keys pressed in between, of which the
    // listener hears one.
    VirtualDisplay::act(
        {"mousemove", "9", "9", "key", "a", "Escape", "mousemove", "375", "220", "click", "1"});
    ASSERT_TRUE(display.comesToShow(375, 220, 0xff0000));
}

class InAWindow : public testing::TestWithParam<std::string> {};

TEST_P(InAWindow, AMovieFromTheServerAnswersThePointer) {
    setenv("SDL_RENDER_DRIVER", GetParam().c_str(), 1);
    const VirtualDisplay display(1000, 600);
    const ScratchFolder folder;
    const Bytes file = writeMovie(lampRoom());
    folder.put("www/room.lum", file);
    const RunningServer server(folder);

    Desktop desktop({.title = "Lamp", .storage = folder.path, .caFile = server.caFile});
    Stage& stage = desktop.stage();
    Services& services = desktop.services();
    std::string heard;
    services.device.listen(
        {.exiting = [&] { heard += "exiting"; }, .keyDown = [&](Device::Key) { heard += "key "; }});
    OwnedClip room;
    const auto show = [&](const std::shared_ptr<const Movie>& movie) {
        room = stage.create(movie, movie->root);
        stage.root().addChild(room);
        // The handler holds the movie, since it needs its sound long after loading has ended.
        room["lamp"].arm(Pointer::Click, [&services, movie, lamp = room["lamp"]] {
            services.audio.playEffect(movie, "click", 1);
            // Swaps frames 1 and 2: 3 - 1 = 2 and 3 - 2 = 1.
            lamp.gotoAndStop(3 - lamp.currentFrame());
        });
    };
    const MovieLoader loader(services.package, services.http, {{"room", sha256(file)}},
                             stage.root());
    // Kept in scope while the desktop runs, as the movie arrives only then.
    const auto load = loader.load(server.url + "room.lum", {.complete = show});

    const std::jthread player([&] {
        lookAndClick(display);
        // Sent even if a check in lookAndClick fails, since that returns only from there;
        // otherwise run would not end.
        kill(getpid(), SIGTERM);  // which SDL takes as closing the window
    });
    desktop.run();
    EXPECT_EQ(heard, "key exiting");
}

INSTANTIATE_TEST_SUITE_P(Renderer, InAWindow, testing::Values("opengl", "software"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace lumora
