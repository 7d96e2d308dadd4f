#pragma once

#include "authoring/kit/art_library.h"
#include "authoring/kit/movie_builder.h"
#include "authoring/ui/look.h"
#include "authoring/ui/texts.h"

namespace lumora {

/// Puts controls of one look into a movie. A control's origin is its centre.
struct Widgets {
    MovieBuilder& movie;
    const ArtLibrary& art;
    const Texts& texts;
    const Look& look;

    struct Button {
        std::string_view key;  ///< of its caption in the texts
        float width = 180;
        std::string_view glyph;  ///< stands before the caption
        bool primary = false;    ///< the one that the player most likely wants
        float height = 46;
    };

    /// Markup with icons resolved and the look's gradients at hand.
    PictureId picture(const std::string& markup, const Rect& bounds, bool opaque = false,
                      std::uint8_t shrink = 1) const;
    SymbolId still(const std::string& markup, const Rect& bounds) const;

    /// Styles of text, centred in a box: bold and bright, or plain for sentences.
    Text heading(const Rect& box, float size, std::string text = {}) const;
    Text body(const Rect& box, float size, std::string text = {}) const;

    /// Puts the text in language n on frame n of a clip, moved by `at`.
    void addInEveryLanguage(SymbolBuilder& clip, std::string_view key, Text style,
                            Point at = {}) const;
    /// A clip with a frame for each language, labelled with its name.
    SymbolId caption(std::string_view key, const Text& style) const;
    /// Adds such a clip as an inert child named `caption`.
    SymbolBuilder::Child addCaption(SymbolBuilder& parent, std::string_view key,
                                    const Text& style) const;

    /// See `glyph` for the names.
    SymbolId glyphButton(std::string_view glyph, float size = 44) const;
    /// A glyph button that shows the first glyph on frame 1 and the second on frame 2.
    SymbolId toggleButton(std::string_view first, std::string_view second, float size = 44) const;
    SymbolId button(const Button& button) const;
    /// A button without its caption, and the style that the caption would have.
    std::pair<PictureId, Text> buttonFace(const Button& button) const;

    /// Darkens the stage and stops presses. `centre` is the stage's in the parent's coordinates.
    SymbolBuilder::Child addDimmer(SymbolBuilder& parent, Point centre = STAGE.centre()) const;
    /// A panel, with a heading in its top `PANEL_HEADING` units when a key is given.
    void addPanel(SymbolBuilder& parent, const Rect& box, std::string_view titleKey = {}) const;
    /// A close button on a panel's upper right corner.
    void addClose(SymbolBuilder& parent, const Rect& panel, std::string name) const;
    /// A coin and the text `txtCoins` on a plate, both on the given frames.
    void addCoinPill(SymbolBuilder& parent, const Rect& box, int firstFrame = 1,
                     int lastFrame = 0) const;
};

inline constexpr float PANEL_HEADING = 66;

/// Labels frame n of a clip with the name of language n.
void labelWithLanguages(SymbolBuilder& clip);

}  // namespace lumora
