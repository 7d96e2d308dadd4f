/*
 * Makes the opening animation and the title screen that follows the same design. intro plays the
 * key, the doors and the logo over a night backdrop, and addTitle puts that backdrop and logo on a
 * shell frame with the language picker and the continue button. Both use LOGO, so the logo comes
 * to rest where the title has it. Symbols that depend on the language have one frame for each
 * entry of LANGUAGES, in that order.
 */
#include "authoring/screens/title.h"

#include "authoring/screens/scenery.h"
#include "authoring/ui/svg.h"
#include "controller/languages.h"
#include "platform/raster/text_raster.h"

namespace lumora::screens {
namespace {

constexpr int INTRO_FRAMES = 101;
// Shared by the intro's last logo key and the title. Changing it in one place alone would make the
// logo jump between the two.
constexpr Pose LOGO{218, 76, 0.78f, 0.78f};
constexpr Rect BOARD{428, 12, 360, 456};

constexpr std::size_t COLUMNS = 3;
constexpr Point BUTTON_PITCH{111, 44};
// With the pitch above, buttons are 5 units apart across and 4 down.
constexpr Rect BUTTON{-53, -20, 106, 40};

// Frame 1 has the sunken face and frame 2 the highlighted one. The name is added without a frame,
// so it shows on both.
SymbolId languageButton(const Widgets& ui, std::size_t language) {
    SymbolBuilder button(2);
    button.shape(BUTTON);
    button.add(ui.picture(ui.look.well(BUTTON.grown(-1)), BUTTON)).on(1);
    button
        .add(ui.picture(ui.look.squared(11).plate(BUTTON, "uiAction"), BUTTON.grown(SHADOW_MARGIN)))
        .on(2);
    Text name = ui.body(BUTTON.grown(-6), 15, ui.texts.get("language", language));
    // Each name is in its own script. Drawn as outlines, they need no fonts at the title for
    // scripts that the chosen language may never show.
    const std::string letters =
        svg::path(textOutline(name), fmt::format(R"(fill="{}")", svg::hex(ui.look.ink)));
    button.add(ui.picture(letters, inkBounds(name)));
    return ui.movie.add(button);
}

SymbolId chosenLanguage(const Widgets& ui) {
    SymbolBuilder clip(LANGUAGES.size());
    ui.addInEveryLanguage(clip, "language", ui.heading({BOARD.x + 60, 27, 240, 38}, 24));
    Text tagline = ui.heading({40, 132, 356, 26}, 16);
    tagline.outline = 0x0b1230;
    ui.addInEveryLanguage(clip, "tagline", tagline);
    return ui.movie.add(clip);
}

SymbolId picker(const Widgets& ui) {
    SymbolBuilder clip;
    clip.add(ui.picture(ui.look.panel(BOARD) + ui.look.divider({BOARD.centre().x, 70}, 220),
                        BOARD.grown(SHADOW_MARGIN)));
    clip.add(chosenLanguage(ui), "Lam").inert();
    for (std::size_t language = 0; language < LANGUAGES.size(); ++language) {
        const std::size_t row = language / COLUMNS;
        const auto inRow = static_cast<float>(std::min(COLUMNS, LANGUAGES.size() - row * COLUMNS));
        // Centres a row that is not full. Three buttons get columns -1, 0 and 1, which is x = 497,
        // 608 and 719. Two get -0.5 and 0.5, and a single one gets 0, the middle of the board.
        const float column = static_cast<float>(language % COLUMNS) - (inRow - 1) / 2;
        clip.add(languageButton(ui, language), fmt::format("l{}", language + 1))
            .at(BOARD.centre().x + column * BUTTON_PITCH.x,
                104 + static_cast<float>(row) * BUTTON_PITCH.y);
    }
    return ui.movie.add(clip);
}

// The face is made without a text key, and the words are then added in the returned style, one
// language to a frame.
SymbolId continueButton(const Widgets& ui) {
    const auto [face, style] =
        ui.buttonFace({.width = 230, .glyph = "play", .primary = true, .height = 52});
    SymbolBuilder button(LANGUAGES.size());
    button.add(face);
    ui.addInEveryLanguage(button, "continue", style);
    return ui.movie.add(button);
}

}  // namespace

SymbolId intro(const Widgets& ui) {
    constexpr int UNLOCKED = 44;
    constexpr int OPEN = 76;
    SymbolBuilder clip(INTRO_FRAMES);
    clip.add(night(ui));
    // Added before the doors, so they cover the logo while it starts to rise at frame 62. They are
    // gone only after frame 76.
    clip.add(logo(ui))
        .during(62, INTRO_FRAMES)
        .key(62, {LOGO.x, LOGO.y + 24, LOGO.scaleX, LOGO.scaleY, 0, 0}, Ease::Out)
        .key(90, LOGO);

    const PictureId leaf = ui.picture(drawing(ui, "door"), {0, 0, 400, 480}, true);
    for (const float side : {1.f, -1.f}) {
        // One picture serves both leaves. Side 1 stands at x = 0, and side -1 is mirrored from x =
        // 800. Each is 400 wide and slides 402, to -402 and 1202, which takes it fully off the
        // stage with 2 units to spare.
        const float hinge = 400 - 400 * side;
        clip.add(leaf)
            .during(1, OPEN)
            .key(UNLOCKED + 2, {hinge, 0, side})
            .key(OPEN, {hinge - 402 * side, 0, side});
    }

    constexpr Rect HALO{-100, -100, 200, 200};
    // Brightens as the key arrives, swells to 3 times its size while the doors start to part, and
    // has faded out by the frame on which they leave.
    clip.add(ui.picture(svg::ellipse(HALO, R"x(fill="url(#uiGlow)")x"), HALO))
        .during(1, OPEN)
        .key(1, {400, 236, 0.7f, 0.7f, 0, 0.3f})
        .key(30, {400, 236, 0.7f, 0.7f, 0, 0.8f}, Ease::In)
        .key(UNLOCKED + 4, {400, 236, 3, 3}, Ease::Out)
        .key(OPEN, {400, 236, 3, 3, 0, 0});
    clip.add(iconPicture(ui, "noto/old-key", 130))
        .during(1, UNLOCKED + 8)
        .key(1, {640, 420, 1, 1, -50, 0}, Ease::Out)
        .key(22, {400, 240})
        .key(26, {400, 240})
        .key(UNLOCKED, {400, 240, 1, 1, 135})
        .key(UNLOCKED + 8, {400, 240, 1, 1, 135, 0});
    return ui.movie.add(clip);
}

void addTitle(const Widgets& ui, SymbolBuilder& shell, int frame) {
    shell.add(night(ui)).on(frame);
    shell.add(logo(ui)).at(LOGO).on(frame);
    shell.add(picker(ui), "picker").on(frame);
    shell.add(continueButton(ui), "Titlecontinue").at(BOARD.centre().x, 423).on(frame);
}

}  // namespace lumora::screens
