#pragma once

#include "authoring/ui/widgets.h"

namespace lumora {

// Where the game screen's controls stand. Some belong to the level's scene and some to the skin's
// HUD, but together they fill one row at the top, one at the bottom, and the strip on the right.

/// The centre of the top row's nth button, from 0.
constexpr Point topButton(int n) {
    return {28 + 46 * static_cast<float>(n), 28};
}

/// The centre of the bottom row's nth link, from 0.
constexpr Point bottomLink(int n) {
    return {24 + 40 * static_cast<float>(n), 460};
}

inline constexpr Rect STRIP{720, 0, 80, 480};

/// The top row's right end, from the left: the name of the item held, the coins with the plus that
/// earns more beside them, and the clock.
inline constexpr Rect ITEM_NAME{316, 8, 166, 40};
inline constexpr Rect COIN_PILL{484, 10, 106, 36};
inline constexpr Rect CLOCK{622, 10, 84, 36};

/// The widgets of a skin, with what only levels need.
struct Skin : Widgets {
    /// A clip with a frame for each language that shows a face and, with a key, a text on it.
    SymbolId spoken(PictureId face, const Rect& shape, std::string_view key = {},
                    const Text& style = {}) const;
    SymbolId spokenButton(const Button& button) const;
    /// A small, quiet button for a link that leaves the game.
    SymbolId link(std::string_view glyph) const;
    /// The bottom row's links to the stores and the share pages, on the given frames; the store
    /// developer button only from its own first frame on.
    void addLinks(SymbolBuilder& parent, int firstFrame, int lastFrame, int developerFrom) const;
    /// A clip that shows nothing.
    SymbolId holder() const { return movie.add(SymbolBuilder()); }
};

}  // namespace lumora
