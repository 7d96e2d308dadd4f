/*
 * Builds the markup of plates, wells, panels and dividers by stacking shapes from back to front:
 * shadow, rim, face, then lines and ornaments. The shapes take their fills from gradients by id,
 * so their markup needs that of `gradients` in the same picture. Sizes derive from the box, and
 * the look's `maxRadius` caps the corners.
 */
#include "authoring/ui/look.h"

#include <algorithm>

#include "authoring/ui/svg.h"

namespace lumora {
namespace {

Rect lowered(Rect box, float by) {
    box.y += by;
    return box;
}

// Lines run 7 units apart, and each seventh is a joint across the full width, so a board is 49
// units high. The others are grain. All variation comes from the line number, so the same box
// gives the same markup again.
std::string planks(const Rect& box) {
    std::string joints;
    std::string grain;
    int line = 0;
    for (float y = box.y + 7; y < box.bottom() - 4; y += 7, ++line) {
        if (line % 7 == 6) {
            joints += fmt::format("M{:g} {:g}h{:g}", box.x, y, box.width);
            continue;
        }
        const float start = box.width * static_cast<float>(line * 37 % 45) / 100;
        grain += fmt::format("M{:g} {:g}q{:g} {} {:g} 0", box.x + start, y, box.width / 4,
                             line * 5 % 7 - 3, box.width * 0.55f);
    }
    return svg::path(joints, R"(stroke="#000" stroke-opacity=".3")") +
           svg::path(grain, R"(fill="none" stroke="#c98a4a" stroke-opacity=".07")");
}

// Slabs are 96 by 44, and odd rows shift by half a slab, as in brickwork. The last row's joints
// are cut off at the bottom of the box.
std::string slabs(const Rect& box) {
    std::string joints;
    int row = 0;
    for (float y = box.y; y < box.bottom(); y += 44, ++row) {
        if (row > 0) joints += fmt::format("M{:g} {:g}h{:g}", box.x, y, box.width);
        for (float x = box.x + (row % 2 ? 48 : 96); x < box.right(); x += 96)
            joints += fmt::format("M{:g} {:g}V{:g}", x, y, std::min(y + 44, box.bottom()));
    }
    return svg::path(joints, R"(stroke="#9fdcff" stroke-opacity=".06")");
}

/// An ornament drawn for the upper left corner, mirrored into all four.
std::string inCorners(const Rect& box, std::string_view ornament) {
    std::string markup;
    for (const int x : {1, -1}) {
        for (const int y : {1, -1}) {
            // A factor of -1 mirrors the ornament about its own origin, which is moved to the
            // matching corner. A rivet at 9, 9 thus lands 9 units inside each corner.
            markup +=
                fmt::format(R"x(<g transform="matrix({} 0 0 {} {:g} {:g})">{}</g>)x", x, y,
                            x > 0 ? box.x : box.right(), y > 0 ? box.y : box.bottom(), ornament);
        }
    }
    return markup;
}

}  // namespace

// It can only tighten: 18 turns a `maxRadius` of 1000 into 18 but leaves one of 6 alone.
Look Look::squared(float radius) const {
    Look result = *this;
    result.maxRadius = std::min(maxRadius, radius);
    return result;
}

// The ids are fixed, so one picture can hold the gradients of one look only.
std::string Look::gradients() const {
    return svg::verticalGradient("uiRim", {bright, metal, tarnish}) +
           svg::verticalGradient("uiFace", {faceTop, faceBottom}) +
           svg::verticalGradient("uiAction", {actionTop, actionBottom}) +
           svg::fadingGradient("uiGlow", glow, 0.85f) + svg::fadingGradient("uiShadow", 0, 0.8f);
}

std::string Look::plate(const Rect& box, std::string_view gradient) const {
    // Half the shorter side makes a capsule. At 180 by 46, a look with a `maxRadius` of 1000 gets
    // 23, and one of 6 keeps 6.
    const float radius = std::min({maxRadius, box.height / 2, box.width / 2, 40.f});
    // The rim is what shows around this box. The radii below shrink by as much as their boxes do,
    // which keeps the curves concentric.
    const Rect inner = box.grown(-2.2f);
    // One unit larger and two lower, the shadow reaches 3 below the box. A larger offset has to
    // stay within `SHADOW_MARGIN`, by which callers widen the picture.
    return svg::rect(lowered(box.grown(1), 2), radius + 1, R"(opacity=".45")") +
           svg::rect(box, radius, R"x(fill="url(#uiRim)")x") +
           svg::rect(inner, radius - 2.2f, fmt::format(R"x(fill="url(#{})")x", gradient)) +
           svg::rect(inner.grown(-0.6f), radius - 2.8f,
                     R"(fill="none" stroke="#000" stroke-opacity=".45" stroke-width="1.2")");
}

// No fill is named, so SVG's default black shows at the given opacity.
std::string Look::well(const Rect& box) const {
    return svg::rect(
        box, std::min({maxRadius / 2, box.height / 2, 10.f}),
        fmt::format(R"(fill-opacity=".38" stroke="{}" stroke-width="1.4")", svg::hex(tarnish)));
}

std::string Look::panel(const Rect& box) const {
    const float radius = std::min(maxRadius, 18.f);
    const Rect inner = box.grown(-10);
    // Ends in a space so that further attributes can be appended.
    const std::string line = fmt::format(R"(fill="none" stroke="{}" )", svg::hex(metal));
    const std::string ornament =
        wooden
            ? svg::path("M4 34C4 14 14 4 34 4M4 34c0 7 9 7 9 1s-6-5-5-1M34 4c7 0 7 9 1 9s-5-6-1-5",
                        line + R"(stroke-width="1.4" stroke-linecap="round")") +
                  svg::path("M3 3l9 3 3 9-9-3z", R"x(fill="url(#uiRim)")x")
            : svg::path("M0 26V0h26", fmt::format(R"(fill="none" stroke="{}" stroke-width="2.5")",
                                                  svg::hex(glow))) +
                  svg::circle({9, 9}, 3, R"x(fill="url(#uiRim)")x");
    // The insets go from rim to face at 4 and to the inner frame at 10. A `maxRadius` of 6 would
    // give that frame a radius of -4, hence the floor of 0.
    return svg::rect(lowered(box.grown(1.5f), 2), radius + 1, R"(opacity=".55")") +
           svg::rect(box, radius, R"x(fill="url(#uiRim)")x") +
           svg::rect(box.grown(-4), radius - 4, R"x(fill="url(#uiFace)" stroke="#000")x") +
           (wooden ? planks(inner) : slabs(inner)) +
           svg::rect(inner, std::max(radius - 10, 0.f), line + R"(stroke-opacity=".4")") +
           inCorners(inner, ornament);
}

// Two slivers taper from 2 units thick near the centre to points at half the width, with a diamond
// between them. The width must exceed 18, or the points would turn inwards.
std::string Look::divider(Point centre, float width) const {
    return svg::placed(svg::path(fmt::format("M-9-1L{0:g} 0-9 1zM9-1L{1:g} 0 9 1zM0-4l5 4-5 4-5-4z",
                                             -width / 2, width / 2),
                                 fmt::format(R"(fill="{}")", svg::hex(metal))),
                       centre);
}

}  // namespace lumora
