#pragma once

#include <span>
#include <string>

#include "platform/raster/image.h"

namespace lumora {

struct Shot {
    std::string caption;
    Image image;
};

/// Lays shots out in rows, each over its caption, in cells that fit the largest.
Image contactSheet(std::span<const Shot> shots, int columns);

}  // namespace lumora
