#include <gmock/gmock.h>

#include <algorithm>

#include "authoring/level/level_compiler.h"
#include "source_art.h"

namespace lumora {
namespace {

/// What the pets' dishes draw where the art has no item to show.
constexpr const char* CRUMBS[]{"M-8 3l9-11 8 11z", "M-10 3l2-6 9-3 8 9z", "M-9 3l4-9 12 2 3 7z"};

TEST(GivenPart, AFedDishHoldsWhatWasGivenAndNoCrumbs) {
    const struct {
        const char* pet;
        const char* food;
        const char* icon;
    } cases[]{{"hungry-mouse", "Cheese", "icon-n-cheese-wedge"},
              {"hungry-cat", "Fish", "icon-n-fish"},
              {"hungry-dog", "Bone", "icon-n-bone"}};
    for (const auto& example : cases) {
        SCOPED_TRACE(example.pet);
        const Sheet sheet{.number = 2,
                          .strInventoryObject = {"", example.food},
                          .views = {zoom(1, main1).drop(1)}};
        const Scene scene = Scene::parse(
            std::string("theme = 'manor'\n[views]\n1 = { prop = '") + example.pet + "' }",
            "scene.toml");
        const Movie movie = compileLevel(art(), sheet, scene);
        for (const char* crumbs : CRUMBS)
            EXPECT_TRUE(std::ranges::none_of(movie.documents, [&](const std::string& document) {
                return (document.find(crumbs) != std::string::npos);
            })) << crumbs;
        // Drawn with the dish's own gradients, where the crumbs lay: not the slot's or the
        // flying item's picture.
        EXPECT_TRUE(std::ranges::any_of(movie.documents, [&](const std::string& document) {
            return (document.find(example.icon) != std::string::npos) &&
                   (document.find("id=\"hemp\"") != std::string::npos);
        }));
    }
}

}  // namespace
}  // namespace lumora
