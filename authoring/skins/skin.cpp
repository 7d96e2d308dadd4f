/*
 * Builds the skin's widgets that carry translated words or lead out of the game, and hands back
 * each one's symbol for a parent to place. A spoken clip keeps one face on every frame and changes
 * the text over it with the language. The row of links is made of single link buttons set side by
 * side.
 */
#include "authoring/skins/skin.h"

#include "authoring/ui/glyphs.h"
#include "authoring/ui/svg.h"
#include "controller/languages.h"

namespace lumora {

SymbolId Skin::spoken(PictureId face, const Rect& shape, std::string_view key,
                      const Text& style) const {
    SymbolBuilder clip(LANGUAGES.size());
    clip.shape(shape).add(face);
    for (std::size_t language = 0; language < LANGUAGES.size(); ++language) {
        // Languages count from 0 but frames from 1, so language 2 is on frame 3. The labels are
        // set even without a key, so a wordless clip has the same frames.
        const int frame = static_cast<int>(language) + 1;
        clip.label(std::string(LANGUAGES[language]), frame);
        if (key.empty()) continue;
        Text text = style;
        text.text = texts.get(key, language);
        clip.add(text).on(frame);
    }
    return movie.add(clip);
}

SymbolId Skin::spokenButton(const Button& button) const {
    const auto [face, style] = buttonFace(button);
    return spoken(face, Rect::around({}, button.width, button.height), button.key, style);
}

SymbolId Skin::link(std::string_view name) const {
    const Rect disc = Rect::around({}, 26, 26);
    SymbolBuilder button;
    // The touch area is as wide as the bottom row's step of 40, so neighbours meet without
    // overlapping.
    button.shape(Rect::around({}, 40, 40));
    button.add(picture(svg::rect(disc, std::min(look.maxRadius, 13.F), R"(opacity=".45")") +
                           R"(<g opacity=".7">)" + glyph(name, disc.grown(-5.5F), look.softInk) +
                           "</g>",
                       disc));
    return movie.add(button);
}

void Skin::addLinks(SymbolBuilder& parent, int firstFrame, int lastFrame, int developerFrom) const {
    constexpr std::pair<const char*, const char*> LINKS[]{{"facebook_btn", "share"},
                                                          {"twitter_btn", "game/chat-bubble"},
                                                          {"google_btn", "game/three-friends"},
                                                          {"quorvanebtn", "game/gamepad"},
                                                          {"android", "game/shopping-bag"},
                                                          {"ios", "game/smartphone"}};
    // Place 0 stays free for the caller. The developer button comes last, so the row has no gap
    // while it is hidden.
    int place = 1;
    for (const auto& [name, sign] : LINKS) {
        const bool developer = std::string_view(name) == "ios";
        parent.add(link(sign), name)
            .at(bottomLink(place++))
            .during(developer ? developerFrom : firstFrame, lastFrame);
    }
}

}  // namespace lumora
