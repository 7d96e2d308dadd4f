/*
 * Builds the two panels that offer to unlock something, one for a level and one for a series. Each
 * panel is a Dialog whose parts are placed through panel.at, and finish turns it into a symbol
 * with a close button, which is then wrapped in a container under the name the app looks for. The
 * level panel changes its own frame between two offers, whereas the series panel stays the same
 * and its container changes frame to show another doorway.
 */
#include "authoring/screens/unlock_panels.h"

#include "authoring/screens/dialogs.h"
#include "authoring/screens/scenery.h"
#include "authoring/ui/glyphs.h"
#include "authoring/ui/svg.h"

namespace lumora::screens {

SymbolId levelUnlockContainer(const Widgets& ui) {
    Dialog panel(ui, 470, 310, "levelLocked", 2);
    panel
        .add(ui.picture(svg::circle({-56, 0}, 66, R"x(fill="url(#uiGlow)" opacity=".6")x") +
                            padlock({-56, 0}, 76) + coin({24, 8}, 21),
                        {-124, -68, 180, 136}))
        .at(panel.at(0, 120));
    panel.add(ui.heading(Rect::around(panel.at(84, 127), 74, 46), 34, "100"));
    panel.say("unlockBody", 192).on(1);
    panel.say("shortOfCoins", 192).on(2);
    ui.addCoinPill(panel, Rect::around(panel.at(-124, 254), 140, 42));
    // Both versions share a name and a place on different frames, so whichever frame is showing
    // has one `btnConfirm`.
    const auto addConfirm = [&](std::string_view key, std::string_view sign, int frame) {
        panel
            .add(
                ui.button({.key = key, .width = 230, .glyph = sign, .primary = true, .height = 50}),
                "btnConfirm")
            .at(panel.at(80, 254))
            .on(frame);
    };
    addConfirm("unlock", "game/key", 1);
    addConfirm("earnCoins", "plus", 2);

    SymbolBuilder container;
    container.add(panel.finish("btnClose"), "mcLevelSection");
    return ui.movie.add(container);
}

SymbolId seriesUnlockContainer(const Widgets& ui) {
    Dialog panel(ui, 580, 370, "seriesLocked");
    const auto addConfirm = [&](std::string name, std::string_view key, float y) {
        // Worked out before the name is moved into the child below.
        const bool first = name == "btnConfirm";
        panel
            .add(ui.button({.key = key,
                            .width = 340,
                            .glyph = "game/key",
                            .primary = first,
                            .height = 50}),
                 std::move(name))
            .at(panel.at(84, y));
    };
    addConfirm("btnConfirm", "unlockSeries", 112);
    addConfirm("btnConfirm1", "unlockAllSeries", 176);
    addConfirm("btnConfirm2", "unlockEverything", 240);
    ui.addCoinPill(panel, Rect::around(panel.at(84, 312), 140, 40));

    // Series 1 is not offered, so five frames cover series 2 to 6: frame 1 shows series 2 and
    // frame 5 shows series 6.
    SymbolBuilder container(SERIES_COUNT - 1);
    container.add(panel.finish("btnClose"), "mcGameSelection");
    for (int series = 2; series <= SERIES_COUNT; ++series) {
        const Text name = ui.heading(Rect::around(panel.at(-180, 316), 130, 30), 22,
                                     std::string(SERIES_NAMES[series - 1]));
        // Added after the panel so that the doorway lies over it.
        container.add(portal(ui, series)).at(panel.at(-180, 190)).on(series - 1).inert();
        container.add(name).on(series - 1).inert();
    }
    return ui.movie.add(container);
}

}  // namespace lumora::screens
