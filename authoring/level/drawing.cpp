/*
 * Measures what SVG markup really paints, by rendering it with librsvg and cairo, and uses that to
 * place, compare and copy pictures. Boxes of ink come from `exactInk`, which falls back on
 * counting pixels in `drawnInk`; finer questions go through `SolidInk`, a grid of cells that the
 * shape comparisons read. A second group lays out boxes, grids and keyed poses. The last group
 * walks a movie's symbols recursively, to freeze them, flatten them to markup or copy them out of
 * focus, and the copying functions add new symbols and leave the source ones as they are.
 */
#include "authoring/level/drawing.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <string_view>
#include <utility>

namespace lumora {
namespace {

/// Half a unit is fine enough for a box that is grown by one.
constexpr float INK_SCALE = 2;

/// The box of what is drawn within `box`, found by drawing it. The box is the document's own
/// viewport, as when a picture is rasterised: librsvg clips a filter's output to the viewport, so
/// a dyed item about the origin would otherwise measure as the quarter of it past the origin.
Rect drawnInk(const std::string& markup, const Rect& box) {
    // Rounded up to whole pixels, and the viewBox below is derived from these rather than from
    // `box`, so that a pixel is exactly half a unit: a width of 10.3 gives 21 pixels and a viewBox
    // 10.5 wide.
    const int width = static_cast<int>(std::ceil(box.width * INK_SCALE));
    const int height = static_cast<int>(std::ceil(box.height * INK_SCALE));
    // The inner svg has the size of the stage, so percentages in the markup refer to the stage and
    // not to this small window. Its visible overflow keeps what is painted at negative
    // coordinates.
    const std::string file = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" width="{}" height="{}" viewBox="{} {} {} {}"><svg overflow="visible" width="{}" height="{}">{}</svg></svg>)",
        width, height, box.x, box.y, width / INK_SCALE, height / INK_SCALE, STAGE.width,
        STAGE.height, markup);
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(file.data()), file.size(),
                                  nullptr),
        g_object_unref);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()),
                                                                   cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // A failed drawing counts as filling the whole box, so a caller gets too large a box rather
    // than none.
    if (!handle || !rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, nullptr))
        return box;
    cairo_surface_flush(surface.get());
    const unsigned char* pixels = cairo_image_surface_get_data(surface.get());
    // Rows may be padded, so a row starts at a multiple of the stride, not of the width.
    const int stride = cairo_image_surface_get_stride(surface.get());
    // Starts inside out, so the first inked pixel sets all four sides. `right` still at -1 means
    // that nothing was painted, and the whole box is the answer then too.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Any trace of paint counts here, however faint, unlike in `solidInk`.
            if (pixels[y * stride + x] == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return box;
    // `right` and `bottom` are the last inked pixels themselves, hence the added one: pixels 4 to
    // 9 are 6 wide, so 3 units, starting 2 units into the box.
    return {box.x + static_cast<float>(left) / INK_SCALE,
            box.y + static_cast<float>(top) / INK_SCALE,
            static_cast<float>(right - left + 1) / INK_SCALE,
            static_cast<float>(bottom - top + 1) / INK_SCALE};
}

/// The markup without its filters. The only ones are the dyes, which recolour and keep the shape,
/// while librsvg measures a filtered group as next to nothing.
std::string unfiltered(std::string markup) {
    // The opening of the attribute, up to the start of the filter's name. Only this double-quoted
    // form after a space is found.
    constexpr std::string_view FILTER = R"( filter="url(#)";
    // Searches on from `at`, as the erased text has drawn the rest up to that place. An attribute
    // whose quote is never closed ends the search.
    for (auto at = markup.find(FILTER); at != std::string::npos; at = markup.find(FILTER, at)) {
        const auto end = markup.find('"', at + FILTER.size());
        if (end == std::string::npos) break;
        markup.erase(at, end + 1 - at);
    }
    return markup;
}

/// The box around what the markup paints, as near as can be told.
Rect exactInk(const std::string& markup) {
    const std::string file =
        R"(<svg xmlns="http://www.w3.org/2000/svg">)" + unfiltered(markup) + "</svg>";
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(file.data()), file.size(),
                                  nullptr),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, STAGE.width, STAGE.height};
    RsvgRectangle ink{};
    // A null id asks for the whole document. The viewport is the stage, so with no viewBox the ink
    // comes back in the markup's own units.
    if (!handle || !rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink,
                                                       nullptr, nullptr))
        throw AuthoringError("cannot draw " + markup.substr(0, 200));
    const Rect box{static_cast<float>(ink.x), static_cast<float>(ink.y),
                   static_cast<float>(ink.width), static_cast<float>(ink.height)};
    // A stroked line with no height counts the origin as ink, which would stretch the box of
    // many a part to the corner of its prop. Where the box reaches the origin, draw and look.
    if (box.x <= 0 && box.y <= 0 && box.right() > 0 && box.bottom() > 0)
        return drawnInk(markup, box.grown(1));
    return box;
}

// Rounds outwards to whole units. Flooring the corner can move the box left by almost a unit,
// which the added one makes up for: ink from 2.9 to 5.9 becomes 2 to 6, where 2 to 5 would cut it
// off. The last unit is room to spare.
Rect measure(const std::string& markup) {
    const Rect ink = exactInk(markup);
    return Rect{std::floor(ink.x), std::floor(ink.y), std::ceil(ink.width) + 1,
                std::ceil(ink.height) + 1}
        .grown(1);
}

}  // namespace

// Measures the markup with its icons and definitions filled in, but hands on the markup as it was
// given.
PictureId tightPicture(const Studio& studio, const std::string& markup) {
    return studio.picture(markup, inkOf(studio, markup));
}

// Takes a finished document and gives the exact box, without the icons, rounding and margin of the
// overloads that go through `measure`.
Rect inkOf(const std::string& document) {
    return exactInk(document);
}

// Draws a unit beyond `box` and then cuts back to it. Where the picture paints nothing there, or
// cannot be drawn, the answer is all of `box`, not an empty one.
Rect drawnOnStage(const Movie& movie, PictureId picture, const Matrix& matrix, const Rect& box) {
    const std::string turned = fmt::format(
        R"svg(<g transform="matrix({} {} {} {} {} {})">{}</g>)svg", matrix.a, matrix.b, matrix.c,
        matrix.d, matrix.tx, matrix.ty, movie.documents[movie[picture].document]);
    return drawnInk(unfiltered(turned), box.grown(1)).intersection(box);
}

Rect inkOf(const Studio& studio, const std::string& markup) {
    return inkOf(studio.art, studio.theme.materials, markup);
}

// Draws one pixel to a cell and keeps solidity, opacity and colour in three arrays with one index,
// y * columns + x. Sizes round up, so a box 2.3 cells wide gets 3 columns and the last reaches
// past it; even an empty box has one cell. Unlike `drawnInk`, it throws when drawing fails.
SolidInk solidInk(const std::string& document, const Rect& box) {
    SolidInk solid{.box = box,
                   .columns = std::max(1, static_cast<int>(std::ceil(box.width / SolidInk::CELL))),
                   .rows = std::max(1, static_cast<int>(std::ceil(box.height / SolidInk::CELL)))};
    solid.at.assign(static_cast<std::size_t>(solid.columns * solid.rows), false);
    const std::string file = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" width="{}" height="{}" viewBox="{} {} {} {}"><svg overflow="visible" width="{}" height="{}">{}</svg></svg>)",
        solid.columns, solid.rows, box.x, box.y, solid.columns * SolidInk::CELL,
        solid.rows * SolidInk::CELL, STAGE.width, STAGE.height, unfiltered(document));
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(file.data()), file.size(),
                                  nullptr),
        g_object_unref);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, solid.columns, solid.rows),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()),
                                                                   cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(solid.columns),
                                 static_cast<double>(solid.rows)};
    if (!handle || !rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, nullptr))
        throw AuthoringError("cannot draw " + document.substr(0, 200));
    cairo_surface_flush(surface.get());
    const unsigned char* pixels = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    solid.opacity.assign(solid.at.size(), 0);
    solid.colour.assign(solid.at.size(), 0);
    for (int y = 0; y < solid.rows; ++y) {
        for (int x = 0; x < solid.columns; ++x) {
            const auto cell = static_cast<std::size_t>(y * solid.columns + x);
            // Cairo stores ARGB32 as whole 32-bit numbers in the machine's byte order, so the
            // pixel is read as one and taken apart by shifts, with alpha on top.
            const std::uint32_t pixel =
                *reinterpret_cast<const std::uint32_t*>(pixels + y * stride + 4 * x);
            const std::uint32_t alpha = pixel >> 24;
            // Half opaque or more: a glow or a shadow about the thing is no part of its shape.
            solid.at[cell] = alpha > 127;
            solid.opacity[cell] = static_cast<std::uint8_t>(alpha);
            // A clear pixel has no colour to recover, and `channel` would divide by zero. Its
            // colour stays 0.
            if (alpha == 0) continue;
            const auto channel = [&](int shift) {
                // Cairo multiplies colours by alpha, and this undoes it: 64 stored at alpha 128
                // gives 127. The limit keeps a channel from spilling into its neighbour.
                return std::min<std::uint32_t>(255, ((pixel >> shift) & 0xff) * 255 / alpha);
            };
            solid.colour[cell] = channel(16) << 16 | channel(8) << 8 | channel(0);
        }
    }
    return solid;
}

// The matrix is applied in the markup, before drawing, so `box` and the cells are in stage units.
SolidInk solidInk(const Movie& movie, SymbolId clip, int frame, const Matrix& toStage,
                  const Rect& box) {
    return solidInk(fmt::format(R"svg(<g transform="matrix({} {} {} {} {} {})">{}</g>)svg",
                                toStage.a, toStage.b, toStage.c, toStage.d, toStage.tx, toStage.ty,
                                flattened(movie, clip, "solid", frame)),
                    box);
}

// The cells that both fill, as a share of those that either fills: 30 of 40 gives 0.75, and two
// blank grids count as alike. Cells are paired by index, so the answer means something only for
// grids with the same number of columns.
float likeness(const SolidInk& one, const SolidInk& other) {
    int both = 0, either = 0;
    for (std::size_t cell = 0; cell < std::min(one.at.size(), other.at.size()); ++cell) {
        both += one.at[cell] && other.at[cell] ? 1 : 0;
        either += one.at[cell] || other.at[cell] ? 1 : 0;
    }
    return either == 0 ? 1 : static_cast<float>(both) / static_cast<float>(either);
}

namespace {
/// Most of what is seen of a state painted where no other state paints.
constexpr float OWN_MOST = 0.5f;
/// Less of that drawn at least a quarter opaque, and a fade has dimmed it out of sight.
constexpr float LEAST_OWN_DRAWN = 0.2f;
constexpr std::uint8_t QUARTER = 64;
/// Less than this share of it drawn whole, and it is all faint.
constexpr float LEAST_WHOLE = 0.1f;
}  // namespace

// The test for more than zero matters when nothing is seen, as 0 would then count as half of 0.
bool OwnInk::ownsMost() const {
    return own > 0 && static_cast<float>(own) >= OWN_MOST * static_cast<float>(seen);
}

// With 100 cells seen and 60 its own, at least 12 of those 60 must be drawn a quarter opaque and
// at least 10 of the 100 drawn whole. Counts taken without a `drawn` grid leave both at zero, and
// the answer is no.
bool OwnInk::toldApart() const {
    return ownsMost() &&
           static_cast<float>(ownDrawn) >= LEAST_OWN_DRAWN * static_cast<float>(own) &&
           static_cast<float>(whole) >= LEAST_WHOLE * static_cast<float>(seen);
}

// The other states, `drawn` and a `hidden` that is not empty are read at the cells of `state`, so
// each must cover the same grid. An empty `hidden` hides nothing, and `drawn` may be null.
OwnInk ownInk(const SolidInk& state, const std::vector<const SolidInk*>& others,
              const std::vector<bool>& hidden, const SolidInk* drawn) {
    OwnInk ink;
    for (std::size_t cell = 0; cell < state.at.size(); ++cell) {
        if (!state.at[cell] || (!hidden.empty() && hidden[cell])) continue;
        ++ink.seen;
        // Counted before the other states are looked at, because `whole` is a share of all that is
        // seen while `ownDrawn` is a share of the state's own cells.
        ink.whole += drawn && drawn->opacity[cell] >= SolidInk::WHOLE ? 1 : 0;
        if (std::ranges::any_of(others, [&](const SolidInk* other) { return other->at[cell]; }))
            continue;
        ++ink.own;
        ink.ownDrawn += drawn && drawn->opacity[cell] >= QUARTER ? 1 : 0;
    }
    return ink;
}

// Counts solid cells by where their centres land on the stage. Those outside `of` are left out
// altogether: with 40 in `of` and 30 of them in `within`, the share is 0.75. When none is left,
// the answer is 1, as nothing lies outside.
float SolidInk::shareWithin(const Matrix& toStage, const Rect& within, const Rect& of) const {
    int inside = 0, all = 0;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (!at[static_cast<std::size_t>(y * columns + x)]) continue;
            const Point centre =
                toStage.apply(Point{box.x + (static_cast<float>(x) + 0.5f) * CELL,
                                    box.y + (static_cast<float>(y) + 0.5f) * CELL});
            if (!of.contains(centre)) continue;
            ++all;
            inside += within.contains(centre) ? 1 : 0;
        }
    }
    return all == 0 ? 1 : static_cast<float>(inside) / static_cast<float>(all);
}

// Undoes the index y * columns + x: in a grid of 5 columns, cell 7 is column 2 of row 1, so its
// centre is 2.5 cells across and 1.5 down.
Point SolidInk::centreOf(std::size_t cell) const {
    const auto x = static_cast<float>(cell % static_cast<std::size_t>(columns));
    const auto y = static_cast<float>(cell / static_cast<std::size_t>(columns));
    return {box.x + (x + 0.5f) * CELL, box.y + (y + 0.5f) * CELL};
}

// Joins the solid cells in the grid's own units and transforms the result once. Without a solid
// cell the empty box comes back untransformed.
Rect SolidInk::boxOn(const Matrix& toStage) const {
    Rect solid;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (!at[static_cast<std::size_t>(y * columns + x)]) continue;
            solid = solid.united(Rect{box.x + static_cast<float>(x) * CELL,
                                      box.y + static_cast<float>(y) * CELL, CELL, CELL});
        }
    }
    return solid.empty() ? solid : toStage.apply(solid);
}

// Icons and definitions are put in before measuring, since they decide what gets painted.
Rect inkOf(const ArtLibrary& art, std::string_view materials, const std::string& markup) {
    return measure(art.withIcons(definitionsFor(markup, materials) + markup));
}

// Finds the pose that turns a long, slanting thing level and fits it into `spot`. Gives nothing
// where that would not help: too few solid cells to judge by, an axis within 20 degrees of level
// or upright, or a thing less than twice as long as it is thick.
std::optional<Pose> laidFlat(const std::string& document, const Rect& ink, const Rect& spot) {
    const SolidInk solid = solidInk(document, ink);
    std::vector<Point> cells;
    for (int row = 0; row < solid.rows; ++row)
        for (int column = 0; column < solid.columns; ++column)
            if (solid.at[static_cast<std::size_t>(row * solid.columns + column)])
                cells.push_back({ink.x + (static_cast<float>(column) + 0.5f) * SolidInk::CELL,
                                 ink.y + (static_cast<float>(row) + 0.5f) * SolidInk::CELL});
    if (cells.size() < 8) return std::nullopt;
    // The long axis is the one along which the solid squares spread most.
    Point mean{};
    for (const Point& cell : cells) mean.x += cell.x, mean.y += cell.y;
    mean.x /= static_cast<float>(cells.size()), mean.y /= static_cast<float>(cells.size());
    float xx = 0, yy = 0, xy = 0;
    for (const Point& cell : cells) {
        const float dx = cell.x - mean.x, dy = cell.y - mean.y;
        xx += dx * dx, yy += dy * dy, xy += dx * dy;
    }
    // The main axis from the spread of the cells, between -90 and 90 degrees. Cells along a
    // diagonal going down to the right have equal `xx` and `yy` and a positive `xy`, which gives
    // 45.
    const float angle = 0.5f * std::atan2(2 * xy, xx - yy);
    const float degrees = angle * 180 / std::numbers::pi_v<float>;
    if (std::abs(degrees) < 20 || std::abs(degrees) > 70) return std::nullopt;
    // Turned back by `angle`, a point lies at its distances along and across the axis.
    const float ux = std::cos(angle), uy = std::sin(angle);
    float u0 = std::numeric_limits<float>::max(), u1 = std::numeric_limits<float>::lowest();
    float v0 = u0, v1 = u1;
    for (const Point& cell : cells) {
        const float u = cell.x * ux + cell.y * uy, v = -cell.x * uy + cell.y * ux;
        u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
    }
    // The extremes are centres of cells, so half a cell is missing at each end: 8 cells in a row
    // have centres 7 cells apart.
    const float length = u1 - u0 + SolidInk::CELL, thickness = v1 - v0 + SolidInk::CELL;
    if (length < thickness * 2) return std::nullopt;
    const float scale = std::min(spot.width / length, spot.height / thickness);
    // Once turned and scaled, the thing's middle lies at the middle of its `u` and `v` ranges
    // times `scale`. Taking that from the centre of `spot` puts the two together.
    return Pose{spot.centre().x - (u0 + u1) / 2 * scale, spot.centre().y - (v0 + v1) / 2 * scale,
                scale, scale, -degrees};
}

// Draws the unit square around the point at 4 by 4 pixels and takes the most opaque, so a thin
// line that passes near the point still counts. The result runs from 0 to 1.
float opacityAt(const std::string& document, Point at) {
    constexpr int SIDE = 4;
    const std::string file = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" width="{}" height="{}" viewBox="{} {} 1 1"><svg overflow="visible" width="{}" height="{}">{}</svg></svg>)",
        SIDE, SIDE, at.x - 0.5f, at.y - 0.5f, STAGE.width, STAGE.height, unfiltered(document));
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(file.data()), file.size(),
                                  nullptr),
        g_object_unref);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_A8, SIDE, SIDE), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()),
                                                                   cairo_destroy);
    const RsvgRectangle viewport{0, 0, SIDE, SIDE};
    if (!handle || !rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, nullptr))
        throw AuthoringError("cannot draw " + document.substr(0, 200));
    cairo_surface_flush(surface.get());
    const unsigned char* pixels = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    int most = 0;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) most = std::max<int>(most, pixels[y * stride + x]);
    }
    return static_cast<float>(most) / 255;
}

// The tighter side sets the scale: a thing of 20 by 10 in a box of 100 by 100 is drawn 5 times as
// large and fills 100 by 50 in the middle. The thing needs a width and a height, as both are
// divisors.
Pose fitted(const Rect& thing, const Rect& box) {
    const float scale = std::min(box.width / thing.width, box.height / thing.height);
    const Point at = box.centre() - thing.centre() * scale;
    return {at.x, at.y, scale, scale};
}

// The near edge is applied last and wins when the box is too large. Within 0 to 100, a box 30 wide
// at 90 moves to 70, while one 120 wide starts at 0.
Rect keptInside(Rect box, const Rect& bounds) {
    box.x = std::max(bounds.x, std::min(box.x, bounds.right() - box.width));
    box.y = std::max(bounds.y, std::min(box.y, bounds.bottom() - box.height));
    return box;
}

Rect scaled(const Rect& box, float factor) {
    return Rect::around(box.centre(), box.width * factor, box.height * factor);
}

// Division rounded up: 7 things in 3 columns need 3 rows. Callers also pass a number of rows to
// learn the columns.
int rowsFor(int count, int columns) {
    return (count + columns - 1) / columns;
}

std::vector<Rect> gridCells(const Rect& box, int count, int columns) {
    std::vector<Rect> cells;
    for (int index = 0; index < count; ++index) {
        const float width = box.width / columns;
        const float height = box.height / rowsFor(count, columns);
        const int row = index / columns;
        // Above zero only in a short last row, which is moved by half the gap to stand centred:
        // for 7 cells in 3 columns the last row lacks 2, so its one cell moves a whole width to
        // the middle.
        const int missing = std::max(0, (row + 1) * columns - count);
        cells.push_back({box.x + (index % columns + missing / 2.f) * width, box.y + row * height,
                         width, height});
    }
    return cells;
}

// Tries each number of rows and keeps the one with the tallest cells, where `aspect` is a cell's
// width over its height. Ties go to fewer rows: 6 square cells in 300 by 100 are 50 high in one
// row or two, so the answer is 6 columns.
int bestColumns(const Rect& box, int count, float aspect) {
    int best = 1;
    float largest = 0;
    for (int rows = 1; rows <= count; ++rows) {
        const int columns = rowsFor(count, rows);
        const float size = std::min(box.width / columns / aspect, box.height / rows);
        if (size > largest) best = columns, largest = size;
    }
    return best;
}

float Span::share(int frame) const {
    // Tested first, so that a span of a single frame gives 1 and is never divided by its length of
    // zero.
    if (frame >= last) return 1;
    return frame <= first ? 0 : static_cast<float>(frame - first) / (last - first);
}

// Keys just the frames where the pose has changed or is about to. For poses A A A B B the keys
// fall on frames 1, 3 and 4; without the one on 3, the child would drift from A to B over frames 1
// to 4. `pose` is called several times for a frame, so it must give the same answer each time, but
// it is not asked outside `life`.
void animate(SymbolBuilder::Child child, Span life, const std::function<Pose(int)>& pose) {
    child.during(life.first, life.last);
    for (int frame = life.first; frame <= life.last; ++frame) {
        const Pose now = pose(frame);
        const bool arrives = frame == life.first || pose(frame - 1) != now;
        const bool leaves = frame < life.last && pose(frame + 1) != now;
        if (arrives || leaves) child.key(frame, now, Ease::Linear);
    }
}

SymbolId snapshot(MovieBuilder& movie, SymbolId symbol, const Rect& window) {
    // Held by value, since the loop adds symbols and pictures to the movie that it is read from.
    const Symbol source = movie.movie()[symbol];
    SymbolBuilder copy;
    if (source.mask) copy.mask(*source.mask);
    for (const Placement& child : source.children) {
        const Pose pose = poseAt(child, 1);
        const auto inverse = pose.matrix().inverse();
        // Keeps what shows on frame 1. A pose squashed flat has no inverse, so the window could
        // not be brought into the child's units.
        if (child.firstFrame > 1 || !child.visible || pose.alpha == 0 || !inverse) continue;
        const Rect seen = inverse->apply(window);
        if (const auto* inner = std::get_if<SymbolId>(&child.content)) {
            copy.add(snapshot(movie, *inner, seen)).at(pose).inert();
        } else if (const auto* id = std::get_if<PictureId>(&child.content)) {
            Picture picture = movie.movie()[*id];
            // Only the bounds shrink to the part within the window; the drawing stays the same
            // document. Pictures wholly outside are dropped.
            picture.bounds = picture.bounds.intersection(seen);
            if (picture.bounds.empty()) continue;
            copy.add(movie.picture(picture)).at(pose).inert();
        }
    }
    return movie.add(copy);
}

std::string flattened(const Movie& movie, SymbolId symbol, std::string_view prefix, int frame) {
    const Symbol& source = movie[symbol];
    std::string markup;
    int index = 0;
    for (const Placement& child : source.children) {
        const Pose pose = poseAt(child, frame);
        // Numbered before any child is skipped, so a name follows from the place in the tree
        // alone: the third child of the first child of "solid" is "solid-0-2". The names keep ids
        // apart when a document appears more than once.
        const std::string own = fmt::format("{}-{}", prefix, index++);
        if (frame < child.firstFrame || frame > child.lastFrame || !child.visible ||
            pose.alpha == 0)
            continue;
        std::string content;
        if (const auto* inner = std::get_if<SymbolId>(&child.content)) {
            // The frame is not passed down, so nested symbols are drawn at the default one.
            content = flattened(movie, *inner, own);
        } else if (const auto* id = std::get_if<PictureId>(&child.content)) {
            const Picture& picture = movie[*id];
            const Rect& box = picture.bounds;
            // The viewBox equals the element's own place and size, so nothing is scaled. It is
            // there to clip the drawing to the picture's bounds.
            content = fmt::format(
                R"svg(<svg x="{0}" y="{1}" width="{2}" height="{3}" viewBox="{0} {1} {2} {3}" overflow="hidden">{4}</svg>)svg",
                box.x, box.y, box.width, box.height,
                withPrivateIds(movie.documents[picture.document], own));
        }
        if (content.empty()) continue;
        const Matrix m = pose.matrix();
        markup +=
            fmt::format(R"svg(<g transform="matrix({} {} {} {} {} {})" opacity="{}">{}</g>)svg",
                        m.a, m.b, m.c, m.d, m.tx, m.ty, pose.alpha, content);
    }
    // The mask is in the symbol's own units, so it goes around all the children together, inside
    // any matrix that the caller adds.
    if (!source.mask) return markup;
    const Rect& mask = *source.mask;
    return fmt::format(
        R"svg(<clipPath id="{0}-mask"><rect x="{1}" y="{2}" width="{3}" height="{4}"/></clipPath><g clip-path="url(#{0}-mask)">{5}</g>)svg",
        prefix, mask.x, mask.y, mask.width, mask.height, markup);
}

// Clips to the box first and blurs after, so that paint outside the box cannot bleed in while the
// soft edge may spread into the margin. A `shrink` of 4 gives a deviation of 1.6 and a margin of
// at least 8 on each side, and the returned bounds include that margin.
Blurred blurredWithin(const std::string& markup, const Rect& box, std::uint8_t shrink,
                      Point margin) {
    // In the picture's own units, which a close-up enlarges: a pixel of it is at least this wide.
    const auto pixel = static_cast<float>(shrink);
    const Point clear{std::max(2 * pixel, margin.x), std::max(2 * pixel, margin.y)};
    const Rect around{box.x - clear.x, box.y - clear.y, box.width + 2 * clear.x,
                      box.height + 2 * clear.y};
    return {
        fmt::format(
            R"svg(<defs><clipPath id="focus-bounds"><rect x="{0}" y="{1}" width="{2}" height="{3}"/></clipPath><filter id="focus-blur" filterUnits="userSpaceOnUse" x="{4}" y="{5}" width="{6}" height="{7}"><feGaussianBlur stdDeviation="{8:.2f}"/></filter></defs><g filter="url(#focus-blur)"><g clip-path="url(#focus-bounds)">{9}</g></g>)svg",
            box.x, box.y, box.width, box.height, around.x, around.y, around.width, around.height,
            pixel * 0.4f, markup),
        around};
}

namespace {

/// `scale` rounded down to a power of the square root of two, so that parts drawn about as small
/// share their copies.
float steppedDown(float scale) {
    // Doubling the logarithm makes a step half an octave: 0.9 becomes about 0.707, while 1 and 0.5
    // stay. Zero has no logarithm and is passed through.
    return scale > 0 ? std::exp2(std::floor(std::log2(scale) * 2) / 2) : scale;
}

void addOnce(std::vector<Enlarged>& places, Enlarged place) {
    place = {steppedDown(place.x), steppedDown(place.y)};
    // Keeps the list sorted and free of repeats, so the same places met in another order make an
    // equal key in `FocusCopies`.
    if (const auto at = std::ranges::lower_bound(places, place); at == places.end() || *at != place)
        places.insert(at, place);
}

}  // namespace

// The lengths to which a unit along x and along y are drawn, so turning alone does not count: a
// quarter turn at double size has a = 0 and b = 2 and still gives 2.
Enlarged enlargement(const Matrix& matrix) {
    return {std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d)};
}

std::vector<Enlarged> enlargedBy(const std::vector<Matrix>& toStage) {
    std::vector<Enlarged> places;
    for (const Matrix& matrix : toStage) addOnce(places, enlargement(matrix));
    return places;
}

// Finds a margin that is wide enough at every place. With `shrink` 4 the least is 8; a side of 100
// drawn at half size asks for 1.25 * 4 / 0.5 = 10, so 10 is used. The early return also covers a
// scale of zero, before the division.
Point marginFor(const Rect& box, const std::vector<Enlarged>& places, std::uint8_t shrink) {
    const auto pixel = static_cast<float>(shrink);
    Point margin{2 * pixel, 2 * pixel};
    const auto along = [&](float scale, float side, float& wide) {
        // Narrower there than a pixel, as a lid swung nearly edge on, it is a line and no block.
        if (scale * side < pixel) return;
        // A little more than a pixel of the stage, as a picture of few pixels has them wider; but
        // no wider than itself, as it is then all but gone.
        wide = std::max(wide, std::min(side, 1.25f * pixel / scale));
    };
    for (const Enlarged& place : places) {
        along(place.x, box.width, margin.x);
        along(place.y, box.height, margin.y);
    }
    return margin;
}

namespace {

/// The places of a child on the stage, where its parent's units are drawn at `places`, over its
/// frames: a lid swung open is drawn smaller than shut.
std::vector<Enlarged> placesOf(const Placement& child, int frameCount,
                               const std::vector<Enlarged>& places) {
    std::vector<Enlarged> found;
    // The child's life is cut to the frames that its parent has. Frames where it is fully
    // transparent add no place, so a child that is never seen gets an empty list and later the
    // least margin.
    for (int frame = std::max(1, child.firstFrame); frame <= std::min(frameCount, child.lastFrame);
         ++frame) {
        const Pose pose = poseAt(child, frame);
        if (pose.alpha <= 0) continue;
        const Enlarged own = enlargement(pose.matrix());
        for (const Enlarged& place : places) addOnce(found, {place.x * own.x, place.y * own.y});
    }
    return found;
}

PictureId softened(MovieBuilder& movie, const Picture& sharp, std::uint8_t shrink,
                   const std::vector<Enlarged>& places) {
    // A picture already shrunk this much or more is not blurred a second time.
    if (shrink <= sharp.shrink) return movie.picture(sharp);
    const Blurred blurred = blurredWithin(movie.movie().documents[sharp.document], sharp.bounds,
                                          shrink, marginFor(sharp.bounds, places, shrink));
    return movie.picture(blurred.markup, blurred.bounds, false, shrink);
}

}  // namespace

// Copies a symbol and all that is nested in it with blurred pictures, keeping poses, frames and
// mask. The places are part of the key in `done` because they set the margins: a symbol shown at
// two sizes may need two copies, while one met again at the same sizes is reused.
SymbolId outOfFocus(MovieBuilder& movie, SymbolId symbol, std::uint8_t shrink,
                    const std::vector<Enlarged>& places, FocusCopies& done) {
    if (const auto known = done.find({symbol, places}); known != done.end()) return known->second;
    // A copy, as adding symbols may move the one read.
    Symbol copy = movie.movie()[symbol];
    bool changed = false;
    for (Placement& child : copy.children) {
        // Worked out for each child, as its own poses multiply the sizes at which the parent is
        // drawn.
        const std::vector<Enlarged> own = placesOf(child, copy.frameCount, places);
        if (const auto* id = std::get_if<PictureId>(&child.content)) {
            // A copy, as adding pictures may move the one read.
            const Picture picture = movie.movie()[*id];
            const PictureId soft = softened(movie, picture, shrink, own);
            changed = changed || soft != *id;
            child.content = soft;
        } else if (const auto* inner = std::get_if<SymbolId>(&child.content)) {
            const SymbolId soft = outOfFocus(movie, *inner, shrink, own, done);
            changed = changed || soft != *inner;
            child.content = soft;
        }
    }
    // If no child changed, the symbol itself is the answer and nothing is added. Either result is
    // remembered, so the same subtree is not walked again.
    return done[{symbol, places}] = changed ? movie.add(std::move(copy)) : symbol;
}

}  // namespace lumora
