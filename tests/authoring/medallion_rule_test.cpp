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
    const char* emblem = "icon-g-butterfly";
    const char* item = "Horn";
    const char* sign = "icon-g-fleur-de-lys";

    Names breaches() const {
        const Sheet sheet{.number = 2,
                          .strInventoryObject = {"", item, "Key"},
                          .views = {zoom(1, main1).holds(1), zoom(2, main1).holds(2)}};
        const Scene scene = Scene::parse("theme = 'manor'", "scene.toml");
        MovieBuilder movie;
        const PictureId plate = movie.picture(
            fmt::format(R"(<rect width="200" height="60"/>)"
                        R"(<g data-medallion=""><circle cx="30" cy="30" r="20"/>)"
                        R"svg(<use href="#{}" transform="translate(16 16) scale(.05)"/></g>)svg"
                        R"svg(<use href="#{}" transform="translate(80 16) scale(.05)"/>)svg",
                        emblem, sign),
            {0, 0, 200, 60});
        SymbolBuilder lock;
        lock.add(plate).inert();
        SymbolBuilder scenes(2);
        scenes.label("main1", 1).label("zoom1", 2);
        scenes.add(movie.add(lock), "zm1_mc").at(300, 200).on(2);
        const Movie built = withScene(std::move(movie), scenes);
        return placesOf(checkMedallions({built, sheet, scene, art()}));
    }
};

TEST(MedallionRule, FindsMedallionsLikeTheLevelsThings) {
    const Names found{"zoom1 zm1_mc 0"};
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
    for (int lock = 1; lock <= 6; ++lock)
        views.push_back(
            zoom(lock, lock <= 3 ? main1 : main2).dial({2, 3, 1}, puzzle(lock)).holds(lock));
    views.push_back(zoom(7, main3).loose(7, puzzle(7)));
    const Sheet sheet{.number = 2,
                      .strInventoryObject = {"", "Butterfly", "Rabbit", "Conch", "Mushroom",
                                             "Lotus", "Feather", "Acorn"},
                      .views = views};
    const Scene scene = Scene::parse("theme = 'manor'", "scene.toml");
    const Scene cast =
        castScene(art(), Catalogue(art(), "manor"), Theme::load(art(), "manor"), sheet, scene);
    const Movie movie = compileLevel(art(), sheet, scene);
    EXPECT_THAT(checkMedallions({movie, sheet, cast, art()}), IsEmpty());
}

}  // namespace
}  // namespace lumora
