/*
 * Checks what checkCoveredTags reports on two kinds of movie. Small hand-built ones come from
 * CoveredMovie, which stacks a prop, its tag and perhaps a bar in a chosen order and returns the
 * places reported. The other is a whole level compiled from a sheet and a scene, where no report
 * is expected. Both use a sheet with a single close-up, zoom1, in which item 1 is used.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <optional>

#include "authoring/kit/movie_builder.h"
#include "authoring/level/casting.h"
#include "authoring/level/fitting.h"
#include "authoring/level/level_compiler.h"
#include "authoring/look/look_rules.h"
#include "scene_movie.h"
#include "source_art.h"

namespace lumora {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

/// Item 1 is used in zoom1, on a prop drawn over 200..600 by 100..400 that wears the item's tag
/// over 520..560 by 330..370; a bar of the prop is drawn in front of the tag, or behind it.
struct CoveredMovie {
    std::optional<Rect> bar;
    // Has an effect only when a bar is set.
    bool barBehind = false;
    std::optional<Point> otherTag;  ///< another tag, drawn after the first

    Names breaches() const {
        // The names are indexed by item number, so entry 0 stays empty and item 1 is the Horn.
        Sheet sheet{.number = 2, .strInventoryObject = {"", "Horn"}};
        sheet.views.push_back(zoom(1, main1).drop(1));
        const Scene scene = Scene::parse("theme = 'manor'", "scene.toml");
        MovieBuilder movie;
        SymbolBuilder clip(12);
        clip.add(movie.picture(R"(<rect x="200" y="100" width="400" height="300"/>)",
                               {200, 100, 400, 300}))
            .inert();
        // Reads the bar without testing it, so call this only when one is set.
        const auto addBar = [&] {
            clip.add(movie.picture(fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}"/>)",
                                               bar->x, bar->y, bar->width, bar->height),
                                   *bar))
                .inert();
        };
        const auto addTag = [&](Point at) {
            SymbolBuilder tag;
            tag.className(badgeClass(1))
                .add(movie.picture(R"(<rect width="40" height="40" fill="#333"/>)", {0, 0, 40, 40}))
                .inert();
            // The sign is an empty symbol: it draws nothing, and only its class marks it inside
            // the tag.
            tag.add(movie.add(SymbolBuilder().className(signClass(1))));
            clip.add(movie.add(tag)).at(at.x, at.y).during(1, 1).inert();
        };
        // What is added later is drawn in front, so the order of these calls alone decides whether
        // the bar covers the tag.
        if (bar && barBehind) addBar();
        addTag({520, 330});
        if (bar && !barBehind) addBar();
        if (otherTag) addTag(*otherTag);
        SymbolBuilder scenes(2);
        scenes.label("main1", 1).label("zoom1", 2);
        scenes.add(movie.add(clip), "zm1_mc").on(2);
        // This moves the builder out, so every picture and symbol must be added before it.
        const Movie built = withScene(std::move(movie), scenes);
        return placesOf(checkCoveredTags({built, sheet, scene, art()}));
    }
};

TEST(CoveredTagRule, FindsTagsBehindTheirProp) {
    const Names found{"zoom1 zm1_mc 1"};
    const struct {
        const char* what;
        CoveredMovie example;
        Names found;
    } cases[]{
        {"a tag in front of all its prop", {}, {}},
        {"a roller's bar across its upper half", {.bar = Rect{200, 320, 400, 28}}, found},
        {"a bar over its lower edge", {.bar = Rect{200, 360, 400, 20}}, found},
        {"a bar just above it", {.bar = Rect{200, 300, 400, 28}}, {}},
        {"a bar drawn behind it", {.bar = Rect{200, 320, 400, 28}, .barBehind = true}, {}},
        {"another tag over it, which the sign rule finds", {.otherTag = Point{530, 340}}, {}},
    };
    // The tag spans 330 to 370 down. The bar from 320 to 348 hides 18 of its 40 units and the one
    // from 360 to 380 hides 10, while the one from 300 to 328 stops 2 short.
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        EXPECT_THAT(example.example.breaches(), ElementsAreArray(example.found));
    }
}

TEST(CoveredTagRule, CompiledRollerShuttersKeepIt) {
    // A roller shutter's drum is drawn over what its front carries, and a seal's tag goes beside
    // the seal, where the drum would be.
    Sheet sheet{.number = 2, .strInventoryObject = {"", "Winding Key", "Marble"}};
    sheet.views.push_back(zoom(1, main1).drop(1).holds(2));
    const Scene scene =
        Scene::parse("theme = 'manor'\n[views]\n1 = { prop = 'roller-hatch', seal = 'crank-axle' }",
                     "scene.toml");
    const Scene cast =
        castScene(art(), Catalogue(art(), "manor"), Theme::load(art(), "manor"), sheet, scene);
    // The compiler gets the scene as written, while the check below gets the cast one.
    const Movie movie = compileLevel(art(), sheet, scene);
    EXPECT_THAT(placesOf(checkCoveredTags({movie, sheet, cast, art()})), IsEmpty());
}

}  // namespace
}  // namespace lumora
