#pragma once

#include <string>
#include <string_view>

// librsvg draws a scaled <pattern> through a slow general path, and gives every element with an
// `opacity` a layer of its own. A close-up magnifies both, and took seconds to draw.

namespace lumora {

/// The same picture in markup that librsvg draws many times faster: a shape filled with a pattern
/// gets the pattern's tiles laid under a clip of its outline, and a shape that only fills or only
/// strokes takes its opacity into that paint. What it cannot rewrite exactly, it leaves alone.
std::string quickToDraw(std::string_view markup);

}  // namespace lumora
