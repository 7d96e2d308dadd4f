#include <fmt/core.h>
#include <gmock/gmock.h>

#include "authoring/kit/movie_builder.h"
#include "authoring/level/drawing.h"
#include "authoring/level/exhibit.h"
#include "authoring/look/look_rules.h"
#include "authoring/skins/chrome_regions.h"
#include "scene_movie.h"
#include "source_art.h"

namespace lumora {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// A level of one room and two views, zoom1 with a lid and iner1 with a book, both in `clip`s.
struct Fixture {
    MovieBuilder movie;

    PictureId box(const Rect& rect) {
        return movie.picture(fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}"/>)", rect.x,
                                         rect.y, rect.width, rect.height),
                             rect);
    }

    /// A clip of three frames with a still body and a lid that goes from `shut` to `open`.
    SymbolId clip(const Rect& body, const Rect& lid, const Pose& open) {
        SymbolBuilder clip(3);
        clip.add(box(body));
        clip.add(box(lid)).key(1, {}).key(3, open);
        return movie.add(clip);
    }

    /// What stands beside zoom1's prop: another view's clip of the same room, by that name or
    /// unnamed and behind a shade, or a picture of the room's decor there.
    struct Beside {
        std::variant<PictureId, SymbolId> content;
        bool named = true;
    };

    /// The room behind zoom1's prop, as it is seen there through `camera`.
    struct Backdrop {
        std::string markup;
        Pose camera;
    };

    Breaches check(SymbolId zoom, SymbolId inner, SymbolId inRoom,
                   std::optional<Beside> beside = {}, std::optional<Backdrop> backdrop = {}) {
        SymbolBuilder scene(3);
        scene.label("main1", 1).label("zoom1", 2).label("iner1", 3);
        scene.add(box(STAGE)).during(1, 3);
        if (backdrop) {
            const Rect window = backdrop->camera.matrix().inverse()->apply(STAGE);
            scene.add(movie.picture(backdrop->markup, window, true)).at(backdrop->camera).on(2);
        }
        scene.add(inRoom, "zm1_mc").on(1);
        // The chrome itself lies on its own regions, and is not the screen's.
        scene.add(box(TOP_BAR), "Home_btn").during(1, 3);
        if (beside) {
            const auto content =
                std::visit([](auto id) { return std::variant<PictureId, SymbolId, Text>(id); },
                           beside->content);
            scene.add(content, beside->named ? "zm2_mc" : "").on(2);
            scene.add(box(STAGE)).on(2);
        }
        scene.add(zoom, "zm1_mc").on(2);
        scene.add(inner, "in1_mc").on(3);
        const Movie built = withScene(std::move(movie), scene);

        const Sheet sheet{.number = 2,
                          .rooms = 1,
                          .views = {{.number = 1, .room = 1, .clip = "zm1_mc"},
                                    {.number = 2, .room = 1, .clip = "zm2_mc"},
                                    {.number = 1, .inner = true, .clip = "in1_mc"}}};
        const Scene scenery;
        return checkBounds({built, sheet, scenery, art()});
    }
};

constexpr Rect CHEST{300, 150, 200, 200};
constexpr Rect LID{300, 130, 200, 20};

TEST(BoundsRule, KeepsWhatStaysOnTheFreeStage) {
    Fixture level;
    const SymbolId chest = level.clip(CHEST, LID, {0, 0, 1, 1, 0, 0});
    EXPECT_THAT(level.check(chest, chest, chest), IsEmpty());
}

TEST(BoundsRule, NamesTheScreenClipAndFrameOfWhatSpills) {
    Fixture level;
    // The lid is thrown up and to the left, over the top bar and off the stage.
    const SymbolId chest = level.clip(CHEST, LID, {-400, -120});
    const SymbolId calm = level.clip(CHEST, LID, {});
    const auto breach = [](const char* label, const char* what, int frame) {
        return AllOf(Field(&Breach::label, label), Field(&Breach::clip, HasSubstr("zm1_mc.")),
                     Field(&Breach::what, HasSubstr(what)), Field(&Breach::frame, frame));
    };
    EXPECT_THAT(level.check(chest, calm, calm),
                UnorderedElementsAre(breach("zoom1", "the top bar", 3),
                                     breach("zoom1", "the stage's edge", 3)));
}

TEST(BoundsRule, FollowsARoomsThingToWhereItIsLeftOpen) {
    Fixture level;
    const SymbolId calm = level.clip(CHEST, LID, {});
    // A door that falls flat across the link icons.
    const SymbolId falling = level.clip({60, 240, 120, 190}, {60, 240, 120, 190}, {0, 200});
    const Breaches found = level.check(calm, calm, falling);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].label, "main1");
    EXPECT_THAT(found[0].what, HasSubstr("the link icons"));
    EXPECT_GT(found[0].frame, 1);
}

TEST(BoundsRule, MeasuresATurnedThingAsItIsDrawn) {
    // A wedge in the room, turned on its point over the link icons: the upright box around its
    // turned box reaches far below the drawing, which only breaches when it is set lower.
    const auto breachesTurnedAt = [](float y) {
        Fixture level;
        const PictureId wedge =
            level.movie.picture(R"(<path d="M0 0h100L0 100z"/>)", {0, 0, 100, 100});
        SymbolBuilder clip(3);
        clip.add(level.box(CHEST));
        clip.add(wedge).key(1, {200, 338}).key(3, {200, y, 1, 1, 45});
        const SymbolId calm = level.clip(CHEST, LID, {});
        return level.check(calm, calm, level.movie.add(clip));
    };
    EXPECT_THAT(breachesTurnedAt(338), IsEmpty());
    EXPECT_THAT(breachesTurnedAt(398),
                ElementsAre(AllOf(Field(&Breach::label, "main1"),
                                  Field(&Breach::what, HasSubstr("the link icons")))));
}

TEST(BoundsRule, LetsACloseUpsStillBodyRunUnderTheLinksButNotAHeldThing) {
    Fixture level;
    // A tall clock seen at its face: the case runs on below the stage, the door moves.
    const SymbolId clock = level.clip({200, 60, 300, 900}, {250, 100, 200, 100}, {});
    const Breaches found = level.check(clock, clock, level.clip(CHEST, LID, {}));
    ASSERT_FALSE(found.empty());
    for (const Breach& breach : found) EXPECT_EQ(breach.label, "iner1");
}

TEST(BoundsRule, FindsACloseUpsStillBodyUnderTheTopBar) {
    Fixture level;
    // A cabinet framed so high that the buttons lie over its top.
    const SymbolId cabinet = level.clip({300, 30, 200, 380}, {320, 100, 160, 100}, {});
    const SymbolId calm = level.clip(CHEST, LID, {});
    EXPECT_THAT(level.check(cabinet, calm, calm),
                UnorderedElementsAre(AllOf(Field(&Breach::label, "zoom1"),
                                           Field(&Breach::what, HasSubstr("the top bar")))));
}

TEST(BoundsRule, KeepsWhatStandsBesideACloseUpsPropOffAllTheChrome) {
    // A cabinet at the edge of the close-up, whose still body runs under the link icons; the
    // same a little higher; and further left, past the stage's edge.
    const auto breachesWith = [](const Rect& body, bool named) {
        Fixture level;
        const SymbolId calm = level.clip(CHEST, LID, {});
        const SymbolId beside = level.clip(body, {body.x + 20, body.y + 20, 100, 40}, {});
        return level.check(calm, calm, calm, Fixture::Beside{beside, named});
    };
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "named" : "unnamed");
        const Breaches found = breachesWith({100, 300, 150, 170}, named);
        ASSERT_FALSE(found.empty());
        for (const Breach& breach : found) {
            EXPECT_EQ(breach.label, "zoom1");
            EXPECT_THAT(breach.what, HasSubstr("the link icons"));
            EXPECT_EQ(breach.clip.starts_with("zm2_mc."), named) << breach.clip;
        }
        EXPECT_THAT(breachesWith({100, 200, 150, 170}, named), IsEmpty());
        // Past the stage's free left edge it is only cut, as the room behind it is.
        EXPECT_THAT(breachesWith({-60, 200, 150, 170}, named), IsEmpty());
    }
}

TEST(BoundsRule, KeepsTheRoomsDecorBesideACloseUpsPropOffAllTheChrome) {
    // A candle drawn apart from the room behind the close-up: at its edge it runs under the
    // inventory, a little further in it stands whole.
    const auto breachesWith = [](const Rect& candle) {
        Fixture level;
        const SymbolId calm = level.clip(CHEST, LID, {});
        return level.check(calm, calm, calm, Fixture::Beside{level.box(candle), false});
    };
    EXPECT_THAT(breachesWith({INVENTORY.x - 40, 200, 80, 120}),
                ElementsAre(AllOf(Field(&Breach::label, "zoom1"),
                                  Field(&Breach::what, HasSubstr("the inventory")))));
    EXPECT_THAT(breachesWith({INVENTORY.x - 120, 200, 80, 120}), IsEmpty());
}

TEST(BoundsRule, FindsTheRoomsFurnitureUnfadedUnderTheChromeBehindACloseUp) {
    // A shelf drawn into the room's art, seen through the close-up's camera at twice its size.
    const Pose twice{-200, -100, 2, 2};
    const struct {
        const char* what;
        std::string markup;
        Pose camera;
        const char* crosses;  ///< or none
    } cases[] = {
        {"under the inventory",
         R"(<g data-decor="shelf"><rect x="680" y="200" width="90" height="30"/></g>)",
         {},
         "the inventory"},
        {"there only once enlarged",
         R"(<g data-decor="shelf"><rect x="440" y="80" width="40" height="30"/></g>)", twice,
         "the inventory"},
        {"under the top bar, in a group of its own",
         R"(<g><g data-decor="shelf"><rect x="300" y="20" width="90" height="30"/></g></g>)",
         {},
         "the top bar"},
        {"faded",
         R"(<g data-decor="shelf" opacity=".1"><rect x="680" y="200" width="90" height="30"/></g>)",
         {},
         nullptr},
        {"in a faded room",
         R"(<g opacity=".5"><g data-decor="shelf" opacity=".2"><rect x="680" y="200" width="90" height="30"/></g></g>)",
         {},
         nullptr},
        {"holding the thing looked at",
         R"(<g data-decor="shelf" data-building="held"><rect x="680" y="200" width="90" height="30"/></g>)",
         {},
         nullptr},
        {"off the chrome",
         R"(<g data-decor="shelf"><rect x="400" y="200" width="90" height="30"/></g>)",
         {},
         nullptr},
        {"the building, unmarked",
         R"(<rect x="680" y="200" width="90" height="30"/>)",
         {},
         nullptr},
        {"clipped clear of the chrome",
         R"svg(<clipPath id="c"><rect x="400" y="200" width="100" height="40"/></clipPath><g data-decor="rug"><g clip-path="url(#c)"><rect x="400" y="200" width="400" height="40"/></g></g>)svg",
         {},
         nullptr},
        {"off the close-up's window",
         R"(<g data-decor="shelf"><rect x="680" y="200" width="90" height="30"/></g>)", twice,
         nullptr},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Fixture level;
        const SymbolId calm = level.clip(CHEST, LID, {});
        const Breaches found =
            level.check(calm, calm, calm, {}, Fixture::Backdrop{test.markup, test.camera});
        if (!test.crosses) {
            EXPECT_THAT(found, IsEmpty());
            continue;
        }
        EXPECT_THAT(found, ElementsAre(AllOf(Field(&Breach::label, "zoom1"),
                                             Field(&Breach::clip, HasSubstr("shelf")),
                                             Field(&Breach::what, HasSubstr(test.crosses)))));
    }
}

TEST(BoundsRule, LetsABrokenPieceFallOutOfSightPastTheLinks) {
    // The same piece of the chest drops off the bottom of the stage, once as a falling piece.
    const auto check = [](bool falls) {
        Fixture level;
        SymbolBuilder piece;
        if (falls) piece.className(FALL_CLASS);
        piece.add(level.box(LID));
        const SymbolId held = level.movie.add(piece);
        SymbolBuilder clip(3);
        clip.add(level.box(CHEST));
        clip.add(held).key(1, {}).key(3, {0, 400});
        const SymbolId dropping = level.movie.add(clip);
        const SymbolId calm = level.clip(CHEST, LID, {});
        return level.check(dropping, calm, calm);
    };
    EXPECT_THAT(check(true), IsEmpty());
    EXPECT_THAT(check(false), Contains(Field(&Breach::what, HasSubstr("the stage's edge"))));
}

TEST(BoundsRule, IgnoresWhatHasFadedAway) {
    Fixture level;
    const SymbolId chest = level.clip(CHEST, LID, {0, -200, 1, 1, 0, 0});
    // Gone before it gets far: at frame 2 it is half way up and half seen, at 3 unseen.
    const Breaches found = level.check(chest, level.clip(CHEST, LID, {}), chest);
    for (const Breach& breach : found) EXPECT_EQ(breach.frame, 2) << breach.what;
    EXPECT_FALSE(found.empty());
}

TEST(BoundsRule, MeasuresAFlatStrokeWhereItIsDrawn) {
    // Grain drawn as short level strokes must not stretch a part's box to the origin.
    const Rect ink = inkOf(R"(<path d="M81 130h12M32 177h2" stroke="#000" stroke-width="2"/>)");
    EXPECT_NEAR(ink.x, 30, 2);
    EXPECT_NEAR(ink.y, 128, 2);
    EXPECT_NEAR(ink.right(), 94, 2);
    EXPECT_NEAR(ink.bottom(), 179, 2);
}

TEST(BoundsRule, MeasuresADyedPictureByItsShape) {
    // A dye recolours; an item dyed blue must lie where the same item undyed would.
    const Rect ink = inkOf(
        R"svg(<filter id="blue" color-interpolation-filters="sRGB"><feColorMatrix values="0.2 0 0 0 0 0 0.4 0 0 0 0 0 0.9 0 0 0 0 0 1 0"/></filter>)svg"
        R"svg(<g filter="url(#blue)"><rect x="-40" y="-30" width="80" height="60"/></g>)svg");
    EXPECT_NEAR(ink.x, -40, 2);
    EXPECT_NEAR(ink.y, -30, 2);
    EXPECT_NEAR(ink.right(), 40, 2);
    EXPECT_NEAR(ink.bottom(), 30, 2);
}

}  // namespace
}  // namespace lumora
