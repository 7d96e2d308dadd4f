/*
 * Compiles the same one-view level twice, a chest sealed with a rope, once for the Torch and once
 * for the Knife. Which rope ends were drawn is read from the colours found in the finished movie's
 * documents.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "authoring/level/level_compiler.h"
#include "source_art.h"

namespace lumora {
namespace {

// The match is on the exact text, so a colour spelt in capitals or by name would count as not
// drawn.
bool drawn(const Movie& movie, const char* colour) {
    return std::ranges::any_of(movie.documents, [&](const std::string& document) {
        return document.find(colour) != std::string::npos;
    });
}

// A rope burnt through used to hang from its studs with the frayed ends of a cut one.
TEST(SealVerb, ARopeShowsTheEndsThatItsItemLeaves) {
    constexpr const char* FRAYED = "#e6cc94";
    constexpr const char* EMBER = "#ff8a2a";
    const struct {
        const char* item;
        bool burnt;
    } cases[]{{"Torch", true}, {"Knife", false}};
    for (const auto& example : cases) {
        SCOPED_TRACE(example.item);
        const Sheet sheet{.number = 2,
                          .strInventoryObject = {"", example.item},
                          .views = {zoom(1, main1).drop(1)}};
        const Scene scene = Scene::parse(
            "theme = 'manor'\n[views]\n1 = { prop = 'chest', seal = 'rope' }", "scene.toml");
        const Movie movie = compileLevel(art(), sheet, scene);
        // Both colours are checked for either item, so drawing both kinds of end fails too.
        EXPECT_EQ(drawn(movie, EMBER), example.burnt);
        EXPECT_EQ(drawn(movie, FRAYED), !example.burnt);
    }
}

}  // namespace
}  // namespace lumora
