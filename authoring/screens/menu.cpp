/*
 * Builds the main menu on a given frame of the shell, and the screen for a series without levels.
 * The small helpers each assemble a symbol, add it to the movie and return its id, which addMenu
 * or emptySeries then places and names. addMenu starts with the backdrop and ends with the info
 * panel, and that order matters because later children lie over earlier ones. Tiles and their
 * counts share tileCentre, so they move together.
 */
#include "authoring/screens/menu.h"

#include "authoring/screens/scenery.h"
#include "authoring/ui/glyphs.h"
#include "authoring/ui/svg.h"

namespace lumora::screens {
namespace {

constexpr float TILE_Y = 192;
constexpr float TILE_PITCH = 130;
// Relative to the tile's centre. At 122 units wide in a pitch of 130, neighbouring plates stay 8
// units apart.
constexpr Rect NAME_PLATE{-61, 96, 122, 58};
constexpr float LINKS_Y = 442;

// Series count from 1. 3.5 is the middle of 1 to 6, so the row is centred on x = 400: series 1
// lands at 75 and series 6 at 725. Another number of series needs another middle here.
Point tileCentre(int series) {
    return {400 + (static_cast<float>(series) - 3.5f) * TILE_PITCH, TILE_Y};
}

// The shade and padlock are on frame 1 alone. Frame 2 is empty, so moving to it uncovers the
// doorway.
SymbolId tileLock(const Widgets& ui) {
    SymbolBuilder lock(2);
    lock.add(ui.picture(arch(PORTAL, R"(fill="#0a0614" opacity=".35")") +
                            svg::circle({0, 68}, 36, R"x(fill="url(#uiShadow)")x") +
                            padlock({0, 66}, 42),
                        PORTAL))
        .on(1);
    return ui.movie.add(lock);
}

SymbolId tile(const Widgets& ui, int series) {
    SymbolBuilder clip;
    // The touch area spans the doorway and the plate, x from -61 to 61 and y from -100 to 154, so
    // a press on the name counts as well.
    clip.shape(PORTAL.united(NAME_PLATE));
    clip.add(portal(ui, series));
    // Series 1 has no `lock1`, so code that looks for the lock must not expect one there.
    if (series > 1) clip.add(tileLock(ui), "lock1");
    clip.add(ui.picture(
        ui.look.squared(8).plate(NAME_PLATE) + glyph("star", {-26, 130, 15, 15}, ui.look.metal),
        NAME_PLATE.grown(SHADOW_MARGIN)));
    clip.add(ui.heading({-55, 101, 110, 27}, 19, std::string(SERIES_NAMES[series - 1])));
    return ui.movie.add(clip);
}

SymbolId backdrop(const Widgets& ui) {
    SymbolBuilder clip;
    clip.add(hall(ui));
    clip.add(logo(ui)).at(98, BEAM_Y, 0.33f);
    ui.addCaption(clip, "chooseSeries", beamHeading(ui));
    return ui.movie.add(clip);
}

/// Something left lying on the floor, different from visit to visit.
SymbolId trinket(const Widgets& ui) {
    constexpr std::array ICONS{"noto/black-cat", "noto/crystal-ball",      "noto/amphora",
                               "noto/owl",       "noto/mantelpiece-clock", "noto/candle"};
    constexpr Rect SHADOW{-42, 22, 84, 20};
    SymbolBuilder clip(ICONS.size());
    // Given no frame of its own, the shadow stays under whichever icon is showing.
    clip.add(ui.picture(svg::ellipse(SHADOW, R"x(fill="url(#uiShadow)")x"), SHADOW));
    int frame = 0;
    for (const char* name : ICONS) clip.add(iconPicture(ui, name, 70)).on(++frame);
    return ui.movie.add(clip);
}

SymbolId infoPanel(const Widgets& ui) {
    constexpr Rect BOX{150, 361, 480, 36};
    SymbolBuilder clip;
    clip.add(ui.picture(ui.look.plate(BOX) + glyph("info", {162, 370, 18, 18}, ui.look.metal),
                        BOX.grown(SHADOW_MARGIN)));
    clip.add(ui.caption("welcome", ui.body({186, 364, 416, 30}, 14)), "txt1").inert();
    clip.add(ui.glyphButton("close", 40), "closeBtn").at(BOX.right(), BOX.centre().y);
    return ui.movie.add(clip);
}

}  // namespace

void addMenu(const Widgets& ui, SymbolBuilder& shell, int frame) {
    shell.add(backdrop(ui), "mcgameSelect").on(frame);
    for (int series = 1; series <= SERIES_COUNT; ++series) {
        const Point centre = tileCentre(series);
        shell.add(tile(ui, series), fmt::format("mcGame{}", series)).at(centre).on(frame);
        // The box is relative to the tile's centre and starts at x = -6, just right of the plate's
        // star, which ends at -11.
        Text count = ui.heading({-6, 127, 50, 21}, 15, "0");
        count.align = Text::Align::Left;
        shell.add(count, fmt::format("gNo{}", series)).at(centre).on(frame).inert();
    }
    const SymbolId play = ui.button({.key = "play", .width = 96, .primary = true, .height = 34});
    shell.add(play, "trymc").at(tileCentre(1) + Point{0, 72}).on(frame).inert();
    shell.add(ui.still(ui.look.divider({}, 240), {-120, -5, 240, 10}), "sharebtn")
        .at(400, 64)
        .on(frame)
        .inert();
    shell.add(trinket(ui), "GameRan").at(738, 420).on(frame).inert();
    shell.add(ui.movie.add(SymbolBuilder()), "mcc").on(frame).inert();

    // The step is added before each button is placed, so the four land at x = 38, 94, 150 and 206.
    float x = -18;
    for (const auto& [name, sign] : {std::pair{"androidbtn", "game/gamepad"},
                                     {"iosbtn", "game/shopping-bag"},
                                     {"commentMc", "star"},
                                     {"bEmail", "mail"}}) {
        shell.add(ui.glyphButton(sign, 48), name).at(x += 56, LINKS_Y).on(frame);
    }
    addPurse(ui, shell, frame);
    addInfoLine(ui, shell, frame);
    shell.add(infoPanel(ui), "infoPanel").on(frame);
}

SymbolId emptySeries(const Widgets& ui, int series) {
    constexpr Rect BOX{352, 112, 390, 290};
    SymbolBuilder screen;
    screen.add(hall(ui));
    // The lookup is checked: a series outside 1 to 6 throws here instead of reading past the
    // names.
    screen.add(beamHeading(ui, std::string(SERIES_NAMES.at(series - 1))));
    screen.add(portal(ui, series)).at(186, 256, 1.5f);
    ui.addPanel(screen, BOX, "noLevels");
    screen.add(glowingIcon(ui, "noto/hammer-and-wrench", 64)).at(BOX.centre().x, 222);
    ui.addCaption(screen, "noLevelsBody", ui.body({BOX.x + 30, 262, BOX.width - 60, 56}, 18));

    SymbolBuilder clip(2);
    clip.add(ui.movie.add(screen), "screen").on(2);
    clip.add(ui.button({.key = "home", .width = 200, .glyph = "game/house", .primary = true}),
             "Homebtn")
        .at(BOX.centre().x, 352)
        .on(2);
    return ui.movie.add(clip);
}

}  // namespace lumora::screens
