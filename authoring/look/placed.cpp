/*
 * Turns placements of a built movie into boxes on the stage, so that rules can ask what is shown
 * where. Boxes start in a picture's or text's own units, pass through the pose of each placement
 * up to the clip's child, and reach the stage through the live clip. A lookup by name pairs that
 * live clip with the symbol holding its timeline, and the later questions about parts read both at
 * the clip's current frame. Lookups hand out pointers into the movie, so the movie must outlive
 * them.
 */
#include "authoring/look/placed.h"

#include <fmt/core.h>

#include <algorithm>

#include "authoring/kit/art_library.h"
#include "authoring/level/drawing.h"

namespace lumora {
namespace {

using Content = std::variant<PictureId, SymbolId, Text>;

/// What is drawn of some content, in its own units. Nested clips stand on their first frame.
Rect drawn(const Movie& movie, const Content& content, int frame = 1) {
    if (const auto* picture = std::get_if<PictureId>(&content)) return movie[*picture].bounds;
    if (const auto* text = std::get_if<Text>(&content)) return text->box;
    Rect all;
    for (const Placement& child : movie[std::get<SymbolId>(content)].children) {
        if (!alive(child, frame) || !child.visible) continue;
        const Pose pose = poseAt(child, frame);
        // A child at zero alpha takes no room, while a faint one still widens the box.
        if (pose.alpha > 0) all = all.united(pose.matrix().apply(drawn(movie, child.content)));
    }
    return all;
}

const Placement* placed(const Movie& movie, SymbolId parent, std::string_view name, int frame) {
    for (const Placement& child : movie[parent].children) {
        if (child.name == name && alive(child, frame)) return &child;
    }
    return nullptr;
}

}  // namespace

// Searches all nested children whatever their frame, visibility or alpha; text alone never counts.
bool inFocus(const Movie& movie, const Content& content) {
    if (const auto* picture = std::get_if<PictureId>(&content)) return movie[*picture].shrink == 1;
    const auto* id = std::get_if<SymbolId>(&content);
    return id && std::ranges::any_of(movie[*id].children, [&](const Placement& child) {
               return inFocus(movie, child.content);
           });
}

const Placement* placedOn(const Symbol& scene, int frame, std::string_view name) {
    for (const Placement& placement : scene.children) {
        if (placement.name == name && alive(placement, frame)) return &placement;
    }
    return nullptr;
}

// The picture must live on this one frame alone; one that spans several is passed over. Growing
// the box by 1 forgives rounding: an edge 0.6 inside the stage's still counts as covering it.
const Placement* backdropOn(const Movie& movie, const Symbol& scene, int frame) {
    for (const Placement& placement : scene.children) {
        const auto* picture = std::get_if<PictureId>(&placement.content);
        if (!picture || placement.firstFrame != frame || placement.lastFrame != frame ||
            !movie[*picture].opaque)
            continue;
        const Rect box = poseAt(placement, frame).matrix().apply(movie[*picture].bounds);
        if (box.grown(1).intersection(STAGE) == STAGE) return &placement;
    }
    return nullptr;
}

std::string contentOf(const Movie& movie, const Placement& child, std::string_view prefix) {
    if (const auto* symbol = std::get_if<SymbolId>(&child.content))
        return flattened(movie, *symbol, prefix);
    const auto* id = std::get_if<PictureId>(&child.content);
    if (!id) return {};
    const Picture& picture = movie[*id];
    const Rect& box = picture.bounds;
    // The viewBox equals the bounds, so units stay one to one, and whatever the document draws
    // beyond them is cut off.
    return fmt::format(
        R"svg(<svg x="{0}" y="{1}" width="{2}" height="{3}" viewBox="{0} {1} {2} {3}" overflow="hidden">{4}</svg>)svg",
        box.x, box.y, box.width, box.height,
        withPrivateIds(movie.documents[picture.document], prefix));
}

// Both ends count: a child from 3 to 5 lives on 3, 4 and 5.
bool alive(const Placement& child, int frame) {
    return child.firstFrame <= frame && frame <= child.lastFrame;
}

float area(const Rect& box) {
    return box.empty() ? 0 : box.width * box.height;
}

bool within(const Rect& inner, const Rect& outer) {
    const Rect room = outer.grown(SLACK);
    return room.contains({inner.x, inner.y}) && room.contains({inner.right(), inner.bottom()});
}

Rect onStage(const Clip& clip, const Rect& box) {
    // A turned clip needs all four corners: a square turned by 45 degrees has two opposite corners
    // on one vertical line, which alone would enclose no width.
    const Point corners[]{clip.toStage({box.x, box.y}), clip.toStage({box.right(), box.y}),
                          clip.toStage({box.x, box.bottom()}),
                          clip.toStage({box.right(), box.bottom()})};
    return Rect::enclosing(corners);
}

// Reads the matrix off three mapped points. A clip doubled in size at 30, 40 gives steps of 2, 0
// and 0, 2, hence {2, 0, 0, 2, 30, 40}.
Matrix stageMatrixOf(const Clip& clip) {
    const Point origin = clip.toStage({0, 0});
    const Point across = clip.toStage({1, 0}) - origin;
    const Point down = clip.toStage({0, 1}) - origin;
    return {across.x, across.y, down.x, down.y, origin.x, origin.y};
}

// The index must lie within parts(), as nothing checks it here.
std::optional<Rect> Placed::partAt(std::size_t index) const {
    const Placement& part = parts()[index];
    const int frame = clip.currentFrame();
    if (!alive(part, frame) || !part.visible || poseAt(part, frame).alpha < FADED)
        return std::nullopt;
    return onStage(clip, poseAt(part, frame).matrix().apply(drawn(*clip.movie(), part.content)));
}

std::optional<std::size_t> Placed::partUnder(const Rect& box) const {
    std::optional<std::size_t> found;
    float least = 0;
    for (std::size_t index = 0; index < parts().size(); ++index) {
        const auto there = partAt(index);
        // A part needs at least twice the box's area: for a box of 10 by 10, one of 12 by 12 (144)
        // is passed over and one of 15 by 15 (225) will do. Of equal areas the earlier part stays.
        if (!parts()[index].name.empty() || !there || !within(box, *there) ||
            area(*there) < 2 * area(box) || (found && area(*there) >= least))
            continue;
        found = index;
        least = area(*there);
    }
    return found;
}

// Only direct children count, not pictures inside nested clips. A clip that is not shown gives
// none.
std::vector<std::pair<PictureId, Rect>> Placed::pictures() const {
    std::vector<std::pair<PictureId, Rect>> shown;
    if (!clip.shown()) return shown;
    for (std::size_t index = 0; index < parts().size(); ++index) {
        const auto* picture = std::get_if<PictureId>(&parts()[index].content);
        if (const auto there = partAt(index); picture && there) shown.push_back({*picture, *there});
    }
    return shown;
}

Rect Placed::drawnBounds() const {
    Rect all;
    for (const auto& [picture, box] : pictures()) all = all.united(box);
    return all;
}

// Each step down must find a symbol, or the nulls fall through to an empty result. The outer two
// are looked up on frame 1, the named child on the scene's current frame.
std::optional<Placed> placedIn(const Movie& movie, const Clip& scene, const std::string& name) {
    const Placement* container = placed(movie, movie.root, "gamecontainer", 1);
    const auto* holder = container ? std::get_if<SymbolId>(&container->content) : nullptr;
    const Placement* gameMc = holder ? placed(movie, *holder, "gameMc", 1) : nullptr;
    const auto* sceneSymbol = gameMc ? std::get_if<SymbolId>(&gameMc->content) : nullptr;
    const Placement* clip =
        sceneSymbol ? placed(movie, *sceneSymbol, name, scene.currentFrame()) : nullptr;
    const auto* symbol = clip ? std::get_if<SymbolId>(&clip->content) : nullptr;
    if (!symbol || !scene[name]) return std::nullopt;
    return Placed{scene[name], *symbol, name};
}

}  // namespace lumora
