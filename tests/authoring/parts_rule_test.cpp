#include <fmt/core.h>
#include <gmock/gmock.h>

#include "authoring/kit/movie_builder.h"
#include "authoring/level/exhibit.h"
#include "authoring/look/look_rules.h"
#include "every_kind.h"
#include "scene_movie.h"
#include "source_art.h"

namespace lumora {
namespace {

using testing::ElementsAreArray;

constexpr int FRAMES = 10;

/// A cabinet 220 by 220 about (400, 240) in the clip of zoom1, with a door 200 by 200 over its
/// front that swings about its left edge at x 300 until it is a strip, or is lifted off as a lid,
/// and a small thing drawn on or beside it.
struct CabinetMovie {
    enum class Knob { OnTheDoor, OnTheBody, None };
    Knob knob = Knob::OnTheDoor;
    Point knobAt{470, 240};
    Rect knobBox = Rect::around({}, 20, 20);
    bool lifted = false;  ///< the door is no door but a lid, lifted straight up off the front
    /// The door's back comes out beside the opening as it swings past edge on, with a piece of
    /// the body drawn where it lands, in front of it or behind it.
    bool back = false;
    bool pieceInFront = true;
    /// The door is no door but a rope across the front, which gives way, tilts and is gone.
    bool rope = false;

    Movie movie() const {
        MovieBuilder movie;
        const auto box = [&](const Rect& bounds) {
            return movie.picture(fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}"/>)",
                                             bounds.x, bounds.y, bounds.width, bounds.height),
                                 bounds);
        };
        SymbolBuilder door;
        door.className(lifted ? LID_CLASS : LEAF_CLASS).add(box({0, -100, 200, 200}));
        door.add(movie.add(SymbolBuilder().className(HINGE_CLASS))).at(0, 0);
        const Pose shut{300, 240};
        const Pose open = rope     ? Pose{300, 240, 1, 1, 12, 0}
                          : lifted ? Pose{300, 60}
                                   : Pose{300, 240, back ? -0.2f : 0.14f, 1};

        SymbolBuilder clip(FRAMES);
        clip.label("a1", 2);
        clip.add(box(Rect::around({400, 240}, 220, 220))).inert();
        const PictureId hand = box(Rect::around({}, 36, 60));
        if (back && !pieceInFront) clip.add(hand).at(262, 240).inert();
        if (back) {
            auto rising = clip.add(box({-120, -100, 120, 200}));
            rising.key(1, {300, 240, 1, 1, 0, 0}, Ease::Linear);
            rising.key(FRAMES, {300, 240}, Ease::Linear).inert();
        }
        auto swinging = rope ? clip.add(box({0, -100, 200, 200})) : clip.add(movie.add(door));
        swinging.key(1, shut, Ease::Linear).key(FRAMES, open, Ease::Linear).inert();
        if (back && pieceInFront) clip.add(hand).at(262, 240).inert();
        if (knob != Knob::None) {
            auto drawn = clip.add(box(knobBox));
            if (knob == Knob::OnTheBody) {
                drawn.at(knobAt);
            } else {
                const auto on = [&](const Pose& door) {
                    return within(door, {knobAt.x - shut.x, knobAt.y - shut.y});
                };
                drawn.key(1, on(shut), Ease::Linear).key(FRAMES, on(open), Ease::Linear);
            }
            drawn.inert();
        }

        SymbolBuilder scene(2);
        scene.label("main1", 1).label("zoom1", 2);
        scene.add(movie.add(clip), "zm1_mc").on(2);
        return withScene(std::move(movie), scene);
    }
};

TEST(PartsRule, FindsWhatADoorLeavesBehindOrSwingsOutUnder) {
    using Knob = CabinetMovie::Knob;
    const Names behind{"zoom1 zm1_mc 10"};
    const struct {
        const char* what;
        CabinetMovie cabinet;
        Names found;
    } cases[]{
        {"its knob swings with the door", {}, {}},
        {"its knob stays on the cabinet as the door swings", {.knob = Knob::OnTheBody}, behind},
        {"its handle stays as the lid is lifted off",
         {.knob = Knob::OnTheBody, .lifted = true},
         behind},
        {"its handle is lifted off with the lid", {.lifted = true}, {}},
        {"the knuckle of its hinge stays on the line it turns about",
         {.knob = Knob::OnTheBody, .knobAt = {300, 200}, .knobBox = Rect::around({}, 14, 30)},
         {}},
        {"a jamb in front of its free edge stays",
         {.knob = Knob::OnTheBody, .knobAt = {505, 240}, .knobBox = Rect::around({}, 30, 220)},
         {}},
        {"the stud that a cut rope was tied to stays", {.knob = Knob::OnTheBody, .rope = true}, {}},
        {"a hand on the body lies over the door swung open",
         {.knob = Knob::None, .back = true},
         behind},
        {"a hand on the body is hidden by the door swung open",
         {.knob = Knob::None, .back = true, .pieceInFront = false},
         {}},
    };
    const Sheet sheet{.number = 2, .views = {zoom(1, main1).oneClick(puzzle(1))}};
    const Scene scene = Scene::parse("theme = 'manor'", "scene.toml");
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        const Movie movie = example.cabinet.movie();
        EXPECT_THAT(placesOf(checkParts({movie, sheet, scene, art()})),
                    ElementsAreArray(example.found));
    }
}

}  // namespace
}  // namespace lumora
