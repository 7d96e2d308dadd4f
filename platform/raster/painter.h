#pragma once

#include "platform/raster/raster_cache.h"

namespace lumora {

/// Makes rasters and composes sprites with Cairo, keeping the rasters it has composed.
class Painter {
public:
    explicit Painter(std::size_t cacheBytes) : cacheBytes_(cacheBytes) {}

    Image rasterise(const RasterRecipe& recipe);
    void paint(const std::vector<Sprite>& sprites, Image& target);

private:
    std::size_t cacheBytes_;
    RasterCache<Image> cache_;
};

}  // namespace lumora
