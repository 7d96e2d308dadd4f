/*
 * Looks a name up in a table of outlines and, where there is none, asks for an icon of that name,
 * so that callers need one function for both. The outlines are drawn about the origin, and
 * `svg::placed` scales and moves them into the caller's box. The coin is stacked from circles in
 * the same way, with the table's star on top.
 */
#include "authoring/ui/glyphs.h"

#include <map>

#include "authoring/kit/art_library.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

/// In a box from -10 to 10.
struct Sign {
    std::string_view outline;
    // In the sign's own units, so it grows with the sign: 3.2 comes out 6.4 wide in a box of 40.
    float strokeWidth;
    // A filled sign is still stroked in the same colour, which rounds its corners and widens it by
    // half the stroke.
    bool filled = false;
};

const std::map<std::string_view, Sign> SIGNS{
    {"close", {"M-6-6L6 6M6-6L-6 6", 3.2f}},
    {"left", {"M-8 0L6-8 2.5 0 6 8z", 1.2f, true}},
    {"right", {"M8 0L-6-8-2.5 0-6 8z", 1.2f, true}},
    {"up", {"M0-8L-8 6 0 2.5 8 6z", 1.2f, true}},
    {"down", {"M0 8L-8-6 0-2.5 8-6z", 1.2f, true}},
    {"play", {"M-5-7.5L8 0-5 7.5z", 2, true}},
    {"pause", {"M-6-7.5h3.5v15H-6zM2.5-7.5H6v15H2.5z", 1.5f, true}},
    {"plus", {"M-7 0H7M0-7V7", 3.6f}},
    {"check", {"M-7.5 1l5 5L7.5-6", 3.6f}},
    {"skip", {"M-8-6.5L3 0-8 6.5zM6-6.5h1.5v13H6z", 1.8f, true}},
    {"reset", {"M-6.5-3A7.2 7.2 0 1 1-6.5 3.5M-7.5-8.5V-2.5h6", 2.6f}},
    {"mail", {"M-9-6.5H9v13H-9zM-9-6L0 1.5 9-6", 1.9f}},
    {"share", {"M-4-3.5h-3V9H7V-3.5H4M0 3V-9M-3.5-6L0-9.5 3.5-6", 2}},
    {"star",
     {"M0-9l2.7 6 6.5.7-4.9 4.4 1.4 6.4L0 5.2l-5.7 3.3 1.4-6.4-4.9-4.4 6.5-.7z", 1.2f, true}},
    {"grid", {"M-7.5-7.5h5v5h-5zM2.5-7.5h5v5h-5zM-7.5 2.5h5v5h-5zM2.5 2.5h5v5h-5z", 2, true}},
    {"info", {"M0-7v.1M0-1V8", 3.8f}},
};

}  // namespace

std::string glyph(std::string_view name, const Rect& box, Rgb color) {
    const auto found = SIGNS.find(name);
    if (found == SIGNS.end()) return icon(name, box, svg::hex(color));
    const Sign& sign = found->second;
    const std::string paint = fmt::format(
        R"(fill="{}" stroke="{}" stroke-width="{:g}" stroke-linecap="round" stroke-linejoin="round")",
        sign.filled ? svg::hex(color) : "none", svg::hex(color), sign.strokeWidth);
    // The width alone sets the scale: a box 24 wide gives 1.2, whatever its height.
    return svg::placed(svg::path(sign.outline, paint), box.centre(), box.width / 20);
}

// Drawn at a radius of about 10 and then scaled. The dark disc lies one unit lower than the gold
// one, so it shows as an edge underneath.
std::string coin(Point centre, float radius) {
    const std::string drawing =
        svg::circle({0, 0.7f}, 9.6f, R"(fill="#8a5410")") +
        svg::circle({0, -0.3f}, 9.4f, R"(fill="#ffd95e")") +
        svg::circle({0, -0.3f}, 7.2f, R"(fill="#eda925" stroke="#bf7c14" stroke-width=".7")") +
        glyph("star", Rect::around({0, -0.4f}, 10, 10), 0xfff0a8) +
        svg::path("M-8-2.5A8.3 8.3 0 0 1-1-8.5",
                  R"(fill="none" stroke="#fffbe0" stroke-linecap="round")");
    return svg::placed(drawing, centre, radius / 10);
}

}  // namespace lumora
