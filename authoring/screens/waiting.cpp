/*
 * Builds the loading screen, the turning ring and the offline tab. The loading screen keeps its
 * progress bar and its failure message in one symbol: the message and the two buttons below it
 * start hidden and have names by which they can be shown. The ring runs by itself, while the bar
 * moves only when its frame is set.
 */
#include "authoring/screens/waiting.h"

#include "authoring/screens/scenery.h"
#include "authoring/ui/glyphs.h"
#include "authoring/ui/svg.h"

namespace lumora::screens {
namespace {

/// Frame p shows p percent.
SymbolId progressBar(const Widgets& ui, const Rect& track) {
    constexpr int FULL = 100;
    SymbolBuilder bar(FULL);
    bar.mask(track);
    // The fill slides in from the left behind the mask. For a track of 280 it starts at -277.2,
    // leaving 2.8 units or 1 percent in view, and gains 2.8 a frame: frame 50 stands at -140,
    // which is half.
    bar.add(ui.picture(svg::rect(track, 0, R"x(fill="url(#uiRim)")x"), track))
        .key(1, {-track.width * (FULL - 1) / FULL}, Ease::Linear)
        .key(FULL, {});
    return ui.movie.add(bar);
}

}  // namespace

SymbolId loadScreen(const Widgets& ui) {
    constexpr float X = 592;
    constexpr Rect TRACK{X - 140, 214, 280, 14};

    SymbolBuilder screen(2);
    screen.add(night(ui));
    screen.add(logo(ui)).at(X, 100, 0.68f);
    ui.addPanel(screen, {X - 180, 180, 360, 112});
    screen.add(
        ui.picture(ui.look.squared(6).plate(TRACK.grown(4)), TRACK.grown(4 + SHADOW_MARGIN)));
    screen.add(progressBar(ui, TRACK), "LoaderBar");
    screen.add(ui.heading({X - 140, 240, 280, 32}, 20), "txtInfo");

    constexpr Rect MESSAGE{X - 180, 304, 360, 66};
    SymbolBuilder message;
    message.add(ui.picture(ui.look.plate(MESSAGE), MESSAGE.grown(SHADOW_MARGIN)));
    ui.addCaption(message, "loadFailed", ui.body({X - 154, 310, 308, 54}, 16));
    screen.add(ui.movie.add(message), "Stxt").hidden();
    // The buttons span x = 412 to 572 and 584 to 772, so together they match the 360 units of the
    // panel above.
    screen.add(ui.button({.key = "home", .width = 160, .glyph = "game/house"}), "Homebtn")
        .at(X - 100, 408)
        .hidden();
    screen
        .add(ui.button({.key = "retry", .width = 188, .glyph = "reset", .primary = true}),
             "reset_btn")
        .at(X + 86, 408)
        .hidden();
    return ui.movie.add(screen);
}

SymbolId spinner(const Widgets& ui) {
    constexpr int FRAMES = 30;
    constexpr Rect BOX{-40, -40, 80, 80};
    std::string ring;
    for (int dot = 1; dot <= 10; ++dot) {
        // Each dot starts at the top of the ring and is turned 36 degrees further than the last,
        // growing from radius 2.25 to 4.5 and from faint to solid, which gives the ring its tail.
        ring += svg::circle({0, -22}, 2 + static_cast<float>(dot) / 4,
                            fmt::format(R"x(fill="{}" opacity="{:g}" transform="rotate({})")x",
                                        svg::hex(ui.look.bright), dot / 10.0, dot * 36));
    }
    SymbolBuilder clip(FRAMES);
    clip.autoplay();
    clip.add(ui.picture(ui.look.plate(BOX), BOX.grown(SHADOW_MARGIN)));
    clip.add(ui.picture(ring, BOX))
        .key(1, {}, Ease::Linear)
        .key(FRAMES, {.rotation = 360.f * (FRAMES - 1) / FRAMES});
    return ui.movie.add(clip);
}

SymbolId offlineNotice(const Widgets& ui) {
    // The top 10 units lie above the stage, which hides the upper rounded corners and makes the
    // tab hang from the edge.
    constexpr Rect TAB{305, -10, 190, 30};
    SymbolBuilder clip;
    clip.add(ui.picture(svg::rect(TAB, 9, R"(fill="#7a1c1c" stroke="#d8a93f")") +
                            glyph("game/aerial-signal", {313, 3, 14, 14}, ui.look.bright),
                        TAB.grown(1)));
    Text words = ui.body({330, 0, 158, 19}, 12);
    words.color = ui.look.ink;
    ui.addCaption(clip, "offline", words);
    return ui.movie.add(clip);
}

}  // namespace lumora::screens
