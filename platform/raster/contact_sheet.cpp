/*
 * Finds the largest width and height among the shots, sizes a grid of equal cells from them, and
 * copies in each image with its rendered caption.
 */
#include "platform/raster/contact_sheet.h"

#include <algorithm>

#include "platform/raster/cairo_handles.h"
#include "platform/raster/text_raster.h"

namespace lumora {
namespace {

constexpr int GAP = 4;
constexpr int CAPTION_HEIGHT = 18;
constexpr Rgb BACKDROP = 0x202020;

void paste(const Image& image, int x, int y, Image& sheet) {
    const CairoContext cairo = drawOn(sheet);
    cairo_set_source_surface(cairo.get(), surfaceOf(image).get(), x, y);
    cairo_paint(cairo.get());
}

Image caption(const std::string& words, int width) {
    const Rect box{0, 0, static_cast<float>(width), CAPTION_HEIGHT};
    return rasteriseText({.text = words, .box = box, .size = 13}, box, {width, CAPTION_HEIGHT});
}

}  // namespace

Image contactSheet(std::span<const Shot> shots, int columns) {
    PixelSize cell{1, 1};
    for (const Shot& shot : shots) {
        cell.width = std::max(cell.width, shot.image.size.width);
        cell.height = std::max(cell.height, shot.image.size.height);
    }
    const int count = static_cast<int>(shots.size());
    // With no shots this still gives one column, so the division below is defined and the sheet is
    // 9 by 4 pixels.
    columns = std::max(1, std::min(columns, count));
    // Rounds up: 7 shots in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const PixelSize step{cell.width + GAP, cell.height + CAPTION_HEIGHT + GAP};
    Image sheet({GAP + columns * step.width, GAP + rows * step.height}, SOLID | BACKDROP);
    for (int i = 0; i < count; ++i) {
        const int x = GAP + i % columns * step.width;
        const int y = GAP + i / columns * step.height;
        paste(shots[i].image, x, y, sheet);
        // Placed by the cell's height, not the shot's, so captions line up along a row.
        paste(caption(shots[i].caption, cell.width), x, y + cell.height, sheet);
    }
    return sheet;
}

}  // namespace lumora
