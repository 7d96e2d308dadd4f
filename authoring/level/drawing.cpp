#include "authoring/level/drawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace lumora {
namespace {

Rect measure(const std::string& markup) {
    const std::string file = R"(<svg xmlns="http://www.w3.org/2000/svg">)" + markup + "</svg>";
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(file.data()), file.size(),
                                  nullptr),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, STAGE.width, STAGE.height};
    RsvgRectangle ink{};
    if (!handle || !rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink,
                                                       nullptr, nullptr))
        throw AuthoringError("cannot draw " + markup.substr(0, 200));
    return Rect{std::floor(static_cast<float>(ink.x)), std::floor(static_cast<float>(ink.y)),
                std::ceil(static_cast<float>(ink.width)) + 1,
                std::ceil(static_cast<float>(ink.height)) + 1}
        .grown(1);
}

}  // namespace

PictureId tightPicture(const Studio& studio, const std::string& markup) {
    return studio.picture(markup, inkOf(studio, markup));
}

Rect inkOf(const Studio& studio, const std::string& markup) {
    return inkOf(studio.art, studio.theme.materials, markup);
}

Rect inkOf(const ArtLibrary& art, std::string_view materials, const std::string& markup) {
    return measure(art.withIcons(definitionsFor(markup, materials) + markup));
}

Pose fitted(const Rect& thing, const Rect& box) {
    const float scale = std::min(box.width / thing.width, box.height / thing.height);
    const Point at = box.centre() - thing.centre() * scale;
    return {at.x, at.y, scale, scale};
}

Rect keptInside(Rect box, const Rect& bounds) {
    box.x = std::max(bounds.x, std::min(box.x, bounds.right() - box.width));
    box.y = std::max(bounds.y, std::min(box.y, bounds.bottom() - box.height));
    return box;
}

Rect scaled(const Rect& box, float factor) {
    return Rect::around(box.centre(), box.width * factor, box.height * factor);
}

int rowsFor(int count, int columns) {
    return (count + columns - 1) / columns;
}

std::vector<Rect> gridCells(const Rect& box, int count, int columns) {
    std::vector<Rect> cells;
    for (int index = 0; index < count; ++index) {
        const float width = box.width / columns;
        const float height = box.height / rowsFor(count, columns);
        const int row = index / columns;
        const int missing = std::max(0, (row + 1) * columns - count);
        cells.push_back({box.x + (index % columns + missing / 2.f) * width, box.y + row * height,
                         width, height});
    }
    return cells;
}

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
    if (frame >= last) return 1;
    return frame <= first ? 0 : static_cast<float>(frame - first) / (last - first);
}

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
    const Symbol source = movie.movie()[symbol];
    SymbolBuilder copy;
    if (source.mask) copy.mask(*source.mask);
    for (const Placement& child : source.children) {
        const Pose pose = poseAt(child, 1);
        const auto inverse = pose.matrix().inverse();
        if (child.firstFrame > 1 || !child.visible || pose.alpha == 0 || !inverse) continue;
        const Rect seen = inverse->apply(window);
        if (const auto* inner = std::get_if<SymbolId>(&child.content)) {
            copy.add(snapshot(movie, *inner, seen)).at(pose).inert();
        } else if (const auto* id = std::get_if<PictureId>(&child.content)) {
            const Picture picture = movie.movie()[*id];
            const Rect part = picture.bounds.intersection(seen);
            if (part.empty()) continue;
            const std::string document = movie.movie().documents[picture.document];
            copy.add(movie.picture(document, part)).at(pose).inert();
        }
    }
    return movie.add(copy);
}

}  // namespace lumora
