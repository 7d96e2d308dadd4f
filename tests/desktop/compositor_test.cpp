#include <gtest/gtest.h>

#include "platform/desktop/compositor.h"
#include "tests/display/virtual_display.h"

namespace lumora {
namespace {

constexpr Rgb BLUE = 0x0000ff;
constexpr Rgb RED = 0xff0000;
constexpr Rgb GREEN = 0x00ff00;
constexpr Rgb YELLOW = 0xffff00;

/// The four colours' documents, each filling the stage.
std::vector<std::string> colourDocuments() {
    std::vector<std::string> documents;
    for (const char* colour : {"#00f", "#f00", "#0f0", "#ff0"})
        documents.push_back(R"(<rect width="800" height="480" fill=")" + std::string(colour) +
                            R"("/>)");
    return documents;
}

/// A blue room with a lamp, red on frame 1 and green on frame 2, and a yellow card in front.
std::shared_ptr<const Movie> roomWithACard() {
    const Rect lamp{500, 300, 200, 100};
    return std::make_shared<const Movie>(
        Movie{.documents = colourDocuments(),
              .pictures = {{0, STAGE, true}, {1, lamp}, {2, lamp}, {3, {0, 0, 100, 100}}},
              .symbols = {
                  {.children = {{"", PictureId{0}}, {"lamp", SymbolId{1}}, {"card", SymbolId{2}}}},
                  {.frameCount = 2, .children = {{"", PictureId{1}}, {"", PictureId{2}, 2, 2}}},
                  {.children = {{"", PictureId{3}}}}}});
}

class Frames : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override { setenv("SDL_RENDER_DRIVER", GetParam().c_str(), 1); }

    /// A movie's root clip on the stage, in a window of the renderer under test.
    struct Shown {
        explicit Shown(const std::shared_ptr<const Movie>& movie)
            : clip(stage.create(movie, movie->root)) {
            stage.root().addChild(clip);
        }

        const VirtualDisplay display{800, 480};
        Window window{"Frames", true};
        ManualClock clock;
        Stage stage{clock};
        const OwnedClip clip;
        Compositor compositor{window, stage, clock, [] {}};
    };
};

// Later frames redraw only where they differ from the last, so what lies in front of a change and
// what a moving clip uncovers must come out as a whole frame would.
TEST_P(Frames, ThatRedrawOnlyTheirChangesShowWhatAWholeFrameWould) {
    Shown shown(roomWithACard());
    const VirtualDisplay& display = shown.display;
    Compositor& compositor = shown.compositor;
    const Clip lamp = shown.clip["lamp"];
    const Clip card = shown.clip["card"];

    card.setPosition({450, 250});
    compositor.draw();
    ASSERT_TRUE(display.comesToShow(460, 260, YELLOW));
    lamp.gotoAndStop(2);
    compositor.draw();
    ASSERT_TRUE(display.comesToShow(650, 350, GREEN));

    for (const auto& [frame, lit] : {std::pair{1, RED}, {2, GREEN}, {1, RED}}) {
        lamp.gotoAndStop(frame);
        card.setPosition({frame == 1 ? 600.0F : 450.0F, 250});
        compositor.draw();
        ASSERT_TRUE(display.comesToShow(550, 380, lit));
        const Rgb overLamp = frame == 1 ? YELLOW : lit;
        const Rgb overRoom = frame == 1 ? BLUE : YELLOW;
        EXPECT_EQ(display.pixel(650, 320), overLamp) << "frame " << frame;
        EXPECT_EQ(display.pixel(460, 260), overRoom) << "frame " << frame;
        EXPECT_EQ(display.pixel(520, 320), frame == 1 ? lit : YELLOW) << "frame " << frame;
        EXPECT_EQ(display.pixel(100, 100), BLUE);
    }
}

/// A blue hall with a red door, and behind it, "near", a green close-up with a yellow card.
std::shared_ptr<const Movie> hallWithADoor() {
    return std::make_shared<const Movie>(
        Movie{.documents = colourDocuments(),
              .pictures = {{0, STAGE, true},
                           {1, {100, 100, 200, 200}},
                           {2, {300, 100, 400, 300}},
                           {3, {500, 200, 100, 100}}},
              .symbols = {{.frameCount = 2,
                           .labels = {{"hall", 1}, {"near", 2}},
                           .children = {{"", PictureId{0}, 1, 2},
                                        {"near", SymbolId{1}, 1, 1},
                                        {"", PictureId{2}, 2, 2},
                                        {"card", SymbolId{2}, 2, 2}}},
                          {.children = {{"", PictureId{1}}}},
                          {.children = {{"", PictureId{3}}}}}});
}

// While a finger rests on the door, the close-up behind it is drawn ahead as the movie has it. Its
// arrival then hides the card, and the release must show that, not the picture drawn ahead. The
// next time it is drawn ahead as it last looked, and this arrival leaves the card.
TEST_P(Frames, ThatWereDrawnAheadShowWhatTheArrivalChanged) {
    Shown shown(hallWithADoor());
    const VirtualDisplay& display = shown.display;
    Stage& stage = shown.stage;
    Compositor& compositor = shown.compositor;
    const Clip hall = shown.clip;
    const auto armDoor = [&] {
        hall["near"].arm(Pointer::Click, [&] { hall.gotoAndStop("near"); });
    };
    // Shows the hall, rests on the door until the close-up is drawn ahead, and lets go.
    const auto tapDoor = [&] {
        compositor.draw();
        ASSERT_TRUE(display.comesToShow(200, 200, RED));
        stage.pointerDown({200, 200});
        compositor.prepare();
        EXPECT_TRUE(compositor.foreseeing());
        stage.pointerUp({200, 200});
        compositor.draw();
        ASSERT_TRUE(display.comesToShow(350, 150, GREEN));
    };
    armDoor();
    hall.addFrameScript(2, [&] { hall["card"].hide(); });
    hall.anticipate({"near"});

    tapDoor();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(compositor.foreseeing()) << "it is let go once shown";
    EXPECT_EQ(display.pixel(550, 250), GREEN) << "where the card was drawn ahead";
    EXPECT_EQ(display.pixel(650, 450), BLUE);
    EXPECT_EQ(display.pixel(200, 200), BLUE) << "the door is gone";

    hall.gotoAndStop("hall");
    armDoor();
    hall.addFrameScript(2, [] {});
    tapDoor();
    if (HasFatalFailure()) return;
    EXPECT_EQ(display.pixel(550, 250), YELLOW) << "the card, which the last look lacked";
}

// Once the game says that what it showed before never returns, only what is on the screen keeps
// its rasters, as if the screen had been the first.
TEST_P(Frames, KeepOnlyWhatTheyShowOnceThePastHasEnded) {
    const auto bytesAtTheCloseUp = [](bool throughTheHall) {
        Shown shown(hallWithADoor());
        if (throughTheHall) {
            shown.compositor.draw();
            EXPECT_TRUE(shown.display.comesToShow(200, 200, RED));
        }
        shown.clip.gotoAndStop("near");
        if (throughTheHall) shown.clip.endPast();
        shown.compositor.draw();
        EXPECT_TRUE(shown.display.comesToShow(350, 150, GREEN));
        return shown.compositor.cachedBytes();
    };
    EXPECT_EQ(bytesAtTheCloseUp(true), bytesAtTheCloseUp(false));
}

INSTANTIATE_TEST_SUITE_P(Renderer, Frames, testing::Values("opengl", "software"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace lumora
