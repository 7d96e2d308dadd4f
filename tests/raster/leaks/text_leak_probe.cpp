// Draws text under the leak checker, and with --leave-a-layout also lays one out the way the
// drawing does and never gives it back, which the checker must still find: what it passes over of
// the font libraries' own memory must not hide ours.

#include <pango/pangocairo.h>

#include <string_view>

#include "platform/raster/text_raster.h"

namespace {

using namespace lumora;

void leaveALayout() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    PangoLayout* layout = pango_layout_new(context);
    g_object_unref(context);
    pango_layout_set_text(layout, "Lost", -1);
    int width = 0;
    int height = 0;
    pango_layout_get_size(layout, &width, &height);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* cairo = cairo_create(surface);
    pango_cairo_layout_path(cairo, layout);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
}

}  // namespace

int main(int argc, char** argv) {
    // Many sizes and scales, in several scripts, so that the font caches fill and let go.
    for (int round = 0; round < 400; ++round) {
        const float size = 6 + static_cast<float>(round % 97);
        const float scale = 0.5F + static_cast<float>(round % 13) / 4;
        for (const char* words : {"Continue", "متابعة", "続ける", "Συνέχεια \xff"}) {
            const Text text{.text = words, .box = {0, 0, 90, 30}, .size = size, .outline = 0};
            rasteriseText(text, {0, 0, 90, 30},
                          {static_cast<int>(90 * scale), static_cast<int>(30 * scale)});
        }
    }
    if (argc > 1 && std::string_view(argv[1]) == "--leave-a-layout") leaveALayout();
}
