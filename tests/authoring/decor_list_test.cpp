#include <gmock/gmock.h>

#include <filesystem>

#include "authoring/kit/theme.h"
#include "source_art.h"

// What fills a room's free spots is painted as the room is. A colour icon standing bare on the
// floor or hung on a wall, with no outline and nothing under it, reads as a sticker on the
// picture; on a shelf or a table, small, it has the top as its stand.

namespace lumora {
namespace {

TEST(DecorLists, PutIconsOnlyOnTops) {
    for (const auto& folder : std::filesystem::directory_iterator(art().path("assets/themes"))) {
        const Theme theme = Theme::load(art(), folder.path().filename().string());
        for (const char* kind : {"floor", "wall"}) {
            for (const std::string& decor : theme.decor.at(kind))
                EXPECT_FALSE(art().hasIcon(decor)) << theme.name << " " << kind << " " << decor;
        }
    }
}

TEST(DecorLists, PutNoBareBallOnATop) {
    // A globe drawn as a glossy ball, with no outline and no stand, floats over a shelf among
    // painted things; a painted globe on its stand takes its place.
    const char* bare[]{"noto/globe-showing-americas", "noto/globe-showing-europe-africa",
                       "noto/globe-showing-asia-australia", "noto/globe-with-meridians"};
    for (const auto& folder : std::filesystem::directory_iterator(art().path("assets/themes"))) {
        const Theme theme = Theme::load(art(), folder.path().filename().string());
        for (const std::string& decor : theme.decor.at("top"))
            EXPECT_THAT(bare, testing::Not(testing::Contains(decor))) << theme.name;
    }
}

}  // namespace
}  // namespace lumora
