/*
 * Builds the panels that lie over a screen. All but the pause popup start from Dialog, which is
 * itself a symbol under construction: its constructor puts in the dimmer and the panel, the caller
 * adds children measured from the panel's top edge, and `finish` adds the close button and
 * registers the symbol. Children added later lie higher, so this order matters.
 */
#include "authoring/screens/dialogs.h"

#include "authoring/screens/scenery.h"
#include "controller/languages.h"

namespace lumora::screens {

// `box` is worked out from the stage's centre, so the finished symbol fits a parent that places it
// at the stage's origin. `ui` is kept as a reference and has to outlive the dialog.
Dialog::Dialog(const Widgets& ui, float width, float height, std::string_view titleKey, int frames)
    : SymbolBuilder(frames), ui(ui), box(Rect::around(STAGE.centre(), width, height)) {
    ui.addDimmer(*this);
    ui.addPanel(*this, box, titleKey);
}

// Leaves 35 free on either side: a panel 480 wide gets lines of 410. The child is returned so that
// the caller can set it further.
SymbolBuilder::Child Dialog::say(std::string_view key, float y) {
    return ui.addCaption(*this, key, ui.body(Rect::around(at(0, y), box.width - 70, 54), 18));
}

// Comes last, since it registers the symbol with the children added so far.
SymbolId Dialog::finish(std::string name) {
    ui.addClose(*this, box, std::move(name));
    return ui.movie.add(*this);
}

// Not a Dialog, because that measures from the stage's centre. The panel reaches from -130 to 130,
// and the button at 78, 50 high, ends at 103.
SymbolId pausePopup(const Widgets& ui) {
    SymbolBuilder popup;
    popup.className("popupMc1");
    ui.addDimmer(popup, {});
    ui.addPanel(popup, Rect::around({}, 340, 260), "paused");
    popup.add(glowingIcon(ui, "noto/hourglass-not-done", 76)).at(0, -6);
    popup
        .add(ui.button(
                 {.key = "continue", .width = 220, .glyph = "play", .primary = true, .height = 50}),
             "continu")
        .at(0, 78);
    return ui.movie.add(popup);
}

SymbolId exitDialog(const Widgets& ui) {
    Dialog dialog(ui, 480, 300, "exitTitle");
    dialog.add(glowingIcon(ui, "noto/door", 76)).at(dialog.at(0, 118));
    dialog.say("exitBody", 186);
    // The row spans -202 to 202: two buttons of 160 with a star of 46 between them, and gaps of
    // 19.
    dialog.add(ui.button({.key = "quit", .width = 160}), "quit").at(dialog.at(-122, 246));
    dialog.add(ui.glyphButton("star", 46), "commentMc").at(dialog.at(0, 246));
    dialog.add(ui.button({.key = "continue", .width = 160, .primary = true}), "continu")
        .at(dialog.at(122, 246));
    return dialog.finish("closebtn");
}

SymbolId moreGamesPopup(const Widgets& ui) {
    Dialog dialog(ui, 480, 300, "moreGames");
    dialog.add(glowingIcon(ui, "noto/joystick", 72)).at(dialog.at(0, 114));
    // Added by hand because `say` gives its caption no name.
    dialog
        .add(ui.caption("moreGamesBody", ui.body(Rect::around(dialog.at(0, 184), 400, 54), 18)),
             "Stxt")
        .inert();
    // The two buttons differ in width, so their middles are uneven: this one starts at -197 and
    // the other ends at 197.
    dialog.add(ui.button({.key = "close", .width = 150}), "quit").at(dialog.at(-122, 246));
    dialog
        .add(ui.button(
                 {.key = "openStore", .width = 226, .glyph = "game/shopping-bag", .primary = true}),
             "android")
        .at(dialog.at(84, 246));
    return dialog.finish("closebtn");
}

SymbolId optionsPanel(const Widgets& ui) {
    Dialog dialog(ui, 380, 290, "options");
    // Rows of 50 at steps of 62 leave gaps of 12, and the last row ends at 255 of the panel's 290.
    const auto addRow = [&](std::string name, std::string_view key, std::string_view sign,
                            float y) {
        dialog
            .add(ui.button({.key = key, .width = 270, .glyph = sign, .height = 50}),
                 std::move(name))
            .at(dialog.at(0, y));
    };
    addRow("commentMc", "rate", "star", 106);
    addRow("iosbtn", "moreGames", "game/gamepad", 168);
    addRow("bEmail", "feedback", "mail", 230);
    return dialog.finish("btnClose");
}

// Has a frame for each language, so its words have to lie on the dialog's own frames.
SymbolId shareDialog(const Widgets& ui) {
    // The share service sends the dialog itself to the language's label, not its children.
    Dialog dialog(ui, 500, 330, {}, LANGUAGES.size());
    labelWithLanguages(dialog.className("shareDialog"));
    ui.addInEveryLanguage(dialog, "share", ui.heading(Rect::around(dialog.at(0, 44), 380, 40), 26));
    const Rect post = Rect::around(dialog.at(0, 160), 430, 160);
    dialog.add(ui.picture(ui.look.well(post), post.grown(1)));
    dialog.add(logo(ui)).at(dialog.at(0, 112), 0.32f);
    dialog.add(ui.heading(Rect::around(dialog.at(0, 160), 400, 30), 19), "txtQuote").inert();
    Text link = ui.body(Rect::around(dialog.at(0, 192), 400, 26), 13);
    link.color = 0x8fd0ff;
    dialog.add(link, "txtLink").inert();
    dialog.add(ui.body(Rect::around(dialog.at(0, 218), 400, 24), 15), "txtHashtag").inert();
    const auto addButton = [&](const Widgets::Button& button, std::string name, float x) {
        // The face is a still symbol that carries the name, and the word is laid over it on the
        // dialog's frames. A button with its caption inside would keep the word in a child, which
        // the jump to a language's label does not reach.
        const auto [face, style] = ui.buttonFace(button);
        dialog.add(ui.movie.still(face), std::move(name)).at(dialog.at(x, 278));
        ui.addInEveryLanguage(dialog, button.key, style, dialog.at(x, 278));
    };
    // Wide enough for the longest word for "share" at the size of "cancel".
    addButton({.key = "cancel", .width = 190}, "btnCancel", -104);
    addButton({.key = "share", .width = 190, .glyph = "share", .primary = true}, "btnShare", 104);
    // Registered without `finish`, which would add a close button beside `btnCancel`.
    return ui.movie.add(dialog);
}

// There is no title, so the icon sits higher than in the titled dialogs, at 72 instead of 114 or
// 118.
SymbolId notice(const Widgets& ui, std::string_view icon, std::string_view key) {
    Dialog dialog(ui, 380, 200, {});
    dialog.add(glowingIcon(ui, icon, 72)).at(dialog.at(0, 72));
    dialog.say(key, 144);
    return dialog.finish("btnClose");
}

}  // namespace lumora::screens
