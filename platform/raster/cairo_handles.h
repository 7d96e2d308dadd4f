#pragma once

#include <cairo.h>

#include "platform/raster/image.h"
#include "platform/services/handle.h"

namespace lumora {

using CairoContext = Handle<cairo_t, cairo_destroy>;

/// A view of the image's pixels, which must outlive it.
inline Handle<cairo_surface_t, cairo_surface_destroy> surfaceOf(const Image& image) {
    // Cairo takes no read-only pixels, even for a surface that is only ever a source.
    auto* pixels =
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data()));
    return {cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, image.size.width,
                                                image.size.height, image.size.width * 4),
            {}};
}

inline CairoContext drawOn(Image& image) {
    return CairoContext(cairo_create(surfaceOf(image).get()));
}

}  // namespace lumora
