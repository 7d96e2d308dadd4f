#include <fmt/core.h>
#include <gmock/gmock.h>

#include "authoring/kit/movie_builder.h"
#include "authoring/level/drawing.h"
#include "authoring/level/exhibit.h"
#include "authoring/look/look_rules.h"
#include "scene_movie.h"
#include "source_art.h"

namespace lumora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

/// A room with two chests and an item, and the close-up of the first chest, zoom1. The second,
/// zoom2, opens: its lid lifts between frames 1 and 3, and its object appears. The room has its
/// copy of each.
struct Fixture {
    MovieBuilder movie;
    SymbolId opening{};
    SymbolId first{};
    SymbolId loose{};  ///< item 5, lying bare in the room to be taken in zoom3
    /// The first chest as the room draws it, and as its close-up does.
    SymbolId roomFirst{};
    SymbolId closeUpFirst{};

    Fixture() {
        opening = chest(300, true);
        first = chest(100, false);
        SymbolBuilder object;
        object.add(box({500, 250, 40, 40}, "#fc0"));
        loose = movie.add(object);
        roomFirst = closeUpFirst = first;
    }

    /// The first chest with a card pinned up beside it.
    SymbolId withCard(SymbolId card) {
        SymbolBuilder clip;
        clip.add(first);
        clip.add(card);
        return movie.add(clip);
    }

    SymbolId blurred(SymbolId symbol) {
        FocusCopies done;
        return outOfFocus(movie, symbol, 3, {{1, 1}}, done);
    }

    PictureId box(const Rect& rect, const char* fill) {
        return movie.picture(
            fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="{}"/>)", rect.x, rect.y,
                        rect.width, rect.height, fill),
            rect);
    }

    SymbolId chest(float x, bool withObject) {
        SymbolBuilder clip(3);
        clip.add(box({x, 200, 120, 80}, "#840"));
        clip.add(box({x, 180, 120, 20}, "#a60")).key(1, {}).key(3, {0, -30});
        if (withObject) {
            SymbolBuilder object;
            object.add(box({x + 40, 190, 40, 40}, "#fc0"));
            clip.add(movie.add(object), "obj2").during(3, 3);
        }
        return movie.add(clip);
    }

    /// What the close-up shows beside its prop: `beside` under `name`, as bright as `alpha` lets
    /// it.
    Breaches check(SymbolId beside, const std::string& name, float alpha = 0.7f,
                   bool pressable = false) {
        SymbolBuilder scene(2);
        scene.label("main1", 1).label("zoom1", 2);
        scene.add(roomFirst, "zm1_mc").on(1);
        scene.add(opening, "zm2_mc").on(1);
        scene.add(loose, "obj5").on(1);
        SymbolBuilder::Child shown = scene.add(beside, name);
        shown.at(Pose{.alpha = alpha}).on(2);
        if (!pressable) shown.inert();
        scene.add(closeUpFirst, "zm1_mc").on(2);
        const Movie built = withScene(std::move(movie), scene);

        Sheet sheet{.number = 2, .rooms = 1};
        sheet.views.push_back(zoom(1, main1).oneClick(puzzle(1)));
        sheet.views.push_back(zoom(2, main1).oneClick(puzzle(2)).holds(2));
        sheet.views.push_back(zoom(3, main1).loose(5, puzzle(5)));
        const Scene scenery;
        return checkBeside({built, sheet, scenery, art()});
    }
};

TEST(BesideRule, KeepsTheRoomsCopyUnderItsNameOutOfFocus) {
    // It still has the frames and the names by which it changes.
    Fixture level;
    EXPECT_THAT(level.check(level.blurred(level.opening), "zm2_mc"), IsEmpty());
}

TEST(BesideRule, FindsTheRoomsCopyInFocus) {
    Fixture level;
    EXPECT_THAT(level.check(level.opening, "zm2_mc"),
                ElementsAre(AllOf(Field(&Breach::clip, "zm2_mc"),
                                  Field(&Breach::what, HasSubstr("as sharp")))));
}

TEST(BesideRule, FindsTheRoomsCopyAsBrightAsTheThingLookedAt) {
    Fixture level;
    EXPECT_THAT(level.check(level.blurred(level.opening), "zm2_mc", 1),
                ElementsAre(AllOf(Field(&Breach::clip, "zm2_mc"),
                                  Field(&Breach::what, HasSubstr("as bright")))));
}

TEST(BesideRule, LetsWhatLiesThereToBeTakenLieBesideOnlyOutOfReach) {
    // Out of focus and dimmed, it lies beside as the room has it; a press there would take it
    // outside its own view.
    Fixture kept;
    EXPECT_THAT(kept.check(kept.blurred(kept.loose), "obj5"), IsEmpty());
    Fixture pressable;
    EXPECT_THAT(pressable.check(pressable.blurred(pressable.loose), "obj5", 0.7f, true),
                ElementsAre(AllOf(Field(&Breach::label, "zoom1"), Field(&Breach::clip, "obj5"),
                                  Field(&Breach::what, HasSubstr("to be taken")))));
    Fixture sharp;
    EXPECT_THAT(sharp.check(sharp.loose, "obj5"),
                ElementsAre(AllOf(Field(&Breach::clip, "obj5"),
                                  Field(&Breach::what, HasSubstr("as sharp")))));
}

TEST(BesideRule, KeepsAStillOfWhatNeverChanges) {
    Fixture level;
    SymbolBuilder drawn;
    drawn.add(level.box({500, 300, 60, 60}, "#357"));
    EXPECT_THAT(level.check(level.movie.add(drawn), ""), IsEmpty());
}

TEST(BesideRule, FindsAStillOfWhatChanges) {
    Fixture level;
    const SymbolId still = snapshot(level.movie, level.opening, STAGE);
    EXPECT_THAT(level.check(still, ""),
                ElementsAre(AllOf(Field(&Breach::label, "zoom1"),
                                  Field(&Breach::what, HasSubstr("zm2_mc as a still")))));
}

TEST(BesideRule, FindsACopyUnderTheNameThatLacksTheStates) {
    // The name is the room's, but the frames of the opening and the object are not there.
    Fixture level;
    const SymbolId still = level.blurred(snapshot(level.movie, level.opening, STAGE));
    EXPECT_THAT(level.check(still, "zm2_mc"),
                ElementsAre(AllOf(Field(&Breach::label, "zoom1"), Field(&Breach::clip, "zm2_mc"),
                                  Field(&Breach::what, HasSubstr("states of the room's copy")))));
}

TEST(BesideRule, FindsACardPinnedInTheCloseUpThatTheRoomLacks) {
    struct Case {
        bool inRoom;
        bool inCloseUp;
        bool pinned;  ///< of the card class, or any other paper
        bool breaks;
    };
    for (const Case& test : {Case{true, true, true, false}, Case{false, true, true, true},
                             Case{false, false, true, false}, Case{false, true, false, false}}) {
        Fixture level;
        SymbolBuilder card;
        if (test.pinned) card.className(CARD_CLASS);
        card.add(level.box({20, 200, 60, 50}, "#f4e8c8"));
        const SymbolId drawn = level.movie.add(card);
        const SymbolId both = level.withCard(drawn);
        if (test.inRoom) level.roomFirst = both;
        if (test.inCloseUp) level.closeUpFirst = both;
        const Breaches found = level.check(level.blurred(level.opening), "zm2_mc");
        if (test.breaks)
            EXPECT_THAT(found, ElementsAre(AllOf(Field(&Breach::label, "zoom1"),
                                                 Field(&Breach::clip, "zm1_mc"),
                                                 Field(&Breach::what, HasSubstr("card pinned")))))
                << test.inRoom << test.inCloseUp << test.pinned;
        else
            EXPECT_THAT(found, IsEmpty()) << test.inRoom << test.inCloseUp << test.pinned;
    }
}

// Drawn with few pixels, a thing out of focus gets a clear margin to fade out in, or its last
// pixels would be stretched to its bounds as a hard edge; what lay past its bounds stays hidden.
TEST(OutOfFocus, FadesWithinAMarginAndShowsNoMoreThanItsBounds) {
    const Rect box{100, 100, 60, 40};
    const Blurred blurred =
        blurredWithin(R"(<rect x="0" y="100" width="300" height="40"/>)", box, 6);
    EXPECT_EQ(blurred.bounds, box.grown(12));
    EXPECT_GT(opacityAt(blurred.markup, {130, 120}), 0.95f);
    EXPECT_LT(opacityAt(blurred.markup, {170, 120}), 0.05f);
    EXPECT_LT(opacityAt(blurred.markup, {90, 120}), 0.05f);

    MovieBuilder movie;
    SymbolBuilder thing;
    thing.add(movie.picture(R"(<rect x="100" y="100" width="60" height="40"/>)", box));
    FocusCopies done;
    const Symbol& soft = movie.movie()[outOfFocus(movie, movie.add(thing), 6, {{1, 1}}, done)];
    ASSERT_EQ(soft.children.size(), 1u);
    const Picture& picture = movie.movie()[std::get<PictureId>(soft.children[0].content)];
    EXPECT_EQ(picture.bounds, box.grown(12));
    EXPECT_EQ(picture.shrink, 6);
}

// A part drawn small on its thing, as a tag on a box, is drawn with pixels as wide on the stage as
// the box; its margin must span one of them, or it ends in a block where the box fades.
TEST(OutOfFocus, FadesAPartDrawnSmallOverAPixelOfTheStage) {
    const Rect box{0, 0, 100, 100};
    struct Case {
        const char* what;
        float thing;   // how large the close-up draws the thing
        Pose part;     // and the part on it
        Point margin;  // in the part's own units
    };
    for (const Case& test : {
             Case{"as large as the stage", 1, {}, {12, 12}},
             Case{"enlarged back to the stage's size", 4, {0, 0, 0.25f, 0.25f}, {12, 12}},
             Case{"half as large", 1, {0, 0, 0.5f, 0.5f}, {15, 15}},
             Case{"a quarter", 1, {0, 0, 0.25f, 0.25f}, {30, 30}},
             Case{"rounded down to a quarter", 1, {0, 0, 0.3f, 0.3f}, {30, 30}},
             Case{"a tenth", 1, {0, 0, 0.1f, 0.1f}, {84.85f, 84.85f}},
             Case{"a sixteenth, no wider than itself", 1, {0, 0, 0.065f, 0.065f}, {100, 100}},
             Case{"narrower than a pixel", 1, {0, 0, 0.05f, 0.05f}, {12, 12}},
             Case{"squashed, as a lid swung open", 1, {0, 0, 1, 0.25f}, {12, 30}},
         }) {
        MovieBuilder movie;
        SymbolBuilder part;
        part.add(movie.picture(R"(<rect width="100" height="100"/>)", box));
        SymbolBuilder thing;
        thing.add(movie.add(part)).at(test.part);
        FocusCopies done;
        const Symbol& soft =
            movie.movie()[outOfFocus(movie, movie.add(thing), 6, {{test.thing, test.thing}}, done)];
        const Symbol& softPart = movie.movie()[std::get<SymbolId>(soft.children[0].content)];
        const Picture& picture = movie.movie()[std::get<PictureId>(softPart.children[0].content)];
        EXPECT_NEAR(-picture.bounds.x, test.margin.x, 0.01f) << test.what;
        EXPECT_NEAR(-picture.bounds.y, test.margin.y, 0.01f) << test.what;
    }
}

}  // namespace
}  // namespace lumora
