/*
 * Builds the pieces of a board as strings of SVG, which callers join in painting order: what comes
 * later lies on top. Most pieces are stacks of shapes, the largest first, so that the edge of each
 * lower one shows as a rim or shadow. Fills such as `url(#trim)` refer to gradients by id, so the
 * markup only works in a document that defines them. Sizes of round pieces are diameters.
 */
#include "authoring/boards/board_art.h"

#include <array>

#include "authoring/level/signs.h"
#include "authoring/ui/svg.h"

namespace lumora::board_art {
namespace {

// The first few are the farthest apart, since most boards need no more.
constexpr std::array<Rgb, 16> COLORS{0xd6332f, 0x2569d8, 0x2a9d45, 0xe0a010, 0x9143cf, 0x12a5b0,
                                     0xe8641b, 0xe0569f, 0x7d9a16, 0x8b5a33, 0x3a3a9c, 0x75808c,
                                     0x8e1c4a, 0x14604c, 0x5fa3e6, 0x2b2b33};

std::string symbol(const Theme& theme, int kind, Point centre, float size, std::string_view color) {
    return icon(theme.symbols.at(kind), Rect::around(centre, size, size), color);
}

// The shadow falls 3% of the radius to the right and 7% down: 0.6 and 1.4 for a radius of 20.
std::string dropShadow(Point centre, float radius) {
    return svg::circle(centre + Point{0.03f, 0.07f} * radius, radius, R"(opacity=".45")");
}

/// The shine and shade of a domed disc.
std::string dome(Point centre, float radius) {
    // Both paths are drawn for a disc of radius 1 about the origin, then moved and scaled to fit.
    return svg::placed(
        svg::path("M-.94 0A.94 .94 0 0 1 .66-.66Q-.3-.62-.86 .38A.94 .94 0 0 1-.94 0",
                  R"(fill="#fff" opacity=".24")") +
            svg::path("M.87-.5A1 1 0 0 1-.6 .8Q.75 .8 .87-.5", R"(opacity=".22")"),
        centre, radius);
}

// Brings its own pattern and gradient, whose ids must be unique, so a document can hold one
// lining. The cloth comes first, then the quilting, then the shade that darkens towards the edges.
std::string lining(const Rect& box) {
    return R"(<pattern id="quilt" width="28" height="28" patternUnits="userSpaceOnUse">)"
           R"(<path d="M0 14L14 0 28 14 14 28z" fill="none" stroke="#fff" stroke-opacity=".05"/>)"
           R"(<circle cx="14" cy="14" r="1.3" fill="#fff" opacity=".07"/></pattern>)"
           R"(<radialGradient id="dusk" r=".72"><stop offset=".3" stop-opacity=".22"/>)"
           R"(<stop offset="1" stop-opacity=".66"/></radialGradient>)" +
           svg::rect(box, 6, R"x(fill="url(#clothDark)")x") +
           svg::rect(box, 6, R"x(fill="url(#quilt)")x") +
           svg::rect(box, 6, R"x(fill="url(#dusk)")x") +
           svg::rect(box.grown(-2), 5,
                     R"(fill="none" stroke="#000" stroke-opacity=".35" stroke-width="4")");
}

std::string cornerPlates(const Rect& box) {
    std::string markup;
    for (const int x : {1, -1}) {
        for (const int y : {1, -1}) {
            // The plate is drawn once, for the top left corner, and mirrored by the signs. For
            // `BOARD_AREA` the top right one gets `matrix(-1 0 0 1 656 54)`, as 76 + 580 is 656.
            markup += fmt::format(
                R"x(<g transform="matrix({} 0 0 {} {:g} {:g})" stroke="#000" stroke-opacity=".45">)x"
                R"x(<path d="M0 10Q0 0 10 0H46L40 6 46 12H24Q14 14 12 24V46L6 40 0 46z" fill="url(#trim)"/>)x"
                R"x(<circle cx="9" cy="9" r="3" fill="url(#metalDark)"/></g>)x",
                x, y, x > 0 ? box.x : box.right(), y > 0 ? box.y : box.bottom());
        }
    }
    return markup;
}

}  // namespace

std::string panel() {
    // Leaves a wooden frame 12 wide, so the lining covers {88, 66, 556, 360}.
    const Rect inside = BOARD_AREA.grown(-12);
    return svg::rect(BOARD_AREA, 10, R"x(fill="url(#woodDark)")x") +
           svg::rect(BOARD_AREA.grown(-1.5f), 9, R"x(fill="url(#wood)")x") +
           svg::rect(BOARD_AREA.grown(-4), 8,
                     R"x(fill="none" stroke="url(#woodLight)" stroke-width="2" opacity=".7")x") +
           lining(inside) +
           svg::rect(inside.grown(1), 7, R"x(fill="none" stroke="url(#trim)" stroke-width="2")x") +
           cornerPlates(BOARD_AREA);
}

// The hollow reaches 1.5 beyond the box and the trim 5, which leaves a rim of 3.5; the shadow
// shows for 2 more.
std::string tray(const Rect& box) {
    return svg::rect(box.grown(7), 6, R"(opacity=".45")") +
           svg::rect(box.grown(5), 4, R"x(fill="url(#trim)")x") +
           svg::rect(box.grown(1.5f), 2, R"x(fill="url(#hollow)")x");
}

std::string bevel(const Rect& box) {
    const Rect edge = box.grown(-1.5f);
    // The light line runs up the left side and along the top, the dark one along the bottom and up
    // the right, as if lit from the top left. The thin outline comes last, to part neighbouring
    // tiles.
    return svg::path(
               fmt::format("M{:g} {:g}V{:g}H{:g}", edge.x, edge.bottom(), edge.y, edge.right()),
               R"(fill="none" stroke="#fff" stroke-opacity=".35" stroke-width="1.4")") +
           svg::path(
               fmt::format("M{:g} {:g}H{:g}V{:g}", edge.x, edge.bottom(), edge.right(), edge.y),
               R"(fill="none" stroke="#000" stroke-opacity=".35" stroke-width="1.4")") +
           svg::rect(box.grown(-0.4f), 0, R"(fill="none" stroke="#120a06" stroke-width=".9")");
}

// `material` is a bare gradient id such as "metalDark", unlike the rim of `socket`, which is a
// whole fill value.
std::string slab(const Rect& box, std::string_view material) {
    return svg::rect(box, 0, fmt::format(R"x(fill="url(#{})")x", material)) + bevel(box);
}

std::string rivets(const Rect& box) {
    // Stud centres lie 8 in from each side: at 8 and 52 across a box that runs from 0 to 60.
    const Rect studs = box.grown(-8);
    std::string markup;
    for (const float x : {studs.x, studs.right()}) {
        for (const float y : {studs.y, studs.bottom()})
            markup += dropShadow({x, y + 0.6f}, 3.2f) +
                      svg::circle({x, y}, 2.8f, R"x(fill="url(#trim)")x");
    }
    return markup;
}

// Plain colours: a gradient has no box to fill on a level or upright line.
std::string rail(std::string_view outline, float width) {
    const auto stroke = [&](std::string_view color, float thickness) {
        return svg::path(outline, fmt::format(R"(fill="none" stroke="{}" stroke-width="{:g}" )"
                                              R"(stroke-linejoin="round" stroke-linecap="round")",
                                              color, thickness));
    };
    // Dark edge, metal and highlight are one line in three widths: 10, 7 and 2.45 for a width of
    // 7. The order matters, since the widest would hide the others.
    return stroke("#120a06", width + 3) + stroke("#a8853f", width) +
           stroke("#ecd596", width * 0.35f);
}

std::string link(Point from, Point to, float width) {
    return rail(fmt::format("M{:g} {:g}L{:g} {:g}", from.x, from.y, to.x, to.y), width);
}

std::string arrow(Point at, float degrees, float size) {
    // The head is drawn pointing up, with its centre at the origin. SVG applies the transforms
    // from right to left, so it is scaled and turned before it is moved, and turns about its own
    // centre.
    return fmt::format(R"x(<path transform="translate({:g} {:g}) rotate({:g}) scale({:g})" )x"
                       R"(d="M0-1L1 .8 0 .35-1 .8z" fill="#fff3cf" stroke="#120a06" )"
                       R"(stroke-width=".18" stroke-linejoin="round"/>)",
                       at.x, at.y, degrees, size);
}

std::string colorOf(int kind) {
    // Kind 15 is the last; 16 throws. The number in the message has to follow the length of
    // `COLORS`.
    if (kind >= std::ssize(COLORS)) throw AuthoringError("a board has more than 16 kinds of token");
    return svg::hex(COLORS[kind]);
}

std::string token(const Theme& theme, int kind, Point centre, float size) {
    const float radius = size / 2;
    const std::string enamel =
        fmt::format(R"(fill="{}" stroke="#000" stroke-opacity=".4")", colorOf(kind));
    // The enamel stops at 88% of the radius, so a token of size 40 keeps a rim of 2.4. The symbol
    // is drawn twice, first as a dark copy shifted by {0.6, 1}, which makes the light one look
    // raised.
    return dropShadow(centre, radius) + svg::circle(centre, radius, R"x(fill="url(#trim)")x") +
           svg::circle(centre, radius * 0.88f, enamel) + dome(centre, radius * 0.88f) +
           symbol(theme, kind, centre + Point{0.015f, 0.025f} * size, size * 0.62f, "#00000070") +
           symbol(theme, kind, centre, size * 0.62f, "#fffaf0");
}

// Takes no colour by kind, so the limit of 16 does not apply to its numbers.
std::string numberedToken(int number, Point centre, float size) {
    const float radius = size / 2;
    return dropShadow(centre, radius) + svg::circle(centre, radius, R"x(fill="url(#trim)")x") +
           svg::circle(centre, radius * 0.86f,
                       R"x(fill="url(#paper)" stroke="#000" stroke-opacity=".4")x") +
           dome(centre, radius * 0.86f) +
           numeral(number, Rect::around(centre, size * 0.5f, size * 0.5f), "#2a1a0e");
}

// Smaller than a token of the same cell: 78% of the size across, so the cell shows round it.
std::string pebble(float size) {
    return svg::circle({}, size * 0.39f, R"x(fill="url(#stone)" stroke="#120a06")x") +
           svg::circle({}, size * 0.27f, R"x(fill="url(#stoneDark)" opacity=".45")x");
}

std::string dimple(float size) {
    return svg::circle({}, size * 0.1f, R"x(fill="url(#metalDark)")x");
}

std::string socket(Point centre, float size, std::string_view rim) {
    // The hollow covers 84% of the width; a socket of size 50 has a rim 4 wide.
    return svg::circle(centre, size / 2,
                       fmt::format(R"(fill="{}" stroke="#120a06" stroke-width="1.2")", rim)) +
           svg::circle(centre, size * 0.42f, R"x(fill="url(#hollow)")x");
}

std::string badge(const Theme& theme, int kind, Point centre, float size) {
    const std::string paint =
        fmt::format(R"(fill="{}" stroke="#fff3cf" stroke-width="1")", colorOf(kind));
    const Rect box = Rect::around(centre, size, size);
    // The dark box is 1.4 larger on each side and serves as the outline. Corner radii grow with
    // the size, so the shape stays the same.
    return svg::rect(box.grown(1.4f), size * 0.3f, R"(fill="#120a06")") +
           svg::rect(box, size * 0.25f, paint) + symbol(theme, kind, centre, size * 0.8f, "#fff");
}

std::string knob(const Theme& theme, std::string_view iconName, Point centre, float size) {
    const float radius = size / 2;
    return svg::circle(centre, radius, R"(fill="#120a06")") +
           svg::circle(centre, radius - 1, R"x(fill="url(#trim)")x") +
           svg::circle(centre, radius * 0.78f,
                       R"x(fill="url(#paper)" stroke="#000" stroke-opacity=".4")x") +
           dome(centre, radius * 0.78f) +
           (iconName.empty()
                ? ""
                : icon(iconName, Rect::around(centre, size * 0.6f, size * 0.6f), theme.ink));
}

std::string cover(const Theme& theme, const Rect& window, const Rect& box) {
    // The nested `svg` shows only the window and fits it to the box. Without
    // `preserveAspectRatio="none"` it would keep its proportions; with it, a window of 100 by 50
    // in a box of 200 by 200 is stretched 2 times across and 4 times down.
    return fmt::format(R"(<svg x="{:g}" y="{:g}" width="{:g}" height="{:g}" )"
                       R"(viewBox="{:g} {:g} {:g} {:g}" preserveAspectRatio="none">{}</svg>)",
                       box.x, box.y, box.width, box.height, window.x, window.y, window.width,
                       window.height, theme.cover);
}

}  // namespace lumora::board_art
