/*
 * Tests clips, frame scripts, timers, pointer events and drawing ahead on a stage whose clock
 * moves only when told. Most tests share one small scene, built by the fixture: they jump between
 * its labels, send pointer events or advance the clock, and compare what their scripts noted in a
 * log. Positions in the tests follow from the fixture's layout, so changing that layout changes
 * the expected numbers.
 */
#include <gmock/gmock.h>

#include "authoring/kit/movie_builder.h"
#include "platform/timeline/scrollbar.h"
#include "platform/timeline/stage.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A scene of three labels. `door` lives on the first two and `hud` on all; a `key` lies in the
/// door.
class Timeline : public testing::Test {
protected:
    // On the stage, the door's square covers 100 to 200 both ways at its first frame, and the key
    // is a triangle with its right angle at (100, 100) and legs of 40. The hud covers x 400 to 500
    // and y 0 to 100. The track is the square scaled to 40 by 400, from x 700.
    Timeline() {
        MovieBuilder movie;
        const PictureId square = movie.picture("", {0, 0, 100, 100});
        SymbolBuilder key;
        key.shape({{0, 0}, {40, 0}, {0, 40}});
        SymbolBuilder door(10);
        // The square slides 40 to the right over frames 1 to 5, which is 10 a frame.
        door.add(square).key(1, {}, Ease::Linear).key(5, {.x = 40});
        door.add(movie.add(key), "key");
        SymbolBuilder bar;
        bar.add(movie.still(square), "track").at({0, 0, 0.4F, 4});
        bar.add(movie.still(movie.picture("", {0, -50, 40, 100})), "thumb");
        SymbolBuilder top(3);
        top.label("hall", 1).label("porch", 2).label("garden", 3);
        top.add(movie.add(door), "door").at(100, 100).during(1, 2);
        top.add(movie.still(square), "hud").at(400, 0);
        top.add(movie.add(bar), "bar").at(700, 0);
        const SymbolId root = movie.add(top);
        scene = stage.create(std::make_shared<Movie>(std::move(movie).finish(root)), root, "scene");
        stage.root().addChild(scene);
    }

    // The whole time passes in one advance, so a long wait also acts as a hitch.
    bool wait(Milliseconds time) {
        clock.advance(time);
        return stage.advance();
    }
    void click(Point point) {
        stage.pointerDown(point);
        stage.pointerUp(point);
    }
    Script note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }

    // The stage refers to the clock and the scene lives on the stage, so they are declared in this
    // order and destroyed in reverse.
    ManualClock clock;
    Stage stage{clock};
    OwnedClip scene;
    std::vector<std::string> log;
};

TEST_F(Timeline, AChildKeepsItsStateWithinItsSpanAndIsNewAfterIt) {
    const Clip door = scene["door"];
    door.gotoAndStop(4);
    door.hide();
    door.on(Pointer::Click, note("old door"));
    // The door's span covers both hall and porch, so this jump keeps the same clip with its frame
    // and visibility.
    scene.gotoAndStop("porch");
    EXPECT_EQ(scene["door"].currentFrame(), 4);
    EXPECT_FALSE(scene["door"].visible());

    // Garden lies outside the span and ends the door; going back to hall makes a new one with the
    // same name.
    scene.gotoAndStop("garden");
    scene.gotoAndStop("hall");
    EXPECT_FALSE(door);
    // A handle to an ended clip does nothing: the new door must stay on frame 1, and the click
    // must not reach the old door's script.
    door.gotoAndPlay(7);
    click({190, 190});
    EXPECT_EQ(scene["door"].currentFrame(), 1);
    EXPECT_TRUE(scene["door"].visible());
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Timeline, AJumpRunsItsScriptAndThenItsNewChildrensBeforeItReturns) {
    scene.gotoAndStop("garden");
    // The door is already there when the scene's script runs, but its own first frame script waits
    // until that script is done. Hence "hall" comes first, although it is noted last in the
    // script.
    scene.addFrameScript(1, [&] {
        scene["door"].addFrameScript(1, [&] {
            log.emplace_back("door shut");
            scene["door"].gotoAndStop(10);
        });
        scene["door"].addFrameScript(10, note("door open"));
        log.emplace_back("hall");
    });
    scene.gotoAndStop("hall");
    // A jump to the frame already shown runs no script again, and an unknown label returns false.
    scene.gotoAndStop("hall");
    EXPECT_FALSE(scene.gotoAndStop("cellar"));
    EXPECT_THAT(log, ElementsAre("hall", "door shut", "door open"));
}

TEST_F(Timeline, AScriptMayEndItsOwnClip) {
    const Clip door = scene["door"];
    const auto state = std::make_shared<int>(7);
    const std::weak_ptr<int> watched = state;
    door.addFrameScript(3, [&, door, state] {
        // This ends the door while its script is running. The captures must stay alive until the
        // script returns, and the ended door then reports frame 0, so 7 + 0 is noted.
        scene.gotoAndStop("garden");
        log.push_back(std::to_string(*state + door.currentFrame()));
    });
    door.play();
    wait(1s);
    EXPECT_THAT(log, ElementsAre("7"));
    // Only the local pointer is left, so the script and its captures were freed with the clip.
    EXPECT_EQ(watched.use_count(), 1);
}

TEST_F(Timeline, PlaysThirtyFramesASecondAndSkipsNoneAfterAHitch) {
    const Clip door = scene["door"];
    int frames = 0;
    door.everyFrame([&] { ++frames; });
    door.addFrameScript(7, note("seven"));
    door.play();
    wait(2 * FRAME_TIME);
    // Two frames on, the door is at frame 3 and its square has moved by 20: 100 + 20 + 100 = 220.
    EXPECT_FLOAT_EQ(door.bounds().right(), 220);
    // The other 28 frames come in a single advance and must each run. Thirty frames take the
    // ten-frame door round three times, back to frame 1 and past frame 7 three times.
    wait(1s - 2 * FRAME_TIME);
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(door.currentFrame(), 1);
    EXPECT_THAT(log, ElementsAre("seven", "seven", "seven"));
}

TEST_F(Timeline, AnEventGoesToTheInnermostShapeAndBubbles) {
    for (const Clip& clip : {scene.find("door.key"), scene["door"], Clip(scene)}) {
        clip.on(Pointer::Click, [&, clip](const PointerEvent& event) {
            log.push_back(event.name + " in " + clip.name());
        });
    }
    // The point is 5 and 5 into the key's triangle. The event keeps the name of the innermost clip
    // while it bubbles, so all three notes start with "key".
    click({105, 105});
    EXPECT_THAT(log, ElementsAre("key in key", "key in door", "key in scene"));
    // Here the offsets are 35 and 35; their sum is over 40, so the point lies beyond the slanted
    // side and hits the door's square behind.
    EXPECT_EQ(stage.hitAt({135, 135}), scene["door"]) << "in the key's box, but not in its shape";

    log.clear();
    // Pressed on the key but released on the door outside it: no clip gets a click, not even the
    // door that holds both points.
    stage.pointerDown({105, 105});
    stage.pointerUp({190, 190});
    scene.setInputEnabled(false);
    click({105, 105});
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Timeline, ADragKeepsItsOffsetAndHearsOfAReleaseThatIsLost) {
    const Clip hud = scene["hud"];
    hud.arm(Pointer::Press, [hud] { hud.startDrag(); });
    hud.on(Pointer::LetGo, note("let go"));
    // The press is 10 right of and 20 below the hud's corner, so moving to (160, 170) puts the
    // corner at (150, 150), over the door.
    stage.pointerDown({410, 20});
    EXPECT_TRUE(stage.wantsHandCursor());
    stage.pointerMove({160, 170});
    EXPECT_EQ(hud.position(), (Point{150, 150}));
    EXPECT_TRUE(hud.hitTestObject(scene["door"]));
    stage.pointerLost();
    // The drag is already over, so a second loss must not be told again.
    stage.pointerLost();
    EXPECT_THAT(log, ElementsAre("let go"));
}

TEST_F(Timeline, TimersRunInOrderAndEndWithTheirOwner) {
    // The order by time is tick at 400, door at 450, garden at 500, hud at 600 and tick at 800.
    // Garden ends the door, so its tween due at 700 never reports.
    scene.every(400ms, note("tick"));
    scene.after(500ms, [&] { scene.gotoAndStop("garden"); });
    scene["hud"].tween({.position = Point{0, 0}}, 600ms, note("hud arrived"));
    scene["door"].after(450ms, note("door in time"));
    scene["door"].tween({.rotation = 90}, 700ms, note("door too late"));
    scene.after(100ms, note("cancelled")).cancel();

    wait(300ms);
    EXPECT_FLOAT_EQ(scene["hud"].position().x, 100) << "three quarters of the way at half time";
    EXPECT_FALSE(stage.atRest());
    wait(600ms);
    EXPECT_THAT(log, ElementsAre("tick", "door in time", "hud arrived", "tick"));
    // A timer that is only waiting does not count as movement; the next tick is at 1200 ms.
    EXPECT_TRUE(stage.atRest());
    EXPECT_EQ(stage.nextWake(), 1200ms);
}

TEST_F(Timeline, NothingIsDrawnOrWokenWhileNothingVisibleChanges) {
    scene["door"].hide();
    // Hiding the door is itself a visible change, so one more drawing is due.
    EXPECT_TRUE(wait(1ms));
    // Neither call changes what is seen: the door is hidden and the hud is already shown. With no
    // timer set, there is also no time to wake at.
    scene["door"].gotoAndStop(5);
    scene["hud"].show();
    EXPECT_FALSE(wait(1h));
    EXPECT_EQ(stage.nextWake(), std::nullopt);
}

// The compositor draws a screen ahead by the name it will have, so each must be told as it turns
// out.
TEST_F(Timeline, AnticipatedScreensAreToldAsTheyTurnOut) {
    scene["door"].on(Pointer::Click, [this] { scene.gotoAndStop("porch"); });
    scene["hud"].on(Pointer::Click, [this] { scene.gotoAndStop("hall"); });
    scene.anticipate({"porch", "garden"}, {{"door", "porch"}});
    const std::uint64_t hall = stage.screen();
    const std::vector<std::uint64_t> upcoming = stage.upcomingScreens();
    ASSERT_EQ(upcoming.size(), 2U);
    EXPECT_NE(upcoming[0], upcoming[1]);
    EXPECT_NE(upcoming[0], hall);

    stage.pointerDown({190, 190});
    // The target is known while the button is still down, before the click script has run.
    EXPECT_EQ(stage.pressLeadsTo(), upcoming[0]) << "the door leads to the porch";
    stage.pointerUp({190, 190});
    EXPECT_EQ(stage.screen(), upcoming[0]);

    scene.gotoAndStop("garden");
    EXPECT_EQ(stage.screen(), upcoming[1]);
    // Garden is now the current screen and drops out of the list.
    EXPECT_THAT(stage.upcomingScreens(), ElementsAre(upcoming[0]));
    stage.pointerDown({450, 50});
    EXPECT_EQ(stage.pressLeadsTo(), std::nullopt) << "the hud is no label's";
    stage.pointerUp({450, 50});
    // Hall has its first name again, although its door is a new clip.
    EXPECT_EQ(stage.screen(), hall);

    // A new call replaces the earlier one, including where the door was said to lead.
    scene.anticipate({"porch"});
    stage.pointerDown({190, 190});
    EXPECT_EQ(stage.pressLeadsTo(), std::nullopt) << "the door is said to lead nowhere now";
    stage.pointerUp({190, 190});
}

/// Notes which pictures it is given.
struct PictureLog final : Renderer {
    void picture(const std::shared_ptr<const Movie>&, PictureId picture, const Matrix&,
                 float) override {
        pictures.push_back(picture);
    }
    void text(const Text&, const Matrix&, float) override {}
    void beginMask(const Rect&) override {}
    void endMask() override {}
    void beginFilter(const Filter&) override {}
    void endFilter() override {}

    std::vector<PictureId> pictures;
};

// A panel that a frame holds hidden shows only when a script says so, so it is drawn ahead only
// where the game says that it may show next.
TEST(PicturesAhead, LeaveOutWhatAFrameHoldsHiddenUnlessItMayShowNext) {
    MovieBuilder movie;
    const PictureId hall = movie.picture("", {0, 0, 800, 480}, true);
    const PictureId menu = movie.picture("", {0, 0, 800, 480}, true);
    const PictureId panel = movie.picture("", {100, 100, 300, 200});
    const PictureId button = movie.picture("", {0, 0, 50, 50});
    SymbolBuilder dialog;
    dialog.add(panel);
    SymbolBuilder top(2);
    top.label("title", 1).label("menu", 2);
    top.add(movie.still(hall)).on(1);
    top.add(movie.still(menu)).on(2);
    top.add(movie.add(dialog), "gift").on(2).hidden();
    top.add(movie.still(button), "earn").on(2);
    const SymbolId root = movie.add(top);
    ManualClock clock;
    Stage stage(clock);
    const OwnedClip shell =
        stage.create(std::make_shared<Movie>(std::move(movie).finish(root)), root);
    stage.root().addChild(shell);

    // Each call starts a new log, so the expectations do not add up.
    const auto ahead = [&stage] {
        PictureLog log;
        stage.drawUpcoming(log);
        return log.pictures;
    };
    EXPECT_THAT(ahead(), ElementsAre(menu, button)) << "another frame";
    shell.anticipate({"menu"});
    EXPECT_THAT(ahead(), ElementsAre(menu, button)) << "an anticipated label";
    shell.anticipate({"menu"}, {}, {"gift"});
    EXPECT_THAT(ahead(), ElementsAre(menu, panel, button)) << "said to show there";

    shell.gotoAndStop("menu");
    // On the last frame nothing is ahead: neither the pictures already on screen nor the hall of
    // the frame before.
    shell.anticipate({});
    EXPECT_THAT(ahead(), IsEmpty());
    shell.anticipate({}, {}, {"gift"});
    EXPECT_THAT(ahead(), ElementsAre(panel)) << "said to show next on this frame";
    shell["gift"].show();
    PictureLog drawn;
    stage.draw(drawn);
    EXPECT_THAT(drawn.pictures, ElementsAre(menu, panel, button)) << "once shown, it is drawn";
}

TEST_F(Timeline, AnOwnedClipOutlivesItsParent) {
    // Owning the key keeps it alive when garden ends the door that held it; it is merely off the
    // stage.
    const OwnedClip key(scene.find("door.key"));
    scene.gotoAndStop("garden");
    EXPECT_FALSE(key.onStage());
    scene.addChild(key);
    // A child added by hand belongs to no span of frames, so the jump leaves it in place.
    scene.gotoAndStop("hall");
    EXPECT_TRUE(scene["key"].shown());
}

TEST_F(Timeline, AScrollbarReportsFromZeroToOne) {
    std::vector<double> positions;
    bindScrollbar(scene["bar"], [&](double position) { positions.push_back(position); });
    // The track is 400 high, so y 200 gives 0.5. The drag goes on when the pointer leaves the bar
    // sideways, and 900 and -50 are held to the ends, 1 and 0.
    stage.pointerDown({710, 200});
    stage.pointerMove({300, 900});
    stage.pointerUp({300, -50});
    EXPECT_THAT(positions, ElementsAre(0.5, 1, 0));
}

}  // namespace
}  // namespace lumora
