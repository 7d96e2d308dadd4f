#include <fmt/core.h>
#include <gmock/gmock.h>

#include "authoring/kit/movie_builder.h"
#include "authoring/look/look_rules.h"
#include "scene_movie.h"
#include "source_art.h"

// Two things of a room each keep to their own spot: one running through the other reads as a rod
// resting on a box, or a box pressed into a cabinet.

namespace lumora {
namespace {

/// A room with a cabinet 100 by 120 at 200, 200 and a box of 60 by 40 at `box`.
Movie roomWith(Point box) {
    MovieBuilder movie;
    const auto thing = [&](float width, float height) {
        SymbolBuilder clip;
        const Rect bounds = Rect::around({}, width, height);
        clip.add(movie.picture(fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}"/>)",
                                           bounds.x, bounds.y, width, height),
                               bounds));
        return movie.add(clip);
    };
    SymbolBuilder scene(1);
    scene.label("main1", 1);
    scene.add(thing(100, 120), "zm1_mc").at(200, 200);
    scene.add(thing(60, 40), "zm2_mc").at(box.x, box.y);
    return withScene(std::move(movie), scene);
}

View seen(int number) {
    View view = zoom(number, main1);
    view.clip = fmt::format("zm{}_mc", number);
    return view;
}

TEST(OverlapRule, FindsAThingRunningThroughAnother) {
    const Sheet sheet{.number = 2, .views = {seen(1), seen(2)}};
    const Scene scene;
    const struct {
        const char* what;
        Point box;
        std::vector<std::string> found;
    } cases[]{
        {"pressed into the cabinet's side", {260, 200}, {"main1 zm1_mc 0"}},
        {"sunk into its top", {200, 150}, {"main1 zm1_mc 0"}},
        {"standing on its top", {200, 122}, {}},
        {"beside it", {300, 240}, {}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        const Movie movie = roomWith(example.box);
        EXPECT_THAT(placesOf(checkOverlaps({movie, sheet, scene, art()})),
                    testing::ElementsAreArray(example.found));
    }
}

}  // namespace
}  // namespace lumora
