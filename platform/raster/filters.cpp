/*
 * Blurs images and adds glows, working on one 8-bit channel at a time. A channel is copied into a
 * plane, box-blurred along its rows and, through a transposition, along its columns, then written
 * back or used as a halo. `filterReach` derives from the same radius and pass count as the blur,
 * so callers can leave enough room around an image.
 */
#include "platform/raster/filters.h"

#include <algorithm>
#include <cmath>

namespace lumora {
namespace {

constexpr int BOX_PASSES = 2;
constexpr int ALPHA_SHIFT = 24;
constexpr float MAX_RADIUS = 128;

using Plane = std::vector<std::uint8_t>;

int boxRadius(const Filter& filter) {
    // A blur of 10 gives a radius of 4; 500 would give 200 and is held at 128.
    return static_cast<int>(std::lround(std::clamp(filter.blur * 0.4F, 0.0F, MAX_RADIUS)));
}

/// Blurs the rows and returns them as columns, so that a second call blurs the other way.
Plane blurAndTranspose(const Plane& plane, int width, int height, int radius) {
    Plane result(plane.size());
    // A 16-bit fixed-point reciprocal, rounded up so that full white stays white: for radius 1,
    // 765 * 21846 >> 16 is 255, where 21845 would give 254.
    const int share = (1 << 16) / (2 * radius + 1) + 1;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = plane.data() + static_cast<std::ptrdiff_t>(y) * width;
        int sum = 0;
        // Starts left of the row so that the running sum already holds the window's right half at
        // x = 0. Pixels past either end add nothing, which fades the edges.
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width) sum += row[x + radius];
            if (x > radius) sum -= row[x - radius - 1];
            if (x >= 0)
                result[static_cast<std::size_t>(x) * height + y] =
                    static_cast<std::uint8_t>(std::min(255, sum * share >> 16));
        }
    }
    return result;
}

Plane blurredChannel(const Image& image, int shift, int radius) {
    Plane plane(image.pixels.size());
    std::ranges::transform(image.pixels, plane.begin(), [&](std::uint32_t pixel) {
        return static_cast<std::uint8_t>(pixel >> shift);
    });
    const auto [width, height] = image.size;
    // Each pass transposes twice, hence the swapped width and height in the outer call, and leaves
    // the plane in its first orientation.
    for (int pass = 0; pass < BOX_PASSES; ++pass)
        plane =
            blurAndTranspose(blurAndTranspose(plane, width, height, radius), height, width, radius);
    return plane;
}

void blur(Image& image, int radius) {
    for (int shift = 0; shift <= ALPHA_SHIFT; shift += 8) {
        const Plane plane = blurredChannel(image, shift, radius);
        for (std::size_t i = 0; i < plane.size(); ++i)
            image.pixels[i] = (image.pixels[i] & ~(255U << shift)) | std::uint32_t{plane[i]}
                                                                         << shift;
    }
}

std::uint32_t weighted(std::uint32_t a, float weightA, std::uint32_t b, float weightB) {
    std::uint32_t sum = 0;
    for (int shift = 0; shift <= ALPHA_SHIFT; shift += 8) {
        const float channel = static_cast<float>(a >> shift & 255) * weightA +
                              static_cast<float>(b >> shift & 255) * weightB;
        // The cap keeps a bright channel from carrying into the one above it.
        sum |= static_cast<std::uint32_t>(std::min(channel + 0.5F, 255.0F)) << shift;
    }
    return sum;
}

// An outer glow lies under the shape, weighted by what the pixel leaves uncovered; an inner one
// replaces colour within the shape and keeps its alpha. For an outer glow on a clear pixel, a halo
// of 51 at strength 2 and alpha 1 gives a light of 0.4.
void glow(Image& image, const Filter& filter) {
    const Plane halo = blurredChannel(image, ALPHA_SHIFT, boxRadius(filter));
    const bool inner = filter.kind == Filter::Kind::InnerGlow;
    const std::uint32_t color = SOLID | filter.color;
    for (std::size_t i = 0; i < halo.size(); ++i) {
        std::uint32_t& pixel = image.pixels[i];
        const float cover = static_cast<float>(pixel >> ALPHA_SHIFT) / 255;
        const float nearness = static_cast<float>(inner ? 255 - halo[i] : halo[i]) / 255;
        const float light = std::clamp(nearness * filter.strength, 0.0F, 1.0F) *
                            std::clamp(filter.alpha, 0.0F, 1.0F);
        pixel = inner ? weighted(pixel, 1 - light, color, light * cover)
                      : weighted(pixel, 1, color, light * (1 - cover));
    }
}

}  // namespace

int filterReach(const Filter& filter) {
    return BOX_PASSES * boxRadius(filter);
}

void applyFilter(Image& image, const Filter& filter) {
    if (filter.kind == Filter::Kind::Blur) return blur(image, boxRadius(filter));
    glow(image, filter);
}

}  // namespace lumora
