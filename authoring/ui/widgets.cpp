/*
 * Assembles controls from a look's markup, glyphs and texts, and adds them to the movie as
 * pictures and clips. Markup passes through `picture`, which supplies gradients and icons.
 * Captions are clips with one frame per language, so a control is built once for all languages.
 * Plates are drawn about the origin or in the parent's coordinates, in pictures widened by
 * `SHADOW_MARGIN` so that their shadows are not cut off.
 */
#include "authoring/ui/widgets.h"

#include "authoring/ui/glyphs.h"
#include "authoring/ui/svg.h"
#include "controller/languages.h"

namespace lumora {
namespace {

// The glyph is inset by 23% on each side, which leaves it 54% of the plate: about 24 units of 44.
PictureId glyphFace(const Widgets& ui, std::string_view name, float size) {
    const Rect box = Rect::around({}, size, size);
    return ui.picture(ui.look.plate(box) + glyph(name, box.grown(-size * 0.23f), ui.look.bright),
                      box.grown(SHADOW_MARGIN));
}

}  // namespace

// Frames count from 1, so the language at index 0 gets frame 1. The clip needs at least as many
// frames as there are languages.
void labelWithLanguages(SymbolBuilder& clip) {
    int frame = 0;
    for (const std::string_view language : LANGUAGES) clip.label(std::string(language), ++frame);
}

PictureId Widgets::picture(const std::string& markup, const Rect& bounds, bool opaque,
                           std::uint8_t shrink) const {
    // The definitions go in front of the markup that refers to them, and icons are resolved over
    // both.
    return movie.picture(art.withIcons(definitionsFor(markup, look.gradients()) + markup), bounds,
                         opaque, shrink);
}

SymbolId Widgets::still(const std::string& markup, const Rect& bounds) const {
    return movie.still(picture(markup, bounds));
}

Text Widgets::heading(const Rect& box, float size, std::string text) const {
    return {.text = std::move(text),
            .box = box,
            .size = size,
            .color = look.ink,
            .face = look.face,
            .bold = true};
}

// Leaves the typeface and weight at the defaults of `Text`, unlike a heading.
Text Widgets::body(const Rect& box, float size, std::string text) const {
    return {.text = std::move(text), .box = box, .size = size, .color = look.softInk};
}

// `style` is a copy, so its box can be moved and its text replaced on each pass. A key that is
// missing in any language throws here, while the movie is being built.
void Widgets::addInEveryLanguage(SymbolBuilder& clip, std::string_view key, Text style,
                                 Point at) const {
    style.box.x += at.x;
    style.box.y += at.y;
    for (std::size_t language = 0; language < LANGUAGES.size(); ++language) {
        style.text = texts.get(key, language);
        clip.add(style).on(static_cast<int>(language) + 1).inert();
    }
}

// The frame count, the labels and the texts all follow `LANGUAGES`, and must keep the same order.
SymbolId Widgets::caption(std::string_view key, const Text& style) const {
    SymbolBuilder clip(LANGUAGES.size());
    labelWithLanguages(clip);
    addInEveryLanguage(clip, key, style);
    return movie.add(clip);
}

SymbolBuilder::Child Widgets::addCaption(SymbolBuilder& parent, std::string_view key,
                                         const Text& style) const {
    return parent.add(caption(key, style), "caption").inert();
}

SymbolId Widgets::glyphButton(std::string_view glyph, float size) const {
    SymbolBuilder button;
    // The shape has the size of the plate without its shadow, so it is smaller than the picture.
    button.shape(Rect::around({}, size, size)).add(glyphFace(*this, glyph, size));
    return movie.add(button);
}

SymbolId Widgets::toggleButton(std::string_view first, std::string_view second, float size) const {
    SymbolBuilder button(2);
    button.shape(Rect::around({}, size, size));
    button.add(glyphFace(*this, first, size)).on(1);
    button.add(glyphFace(*this, second, size)).on(2);
    return movie.add(button);
}

std::pair<PictureId, Text> Widgets::buttonFace(const Button& button) const {
    const Rect box = Rect::around({}, button.width, button.height);
    std::string markup = look.plate(box, button.primary ? "uiAction" : "uiFace");
    // Leaves 14 units free at each side, 4 above and 5 below.
    Rect words{box.x + 14, box.y + 4, box.width - 28, box.height - 9};
    if (!button.glyph.empty()) {
        const float side = box.height * 0.48f;
        markup += glyph(button.glyph, {words.x, -side / 2, side, side}, look.bright);
        // The caption gives up the glyph's width and a gap of 4. At 180 by 46 the glyph is about
        // 22 wide, so the words shrink from 152 to about 126.
        words.x += side + 4;
        words.width -= side + 4;
    }
    return {picture(markup, box.grown(SHADOW_MARGIN)), heading(words, box.height * 0.41f)};
}

SymbolId Widgets::button(const Button& button) const {
    const auto [face, style] = buttonFace(button);
    SymbolBuilder clip;
    clip.shape(Rect::around({}, button.width, button.height)).add(face);
    addCaption(clip, button.key, style);
    return movie.add(clip);
}

SymbolBuilder::Child Widgets::addDimmer(SymbolBuilder& parent, Point centre) const {
    // One colour needs few pixels, which spares a screenful of texture and of drawing. It
    // overshoots the stage so that a parent that stands off centre leaves no gap.
    constexpr Rect SWATCH{-22, -14, 44, 28};
    // The fill reaches a unit past the picture's bounds, so that no soft edge falls inside it,
    // which the enlargement would turn into a wide pale border.
    const PictureId shade =
        picture(svg::rect(SWATCH.grown(1), 0, R"(fill="#050308" opacity=".72")"), SWATCH, false,
                MOST_SHRINK);
    // At 20 times its size the swatch covers 880 by 560 units.
    return parent.add(shade).at(centre, 20);
}

// Without a key there is neither a heading nor a rule. With one, the words take 14 to 54 units
// below the top and the rule lies at 59, all within `PANEL_HEADING`. The words stop 54 short of
// the sides, clear of a close button, which reaches 32 in.
void Widgets::addPanel(SymbolBuilder& parent, const Rect& box, std::string_view titleKey) const {
    std::string markup = look.panel(box);
    if (!titleKey.empty()) markup += look.divider({box.centre().x, box.y + 59}, box.width * 0.6f);
    parent.add(picture(markup, box.grown(SHADOW_MARGIN)));
    if (!titleKey.empty())
        addCaption(parent, titleKey, heading({box.x + 54, box.y + 14, box.width - 108, 40}, 26));
}

void Widgets::addClose(SymbolBuilder& parent, const Rect& panel, std::string name) const {
    // At its default size of 44 the button sticks out 12 units beyond the top and the right side.
    parent.add(glyphButton("close"), std::move(name)).at(panel.right() - 10, panel.y + 10);
}

void Widgets::addCoinPill(SymbolBuilder& parent, const Rect& box, int firstFrame,
                          int lastFrame) const {
    // 0 stands for the parent's last frame.
    if (lastFrame == 0) lastFrame = parent.frameCount();
    const float half = box.height / 2;
    const std::string markup = look.plate(box) + coin({box.x + half, box.y + half}, half * 0.68f);
    // The digits start just after the round end that holds the coin and stop 14 short of the right
    // side. In a box of 120 by 40 they get 68 units, from 38 to 106.
    const Rect digits{box.x + box.height - 2, box.y + 3, box.width - box.height - 12,
                      box.height - 7};
    parent.add(picture(markup, box.grown(SHADOW_MARGIN))).during(firstFrame, lastFrame);
    parent.add(heading(digits, half, "0"), "txtCoins").during(firstFrame, lastFrame).inert();
}

}  // namespace lumora
