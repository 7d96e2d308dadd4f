/*
 * Builds small movies in which an inner view's clip shows given pictures on its first frame, and
 * checks which of them the inner look rule reports. The test takes the knife's picture from the
 * item looks chosen for its sheet and scene, then passes that same sheet and scene to the rule
 * with each movie. Cases differ only in the pictures laid down and in whether the last one is
 * marked as a badge.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "authoring/kit/movie_builder.h"
#include "authoring/level/catalogue.h"
#include "authoring/level/fitting.h"
#include "authoring/level/item_looks.h"
#include "authoring/look/look_rules.h"
#include "authoring/skins/level_chrome.h"
#include "every_kind.h"
#include "scene_movie.h"
#include "source_art.h"

namespace lumora {
namespace {

using testing::ElementsAreArray;

/// The inner view of item 1, a knife, whose clip shows on its first frame `shut`: pictures in
/// `ITEM_BOX` as the item's own, drawn three times its size in the middle of the stage.
Movie innerMovie(const std::vector<std::string>& shut, bool badge = false) {
    MovieBuilder movie;
    SymbolBuilder clip(10);
    // Frame 1 lies before this label, so it is the clip's state before "a1".
    clip.label("a1", 2);
    for (const std::string& markup : shut) {
        const PictureId picture = movie.picture(markup, ITEM_BOX);
        // Comparing addresses picks out the last entry even if an earlier one has equal text,
        // which is why the loop must go by reference.
        if (badge && &markup == &shut.back()) {
            SymbolBuilder sign;
            sign.className(badgeClass(1)).add(picture);
            clip.add(movie.add(sign)).at({360, 240, 3, 3}).on(1).inert();
        } else {
            clip.add(picture).at({360, 240, 3, 3}).inert();
        }
    }
    SymbolBuilder scene(2);
    scene.label("main1", 1).label("iner1", 2);
    scene.add(movie.add(clip), "in1_mc").on(2);
    return withScene(std::move(movie), scene);
}

TEST(InnerRule, FindsAnInnerViewThatDoesNotLookLikeItsItem) {
    // The empty first name keeps index 0 unused, so that "Knife" is item 1, the opener of the
    // view.
    const Sheet sheet{.number = 2,
                      .strInventoryObject = {"", "Knife"},
                      .views = {iner(1, {1}).oneClick(puzzle(1))}};
    const Scene scene = Scene::parse("theme = 'manor'\n[items]\n1 = 'knife'", "scene.toml");
    const Catalogue catalogue(art(), scene.theme);
    const std::string materials = Theme::load(art(), scene.theme).materials;
    const ItemLooks looks = chooseItemLooks(art(), catalogue, sheet, scene);
    const auto document = [&](const std::string& markup) {
        return art().withIcons(definitionsFor(markup, materials) + markup);
    };
    const std::string knife = document(looks.at(1).picture(art()));
    const std::string candle = document(icon("noto/candle", ITEM_BOX.grown(-2), "#e2b953"));
    // It refers to no definitions, so it skips `document`. At three times its size it is a disc of
    // radius 42 about (360, 240).
    const std::string seal = R"(<circle r="14" fill="#c8302a"/>)";
    const Names shows{"iner1 in1_mc 1"};
    // The second and last cases draw the same two pictures: only the badge class on the seal turns
    // a finding into none.
    const struct {
        const char* what;
        std::vector<std::string> shut;
        bool badge = false;
        Names found;
    } cases[]{
        {"it is the knife, larger", {knife}, false, {}},
        {"it is the knife, with a red seal on it that its slot lacks", {knife, seal}, false, shows},
        {"it is another thing", {candle}, false, shows},
        {"a sign of what it asks for lies over the knife", {knife, seal}, true, {}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        const Movie movie = innerMovie(example.shut, example.badge);
        EXPECT_THAT(placesOf(checkInnerLooks({movie, sheet, scene, art()})),
                    ElementsAreArray(example.found));
    }
}

}  // namespace
}  // namespace lumora
