#include <fmt/core.h>
#include <gmock/gmock.h>

#include "authoring/kit/movie_builder.h"
#include "authoring/level/drawing.h"
#include "authoring/level/fitting.h"
#include "authoring/level/level_compiler.h"
#include "authoring/look/look_rules.h"
#include "every_kind.h"
#include "scene_movie.h"
#include "source_art.h"

namespace lumora {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr int FRAMES = 10;

/// A dial lock of one wheel on a plate, seen in zoom1 and in its room main1.
struct LockMovie {
    std::vector<int> answers{2};
    bool plateSlides = true;  ///< 300 units to the right over the opening
    int plateLasts = FRAMES;
    bool buttonOffPlate = false;
    float buttonHolder = 0;          ///< the width of what holds the button off the plate, if any
    bool buttonDrawn = true;         ///< `lock1` draws the shut padlock; else it is a spot to press
    bool buttonShowsOpened = false;  ///< on frame 2, where it stood
    bool buttonStaysShut = false;    ///< its frame 2 draws the shut padlock again
    int plateShutPadlock = 0;        ///< the plate draws the shut padlock up to this frame
    bool plateOpenPadlock = false;   ///< and then an open one
    bool wheelStays = false;         ///< on the opened frames
    bool shutWhenOpen = false;       ///< the level's option: `lock1` stays on frame 1
    float mountWidth = 260;          ///< of the prop's part behind the plate, which is 200 wide
    bool mountSlides = false;        ///< that part moves down as the prop opens

    Sheet sheet() const {
        return {.number = 2,
                .options = {.openedLockShowsShut = shutWhenOpen},
                .views = {zoom(1, main1).dial(answers, puzzle(1))}};
    }

    Movie movie() const {
        MovieBuilder movie;
        const auto box = [&](float width, float height, const char* fill = "#000") {
            const Rect bounds = Rect::around({}, width, height);
            return movie.picture(
                fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="{}"/>)", bounds.x,
                            bounds.y, width, height, fill),
                bounds);
        };
        const PictureId shut = box(40, 40);
        const PictureId open = box(40, 40, "#0a0");
        SymbolBuilder wheel(4);
        for (int frame = 1; frame <= 4; ++frame) wheel.add(box(30, 40 + frame)).on(frame);
        SymbolBuilder clip(FRAMES);
        clip.label("a1", 2);
        auto mount = clip.add(box(mountWidth, 200)).inert().at(400, 240);
        if (mountSlides) mount.key(1, {400, 240}, Ease::Linear).key(FRAMES, {400, 400});
        // Where the plate's things stand on a frame: they slide with it.
        const auto onPlate = [&](SymbolBuilder::Child child, Point at, Span span) {
            const auto keyAt = [&](int frame) {
                const float slid = plateSlides ? 300.f * (frame - 1) / (FRAMES - 1) : 0;
                child.key(frame, {at.x + slid, at.y}, Ease::Linear);
            };
            child.inert().during(span.first, span.last);
            keyAt(span.first);
            if (span.last > span.first) keyAt(span.last);
        };
        onPlate(clip.add(box(200, 80)), {400, 240}, {1, plateLasts});
        // Its right edge stands 30 past the button's middle.
        if (buttonHolder > 0)
            clip.add(box(buttonHolder, 70)).inert().at(630 - buttonHolder / 2, 240);
        if (plateShutPadlock > 0) onPlate(clip.add(shut), {470, 240}, {1, plateShutPadlock});
        if (plateOpenPadlock) onPlate(clip.add(open), {470, 240}, {plateShutPadlock + 1, FRAMES});
        clip.add(movie.add(wheel), "q1").at(360, 240).during(1, wheelStays ? FRAMES : 1);
        const SymbolId mechanism = movie.add(clip);

        SymbolBuilder button(2);
        if (buttonDrawn) {
            button.add(shut).on(1);
        } else {
            SymbolBuilder spot;
            spot.shape(Rect::around({}, 40, 40));
            button.add(movie.add(spot)).on(1);
        }
        if (buttonShowsOpened) button.add(open).on(2);
        if (buttonStaysShut) button.add(shut).on(2);
        SymbolBuilder scene(2);
        scene.label("main1", 1).label("zoom1", 2);
        scene.add(mechanism, "zm1_mc").at(0, 0).on(1);
        scene.add(mechanism, "zm1_mc").at(0, 0).on(2);
        scene.add(movie.add(button), "lock1").at(buttonOffPlate ? 600 : 470, 240).on(2);
        return withScene(std::move(movie), scene);
    }
};

Names breachesOf(const Movie& movie, const Sheet& sheet, const Scene& scene) {
    return placesOf(checkLocks({movie, sheet, scene, art()}));
}

TEST(LockRule, FindsButtonsLeftInTheAirOrOffThePropWheelsShowingTheirStartAndPlatesTooWide) {
    const struct {
        const char* what;
        LockMovie lock;
        Names found;
    } cases[]{
        {"the button goes with its plate, and the wheel gives way", {}, {}},
        {"a plate that stays keeps its opened button",
         {.plateSlides = false, .buttonShowsOpened = true},
         {}},
        {"the plate slides from under the button", {.buttonShowsOpened = true}, {"zoom1 lock1 6"}},
        {"the plate ends under the button",
         {.plateSlides = false, .plateLasts = 4, .buttonShowsOpened = true},
         {"zoom1 lock1 5"}},
        {"a level that shows the button shut keeps it on the plate, and shows it shut",
         {.shutWhenOpen = true},
         {"zoom1 lock1 6", "zoom1 lock1 2"}},
        {"a button beside the plate", {.buttonOffPlate = true}, {"zoom1 lock1 1"}},
        {"a button on a plate of its own beside the prop",
         {.buttonOffPlate = true, .buttonHolder = 60},
         {"zoom1 lock1 1"}},
        {"a button on an arm that reaches in behind the prop from the wall",
         {.buttonOffPlate = true, .buttonHolder = 200},
         {"zoom1 lock1 1"}},
        {"a button on a plate of its own on the prop's body",
         {.buttonOffPlate = true, .buttonHolder = 60, .mountWidth = 460},
         {}},
        {"a button straight on the prop's body", {.buttonOffPlate = true, .mountWidth = 460}, {}},
        {"a button on a plate of its own on a body that slides away",
         {.buttonOffPlate = true, .buttonHolder = 60, .mountWidth = 460, .mountSlides = true},
         {"zoom1 lock1 1"}},
        {"the wheel stays on the opened lock",
         {.wheelStays = true},
         {"zoom1 zm1_mc.q1 2", "main1 zm1_mc.q1 2"}},
        {"a wheel that starts at its answer", {.answers = {1}, .wheelStays = true}, {}},
        {"a plate a little wider than the part it is on", {.mountWidth = 184}, {}},
        {"a plate much wider than the part it is on", {.mountWidth = 160}, {"zoom1 zm1_mc 1"}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        const Scene scene = Scene::parse("theme = 'manor'", "scene.toml");
        EXPECT_THAT(breachesOf(example.lock.movie(), example.lock.sheet(), scene),
                    ElementsAreArray(example.found));
    }
}

TEST(LockRule, FindsAPadlockLeftShutOnAnOpenedLock) {
    const struct {
        const char* what;
        LockMovie lock;
        Names found;
    } cases[]{
        {"the plate's padlock opens with the lock",
         {.buttonDrawn = false, .plateShutPadlock = 1, .plateOpenPadlock = true},
         {}},
        {"the plate keeps its padlock shut",
         {.buttonDrawn = false, .plateShutPadlock = FRAMES},
         {"zoom1 zm1_mc 2", "main1 zm1_mc 2"}},
        {"the button shows its shut padlock opened",
         {.plateSlides = false, .buttonStaysShut = true},
         {"zoom1 lock1 2"}},
        {"a level that leaves the button on its first frame, which draws nothing",
         {.buttonDrawn = false,
          .plateShutPadlock = 1,
          .plateOpenPadlock = true,
          .shutWhenOpen = true},
         {}},
        {"a level that leaves the button on its first frame, under which the plate stays shut",
         {.buttonDrawn = false, .plateShutPadlock = FRAMES, .shutWhenOpen = true},
         {"zoom1 zm1_mc 2", "main1 zm1_mc 2"}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        const Scene scene = Scene::parse("theme = 'manor'", "scene.toml");
        EXPECT_THAT(breachesOf(example.lock.movie(), example.lock.sheet(), scene),
                    ElementsAreArray(example.found));
    }
}

/// A plate of one wheel, `plate` in the prop's own units, on the prop seen in zoom1.
Names plateOn(const char* prop, const Rect& plate) {
    MovieBuilder movie;
    const auto box = [&](const Rect& bounds) {
        return movie.picture(fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}"/>)",
                                         bounds.x, bounds.y, bounds.width, bounds.height),
                             bounds);
    };
    SymbolBuilder wheel(2);
    for (int frame = 1; frame <= 2; ++frame) wheel.add(box(Rect::around({}, 30, 40))).on(frame);
    SymbolBuilder clip(2);
    // Wider than the locker, so that only its door tells a plate too wide.
    clip.add(box({-40, 0, 230, 290})).inert();
    clip.add(box(plate)).inert();
    clip.add(movie.add(wheel), "q1").at(plate.centre().x, plate.centre().y).on(1);
    SymbolBuilder scene(2);
    scene.label("main1", 1).label("zoom1", 2);
    scene.add(movie.add(clip), "zm1_mc").at(0, 0).during(1, 2);
    const Sheet sheet{.number = 2, .views = {zoom(1, main1).dial({2}, puzzle(1))}};
    const Scene look = Scene::parse(
        fmt::format("theme = 'manor'\n[views]\n1 = {{ prop = '{}' }}", prop), "scene.toml");
    return breachesOf(withScene(std::move(movie), scene), sheet, look);
}

/// On a locker, whose door reaches from 9 to 141 across and from 14 to 274 down, and whose pull
/// stands at 135 to 139.5 across and 124 to 164 down.
Names plateOnLocker(const Rect& plate) {
    return plateOn("locker", plate);
}

TEST(LockRule, FindsAPlateOffItsDoorOrOverTheEdgeOfAHandle) {
    const struct {
        const char* what;
        Rect plate;
        Names found;
    } cases[]{
        {"on the door, clear of its pull", Rect::around({70, 144}, 100, 200), {}},
        {"a keypad that hides the door's own pull whole", Rect::around({90, 144}, 120, 200), {}},
        {"taller than the door, over the body below",
         Rect::around({70, 150}, 100, 300),
         {"zoom1 zm1_mc 1"}},
        {"wider than the door", Rect::around({75, 144}, 200, 200), {"zoom1 zm1_mc 1"}},
        {"its rim over the edge of the pull",
         Rect::around({88, 144}, 110, 200),
         {"zoom1 zm1_mc 1"}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        EXPECT_THAT(plateOnLocker(example.plate), ElementsAreArray(example.found));
    }
}

TEST(LockRule, FindsAPlateOverPartOfAPaintedDecoration) {
    // The cabinet's door carries a gilt scroll from 36 to 154 across and 68 to 89 down, with its
    // knob in the middle; the plate's picture keeps 5 around it for its shadow.
    const struct {
        const char* what;
        Rect plate;
        Names found;
    } cases[]{
        {"below the scroll", Rect::around({95, 112}, 110, 40), {}},
        {"over all of the scroll and its knob", Rect::around({95, 78}, 140, 40), {}},
        {"over the left half of the scroll", Rect::around({60, 78}, 60, 40), {"zoom1 zm1_mc 1"}},
        {"over its right end", Rect::around({140, 78}, 50, 40), {"zoom1 zm1_mc 1"}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        EXPECT_THAT(plateOn("cabinet", example.plate), ElementsAreArray(example.found));
    }
}

TEST(LockRule, CompiledPlatesKeepOffPaintedDecoration) {
    const Sheet sheet = everyKind();
    const Scene scene = Scene::parse(
        "theme = 'greenhouse'\n[views]\n3 = { prop = 'cabinet' }\n7 = { prop = 'jewel-box' }\n"
        "10 = { prop = 'tin' }\n12 = { prop = 'greenhouse-nest-box' }",
        "scene.toml");
    const Movie movie = compileLevel(art(), sheet, scene);
    EXPECT_THAT(breachesOf(movie, sheet, scene), IsEmpty());
}

/// Two sockets, `first` and `second` in the prop's own units, laid on the prop seen in zoom1, each
/// with the spot of its piece just after it.
Names socketsOn(const char* prop, const Rect& first, const Rect& second) {
    MovieBuilder movie;
    SymbolBuilder clip(2);
    // Wider than the prop, so that nothing else of the lock's check speaks.
    clip.add(movie.picture(R"(<rect x="-40" y="0" width="260" height="300"/>)", {-40, 0, 260, 300}))
        .inert();
    int number = 0;
    for (const Rect& well : {first, second}) {
        clip.add(movie.picture(fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}"/>)",
                                           well.x, well.y, well.width, well.height),
                               well))
            .inert();
        clip.add(movie.add(SymbolBuilder().className(spotClass(++number))))
            .at(well.centre().x, well.centre().y)
            .inert();
    }
    SymbolBuilder scene(2);
    scene.label("main1", 1).label("zoom1", 2);
    scene.add(movie.add(clip), "zm1_mc").at(0, 0).during(1, 2);
    const Sheet sheet{.number = 2, .views = {zoom(1, main1).pieces({1, 2}, puzzle(1))}};
    const Scene look = Scene::parse(
        fmt::format("theme = 'manor'\n[views]\n1 = {{ prop = '{}' }}", prop), "scene.toml");
    return breachesOf(withScene(std::move(movie), scene), sheet, look);
}

TEST(LockRule, FindsASocketOverPartOfAPaintedDecoration) {
    // The cabinet's gilt scroll runs from 36 to 154 across and 68 to 89 down.
    const struct {
        const char* what;
        Rect first;
        Rect second;
        Names found;
    } cases[]{
        {"both below the scroll", {40, 95, 30, 30}, {110, 95, 30, 30}, {}},
        {"one hiding all of the scroll", {30, 60, 130, 35}, {110, 100, 30, 25}, {}},
        {"one over its left end", {30, 60, 30, 30}, {110, 95, 30, 30}, {"zoom1 zm1_mc 1"}},
        {"both across it, its middle peeking out between them",
         {40, 60, 40, 40},
         {110, 60, 40, 40},
         {"zoom1 zm1_mc 1", "zoom1 zm1_mc 1"}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        EXPECT_THAT(socketsOn("cabinet", example.first, example.second),
                    ElementsAreArray(example.found));
    }
}

TEST(LockRule, CompiledSocketsKeepOffPaintedDecoration) {
    // Sockets of two, three and four pieces on faces with a scroll, a medallion or a knob.
    for (const char* prop : {"cabinet", "cupboard", "wall-shrine", "reliquary", "floor-safe"}) {
        for (const std::vector<int>& pieces :
             std::vector<std::vector<int>>{{1, 2}, {1, 2, 3}, {1, 2, 3, 4}}) {
            SCOPED_TRACE(fmt::format("{} with {} pieces", prop, pieces.size()));
            const Sheet sheet{.number = 2,
                              .strInventoryObject = {"", "Key", "Bone", "Skull", "Eye"},
                              .views = {zoom(1, main1).pieces(pieces, puzzle(1))}};
            const Scene scene = Scene::parse(
                fmt::format("theme = 'manor'\n[views]\n1 = {{ prop = '{}' }}", prop), "scene.toml");
            const Movie movie = compileLevel(art(), sheet, scene);
            EXPECT_THAT(breachesOf(movie, sheet, scene), IsEmpty());
        }
    }
}

TEST(LockRule, CompiledLocksKeepIt) {
    for (const bool shutWhenOpen : {true, false}) {
        SCOPED_TRACE(shutWhenOpen);
        Sheet sheet = everyKind();
        sheet.options.openedLockShowsShut = shutWhenOpen;
        for (const char* theme : {"manor", "ship"}) {
            const Scene scene = Scene::parse(fmt::format("theme = '{}'", theme), "scene.toml");
            const Movie movie = compileLevel(art(), sheet, scene);
            EXPECT_THAT(breachesOf(movie, sheet, scene), IsEmpty()) << theme;
        }
    }
}

TEST(LockRule, AButtonThatTheOpeningWouldCoverStandsOnThePropsBody) {
    // Such a level leaves `lock1` where it was once the lock is open, over what comes out of a
    // cabinet, a statue's door, a locker, a cold box or a porthole, unless it stands aside.
    Sheet sheet = everyKind();
    sheet.options.openedLockShowsShut = true;
    for (const char* prop :
         {"cabinet", "offering-statue", "locker", "laboratory-cold-box", "ship-deadlight"}) {
        const Scene scene =
            Scene::parse(fmt::format("theme = 'manor'\n[views]\n7 = {{ prop = '{}' }}\n"
                                     "10 = {{ prop = '{}' }}",
                                     prop, prop),
                         "scene.toml");
        const Movie movie = compileLevel(art(), sheet, scene);
        EXPECT_THAT(breachesOf(movie, sheet, scene), IsEmpty()) << prop;
    }
}

TEST(LockRule, LocksOnANarrowDoorStayOnIt) {
    // Five and four wheels do not fit a locker's upper door on the long plate.
    const Sheet sheet = everyKind();
    for (const char* theme : {"manor", "ship"}) {
        const Scene scene =
            Scene::parse(fmt::format("theme = '{}'\n[views]\n7 = {{ prop = 'locker' }}\n"
                                     "10 = {{ prop = 'locker' }}\n12 = {{ prop = 'locker' }}",
                                     theme),
                         "scene.toml");
        const Movie movie = compileLevel(art(), sheet, scene);
        EXPECT_THAT(breachesOf(movie, sheet, scene), IsEmpty()) << theme;
    }
}

}  // namespace
}  // namespace lumora
