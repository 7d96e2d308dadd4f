#include <gmock/gmock.h>

#include <set>

#include "authoring/level/level_compiler.h"
#include "authoring/screens/app_movie.h"
#include "authoring/ui/texts.h"
#include "controller/languages.h"
#include "levels/levels.h"
#include "platform/raster/text_raster.h"
#include "source_art.h"

namespace lumora {
namespace {

struct Caption {
    std::string_view language;
    Text text;
};

/// The texts of a movie that stand on a language's own frame and say what the key says there.
std::vector<Caption> captions(const Movie& movie, std::string_view key) {
    static const Texts texts(art());
    std::vector<Caption> found;
    for (const Symbol& symbol : movie.symbols) {
        if (symbol.frameCount != static_cast<int>(LANGUAGES.size())) continue;
        for (const Placement& child : symbol.children) {
            const auto* text = std::get_if<Text>(&child.content);
            const auto language = static_cast<std::size_t>(child.firstFrame - 1);
            if (text && language < LANGUAGES.size() && text->text == texts.get(key, language))
                found.push_back({LANGUAGES[language], *text});
        }
    }
    return found;
}

// A word that shrinks to fit is drawn smaller than the buttons beside it, which reads as a fault.
TEST(Captions, SkipAndShareAreDrawnAtFullSizeInEveryLanguage) {
    const Scene scene = Scene::parse("theme = 'manor'\n", "scene.toml");
    const Movie app = compileAppMovie(art(), {});
    const Movie firstSkin = compileLevel(art(), sheetOf(1), scene);
    const Movie secondSkin = compileLevel(art(), sheetOf(59), scene);
    for (const auto& [movie, key] : {std::pair{&app, "share"}, std::pair{&firstSkin, "skip"},
                                     std::pair{&secondSkin, "skip"}}) {
        std::set<std::string_view> languages;
        for (const auto& [language, text] : captions(*movie, key)) {
            languages.insert(language);
            EXPECT_FLOAT_EQ(fittedSize(text), text.size) << key << " in " << language;
        }
        EXPECT_EQ(languages.size(), LANGUAGES.size()) << key;
    }
}

}  // namespace
}  // namespace lumora
