/*
 * Builds SVG markup for the signs that clues and controls can show: numerals, coloured shapes,
 * arrows, clock faces and gauges. All but the gauge are drawn about the origin in a box of 100
 * units, turned there if need be, and only then scaled and moved into the caller's box. The gauge
 * works in the caller's coordinates from the start. Nothing is kept between calls, so the same
 * arguments give the same markup.
 */
#include "authoring/level/signs.h"

#include <fmt/core.h>

#include <algorithm>

#include "authoring/ui/svg.h"

namespace lumora {
namespace {

/// Pen strokes in a box of 44 by 72 about the origin.
constexpr const char* DIGITS[]{"M0-34C-27-34-27 34 0 34S27-34 0-34z",
                               "M-14-20L3-34V34M-13 34H18",
                               "M-18-20C-14-41 20-38 18-15C17-2-6 14-19 34H20",
                               "M-17-25C-4-42 22-32 15-13Q11-3-3-3C28-3 24 34-1 34Q-13 34-19 25",
                               "M10 34V-34L-21 15H22",
                               "M17-34H-13L-16-4C2-15 20-4 19 13C18 37-9 39-19 26",
                               "M13-33C-12-36-20-10-19 11C-18 42 19 41 19 12C19-13-14-13-19 9",
                               "M-19-34H20Q1-4-5 34",
                               "M0-4C-22-9-21-34 0-34S22-9 0-4C-27 2-25 34 0 34S27 2 0-4z",
                               "M-13 33C12 36 20 10 19-11C18-42-19-41-19-12C-19 13 14 13 19-9"};

struct Shape {
    const char* name;
    const char* outline;  ///< in a box of 100 about the origin
    const char* colour;
};

// A shape's number is its place in this list, counted from 1, so reordering the entries changes
// what existing numbers draw.
constexpr Shape SHAPES[SHAPE_COUNT]{
    {"circle", "M0-40A40 40 0 1 0 0 40A40 40 0 1 0 0-40z", "#e0392d"},
    {"triangle", "M0-42L44 36H-44z", "#3aa544"},
    {"square", "M-35-35H35V35H-35z", "#2f74dc"},
    {"star", "M0-45L12-14L45-13L19 8L28 41L0 22L-28 41L-19 8L-45-13L-12-14z", "#f7c622"},
    {"diamond", "M0-46L32 0L0 46L-32 0z", "#9a4ad2"},
    {"cross", "M-14-42H14V-14H42V14H14V42H-14V14H-42V-14H-14z", "#f07f1c"},
    {"heart", "M0 42C-70-8-30-58 0-22C30-58 70-8 0 42z", "#ee6aa7"},
    {"crescent-moon", "M26-38A42 42 0 1 0 26 38A40 40 0 0 1 26-38z", "#f4f4ee"},
    {"drop", "M0-46C14-20 31-4 31 14A31 30 0 0 1-31 14C-31-4-14-20 0-46z", "#22b9c4"},
    {"hourglass", "M-34-40H34L7 0L34 40H-34L-7 0z", "#94602e"},
    {"lightning", "M14-46L-32 8H-4L-14 46L32-10H4z", "#b5d62c"},
    {"arch", "M-44 26A44 50 0 0 1 44 26H20A20 26 0 0 0-20 26z", "#4a4a58"}};

/// Markup drawn in a box of 100 about the origin, fitted to `box`.
std::string inBox(const std::string& markup, const Rect& box) {
    // The shorter side sets the scale, so the drawing keeps its proportions and sits in the
    // middle: a box of 200 by 50 gives a scale of 0.5.
    return svg::placed(markup, box.centre(), std::min(box.width, box.height) / 100);
}

// The fill is switched off because SVG would otherwise fill the area that an open stroke encloses.
// The width is in the units of the drawing and is scaled along with it.
std::string pen(std::string_view colour, float width) {
    return fmt::format(
        R"(fill="none" stroke="{}" stroke-width="{}" stroke-linecap="round" stroke-linejoin="round")",
        colour, width);
}

// Turns about the origin, clockwise for positive degrees, so the markup must still be centred
// there: turn first, then fit to a box.
std::string turned(const std::string& markup, int degrees) {
    return fmt::format(R"svg(<g transform="rotate({})">{}</g>)svg", degrees, markup);
}

}  // namespace

// The number must not be negative, as each character of its text is used as an index into DIGITS.
std::string numeral(int number, const Rect& box, std::string_view colour) {
    const std::string digits = std::to_string(number);
    const float scale = digits.size() == 1 ? 1 : 0.86f;
    // Starts half the total advance to the left, so that the row is centred: two digits at scale
    // 0.86 stand at -23.22 and 23.22, which is 54 * 0.86 apart.
    float x = -27 * scale * (digits.size() - 1);
    std::string markup;
    for (const char digit : digits) {
        markup += svg::placed(svg::path(DIGITS[digit - '0'], pen(colour, 11)), {x, 0}, scale);
        x += 54 * scale;
    }
    return inBox(markup, box);
}

// Numbers start at 1 and wrap round after the last shape, so SHAPE_COUNT + 1 is the circle again.
std::string_view shapeName(int shape) {
    return SHAPES[(shape - 1) % SHAPE_COUNT].name;
}

// Picks its entry just as shapeName does, and the two must stay alike for a name to match its
// picture. The shape has its own fixed colour; the ink only outlines it.
std::string colouredShape(int shape, const Rect& box, std::string_view ink) {
    const Shape& drawn = SHAPES[(shape - 1) % SHAPE_COUNT];
    // Named, so that what a wheel shows can be read back from the movie.
    return fmt::format(
        R"(<g data-shape="{}">{}</g>)", drawn.name,
        inBox(svg::path(
                  drawn.outline,
                  fmt::format(R"(fill="{}" stroke="{}" stroke-width="5" stroke-linejoin="round")",
                              drawn.colour, ink)),
              box));
}

// Points up at 0 degrees and to the right at 90.
std::string arrow(int degrees, const Rect& box, std::string_view colour) {
    return inBox(
        turned(svg::path("M0-46L33-4H12V42H-12V-4H-33z", fmt::format(R"(fill="{}")", colour)),
               degrees),
        box);
}

// The rim reaches 54.5 units from the centre, its radius of 52 plus half the stroke, so it paints
// slightly past the 50 that the shorter side of the box allows.
std::string clockFace(int hour, const Rect& box, std::string_view ink) {
    std::string markup =
        svg::circle({}, 52, fmt::format(R"(fill="#fffaf0" stroke="{}" stroke-width="5")", ink));
    // Each mark is drawn at the top and turned into place by 30 degrees a step. Marks 0, 3, 6 and
    // 9 are longer and thicker.
    for (int mark = 0; mark < 12; ++mark)
        markup += turned(svg::path(mark % 3 ? "M0-46v5" : "M0-46v9", pen(ink, mark % 3 ? 3 : 6)),
                         mark * 30);
    // There is one hand, for whole hours: 3 turns it by 90 degrees, and 12 by 360, which looks the
    // same as 0. The hub comes last, so that it covers the hand where it turns.
    markup += turned(svg::path("M0-43L11-22H4V2H-4V-22H-11z", R"(fill="#c0261c")"), hour * 30);
    return inBox(markup + svg::circle({}, 5, fmt::format(R"(fill="{}")", ink)), box);
}

// Stacks the blocks from the bottom up, the first `level` of them in colour and the rest in faint
// ink. A level of 0 leaves all faint, and one above `steps` fills them all.
std::string gauge(int level, int steps, const Rect& box, std::string_view colour,
                  std::string_view ink) {
    const float step = box.height / steps;
    const float width = std::min(box.width, box.height) * 0.74f;
    std::string markup;
    for (int k = 1; k <= steps; ++k) {
        // A block takes 0.7 of its step and the rest is the gap. With a height of 100 and 4 steps,
        // the first block is 17.5 high and centred 12.5 above the bottom.
        const Rect block =
            Rect::around({box.centre().x, box.bottom() - (k - 0.5f) * step}, width, step * 0.7f);
        markup += svg::rect(block, step * 0.15f,
                            fmt::format(R"(fill="{}" opacity="{}")", k <= level ? colour : ink,
                                        k <= level ? 1 : 0.14));
    }
    return markup;
}

}  // namespace lumora
