#include "platform/raster/text_raster.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdio>

#include "platform/raster/cairo_handles.h"

namespace lumora {
namespace {

constexpr float SMALLEST_SIZE = 4;
constexpr float LARGEST_SIZE = 480;
constexpr float SHRINK_STEP = 0.94F;
constexpr float OUTLINE_SHARE = 0.18F;  // of the size; half of it shows

using Layout = Handle<PangoLayout, g_object_unref>;

Layout unhintedLayout() {
    const Handle<PangoContext, g_object_unref> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Handle<cairo_font_options_t, cairo_font_options_destroy> options(
        cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    return Layout(pango_layout_new(context.get()));
}

PangoAlignment alignment(Text::Align align) {
    if (align == Text::Align::Centre) return PANGO_ALIGN_CENTER;
    return align == Text::Align::Left ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
}

struct Extents {
    explicit Extents(PangoLayout* layout) { pango_layout_get_extents(layout, &ink, &lines); }
    PangoRectangle ink{};
    PangoRectangle lines{};
};

/// Returns the size at which the text fits.
float shrinkToFit(PangoLayout* layout, const Text& text) {
    const Handle<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_from_string(text.face == Text::Face::Serif ? "Noto Serif,Serif,"
                                                                          : "Noto Sans,Sans,"));
    pango_font_description_set_weight(font.get(),
                                      text.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    for (float size = std::clamp(text.size, 1.0F, LARGEST_SIZE);; size *= SHRINK_STEP) {
        pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
        pango_layout_set_font_description(layout, font.get());
        const Extents extents(layout);
        // The leading around a single line is no reason to shrink it.
        const int height =
            pango_layout_get_line_count(layout) > 1 ? extents.lines.height : extents.ink.height;
        const bool fits = pango_units_to_double(extents.lines.width) <= text.box.width &&
                          pango_units_to_double(height) <= text.box.height;
        if (fits || !(size > SMALLEST_SIZE)) return size;
    }
}

void setColor(cairo_t* cairo, Rgb color) {
    cairo_set_source_rgb(cairo, (color >> 16 & 255) / 255.0, (color >> 8 & 255) / 255.0,
                         (color & 255) / 255.0);
}

Layout laidOut(const Text& text) {
    Layout layout = unhintedLayout();
    const Handle<gchar, g_free> letters(g_utf8_make_valid(text.text.c_str(), -1));
    pango_layout_set_text(layout.get(), letters.get(), -1);
    pango_layout_set_width(layout.get(), pango_units_from_double(text.box.width));
    pango_layout_set_alignment(layout.get(), alignment(text.align));
    return layout;
}

/// Where the first line starts, so that the lines stand centred in the box.
Point layoutOrigin(PangoLayout* layout, const Text& text) {
    const double height = pango_units_to_double(Extents(layout).lines.height);
    return {text.box.x, static_cast<float>(text.box.centre().y - height / 2)};
}

}  // namespace

Rect inkBounds(const Text& text) {
    return text.box.grown(text.size * 0.4F);
}

float fittedSize(const Text& text) {
    return shrinkToFit(laidOut(text).get(), text);
}

std::string textOutline(const Text& text) {
    const Layout layout = laidOut(text);
    shrinkToFit(layout.get(), text);
    const Point origin = layoutOrigin(layout.get(), text);
    Image scratch(PixelSize{1, 1});
    const CairoContext context = drawOn(scratch);
    cairo_t* cairo = context.get();
    cairo_move_to(cairo, origin.x, origin.y);
    pango_cairo_layout_path(cairo, layout.get());
    const Handle<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(cairo));
    std::string outline;
    const auto point = [&](const cairo_path_data_t& data) {
        char number[48];
        std::snprintf(number, sizeof number, "%.2f %.2f ", data.point.x, data.point.y);
        outline += number;
    };
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* data = &path->data[i];
        switch (data->header.type) {
            case CAIRO_PATH_MOVE_TO:
                outline += 'M';
                point(data[1]);
                break;
            case CAIRO_PATH_LINE_TO:
                outline += 'L';
                point(data[1]);
                break;
            case CAIRO_PATH_CURVE_TO:
                outline += 'C';
                for (int n = 1; n <= 3; ++n) point(data[n]);
                break;
            case CAIRO_PATH_CLOSE_PATH:
                outline += "Z ";
                break;
        }
    }
    if (!outline.empty()) outline.pop_back();
    return outline;
}

Image rasteriseText(const Text& text, const Rect& window, PixelSize size) {
    const Layout layout = laidOut(text);
    const float fontSize = shrinkToFit(layout.get(), text);
    const Point origin = layoutOrigin(layout.get(), text);

    Image image(size);
    const CairoContext context = drawOn(image);
    cairo_t* cairo = context.get();
    cairo_scale(cairo, size.width / double{window.width}, size.height / double{window.height});
    cairo_move_to(cairo, origin.x - window.x, origin.y - window.y);
    // As a path, because Cairo puts glyphs on whole pixels, which spaces small text unevenly.
    pango_cairo_layout_path(cairo, layout.get());
    if (text.outline) {
        setColor(cairo, *text.outline);
        cairo_set_line_width(cairo, fontSize * OUTLINE_SHARE);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cairo);
    }
    setColor(cairo, text.color);
    cairo_fill(cairo);
    return image;
}

}  // namespace lumora
