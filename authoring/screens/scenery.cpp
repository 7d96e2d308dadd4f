/*
 * Supplies the pictures, markup and beam controls that the other screens are composed of.
 * Functions that return a string give SVG markup for use inside a larger picture, while those that
 * return a PictureId have already registered the picture together with its bounding box. Markup
 * that reaches outside its box is the thing to watch for when a shape is changed.
 */
#include "authoring/screens/scenery.h"

#include <cctype>

#include "authoring/ui/svg.h"

namespace lumora::screens {

// The ids get a prefix or mark taken from the part after the slash, so "series/orrin" passes
// "orrin". Without a slash, find gives npos, and npos + 1 wraps to 0, which passes the whole name.
std::string drawing(const Widgets& ui, const std::string& name) {
    return withPrivateIds(ui.art.readMarkup("assets/screens/" + name + ".svg"),
                          name.substr(name.find('/') + 1));
}

PictureId night(const Widgets& ui) {
    return ui.picture(drawing(ui, "night"), STAGE, true);
}

PictureId hall(const Widgets& ui) {
    return ui.picture(drawing(ui, "hall"), STAGE, true);
}

PictureId logo(const Widgets& ui) {
    constexpr Rect BOX{-260, -90, 520, 180};
    return ui.picture(svg::placed(drawing(ui, "logo"), {BOX.x, BOX.y}), BOX);
}

// The arc's radii of 1 are too small for its span, so SVG enlarges them to half the width, which
// makes a semicircle. For PORTAL the sides rise from y = 100 to -44 and the curve peaks at -100.
// The box must be at least half as tall as it is wide.
std::string arch(const Rect& box, std::string_view paint) {
    return svg::path(fmt::format("M{:g} {:g}V{:g}a1 1 0 0 1 {:g} 0V{:g}z", box.x, box.bottom(),
                                 box.y + box.width / 2, box.width, box.bottom()),
                     paint);
}

PictureId portal(const Widgets& ui, int series) {
    // File names are the series names with a small first letter: series 1 reads
    // `series/orrin.svg`.
    std::string file(SERIES_NAMES.at(series - 1));
    file[0] = static_cast<char>(std::tolower(file[0]));
    const std::string markup =
        arch(PORTAL.grown(7), R"(opacity=".5")") +
        arch(PORTAL.grown(5), R"x(fill="url(#uiRim)")x") + R"(<clipPath id="opening">)" +
        arch(PORTAL, "") + R"x(</clipPath><g clip-path="url(#opening)">)x" +
        svg::placed(drawing(ui, "series/" + file), {-60, -100}, 0.5f) + "</g>" +
        arch(PORTAL, R"(fill="none" stroke="#2a1606" stroke-width="1.5")") +
        svg::path("M-9-110H9L6-94H-6z", R"x(fill="url(#uiRim)" stroke="#2a1606")x");
    // The keystone rises to y = -110 and its outline half a unit more, so the box grows by 11, to
    // -111.
    return ui.picture(markup, PORTAL.grown(11));
}

PictureId iconPicture(const Widgets& ui, std::string_view name, float size) {
    const Rect box = Rect::around({}, size, size);
    return ui.picture(icon(name, box), box);
}

PictureId glowingIcon(const Widgets& ui, std::string_view name, float size) {
    const Rect box = Rect::around({}, size, size);
    // The halo's radius equals the icon's size, so the box grows by half a size on each side to
    // hold it: an icon of 64 gets a box of 128.
    return ui.picture(
        svg::circle({}, size, R"x(fill="url(#uiGlow)" opacity=".6")x") + icon(name, box),
        box.grown(size / 2));
}

std::string padlock(Point centre, float height) {
    constexpr std::string_view SHACKLE = "M-9 0v-9a9 9 0 0 1 18 0v9";
    return svg::placed(
        svg::path(SHACKLE, R"(fill="none" stroke="#140b04" stroke-width="7")") +
            svg::path(SHACKLE, R"(fill="none" stroke="#cfd4dc" stroke-width="4.2")") +
            svg::rect({-15, -4, 30, 24}, 4,
                      R"x(fill="url(#uiRim)" stroke="#140b04" stroke-width="1.4")x") +
            svg::path("M-1.6 8a3.6 3.6 0 1 1 3.2 0l1.2 7h-5.6z", R"(fill="#241205")"),
        centre, height / 40);
}

Text beamHeading(const Widgets& ui, std::string text) {
    return ui.heading(Rect::around({400, BEAM_Y + 4}, 310, 36), 24, std::move(text));
}

void addPurse(const Widgets& ui, SymbolBuilder& parent, int frame) {
    ui.addCoinPill(parent, {604, BEAM_Y - 19, 134, 38}, frame, frame);
    parent.add(ui.glyphButton("plus"), "earnbtn").at(766, BEAM_Y).on(frame);
}

void addInfoLine(const Widgets& ui, SymbolBuilder& parent, int frame) {
    Text line = ui.body({200, 465, 590, 14}, 9);
    line.align = Text::Align::Right;
    line.color = 0x9c8258;
    parent.add(line, "txtInfo").on(frame).inert();
}

}  // namespace lumora::screens
