#pragma once

#include <memory>

#include "platform/raster/image.h"
#include "platform/timeline/movie.h"

namespace lumora {

struct Sprite;

/// Names a raster: equal keys mean equal pixels, in whichever movie.
struct RasterKey {
    std::uint64_t subject = 0;  ///< a hash of what it shows
    PixelSize size;

    auto operator<=>(const RasterKey&) const = default;
};

/// All that is needed to make a raster.
struct RasterRecipe {
    /// Shares the ownership of its movie.
    using Markup = std::shared_ptr<const std::string>;
    struct Group {
        Filter filter;                ///< its blur in pixels
        std::vector<Sprite> sprites;  ///< placed on the raster
    };

    bool isPicture() const { return std::holds_alternative<Markup>(source); }

    RasterKey key;
    Rect window;  ///< on the markup or the text
    std::variant<Markup, Text, Group> source;
};

/// A raster in its place on the screen, all in pixels.
struct Sprite {
    RasterRecipe recipe;
    Matrix placing;  ///< of the unit square
    Rect visible;    ///< the whole pixels that it may touch
    float alpha = 1;
    bool solid = false;  ///< hides all that lies under `visible`
};

inline constexpr Rect UNIT_SQUARE{0, 0, 1, 1};

inline Rect wholeOf(PixelSize size) {
    return {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
}

}  // namespace lumora
