#include <cairo.h>
#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

#include "authoring/level/casting.h"
#include "authoring/level/catalogue.h"
#include "authoring/level/drawing.h"
#include "authoring/level/fitting.h"
#include "authoring/level/item_looks.h"
#include "authoring/level/movie_checks.h"
#include "authoring/look/look_rules.h"
#include "authoring/look/placed.h"
#include "authoring/skins/level_chrome.h"

namespace lumora {
namespace {

/// The longer side, in pixels, that two pictures are drawn at to be compared.
constexpr int DRAWN = 120;
/// How much wider for its height the one may be than the other, as a share.
constexpr float PROPORTION = 0.15f;
/// Two pixels this far apart in colour, from 0 to 255, show different things.
constexpr int APART = 40;
/// The share of the pixels that may differ so: the soft edges of one drawing at two sizes, and
/// the glow about the thing in the hand, stay below it; a thing shown inside the one and not the
/// other does not.
constexpr float UNLIKE = 0.027f;

/// A document drawn over `box`, stretched to `width` by `height` pixels, premultiplied, by row.
std::vector<std::uint32_t> drawn(const std::string& document, const Rect& box, int width,
                                 int height) {
    const std::string file = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" width="{}" height="{}" viewBox="{} {} {} {}"><svg overflow="visible" width="{}" height="{}">{}</svg></svg>)",
        width, height, box.x, box.y, box.width, box.height, STAGE.width, STAGE.height, document);
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(file.data()), file.size(),
                                  nullptr),
        g_object_unref);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()),
                                                                   cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!handle || !rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, nullptr))
        throw AuthoringError("cannot draw " + document.substr(0, 200));
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(*reinterpret_cast<const std::uint32_t*>(data + y * stride + 4 * x));
    return pixels;
}

bool solid(std::uint32_t pixel) {
    return (pixel >> 24) >= 128;
}

/// The box around what a document paints nearly solid within `box`: a glow about the thing is no
/// part of it.
std::optional<Rect> solidBox(const std::string& document, const Rect& box) {
    const float unit = std::max(box.width, box.height) / (2 * DRAWN);
    const int width = std::max(1, static_cast<int>(std::ceil(box.width / unit)));
    const int height = std::max(1, static_cast<int>(std::ceil(box.height / unit)));
    const std::vector<std::uint32_t> pixels = drawn(document, box, width, height);
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!solid(pixels[static_cast<std::size_t>(y * width + x)])) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    if (right < left) return std::nullopt;
    return Rect{box.x + static_cast<float>(left) * unit, box.y + static_cast<float>(top) * unit,
                static_cast<float>(right - left + 1) * unit,
                static_cast<float>(bottom - top + 1) * unit};
}

int apart(std::uint32_t one, std::uint32_t other) {
    int sum = 0;
    for (const int shift : {0, 8, 16})
        sum +=
            std::abs(static_cast<int>(one >> shift & 255) - static_cast<int>(other >> shift & 255));
    return sum / 3;
}

/// The share of the pixels of `one`, of those that it paints solid, whose colour `other` shows
/// nowhere about the same place: a pixel or two off, as two sizes of one drawing are.
float unlikeness(const std::vector<std::uint32_t>& one, const std::vector<std::uint32_t>& other,
                 int width, int height) {
    int compared = 0, differ = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = one[static_cast<std::size_t>(y * width + x)];
            if (!solid(pixel)) continue;
            ++compared;
            int nearest = 255;
            for (int down = -1; down <= 1; ++down)
                for (int across = -1; across <= 1; ++across) {
                    const int column = std::clamp(x + across, 0, width - 1);
                    const int row = std::clamp(y + down, 0, height - 1);
                    nearest = std::min(
                        nearest,
                        apart(pixel, other[static_cast<std::size_t>(row * width + column)]));
                }
            differ += nearest > APART ? 1 : 0;
        }
    return compared == 0 ? 0 : static_cast<float>(differ) / static_cast<float>(compared);
}

/// What the clip shows on its first frame, on the stage: the thing in the hand, without the signs
/// that the view lays over it; the box around it; and how its children are turned or mirrored.
struct Shut {
    std::string markup;
    Rect reach;
    std::vector<Matrix> turns;
};

Shut shutOnStage(const Placed& clip) {
    const Movie& movie = *clip.clip.movie();
    std::string markup;
    Rect box;
    std::vector<Matrix> turns{{}};
    clip.clip.gotoAndStop(1);
    for (std::size_t index = 0; index < clip.parts().size(); ++index) {
        const Placement& part = clip.parts()[index];
        // The socket that the view lays on it for a part to go in is followed by its spot.
        if (std::holds_alternative<PictureId>(part.content) && index + 1 < clip.parts().size())
            if (const auto* next = std::get_if<SymbolId>(&clip.parts()[index + 1].content);
                next && stageOfSpot(movie[*next].className) > 0 &&
                movie[*next].className == spotClass(stageOfSpot(movie[*next].className)))
                continue;
        if (!part.name.empty() || !alive(part, 1) || !part.visible || poseAt(part, 1).alpha < FADED)
            continue;
        const auto* symbol = std::get_if<SymbolId>(&part.content);
        // A badge says what it asks for; it is no part of the thing.
        if (symbol && movie[*symbol].className.starts_with("badge")) continue;
        const std::string content = contentOf(movie, part, fmt::format("shut{}", index));
        const Matrix m = stageMatrixOf(clip.clip) * poseAt(part, 1).matrix();
        markup +=
            fmt::format(R"svg(<g transform="matrix({} {} {} {} {} {})" opacity="{}">{}</g>)svg",
                        m.a, m.b, m.c, m.d, m.tx, m.ty, poseAt(part, 1).alpha, content);
        if (const auto there = clip.partAt(index)) box = box.united(*there);
        // What the view's parts make of the thing may hold it turned as it will lie there.
        const Matrix pose = poseAt(part, 1).matrix();
        const float size = std::sqrt(std::abs(pose.a * pose.d - pose.b * pose.c));
        if (size == 0) continue;
        const Matrix turn{pose.a / size, pose.b / size, pose.c / size, pose.d / size, 0, 0};
        if (std::ranges::find(turns, turn) == turns.end()) turns.push_back(turn);
    }
    return {markup, box, turns};
}

/// How unlike the thing in the hand is its slot's picture, turned by `turn`: the share of the
/// pixels that differ, or 1 where they are not of one shape.
float unlikeness(const std::string& slot, const Shut& shut, const Matrix& turn) {
    const std::string turned = fmt::format(R"svg(<g transform="matrix({} {} {} {} 0 0)">{}</g>)svg",
                                           turn.a, turn.b, turn.c, turn.d, slot);
    const auto slotBox = solidBox(turned, turn.apply(ITEM_BOX));
    const auto heldBox = shut.reach.empty() ? std::nullopt : solidBox(shut.markup, shut.reach);
    if (!slotBox || !heldBox) return 0;
    const float proportion =
        std::log(slotBox->width / slotBox->height) - std::log(heldBox->width / heldBox->height);
    if (std::abs(proportion) > PROPORTION) return 1;
    const float longer = std::max(slotBox->width, slotBox->height);
    const int width = std::max(1, static_cast<int>(DRAWN * slotBox->width / longer));
    const int height = std::max(1, static_cast<int>(DRAWN * slotBox->height / longer));
    const auto inSlot = drawn(turned, *slotBox, width, height);
    const auto inView = drawn(shut.markup, *heldBox, width, height);
    return std::max(unlikeness(inSlot, inView, width, height),
                    unlikeness(inView, inSlot, width, height));
}

}  // namespace

Breaches checkInnerLooks(const BuiltLevel& level) {
    const Catalogue catalogue(level.art, level.scene.theme);
    const std::string materials = Theme::load(level.art, level.scene.theme).materials;
    const ItemLooks looks = chooseItemLooks(level.art, catalogue, level.sheet, level.scene);
    LevelOnStage shown(level.movie);
    const Clip& scene = shown.scene;
    Breaches found;
    for (const View& view : shownViews(level.sheet)) {
        if (!view.inner || view.openers.empty() || view.clip.empty() || !view.cluePieces.empty() ||
            !scene.gotoAndStop(view.label()))
            continue;
        const auto clip = placedIn(level.movie, scene, view.clip);
        if (!clip) continue;
        const std::string item = looks.at(view.openers.front()).picture(level.art);
        const std::string slot = level.art.withIcons(definitionsFor(item, materials) + item);
        const Shut shut = shutOnStage(*clip);
        float unlike = 1;
        for (const Matrix& turn : shut.turns)
            unlike = std::min(unlike, unlikeness(slot, shut, turn));
        if (unlike > UNLIKE)
            found.push_back(
                {view.label(), view.clip, 1, "shut, it does not look like its item in the slot"});
    }
    return found;
}

}  // namespace lumora
