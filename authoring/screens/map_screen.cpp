/*
 * Builds the map of levels: a sheet of small icons in pages, a large picture of one level beside
 * it, and the buttons and panels around them. In the sheet a frame is a page, in the large icon a
 * frame is a level, and in a small icon's `mc` a frame is the level's state. Children are reached
 * by name, so the names repeat from icon to icon. Levels count from 1, while `covers` counts from
 * 0.
 */
#include "authoring/screens/map_screen.h"

#include "authoring/screens/dialogs.h"
#include "authoring/screens/scenery.h"
#include "authoring/ui/glyphs.h"
#include "authoring/ui/svg.h"
#include "controller/level_controller.h"

namespace lumora::screens {
namespace {

// Frame 2 holds nothing but a play button, and the map's content is on frame 3.
constexpr int PASSING_FRAME = 2;
constexpr int MAP_FRAME = 3;

constexpr int COLUMNS = 4;
constexpr int PER_PAGE = 12;
// The division drops a remainder, so LEVEL_COUNT has to be a multiple of 12. With 30 levels there
// would be 2 pages, but level 25 would ask for the third.
constexpr int PAGES = LEVEL_COUNT / PER_PAGE;

constexpr Rect SHOWCASE{14, 78, 290, 386};
constexpr Rect SHEET{314, 78, 472, 386};
constexpr float PAGER_Y = 426;

/// Both icons are drawn about the centre of their picture.
constexpr Rect SMALL{-41, -41, 82, 82};
constexpr Rect BIG{-118, -118, 236, 236};
constexpr Point BIG_BUTTON{0, 188};

// One scale serves both directions, so `box` needs the proportions of COVER. The cover is placed
// by the box's corner, not by its middle.
void addCover(SymbolBuilder& clip, PictureId cover, const Rect& box) {
    clip.add(cover).at(box.x, box.y, box.width / COVER.width);
}

// The dark line is drawn first and is 2.5 wider, so 1.25 of it shows on either side of the rim.
std::string frameAround(const Rect& box, float width) {
    return svg::rect(
               box.grown(1), 4,
               fmt::format(R"(fill="none" stroke="#120902" stroke-width="{:g}")", width + 2.5f)) +
           svg::rect(
               box.grown(1), 4,
               fmt::format(R"x(fill="none" stroke="url(#uiRim)" stroke-width="{:g}")x", width));
}

/// Frame 1 is a waiting level, frame 2 an open one and frame 3 a finished one.
SymbolId smallPicture(const Widgets& ui, PictureId cover, int level) {
    constexpr Rect NUMBER{-25, 24, 50, 24};
    constexpr Point BADGE{35, -35};
    // Reaches to 53 on each side, enough for the badge, which ends at 49, and for the number's
    // plate, which ends at 48.
    const Rect bounds = SMALL.grown(12);
    SymbolBuilder clip(3);
    addCover(clip, cover, SMALL);
    clip.add(
            ui.picture(svg::rect(SMALL, 0, R"(fill="#0a0614" opacity=".55")") +
                           svg::rect(SMALL, 3, R"(fill="none" stroke="#7d5414" stroke-width="3")") +
                           ui.look.plate(NUMBER),
                       bounds))
        .on(1);
    clip.add(ui.picture(frameAround(SMALL, 4) + ui.look.plate(NUMBER, "uiAction"), bounds))
        .during(2, 3);
    clip.add(ui.picture(ui.look.plate(Rect::around(BADGE, 28, 28), "uiAction") +
                            glyph("check", Rect::around(BADGE, 15, 15), 0xffffff),
                        bounds))
        .on(3);
    // Without `on`, and added last, so the number shows over the plate in every state.
    clip.add(ui.heading(NUMBER.grown(-2), 14, std::to_string(level)));
    return ui.movie.add(clip);
}

/// Frame 1 is empty, and frame 2 shows the markup.
SymbolId lockClip(const Widgets& ui, const std::string& markup, const Rect& bounds) {
    SymbolBuilder clip(2);
    clip.add(ui.picture(markup, bounds)).on(2);
    return ui.movie.add(clip);
}

std::string pageDots(const Widgets& ui, int page) {
    std::string markup;
    for (int dot = 1; dot <= PAGES; ++dot) {
        // Dots stand 18 apart about the middle: three pages would give -18, 0 and 18. The bounds
        // in `iconSheet` reach to 90, which is room for ten.
        const Point centre{static_cast<float>(2 * dot - PAGES - 1) * 9, 0};
        markup += svg::circle(
            centre, dot == page ? 6.5f : 4,
            fmt::format(R"(fill="{}")", svg::hex(dot == page ? ui.look.bright : ui.look.tarnish)));
    }
    return markup;
}

SymbolId iconSheet(const Widgets& ui, const std::vector<PictureId>& covers) {
    // One symbol serves all the small icons; each holds it as a child of its own, `mcLock`.
    const SymbolId lock = lockClip(ui, padlock({0, -6}, 34), SMALL);
    SymbolBuilder sheet(PAGES);
    for (int level = 1; level <= LEVEL_COUNT; ++level) {
        SymbolBuilder icon;
        icon.shape(SMALL.grown(6));
        icon.add(smallPicture(ui, covers.at(level - 1), level), "mc");
        icon.add(lock, "mcLock");

        // Level 18 has place 5, so row 1 and column 1 on page 2. Its middle is at 550 - 52 = 498
        // across and 146 + 101 = 247 down.
        const int place = (level - 1) % PER_PAGE;
        const int row = place / COLUMNS;
        sheet.add(ui.movie.add(icon), fmt::format("a{}", level))
            .at(SHEET.centre().x + (static_cast<float>(place % COLUMNS) - 1.5f) * 104,
                146 + static_cast<float>(row) * 101)
            .on((level - 1) / PER_PAGE + 1);
    }
    for (int page = 1; page <= PAGES; ++page)
        sheet.add(ui.picture(pageDots(ui, page), {-90, -8, 180, 16}))
            .at(SHEET.centre().x, PAGER_Y)
            .on(page);
    // Offered on the last page only, to the right of the pager's arrows.
    sheet.add(ui.glyphButton("game/gamepad"), "android").at(SHEET.right() - 72, PAGER_Y).on(PAGES);
    return ui.movie.add(sheet);
}

// `covers` needs an entry for each level, as `at` throws on a shorter list.
SymbolId bigIcon(const Widgets& ui, const std::vector<PictureId>& covers) {
    constexpr Rect NUMBER{-44, 106, 88, 40};
    const Widgets::Button play{
        .key = "play", .width = 190, .glyph = "play", .primary = true, .height = 50};
    // Taken from the button's own size, so that the plate with the price covers it exactly.
    const Rect button = Rect::around(BIG_BUTTON, play.width, play.height);

    // The price lies over the play button for as long as the level waits.
    SymbolBuilder lock(2);
    lock.add(ui.picture(svg::circle({}, 80, R"x(fill="url(#uiShadow)")x") + padlock({}, 84) +
                            ui.look.plate(button) + coin(BIG_BUTTON + Point{-34, 0}, 15),
                        BIG.united(button.grown(SHADOW_MARGIN))))
        .on(2);
    lock.add(ui.heading(Rect::around(BIG_BUTTON + Point{16, -1}, 66, 36), 24, "100")).on(2);
    const SymbolId lockSymbol = ui.movie.add(lock);
    // The same for each level, so it is drawn once. The bounds reach to 152 because the number's
    // plate hangs below the picture, down to 146.
    const PictureId frame = ui.picture(frameAround(BIG, 7) + ui.look.plate(NUMBER), BIG.grown(34));

    SymbolBuilder clip(LEVEL_COUNT);
    // One shape spans the picture and the play button, from -118 down to 213.
    clip.shape(BIG.united(button));
    clip.add(ui.button(play), "playLabel").at(BIG_BUTTON).inert();
    for (int level = 1; level <= LEVEL_COUNT; ++level) {
        SymbolBuilder picture;
        addCover(picture, covers.at(level - 1), BIG);
        picture.add(frame);
        picture.add(ui.heading(NUMBER.grown(-4), 23, std::to_string(level)));
        // The lock sits inside the level's picture, which is added after the play button, so its
        // price plate can lie over that button.
        picture.add(lockSymbol, "mcLock");
        // Each frame holds a different symbol under the same name, so `mc` is the picture of
        // whichever level the clip stands on.
        clip.add(ui.movie.add(picture), "mc").on(level);
    }
    return ui.movie.add(clip);
}

SymbolId boards(const Widgets& ui) {
    SymbolBuilder clip;
    ui.addPanel(clip, SHOWCASE);
    ui.addPanel(clip, SHEET);
    Text heading = beamHeading(ui);
    // Keeps the beam's height and middle but moves the heading to span 310 to 590, clear of the
    // row of buttons, whose last middle is at 276.
    heading.box = Rect::around({450, heading.box.centre().y}, 280, heading.box.height);
    ui.addCaption(clip, "chooseLevel", heading);
    return ui.movie.add(clip);
}

}  // namespace

// Symbols are added from back to front: hall, boards, icons, buttons and then what may cover them.
SymbolId levelMap(const Widgets& ui, const std::vector<PictureId>& covers) {
    SymbolBuilder map(4);
    // Puts a child on the map's frame and returns it, so that a place or `hidden` can follow.
    const auto add = [&](SymbolId symbol, std::string name) {
        return map.add(symbol, std::move(name)).on(MAP_FRAME);
    };
    map.add(ui.glyphButton("play"), "Titlecontinue").at(STAGE.centre()).on(PASSING_FRAME);

    add(ui.movie.still(hall(ui)), "bpanel");
    add(boards(ui), "baseeMc");
    add(iconSheet(ui, covers), "icon_clip1");
    // At 226 the picture starts at 108 and the play button ends at 439, both inside SHOWCASE.
    add(bigIcon(ui, covers), "icon_clip2").at(SHOWCASE.centre().x, 226);
    // The arrows stand 114 from the middle, outside the 90 that the dots may take up.
    add(ui.glyphButton("left"), "L1").at(SHEET.centre().x - 114, PAGER_Y);
    add(ui.glyphButton("right"), "L2").at(SHEET.centre().x + 114, PAGER_Y);

    float x = -18;
    for (const auto& [name, button] :
         {std::pair{"Homebtn", ui.glyphButton("game/house")},
          {"muteBtn", ui.toggleButton("game/speaker", "game/speaker-off")},
          {"optionBtn", ui.glyphButton("game/cog")},
          {"commentMc", ui.glyphButton("star")},
          {"bEmail", ui.glyphButton("mail")},
          {"mc_ranDom", ui.glyphButton("game/perspective-dice-six-faces-random")}}) {
        // `x` grows before it is used, so the middles run 31, 80, 129 and so on to 276.
        add(button, name).at(x += 49, BEAM_Y);
    }
    addPurse(ui, map, MAP_FRAME);
    addInfoLine(ui, map, MAP_FRAME);
    add(optionsPanel(ui), "optionMc").hidden();

    // Comes after the options panel, so that it covers the whole map when shown; only the
    // hourglass lies above it.
    add(ui.movie.still(night(ui)), "mcHider").hidden();
    add(ui.movie.still(glowingIcon(ui, "noto/hourglass-not-done", 72)), "loadimg")
        .at(STAGE.centre())
        .hidden()
        .inert();
    return ui.movie.add(map);
}

}  // namespace lumora::screens
