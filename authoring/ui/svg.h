#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <string>

#include "platform/timeline/movie.h"

/// Small pieces of SVG markup. The rest is written out with `fmt::format`.
namespace lumora::svg {

/// "#rrggbb".
std::string hex(Rgb color);

/// `paint` is the element's remaining attributes, such as `fill="#fff"`.
std::string rect(const Rect& box, float radius, std::string_view paint);
std::string circle(Point centre, float radius, std::string_view paint);
std::string ellipse(const Rect& box, std::string_view paint);
std::string path(std::string_view outline, std::string_view paint);

/// Markup drawn about the origin, moved and scaled.
std::string placed(std::string_view markup, Point at, float scale = 1);

/// A gradient from top to bottom, with evenly spread stops.
std::string verticalGradient(std::string_view id, std::initializer_list<Rgb> stops);
/// A radial gradient of one colour that fades to nothing: a glow or a soft shadow.
std::string fadingGradient(std::string_view id, Rgb color, float opacity);

}  // namespace lumora::svg
