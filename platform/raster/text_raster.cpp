#include "platform/raster/text_raster.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <mutex>

#include "platform/raster/cairo_handles.h"

namespace lumora {
namespace {

constexpr float SMALLEST_SIZE = 4;
constexpr float LARGEST_SIZE = 480;
constexpr float SHRINK_STEP = 0.97F;    // at least
constexpr float OUTLINE_SHARE = 0.18F;  // of the size; half of it shows
// A shrinking text steps down a ladder of twelve rungs an octave, whatever size it began at, so
// that the font caches meet the same few sizes. Written out, so that every processor agrees.
constexpr std::array<float, 12> RUNGS{1.0F,        1.05946309F, 1.12246205F, 1.18920712F,
                                      1.25992105F, 1.33483985F, 1.41421356F, 1.49830708F,
                                      1.58740105F, 1.68179283F, 1.78179744F, 1.88774863F};

using Layout = Handle<PangoLayout, g_object_unref>;
using Path = Handle<cairo_path_t, cairo_path_destroy>;

/// One font map for every thread, so that its caches hold each font once. Pango's maps are not
/// safe to share: whatever lays text out, or lets a layout go, holds this lock.
class Fonts {
public:
    static Fonts& shared() {
        static Fonts fonts;
        return fonts;
    }

    std::mutex lock;
    const Handle<PangoFontMap, g_object_unref> map{pango_cairo_font_map_new()};
};

Layout unhintedLayout() {
    const Handle<PangoContext, g_object_unref> context(
        pango_font_map_create_context(Fonts::shared().map.get()));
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

/// The highest rung at least a step below `size`.
float rungBelow(float size) {
    int exponent = 0;
    const float mantissa = std::frexp(size * SHRINK_STEP, &exponent) * 2;  // from 1 up to 2
    const auto rung = std::ranges::find_if(RUNGS.rbegin(), RUNGS.rend(),
                                           [&](float rung) { return rung <= mantissa; });
    return std::ldexp(rung == RUNGS.rend() ? RUNGS.front() : *rung, exponent - 1);
}

/// Returns the size at which the text fits.
float shrinkToFit(PangoLayout* layout, const Text& text) {
    const Handle<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_from_string(text.face == Text::Face::Serif ? "Noto Serif,Serif,"
                                                                          : "Noto Sans,Sans,"));
    pango_font_description_set_weight(font.get(),
                                      text.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    for (float size = std::clamp(text.size, 1.0F, LARGEST_SIZE);; size = rungBelow(size)) {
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

/// The letters' outlines in the text's own units, traced without scaling. Drawn at any scale,
/// they need one scaled font for each size of type rather than one for each window too.
Path glyphPath(PangoLayout* layout, const Text& text) {
    const Point origin = layoutOrigin(layout, text);
    // Unbounded: on a surface of some size Cairo drops the glyphs that lie off it.
    const Handle<cairo_surface_t, cairo_surface_destroy> scratch(
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const CairoContext context(cairo_create(scratch.get()));
    cairo_t* cairo = context.get();
    cairo_move_to(cairo, origin.x, origin.y);
    pango_cairo_layout_path(cairo, layout);
    return Path(cairo_copy_path(cairo));
}

/// A text laid out and traced, and the size it was traced at.
struct Traced {
    Path path;
    float size = 0;
};

Traced traced(const Text& text) {
    const std::lock_guard guard(Fonts::shared().lock);
    const Layout layout = laidOut(text);
    const float size = shrinkToFit(layout.get(), text);
    return {glyphPath(layout.get(), text), size};
}

}  // namespace

Rect inkBounds(const Text& text) {
    return text.box.grown(text.size * 0.4F);
}

float fittedSize(const Text& text) {
    const std::lock_guard guard(Fonts::shared().lock);
    return shrinkToFit(laidOut(text).get(), text);
}

std::string textOutline(const Text& text) {
    const Path path = traced(text).path;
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
    const auto [path, fontSize] = traced(text);
    Image image(size);
    const CairoContext context = drawOn(image);
    cairo_t* cairo = context.get();
    cairo_scale(cairo, size.width / double{window.width}, size.height / double{window.height});
    cairo_translate(cairo, -window.x, -window.y);
    // As a path, because Cairo puts glyphs on whole pixels, which spaces small text unevenly.
    cairo_append_path(cairo, path.get());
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
