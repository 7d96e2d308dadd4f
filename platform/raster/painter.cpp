/*
 * Paints sprites in list order, taking each raster from the cache or making it from its recipe
 * first. A filter group is itself painted into an image before it is filtered, so `paint` and
 * `rasterise` call each other to the depth of the nesting.
 */
#include "platform/raster/painter.h"

#include "platform/raster/cairo_handles.h"
#include "platform/raster/filters.h"
#include "platform/raster/svg_raster.h"
#include "platform/raster/text_raster.h"

namespace lumora {
namespace {

void compose(const Sprite& sprite, const Image& image, Image& target) {
    const CairoContext context = drawOn(target);
    cairo_t* cairo = context.get();
    const Rect& box = sprite.visible;
    // Clips before the transform, because `visible` is in the target's pixels.
    cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
    cairo_clip(cairo);
    const Matrix& m = sprite.placing;
    const double width = image.size.width;
    const double height = image.size.height;
    // Shrinks the image to the unit square before placing it: a raster 200 wide on a side of 100
    // pixels gets a scale of 0.5.
    const cairo_matrix_t matrix{m.a / width, m.b / width, m.c / height, m.d / height, m.tx, m.ty};
    cairo_transform(cairo, &matrix);
    cairo_set_source_surface(cairo, surfaceOf(image).get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
    // An upright sprite fills its whole pixels, as on the screen, even where its raster is smaller.
    if (m.b == 0 && m.c == 0) cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cairo, sprite.alpha);
}

}  // namespace

Image Painter::rasterise(const RasterRecipe& recipe) {
    if (const auto* markup = std::get_if<RasterRecipe::Markup>(&recipe.source))
        return rasteriseSvg(**markup, recipe.window, recipe.key.size);
    if (const auto* text = std::get_if<Text>(&recipe.source))
        return rasteriseText(*text, recipe.window, recipe.key.size);
    const auto& group = std::get<RasterRecipe::Group>(recipe.source);
    Image image(recipe.key.size);
    // This may trim the cache, so the outer `paint` must hold no raster from it here; it gets here
    // only when its lookup found none.
    paint(group.sprites, image);
    applyFilter(image, group.filter);
    return image;
}

void Painter::paint(const std::vector<Sprite>& sprites, Image& target) {
    for (const Sprite& sprite : sprites) {
        const RasterKey& key = sprite.recipe.key;
        const Image* known = cache_.find(key);
        compose(sprite, known ? *known : cache_.insert(key, rasterise(sprite.recipe)), target);
        // Trimmed only after composing, since this may drop even the raster just used if it alone
        // exceeds the limit.
        cache_.trim(cacheBytes_);
    }
}

}  // namespace lumora
