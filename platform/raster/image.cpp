/*
 * Writes a PNG through a Cairo view of the pixels and turns a failed write into an exception.
 */
#include "platform/raster/image.h"

#include <stdexcept>

#include "platform/raster/cairo_handles.h"

namespace lumora {

void Image::savePng(const std::filesystem::path& file) const {
    if (cairo_surface_write_to_png(surfaceOf(*this).get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace lumora
