#include <fmt/core.h>
#include <gmock/gmock.h>

#include "authoring/kit/movie_builder.h"
#include "authoring/level/drawing.h"
#include "authoring/look/look_rules.h"
#include "authoring/look/states.h"
#include "scene_movie.h"
#include "source_art.h"

namespace lumora {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

/// A room with a box, zoom1, and beside it a bucket, zoom2, that stands on frame 1 and lies tipped
/// over on frame 3; and the close-up of the box, twice as close, whose backdrop shows the bucket
/// as `shown` draws it.
struct Fixture {
    static constexpr Pose CAMERA{-200, -100, 2, 2};

    MovieBuilder movie;
    /// Where the bucket stands, and where it lies, in the room.
    Rect standing{300, 150, 40, 80};
    Rect tipped{280, 200, 80, 30};

    PictureId box(const Rect& rect, const char* fill = "#789", float opacity = 1) {
        return movie.picture(
            fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="{}" opacity="{}"/>)",
                        rect.x, rect.y, rect.width, rect.height, fill, opacity),
            rect);
    }

    /// A clip of three frames that draws `first` up to frame 2 and `last` on frame 3; nothing
    /// where a box is empty.
    SymbolId bucket(const Rect& first, const Rect& last) {
        SymbolBuilder clip(3);
        if (!first.empty()) clip.add(box(first)).during(1, 2);
        if (!last.empty()) clip.add(box(last)).during(3, 3);
        return movie.add(clip);
    }
    SymbolId bucket() { return bucket(standing, tipped); }

    PictureId backdrop(const Pose& through) {
        return movie.picture(R"(<rect width="800" height="480" fill="#543"/>)",
                             through.matrix().inverse()->apply(STAGE), true);
    }

    Breaches check(Breaches (*rule)(const BuiltLevel&), SymbolId inRoom, SymbolId shown) {
        SymbolBuilder prop;
        prop.add(box({150, 180, 40, 50}, "#840"));
        const SymbolId looked = movie.add(prop);
        SymbolBuilder scene(2);
        scene.label("main1", 1).label("zoom1", 2);
        scene.add(backdrop({})).on(1);
        scene.add(looked, "zm1_mc").on(1);
        scene.add(inRoom, "zm2_mc").on(1);
        scene.add(backdrop(CAMERA)).at(CAMERA).on(2);
        scene.add(shown, "zm2_mc").at(CAMERA).on(2).inert();
        scene.add(looked, "zm1_mc").at(CAMERA).on(2);
        const Movie built = withScene(std::move(movie), scene);

        Sheet sheet{.number = 2, .rooms = 1};
        sheet.views.push_back(zoom(1, main1).oneClick(puzzle(1)));
        sheet.views.push_back(zoom(2, main1).oneClick(puzzle(2)));
        const Scene scenery;
        return rule({built, sheet, scenery, art()});
    }
};

/// What the close-up draws of the bucket on frame 1, and on frame 3, and what a rule finds.
struct Drawn {
    const char* what;
    Rect first;
    Rect last;
    std::vector<std::string> found;
};

void expectFound(Breaches (*rule)(const BuiltLevel&), std::initializer_list<Drawn> cases) {
    for (const Drawn& test : cases) {
        Fixture level;
        const SymbolId inRoom = level.bucket();
        EXPECT_THAT(placesOf(level.check(rule, inRoom, level.bucket(test.first, test.last))),
                    ElementsAreArray(test.found))
            << test.what;
    }
}

TEST(BackdropRule, FindsANeighbourDrawnInAStateThatItsRoomDoesNotShow) {
    const Fixture shapes;
    expectFound(
        checkBackdropStates,
        {
            {"as the room has it", shapes.standing, shapes.tipped, {}},
            {"left out once tipped", shapes.standing, {}, {}},
            {"standing again once tipped", shapes.standing, shapes.standing, {"zoom1 zm2_mc 3"}},
            {"tipped before it is", shapes.tipped, shapes.tipped, {"zoom1 zm2_mc 1"}},
        });
}

TEST(BackdropRule, FindsAPartOfANeighbourDrawnWithoutTheRestOfIt) {
    const Fixture shapes;
    // Its handle alone, as a lock plate would float where its door is not drawn.
    const Rect handle{shapes.standing.x, shapes.standing.y, shapes.standing.width, 12};
    expectFound(checkBackdropParts,
                {
                    {"whole", shapes.standing, shapes.tipped, {}},
                    {"left out in a state", {}, shapes.tipped, {}},
                    {"its handle alone", handle, shapes.tipped, {"zoom1 zm2_mc 1"}},
                });
}

TEST(BackdropRule, FindsTooLittleOfANeighbourThatChangesToTellItsState) {
    // Mostly under the inventory, the camera sees only its left edge: the close-up draws that, or
    // leaves it out. A thing that looks the same in every state may show as little.
    struct Case {
        const char* what;
        bool changes;
        bool drawn;
        std::vector<std::string> found;
    };
    for (const Case& test : {
             Case{"a sliver of a bucket that tips",
                  true,
                  true,
                  {"zoom1 zm2_mc 1", "zoom1 zm2_mc 3"}},
             Case{"left out", true, false, {}},
             Case{"a sliver of a crate that stays", false, true, {}},
         }) {
        Fixture level;
        // On the stage from x 660 to 820, clear of the inventory up to 720.
        level.standing = {430, 150, 80, 80};
        level.tipped = test.changes ? Rect{430, 200, 80, 30} : level.standing;
        const SymbolId inRoom = level.bucket();
        // What is left of it left of x 680 on the stage: an eighth of what the camera sees.
        const auto cut = [](Rect box) {
            box.width = 440 - box.x;
            return box;
        };
        const SymbolId shown = test.drawn ? level.bucket(cut(level.standing), cut(level.tipped))
                                          : level.bucket({}, {});
        EXPECT_THAT(placesOf(level.check(checkBackdropParts, inRoom, shown)),
                    ElementsAreArray(test.found))
            << test.what;
    }
}

TEST(BackdropRule, LetsANeighbourShowDimmedWhereNoOtherStatePaints) {
    // A cloche on a stand at the inventory's edge, shut, and its dome lifted off to the left. Shut,
    // it paints where the lifted dome does not, so dimmed before the column it still tells its
    // state: a seventh of what the stage has of it solid, and a faint rest that the fade leaves. A
    // sliver, or all of it faint, is too little.
    struct Case {
        const char* what;
        float solidTo;  // in the room; the camera doubles it
        float faintTo;
        std::vector<std::string> found;
    };
    for (const Case& test : {
             Case{"solid and then dimmed", 440, 460, {}},
             Case{"a solid sliver", 440, 440, {"zoom1 zm2_mc 1"}},
             Case{"all of it faint", 430, 460, {"zoom1 zm2_mc 1"}},
         }) {
        Fixture level;
        // Shut, on the stage from x 660 to 820, clear of the inventory up to 720.
        level.standing = {430, 150, 80, 80};
        level.tipped = {300, 150, 40, 30};
        const SymbolId inRoom = level.bucket();
        SymbolBuilder shown(3);
        const Rect& shut = level.standing;
        if (test.solidTo > shut.x)
            shown.add(level.box({shut.x, shut.y, test.solidTo - shut.x, shut.height})).during(1, 2);
        if (test.faintTo > test.solidTo)
            shown
                .add(level.box({test.solidTo, shut.y, test.faintTo - test.solidTo, shut.height},
                               "#789", 0.5f))
                .during(1, 2);
        shown.add(level.box(level.tipped)).during(3, 3);
        EXPECT_THAT(placesOf(level.check(checkBackdropParts, inRoom, level.movie.add(shown))),
                    ElementsAreArray(test.found))
            << test.what;
    }
}

TEST(BackdropRule, FindsTheFootOfANeighbourWhoseRestTheTopBarCovers) {
    // A board on the wall above the box. The top bar's buttons lie over what is under them but do
    // not hide it, as the inventory's column does: a board cut before them is its shelf alone.
    struct Case {
        const char* what;
        Rect board;  // in the room; the camera doubles it and lifts it by 100
        float drawnFrom;
        std::vector<std::string> found;
    };
    for (const Case& test : {
             // On the stage from 0 to 100, all but the last four units under the bar or its fade;
             // drawn from 90 on.
             Case{"its foot", {300, 40, 60, 60}, 95, {"zoom1 zm2_mc 1", "zoom1 zm2_mc 3"}},
             Case{"left out", {300, 40, 60, 60}, 100, {}},
             // From 20 to 180: below the fade, the most of it.
             Case{"the most of it, below the bar", {300, 60, 60, 80}, 98, {}},
         }) {
        Fixture level;
        level.standing = level.tipped = test.board;
        const SymbolId inRoom = level.bucket();
        Rect drawn = test.board;
        drawn.height = test.board.bottom() - test.drawnFrom;
        drawn.y = test.drawnFrom;
        const SymbolId shown = level.bucket(drawn, drawn);
        EXPECT_THAT(placesOf(level.check(checkBackdropParts, inRoom, shown)),
                    ElementsAreArray(test.found))
            << test.what;
    }
}

TEST(BackdropRule, LetsACloseUpLeaveOutWhatTheBarsCoverTheMostOf) {
    // Through the camera, on the stage: boards on the wall, and what they show of themselves.
    for (const auto& [board, left] : {
             std::pair{Rect{400, 0, 120, 100}, true},     // its foot below the top bar
             std::pair{Rect{400, 60, 120, 160}, false},   // the most of it below
             std::pair{Rect{300, 380, 120, 90}, true},    // its top above the link icons
             std::pair{Rect{600, 100, 180, 150}, false},  // behind the inventory, not the bar
         }) {
        const SolidInk ink = solidInk(fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}"/>)",
                                                  board.x, board.y, board.width, board.height),
                                      STAGE);
        EXPECT_EQ(mayBeLeftOut(StatesSeen{{{1, ink}}}), left) << board.y;
    }
}

/// A wall of stripes behind a close-up, and a piece of it drawn apart over its backdrop, as a
/// basket beside the links is: across the stripes, so that a cut through it shows.
struct Wall {
    static constexpr Pose CAMERA{-200, -100, 2, 2};
    static constexpr const char* STRIPES =
        R"(<rect width="800" height="480" fill="#a96"/><g fill="#643"><rect y="150" width="800" height="20"/><rect y="200" width="800" height="20"/><rect y="250" width="800" height="20"/></g>)";

    MovieBuilder movie;

    /// The piece: a shade over the wall from x 250 to 350 of the room, from above the stage to
    /// below it. `sharp` stops it dead at its sides; otherwise it fades out over 20 units.
    std::string piece(bool sharp) {
        const std::string fade =
            sharp
                ? R"(<stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#fff"/>)"
                : R"(<stop offset="0" stop-color="#000"/><stop offset=".2" stop-color="#fff"/><stop offset=".8" stop-color="#fff"/><stop offset="1" stop-color="#000"/>)";
        return fmt::format(
            R"svg(<defs><linearGradient id="in" gradientUnits="userSpaceOnUse" x1="250" y1="0" x2="350" y2="0">{}</linearGradient><mask id="fade" maskUnits="userSpaceOnUse" x="250" y="0" width="100" height="300"><rect x="250" y="0" width="100" height="300" fill="url(#in)"/></mask><clipPath id="cut"><rect x="250" y="0" width="100" height="300"/></clipPath></defs><g clip-path="url(#cut)" mask="url(#fade)" opacity=".6">{}</g>)svg",
            fade, R"(<rect width="800" height="480" fill="#320"/>)");
    }

    Breaches check(bool sharp) {
        SymbolBuilder scene(2);
        scene.label("main1", 1).label("zoom1", 2);
        scene.add(movie.picture(STRIPES, STAGE, true)).on(1);
        scene.add(movie.picture(STRIPES, CAMERA.matrix().inverse()->apply(STAGE), true))
            .at(CAMERA)
            .on(2);
        scene.add(movie.picture(piece(sharp), {250, 0, 100, 300}, false, 2)).at(CAMERA).on(2);
        const Movie built = withScene(std::move(movie), scene);
        Sheet sheet{.number = 2, .rooms = 1};
        sheet.views.push_back(zoom(1, main1));
        const Scene scenery;
        return checkBackdropEdges({built, sheet, scenery, art()});
    }
};

TEST(BackdropRule, FindsAStraightEdgeWhereAPieceDrawnApartEnds) {
    // On the stage the piece runs from x 300 to 500, across the stripes.
    Wall sharp;
    const Breaches found = sharp.check(true);
    ASSERT_THAT(found, testing::Not(IsEmpty()));
    EXPECT_THAT(found.front().what, testing::HasSubstr("down the stage at"));
    Wall faded;
    const Breaches kept = faded.check(false);
    EXPECT_THAT(kept, IsEmpty()) << (kept.empty() ? "" : kept.front().what);
}

// A tag a tenth of the room's size, on a thing beside the prop, drawn with a sixth of the pixels:
// the margin of a thing drawn at the stage's size spans less than one of them, and its last
// pixels end it in a block; widened for its size, it fades out.
TEST(BackdropRule, FindsAPieceThatEndsInABlock) {
    for (const bool widened : {false, true}) {
        Fixture level;
        const Rect tag{0, 0, 100, 100};
        // The close-up doubles the room.
        const Point margin = widened ? marginFor(tag, {{0.2f, 0.2f}}, 6) : Point{};
        const Blurred blurred =
            blurredWithin(R"(<rect width="100" height="100" fill="#cb8"/>)", tag, 6, margin);
        SymbolBuilder shown(3);
        shown.add(level.movie.picture(blurred.markup, blurred.bounds, false, 6))
            .at({320, 170, 0.1f, 0.1f})
            .during(1, 3);
        const Breaches found =
            level.check(checkBackdropBlocks, level.bucket(), level.movie.add(shown));
        if (widened) {
            EXPECT_THAT(found, IsEmpty()) << found.front().what;
        } else {
            ASSERT_THAT(found, testing::Not(IsEmpty()));
            EXPECT_THAT(found.front().what, testing::HasSubstr("ends in a block at"));
        }
    }
}

}  // namespace
}  // namespace lumora
