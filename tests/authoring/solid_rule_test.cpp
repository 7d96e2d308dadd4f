#include <fmt/core.h>
#include <gmock/gmock.h>

#include "authoring/kit/movie_builder.h"
#include "authoring/level/level_compiler.h"
#include "authoring/look/look_rules.h"
#include "levels/levels.h"
#include "scene_movie.h"
#include "source_art.h"

namespace lumora {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

/// A room whose picture draws, over its wall, a thing 60 by 60 placed on a spot as decoration
/// is, or a piece of the room art's own furniture.
Movie roomWith(const std::string& name, float opacity, bool placed = true) {
    const std::string square =
        fmt::format(R"(<rect width="60" height="60" fill="#868686" opacity="{}"/>)", opacity);
    const std::string thing =
        placed
            ? fmt::format(
                  R"svg(<g data-decor="{}"><g transform="translate(300 300) scale(1)">{}</g></g>)svg",
                  name, square)
            : fmt::format(R"(<g data-decor="{}"><rect x="299" y="299" width="2" height="2"/>)"
                          R"svg(<g transform="translate(300 300)">{}</g></g>)svg",
                          name, square);
    MovieBuilder movie;
    SymbolBuilder scene(2);
    scene.label("main1", 1).label("zoom1", 2);
    scene
        .add(movie.picture(R"(<rect width="800" height="480" fill="#7b8591"/>)" + thing, STAGE,
                           true))
        .on(1);
    return withScene(std::move(movie), scene);
}

TEST(SolidRule, FindsDecorThatTheRoomShowsThrough) {
    const struct {
        const char* what;
        Movie movie;
        Names found;
    } cases[]{
        {"a solid figurine", roomWith("noto/spider", 1), {}},
        {"a figurine drawn half clear", roomWith("noto/spider", 0.5f), {"main1 noto/spider 0"}},
        {"a faint one", roomWith("crypt-jar", 0.3f), {"main1 crypt-jar 0"}},
        {"a glass jar", roomWith("noto/jar", 0.5f), {}},
        {"the room art's own furniture, which paints its glows as it likes",
         roomWith("crypt-candles", 0.5f, false),
         {}},
    };
    const Sheet sheet{.number = 2};
    const Scene scene = Scene::parse("theme = 'crypt'", "scene.toml");
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        EXPECT_THAT(placesOf(checkSolid({example.movie, sheet, scene, art()})),
                    ElementsAreArray(example.found));
    }
}

TEST(SolidRule, CompiledDecorIsSolid) {
    // The crypt's chapel of the first level casts the spider on its altar top, in the greys of
    // the stone behind it.
    const Scene scene = Scene::load(art(), 1);
    const Movie movie = compileLevel(art(), sheetOf(1), scene);
    EXPECT_THAT(placesOf(checkSolid({movie, sheetOf(1), scene, art()})), IsEmpty());
}

}  // namespace
}  // namespace lumora
