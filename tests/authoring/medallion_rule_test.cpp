/*
 * Tests checkMedallions in two ways. The first test draws a lock by hand through MedallionMovie
 * and compares the reported places with a table; the others compile whole levels and expect no
 * breach at all. A medallion is reported when it looks like an item of the level or like a sign or
 * shape on a wheel, and a shape on a wheel when it looks like an item. In the compiled tests the
 * same sheet and scene go to both castScene and compileLevel, and the rule then judges the movie
 * against the cast scene.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "authoring/kit/movie_builder.h"
#include "authoring/level/casting.h"
#include "authoring/level/level_compiler.h"
#include "authoring/look/look_rules.h"
#include "scene_movie.h"
#include "source_art.h"

namespace lumora {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

/// A lock in zoom1 whose plate wears a medallion, in a level that holds two items, and a sign
/// drawn beside the medallion, as on a wheel.
struct MedallionMovie {
    // The defaults clash with nothing: no butterfly, fleur-de-lys or circle is among the items
    // Horn and Key. A case overrides only the fields that it is about.
    const char* emblem = "icon-g-butterfly";
    const char* item = "Horn";
    const char* sign = "icon-g-fleur-de-lys";
    const char* shape = "circle";  ///< of a shape drawn on a wheel beside the sign

    Names breaches() const {
        // Items are numbered from 1, so slot 0 stays blank: holds(1) is the item under test and
        // holds(2) the key.
        const Sheet sheet{.number = 2,
                          .strInventoryObject = {"", item, "Key"},
                          .views = {zoom(1, main1).holds(1), zoom(2, main1).holds(2)}};
        const Scene scene = Scene::parse("theme = 'manor'", "scene.toml");
        MovieBuilder movie;
        // Only the first group is marked data-medallion; the sign and the shape lie outside it and
        // count as drawn on a wheel. The arguments fill the placeholders in the order emblem,
        // sign, shape. The literals with a transform need the svg delimiter, since the bracket and
        // quote that end the attribute would close a plain raw string.
        const PictureId plate = movie.picture(
            fmt::format(R"(<rect width="200" height="60"/>)"
                        R"(<g data-medallion=""><circle cx="30" cy="30" r="20"/>)"
                        R"svg(<use href="#{}" transform="translate(16 16) scale(.05)"/></g>)svg"
                        R"svg(<use href="#{}" transform="translate(80 16) scale(.05)"/>)svg"
                        R"svg(<g data-shape="{}"><circle cx="150" cy="30" r="20"/></g>)svg",
                        emblem, sign, shape),
            {0, 0, 200, 60});
        SymbolBuilder lock;
        lock.add(plate).inert();
        SymbolBuilder scenes(2);
        scenes.label("main1", 1).label("zoom1", 2);
        scenes.add(movie.add(lock), "zm1_mc").at(300, 200).on(2);
        // The builder is given up here, so the plate and the lock must have been added to it
        // before.
        const Movie built = withScene(std::move(movie), scenes);
        return placesOf(checkMedallions({built, sheet, scene, art()}));
    }
};

TEST(MedallionRule, FindsMedallionsLikeTheLevelsThings) {
    // A breach is reported at the lock's clip in the close-up, whether the medallion or the shape
    // on the wheel is at fault.
    const Names found{"zoom1 zm1_mc 0"};
    // Some cases work in pairs. The numbered snowflake still counts as the item Snowflake, while
    // the castle and the numbered castle on a wheel are kept apart. A butterfly sign may share the
    // level with a butterfly to find, but a star shape may not share it with a star.
    const struct {
        const char* what;
        MedallionMovie example;
        Names found;
    } cases[]{
        {"a butterfly in a level of horns and keys", {}, {}},
        {"a butterfly beside a butterfly to find", {.item = "Butterfly"}, found},
        {"a snowflake of another drawing than the snowflake to find",
         {.emblem = "icon-g-snowflake-1", .item = "Snowflake"},
         found},
        {"a spiral shell, which is what a conch is drawn as",
         {.emblem = "icon-g-spiral-shell", .item = "Conch"},
         found},
        {"a rose, which the wheels show too",
         {.emblem = "icon-g-rose", .sign = "icon-g-rose"},
         found},
        {"a butterfly on a wheel is no medallion",
         {.emblem = "icon-g-castle", .item = "Butterfly", .sign = "icon-g-butterfly"},
         {}},
        {"a sign that is not the theme's is none of the level's",
         {.emblem = "icon-g-castle", .sign = "icon-g-castle-1"},
         {}},
        {"a sea star beside a star on a wheel",
         {.emblem = "icon-g-sea-star", .shape = "star"},
         found},
        {"a star on a wheel beside stars to find", {.item = "Star", .shape = "star"}, found},
        {"a circle on a wheel in a level of stars", {.item = "Star"}, {}},
        {"a feather beside quills to find", {.emblem = "icon-g-feather", .item = "Quill"}, found},
        {"a candle's light on a wheel beside a candle to find",
         {.item = "Candle", .shape = "candle-light"},
         found},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        EXPECT_THAT(example.example.breaches(), ElementsAreArray(example.found));
    }
}

TEST(MedallionRule, CompiledLocksKeepIt) {
    // Seven of the things that medallions could show lie about, and six locks want a medallion
    // each: any six in a row of them would take one of the seven.
    std::vector<View> views;
    // Locks 1 to 3 stand in main1 and 4 to 6 in main2, and each holds the item of its own number.
    // That leaves item 7, the acorn, to lie loose in main3.
    for (int lock = 1; lock <= 6; ++lock)
        views.push_back(
            zoom(lock, lock <= 3 ? main1 : main2).dial({2, 3, 1}, puzzle(lock)).holds(lock));
    views.push_back(zoom(7, main3).loose(7, puzzle(7)));
    // The sheet takes a copy of the views, so it is made after the last one is added.
    const Sheet sheet{.number = 2,
                      .strInventoryObject = {"", "Butterfly", "Rabbit", "Snowflake", "Mushroom",
                                             "Starfish", "Feather", "Acorn"},
                      .views = views};
    const Scene scene = Scene::parse("theme = 'manor'", "scene.toml");
    // The rule is given this cast scene, while the level is compiled from the plain one. Both
    // calls must get the same sheet and scene, or the rule would judge the movie by another
    // level's casting.
    const Scene cast =
        castScene(art(), Catalogue(art(), "manor"), Theme::load(art(), "manor"), sheet, scene);
    const Movie movie = compileLevel(art(), sheet, scene);
    EXPECT_THAT(checkMedallions({movie, sheet, cast, art()}), IsEmpty());
}

TEST(MedallionRule, CompiledSignsKeepIt) {
    // Three locks of a style, in a level of things that its signs would show: stars beside
    // shapes, whose medallions could otherwise be a sea star; roses, crowns, candles and
    // hourglasses beside the manor's signs.
    const struct {
        const char* style;
        // Four items after the blank slot: three go into the locks and the fourth, the key or the
        // hourglass, lies loose in main2.
        Names items;
    } cases[]{{"shapes", {"", "Star", "Rabbit", "Acorn", "Key"}},
              {"symbols", {"", "Rose", "Crown", "Candle", "Hourglass"}}};
    for (const auto& [style, items] : cases) {
        SCOPED_TRACE(style);
        std::vector<View> views;
        for (int lock = 1; lock <= 3; ++lock)
            views.push_back(zoom(lock, main1).dial({4, 2, 1, 6}, puzzle(lock)).holds(lock));
        views.push_back(zoom(4, main2).loose(4, puzzle(4)));
        const Sheet sheet{.number = 2, .strInventoryObject = items, .views = views};
        // Doubled braces come out as single ones and {0} is used three times, so the second line
        // reads 1 = { style = 'shapes' } for the first case. View 4 has no lock and gets no style.
        const Scene scene =
            Scene::parse(fmt::format("theme = 'manor'\n[views]\n1 = {{ style = '{0}' }}\n"
                                     "2 = {{ style = '{0}' }}\n3 = {{ style = '{0}' }}",
                                     style),
                         "scene.toml");
        const Scene cast =
            castScene(art(), Catalogue(art(), "manor"), Theme::load(art(), "manor"), sheet, scene);
        const Movie movie = compileLevel(art(), sheet, scene);
        EXPECT_THAT(checkMedallions({movie, sheet, cast, art()}), IsEmpty());
    }
}

}  // namespace
}  // namespace lumora
