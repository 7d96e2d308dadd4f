#include <fmt/core.h>
#include <gmock/gmock.h>

#include "authoring/kit/movie_builder.h"
#include "authoring/level/exhibit.h"
#include "authoring/level/level_compiler.h"
#include "authoring/look/look_rules.h"
#include "every_kind.h"
#include "scene_movie.h"

namespace lumora {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

const ArtLibrary& art() {
    static const ArtLibrary library(LUMORA_SOURCE_DIR);
    return library;
}

constexpr int FRAMES = 10;

/// A box 200 by 100 about (400, 300) in the clip of zoom1, and a lid 200 by 40 that sits on it
/// shut, turning about the middle of its lower edge.
struct LidMovie {
    Pose shut{400, 230};
    Pose open{400, 230};
    bool hinged = true;  ///< the lid says where it turns

    Movie movie() const {
        MovieBuilder movie;
        const auto box = [&](float width, float height) {
            const Rect bounds = Rect::around({}, width, height);
            return movie.picture(fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}"/>)",
                                             bounds.x, bounds.y, width, height),
                                 bounds);
        };
        SymbolBuilder lid;
        lid.className(LID_CLASS).add(box(200, 40));
        if (hinged) lid.add(movie.add(SymbolBuilder().className(HINGE_CLASS))).at(0, 20);
        SymbolBuilder clip(FRAMES);
        clip.label("a1", 2);
        clip.add(box(200, 100)).at(400, 300).inert();
        clip.add(movie.add(lid)).key(1, shut, Ease::Linear).key(FRAMES, open, Ease::Linear).inert();

        SymbolBuilder scene(2);
        scene.label("main1", 1).label("zoom1", 2);
        scene.add(movie.add(clip), "zm1_mc").on(2);
        return withScene(std::move(movie), scene);
    }
};

Names breachesOf(const Movie& movie, const Sheet& sheet, const Scene& scene) {
    return placesOf(checkLids({movie, sheet, scene, art()}));
}

TEST(LidRule, FindsALidClearOfItsBox) {
    const struct {
        const char* what;
        LidMovie lid;
        Names found;
    } cases[]{
        {"it folds back on its hinge", {.open = {400, 248, 1, 0.1f}}, {}},
        {"it is lifted off", {.open = {400, 150}}, {"zoom1 zm1_mc 2"}},
        {"it is set down beside the box", {.open = {560, 330}}, {}},
        {"it fades while it rises", {.open = {400, 150, 1, 1, 0, 0}}, {"zoom1 zm1_mc 2"}},
        {"it turns on a hinge over the box, not on it",
         {.shut = {400, 150}, .open = {400, 168, 1, 0.1f}},
         {"zoom1 zm1_mc 2"}},
        {"it folds where it sat, saying nothing of a hinge",
         {.open = {400, 248, 1, 0.1f}, .hinged = false},
         {}},
    };
    const Sheet sheet{.number = 2, .views = {zoom(1, main1).oneClick(puzzle(1))}};
    const Scene scene = Scene::parse("theme = 'manor'", "scene.toml");
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        EXPECT_THAT(breachesOf(example.lid.movie(), sheet, scene), ElementsAreArray(example.found));
    }
}

TEST(LidRule, CompiledLidsKeepIt) {
    // Views 3, 7 and 10 hold what their locks keep, 4 what its drop frees.
    const Sheet sheet = everyKind();
    for (const char* prop : {"stone-coffer", "barrel", "chest", "temple-lacquerbox",
                             "mine-lunchtin", "icecave-casket", "crypt-sarcophagus"}) {
        SCOPED_TRACE(prop);
        const Scene scene = Scene::parse(
            fmt::format("theme = 'manor'\n[views]\n3 = {{ prop = '{0}' }}\n4 = {{ prop = '{0}' }}\n"
                        "7 = {{ prop = '{0}' }}\n10 = {{ prop = '{0}' }}",
                        prop),
            "scene.toml");
        const Movie movie = compileLevel(art(), sheet, scene);
        EXPECT_THAT(breachesOf(movie, sheet, scene), IsEmpty());
    }
}

}  // namespace
}  // namespace lumora
