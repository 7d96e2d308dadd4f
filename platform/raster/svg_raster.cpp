#include "platform/raster/svg_raster.h"

#include <librsvg/rsvg.h>

#include <sstream>

#include "platform/raster/cairo_handles.h"
#include "platform/services/log.h"

namespace lumora {
namespace {

// The window goes into the document rather than into Cairo's matrix: librsvg sizes its scratch
// surfaces by the root's viewport, which for a close-up would be many screens. The inner <svg>
// keeps percentages the same in every window.
std::string wrapped(std::string_view markup, const Rect& window, PixelSize size) {
    std::ostringstream svg;
    svg.precision(9);
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
        << R"( preserveAspectRatio="none" width=")" << size.width << R"(" height=")" << size.height
        << R"(" viewBox=")" << window.x << ' ' << window.y << ' ' << window.width << ' '
        << window.height << R"("><svg overflow="visible" width=")" << STAGE.width << R"(" height=")"
        << STAGE.height << R"(">)" << markup << "</svg></svg>";
    return std::move(svg).str();
}

}  // namespace

Image rasteriseSvg(std::string_view markup, const Rect& window, PixelSize size) {
    Image image(size);
    const std::string svg = wrapped(markup, window, size);
    GError* failure = nullptr;
    // Without a base address librsvg refuses every reference to the outside.
    const Handle<RsvgHandle, g_object_unref> document(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure));
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.width),
                                 static_cast<double>(size.height)};
    if (document)
        rsvg_handle_render_document(document.get(), drawOn(image).get(), &viewport, &failure);
    if (const Handle<GError, g_error_free> error{failure})
        log::warning(std::string("A picture cannot be drawn: ") + error->message);
    return image;
}

}  // namespace lumora
