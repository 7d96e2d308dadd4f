#include <gmock/gmock.h>

#include <optional>

#include "authoring/level/catalogue.h"
#include "authoring/level/grips.h"
#include "authoring/look/look_rules.h"
#include "authoring/skins/level_chrome.h"
#include "scene_movie.h"
#include "source_art.h"

namespace lumora {
namespace {

using testing::HasSubstr;

SymbolId box(MovieBuilder& movie, const Rect& shape, std::string className = {}) {
    SymbolBuilder symbol;
    symbol.shape(shape);
    if (!className.empty()) symbol.className(std::move(className));
    return movie.add(symbol);
}

/// A room, then a view with a back button. The view's clip has two frames, and carries a grip
/// that stands at `shut` on the first and at `open` on the second, and where it says, a lock's
/// row of two keys; the room has an object.
struct Screens {
    Point shut{200, 200};
    Pose open{200, 200};
    Point object{400, 300};
    std::optional<Point> keys;
    /// Where the keys of a lock beside the prop stand, drawn out of focus and taking no input.
    std::optional<Point> besideKeys;
};

Movie movieOf(const Screens& screens) {
    MovieBuilder movie;
    SymbolBuilder view(2);
    view.add(box(movie, Rect::around({}, 300, 200))).inert();
    view.add(box(movie, Rect::around({}, 20, 12), GRIP_CLASS))
        .key(1, {screens.shut.x, screens.shut.y})
        .key(2, screens.open)
        .inert();
    if (screens.keys) {
        for (const float dx : {-24.f, 24.f}) {
            const std::string name = dx < 0 ? "q1" : "q2";
            view.add(box(movie, Rect::around({}, 48, 48)), name)
                .at(screens.keys->x + dx, screens.keys->y);
        }
    }

    SymbolBuilder beside;
    if (screens.besideKeys) {
        for (const float dx : {-24.f, 24.f})
            beside.add(box(movie, Rect::around({}, 48, 48)), dx < 0 ? "q1" : "q2")
                .at(screens.besideKeys->x + dx, screens.besideKeys->y);
    }

    SymbolBuilder scene(2);
    scene.label("main1", 1).label("zoom1", 2);
    if (screens.besideKeys) scene.add(movie.add(beside), "zm2_mc").on(2).inert();
    scene.add(box(movie, Rect::around({}, 56, 56)), "obj1").at(screens.object).on(1);
    scene.add(movie.add(view), "zm1_mc").on(2);
    scene.add(box(movie, Rect::around({}, 42, 42)), "downbtn").at(356, 458).on(2);

    return withScene(std::move(movie), scene);
}

Breaches breachesOf(const Screens& screens) {
    const Movie movie = movieOf(screens);
    const Sheet sheet;
    const Scene scene;
    return checkControls({movie, sheet, scene, art()});
}

TEST(ControlRule, FindsGripsUnderControlsInAnyFrame) {
    struct Case {
        const char* what;
        Screens screens;
        std::string clip;
        int frame;
        std::string control;
    };
    const Case cases[]{
        {"a handle under the back button", {.shut = {350, 455}}, "zm1_mc.1", 1, "downbtn"},
        {"a lid that swings under the top bar", {.open = {300, 30}}, "zm1_mc.1", 2, "top bar"},
        {"a knob under a link icon", {.shut = {100, 460}}, "zm1_mc.1", 1, "link icons"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Breaches found = breachesOf(test.screens);
        // The back button lies within the row of link icons, so a grip under it is under both.
        ASSERT_THAT(found, testing::Not(testing::IsEmpty()));
        for (const Breach& breach : found) {
            EXPECT_EQ(breach.label, "zoom1");
            EXPECT_EQ(breach.clip, test.clip);
            EXPECT_EQ(breach.frame, test.frame);
        }
        EXPECT_THAT(found,
                    testing::Contains(testing::Field(&Breach::what, HasSubstr(test.control))));
    }
}

TEST(ControlRule, PassesGripsThatAreClearOrCannotBeSeen) {
    EXPECT_THAT(breachesOf({}), testing::IsEmpty());
    // A door folded flat, or faded out, shows no handle.
    EXPECT_THAT(breachesOf({.open = {350, 455, 0, 1}}), testing::IsEmpty());
    EXPECT_THAT(breachesOf({.open = {.x = 350, .y = 455, .alpha = 0}}), testing::IsEmpty());
}

TEST(ControlRule, FindsAGripThatPeepsOutFromUnderALockStrip) {
    // The keys span 152 to 248 across and 176 to 224 down; the grip is 20 by 12.
    struct Case {
        const char* what;
        Point grip;
        bool seen;
    };
    const Case cases[]{
        {"a handle whose top shows above the keys", {200, 172}, true},
        {"a knob half out at the side of the keys", {250, 200}, true},
        {"a handle wholly under the keys", {200, 200}, false},
        {"a handle hidden by the plate's rim", {200, 178}, false},
        {"a handle below the plate", {200, 300}, false},
        // The keys of a lock beside the prop are no part of its strip.
        {"a handle between the keys and a lock beside", {330, 200}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Breaches found =
            breachesOf({.shut = test.grip, .keys = Point{200, 200}, .besideKeys = Point{460, 200}});
        if (!test.seen) {
            EXPECT_THAT(found, testing::IsEmpty());
            continue;
        }
        ASSERT_THAT(found, testing::SizeIs(1));
        EXPECT_EQ(found[0].label, "zoom1");
        EXPECT_EQ(found[0].clip, "zm1_mc.1");
        EXPECT_THAT(found[0].what, HasSubstr("strip lies across"));
    }
}

TEST(ControlRule, FindsWhatIsPressedUnderTheRows) {
    const Breaches under = breachesOf({.object = {200, 30}});
    ASSERT_EQ(under.size(), 1u);
    EXPECT_EQ(under[0].label, "main1");
    EXPECT_EQ(under[0].clip, "obj1");
    EXPECT_THAT(under[0].what, HasSubstr("the top bar"));
    EXPECT_THAT(breachesOf({.object = {200, 470}}), testing::SizeIs(1));
    // The inventory is not a row of controls, and spills are another rule's.
    EXPECT_THAT(breachesOf({.object = {740, 300}}), testing::IsEmpty());
}

TEST(ControlRule, FindsFurnitureStandingUnderTheLinks) {
    // The links run from the left edge to 324, from 440 down.
    const auto room = [](const std::string& pieces) {
        return RoomArt{.name = "test", .markup = pieces};
    };
    const auto underLinks = [&](const RoomArt& art) {
        return furnitureUnderLinks(lumora::art(), "", art, "main1");
    };
    const std::string barrel =
        R"(<g data-decor="barrel"><rect x="40" y="400" width="80" height="70"/></g>)";
    const Breaches found = underLinks(room(barrel));
    ASSERT_THAT(found, testing::SizeIs(1));
    EXPECT_EQ(found[0].label, "main1");
    EXPECT_EQ(found[0].clip, "barrel");
    EXPECT_THAT(found[0].what, HasSubstr("barrel stands under the link icons"));

    // Turned the other way, a room brings what stood at its right under the links.
    const std::string crate =
        R"(<g data-decor="crate"><rect x="560" y="400" width="90" height="70"/></g>)";
    EXPECT_THAT(underLinks(room(crate)), testing::IsEmpty());
    EXPECT_THAT(underLinks(room(crate).mirrored()), testing::SizeIs(1));

    const char* clear[]{
        R"(<g data-decor="barrel"><rect x="40" y="366" width="80" height="70"/></g>)",
        R"(<g data-decor="stool"><rect x="330" y="400" width="50" height="70"/></g>)",
        R"(<g data-decor="rug" data-underfoot=""><rect x="40" y="420" width="300" height="60"/></g>)",
        R"(<g data-decor="rug"><rect x="40" y="100" width="60" height="60"/></g><rect x="0" y="440" width="700" height="40"/>)",
    };
    for (const char* pieces : clear)
        EXPECT_THAT(underLinks(room(pieces)), testing::IsEmpty()) << pieces;
}

TEST(Grips, AreReadWithThePartThatCarriesThem) {
    const Catalogue catalogue(art(), "manor");
    const Prop& cabinet = catalogue.prop("cabinet");
    ASSERT_FALSE(cabinet.grips.empty());
    const auto onDoor = std::ranges::find_if(
        cabinet.grips, [](const Prop::Marker& grip) { return grip.motion.moves(); });
    ASSERT_NE(onDoor, cabinet.grips.end());
    // The knob goes where the door goes, and nothing of the marker is drawn.
    EXPECT_LT(onDoor->motion.at(1).scaleX, 0.05f);
    EXPECT_EQ(cabinet.still().find("grip"), std::string::npos);
}

/// A close-up whose camera fills the stage's height with `subject`, its top at the top bar.
Framing framedOn(const Rect& subject) {
    Framing framing{.area = {62, 62, 596, 368}};
    framing.camera = Pose{0, 0, 368 / subject.height, 368 / subject.height};
    framing.camera.x = 360 - subject.centre().x * framing.camera.scaleX;
    framing.camera.y = 62 - subject.y * framing.camera.scaleY;
    return framing;
}

TEST(Grips, KeepTheBackButtonOffTheDrawerHandle) {
    const Catalogue catalogue(art(), "manor");
    const Prop& cabinet = catalogue.prop("cabinet");
    const View view = zoom(1, main1);
    // Framed on its doors alone, the drawer's handle falls under the back button.
    const Rect subject = cabinet.focus;
    Framing framing = framedOn(subject);

    const auto underControls = [&](const Pose& camera) {
        int count = 0;
        for (const Prop::Marker& grip : cabinet.grips) {
            const Rect seen = (camera.matrix() * grip.motion.at(0).matrix()).apply(grip.box);
            for (const Rect& control : controlsOver(view)) count += seen.overlaps(control);
        }
        return count;
    };
    ASSERT_GT(underControls(framing.camera), 0);
    keepGripsClear(framing, view, cabinet, subject, std::nullopt);
    EXPECT_EQ(underControls(framing.camera), 0);
    const Rect framed = framing.camera.matrix().apply(subject);
    EXPECT_EQ(framed.united(PLAY_AREA), PLAY_AREA);
}

TEST(Grips, TakeOnlyACameraTheFramingKeeps) {
    const Catalogue catalogue(art(), "manor");
    const Prop& cabinet = catalogue.prop("cabinet");
    const View view = zoom(1, main1);
    const Rect subject = cabinet.focus;
    Framing framing = framedOn(subject);
    const Pose start = framing.camera;

    // Left to itself the camera lifts the cabinet; say its top may not rise, as if it neared the
    // top bar.
    Framing free = framing;
    keepGripsClear(free, view, cabinet, subject, std::nullopt);
    const float top = start.matrix().apply(subject).y;
    const auto topStays = [&](const Pose& camera) {
        return camera.matrix().apply(subject).y >= top - 0.01f;
    };
    ASSERT_FALSE(topStays(free.camera));
    keepGripsClear(framing, view, cabinet, subject, std::nullopt, topStays);
    EXPECT_TRUE(topStays(framing.camera));
    EXPECT_NE(framing.camera, start);

    // With no camera allowed, the framing is left as it was.
    Framing stuck{.camera = start, .area = framing.area};
    keepGripsClear(stuck, view, cabinet, subject, std::nullopt, [](const Pose&) { return false; });
    EXPECT_EQ(stuck.camera, start);
}

}  // namespace
}  // namespace lumora
