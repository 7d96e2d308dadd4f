/*
 * Formats single SVG elements as strings, which callers join and nest. Outlines, paints and nested
 * markup go in verbatim, without escaping, so they must already be valid where they land.
 */
#include "authoring/ui/svg.h"

namespace lumora::svg {

// Pads with zeros, so 0 becomes "#000000". Six digits are a minimum: a value above 0xffffff would
// give more.
std::string hex(Rgb color) {
    return fmt::format("#{:06x}", color);
}

std::string rect(const Rect& box, float radius, std::string_view paint) {
    return fmt::format(R"(<rect x="{:g}" y="{:g}" width="{:g}" height="{:g}" rx="{:g}" {}/>)",
                       box.x, box.y, box.width, box.height, radius, paint);
}

std::string circle(Point centre, float radius, std::string_view paint) {
    return ellipse(Rect::around(centre, 2 * radius, 2 * radius), paint);
}

std::string ellipse(const Rect& box, std::string_view paint) {
    return fmt::format(R"(<ellipse cx="{:g}" cy="{:g}" rx="{:g}" ry="{:g}" {}/>)", box.centre().x,
                       box.centre().y, box.width / 2, box.height / 2, paint);
}

std::string path(std::string_view outline, std::string_view paint) {
    return fmt::format(R"(<path d="{}" {}/>)", outline, paint);
}

// Scaling comes before moving: at 5, 5 and a scale of 2, the point 10, 0 lands on 25, 5.
std::string placed(std::string_view markup, Point at, float scale) {
    return fmt::format(R"x(<g transform="translate({:g} {:g}) scale({:g})">{}</g>)x", at.x, at.y,
                       scale, markup);
}

// Three stops fall at 0, 0.5 and 1. There must be at least two, as the offset divides by their
// number less one.
std::string verticalGradient(std::string_view id, std::initializer_list<Rgb> stops) {
    std::string markup = fmt::format(R"(<linearGradient id="{}" x2="0" y2="1">)", id);
    float index = 0;
    for (const Rgb stop : stops) {
        markup += fmt::format(R"(<stop offset="{:g}" stop-color="{}"/>)",
                              index++ / static_cast<float>(stops.size() - 1), hex(stop));
    }
    return markup + "</linearGradient>";
}

// The opacity drops to 40% halfway out, so the fade is steep near the centre and long at the rim:
// 0.85, 0.34, 0.
std::string fadingGradient(std::string_view id, Rgb color, float opacity) {
    return fmt::format(R"(<radialGradient id="{0}"><stop stop-color="{1}" stop-opacity="{2:g}"/>)"
                       R"(<stop offset=".5" stop-color="{1}" stop-opacity="{3:g}"/>)"
                       R"(<stop offset="1" stop-color="{1}" stop-opacity="0"/></radialGradient>)",
                       id, hex(color), opacity, opacity * 0.4f);
}

}  // namespace lumora::svg
