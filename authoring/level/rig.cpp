#include "authoring/level/rig.h"

#include <algorithm>
#include <cmath>

namespace lumora {
namespace {

/// Narrowed to this share of its width, a door is seen so nearly edge on that what it carries goes.
constexpr float EDGE_ON = 0.3f;
/// The share of its own height that a plate on a rolling front shows past the drum before it is
/// gone: about as deep as the lip of a drum's housing hides.
constexpr float INTO_DRUM = 0.25f;
/// How far, in its own height, a plate rides a rolling front before it is out of sight.
constexpr float SLIDES_BEFORE_GONE = 0.8f;

constexpr int OPENING_FRAMES = 26;
constexpr int TOOL_FRAMES = 28;
constexpr int SETTLING_FRAMES = 12;
/// Keep a reopening frame apart from the last one, which has the stop script.
constexpr int RESTING_FRAMES = 3;
/// A gate rests here, and a keypad may start to play here, so nothing moves before it.
constexpr int LAST_SHUT_FRAME = 3;

std::vector<Span> stagesOf(const Production& production, const View& view) {
    std::vector<Span> stages;
    const auto* drop = std::get_if<Drop>(&view.mechanism);
    if (!drop) return stages;
    const Names& seals = production.scene.views.at(view.label()).seals;
    for (const Drop::Stage& stage : drop->stages) {
        if (!stages.empty() && stage.frame <= stages.back().first)
            throw AuthoringError("the frames of its stages must rise");
        if (!stages.empty()) stages.back().last = stage.frame;
        const bool settles = seals[stages.size()] == Scene::SOCKET;
        stages.push_back({stage.frame, stage.frame + (settles ? SETTLING_FRAMES : TOOL_FRAMES)});
    }
    if (view.gate && stages.back().first < LAST_SHUT_FRAME) stages.back().last = LAST_SHUT_FRAME;
    return stages;
}

Span openingOf(const View& view, const std::vector<Span>& stages) {
    if (!view.hasMechanism()) return {0, 1};
    if (const auto* reveal = std::get_if<Reveal>(&view.mechanism))
        return {1, reveal->plays ? OPENING_FRAMES : 2};
    const int first =
        stages.empty() ? LAST_SHUT_FRAME
                       : std::max({stages.back().last - 4, stages.back().first, LAST_SHUT_FRAME});
    return {first, view.reopeningFrame != 0 ? view.reopeningFrame : first + OPENING_FRAMES};
}

/// What a child of a clip covers on its first frame, in its own coordinates.
std::optional<Rect> extentOf(const Movie& movie,
                             const std::variant<PictureId, SymbolId, Text>& of) {
    if (const auto* picture = std::get_if<PictureId>(&of)) return movie[*picture].bounds;
    if (const auto* text = std::get_if<Text>(&of)) return text->box;
    const Symbol& symbol = movie[std::get<SymbolId>(of)];
    std::optional<Rect> extent;
    for (const Point& corner : symbol.shape) {
        const Rect dot{corner.x, corner.y, 0, 0};
        extent = extent ? extent->united(dot) : dot;
    }
    for (const Placement& child : symbol.children) {
        if (child.firstFrame > 1) continue;
        const auto inner = extentOf(movie, child.content);
        if (!inner) continue;
        const Rect placed = poseAt(child, 1).matrix().apply(*inner);
        extent = extent ? extent->united(placed) : placed;
    }
    return extent;
}

}  // namespace

std::size_t coverOf(const Prop& prop) {
    return prop.face && prop.face->rolls ? std::min(prop.face->depth, prop.parts.size())
                                         : prop.parts.size();
}

Rig::Rig(const Production& production, const View& view, const Prop& prop, const Framing& framing)
    : production(production),
      view(view),
      prop(prop),
      framing(framing),
      stages(stagesOf(production, view)),
      opening(openingOf(view, stages)),
      clip(opening.last + (view.reopeningFrame != 0 ? RESTING_FRAMES : 0)) {
    if (view.hasMechanism()) clip.label("a1", 2);
    // Only what is in sight counts, so that the middle of a tall door can be aimed at.
    const Rect inSight = framing.camera.matrix().inverse()->apply(framing.area);
    clip.shape(prop.box.united(prop.face->box).intersection(inSight));
}

Pose Rig::fromStage(const Pose& pose) const {
    return within({-framing.camera.x * unit(), -framing.camera.y * unit(), unit(), unit()}, pose);
}

bool Rig::staysOnFace(const Rect& box) const {
    // Without a face of its own, a prop has no part that is sure to stay put.
    if (prop.opens() && !prop.is("mount")) return false;
    // A front that winds into a drum takes what it carries out of sight with it.
    if (prop.face->rolls) return true;
    // What is fastened to the face goes wherever the face goes, however narrow or faint it is
    // seen there: let go on the way, it would seem to melt off the wood. Only what would hide the
    // objects or the clue that the opening shows has to leave it.
    const Pose end = prop.face->motion.at(1);
    const Rect there = scaled(end.matrix().apply(box), 0.9f);
    return (view.objects.empty() || !there.overlaps(prop.cavity->box)) &&
           (framing.onSurface.empty() || !prop.surface || !there.overlaps(prop.surface->box));
}

Span Rig::leaving() const {
    const Motion& motion = prop.face->motion;
    const int frames = opening.last - opening.first;
    int start = opening.first + static_cast<int>(motion.begin * frames);
    if (motion.swings()) {
        // A door or flap carries what is on it as it turns, seen ever narrower, and lets it go
        // only as it comes to be seen edge on: gone sooner, it would seem to melt off the wood.
        const auto narrowness = [&](int frame) {
            const Pose pose = motion.at(opening.share(frame));
            return std::min(std::abs(pose.scaleX / motion.shut.scaleX),
                            std::abs(pose.scaleY / motion.shut.scaleY));
        };
        int edgeOn = start;
        while (edgeOn < opening.last && narrowness(edgeOn) > EDGE_ON) ++edgeOn;
        start = std::max(start, edgeOn - 8);
    }
    return {start, std::min(start + 8, opening.last)};
}

void Rig::mount(SymbolBuilder::Child child, bool stays, Span span,
                const std::function<Pose(int)>& pose) const {
    const Motion& motion = prop.face->motion;
    if (prop.face->rolls) {
        const auto extent = extentOf(production.studio.movie.movie(), child.placed().content);
        // Gone into the drum, it is gone: nothing of it is left to cover what the opening shows.
        for (int frame = span.first + 1; frame <= span.last; ++frame)
            if (onRollingFront(pose(frame), extent, frame).alpha <= 0) {
                span.last = frame - 1;
                break;
            }
        animate(child, span, [&](int frame) { return onRollingFront(pose(frame), extent, frame); });
        return;
    }
    const Span fading = leaving();
    if (!stays) span.last = std::max(span.first, std::min(span.last, fading.last - 1));
    // A front swung past edge on shows its back: what rides on it is behind it from then on.
    const auto turnedAway = [&](int frame) {
        const Pose pose = motion.at(opening.share(frame));
        return pose.scaleX * motion.shut.scaleX < 0 || pose.scaleY * motion.shut.scaleY < 0;
    };
    for (int frame = span.first + 1; frame <= span.last; ++frame)
        if (turnedAway(frame)) {
            span.last = frame - 1;
            break;
        }
    animate(child, span, [&](int frame) {
        Pose result = within(motion.at(opening.share(frame)), pose(frame));
        if (!stays) result.alpha *= 1 - fading.share(frame);
        return result;
    });
}

Pose Rig::onRollingFront(const Pose& placed, const std::optional<Rect>& extent, int frame) const {
    const Motion& motion = prop.face->motion;
    const Rect& face = prop.face->box;
    const Point pivot = motion.pivot;
    // The face's edge farthest from the drum, which the front's free edge leads.
    const Point edge{
        std::abs(face.x - pivot.x) > std::abs(face.right() - pivot.x) ? face.x : face.right(),
        std::abs(face.y - pivot.y) > std::abs(face.bottom() - pivot.y) ? face.y : face.bottom()};
    const Pose rest = motion.at(0);
    const Pose now = motion.at(opening.share(frame));
    const Point from = rest.matrix().apply(edge);
    const Point to = now.matrix().apply(edge);
    // Slats gather as they wind up, but a plate on them slides along whole, as stiff as it is. It
    // fades as it slides, and is gone, and stops, before it has gone most of its own height: the
    // drum may lie near the top bar, and keys would pass under it.
    Pose result = within(rest, placed);
    const Rect resting = result.matrix().apply(extent.value_or(Rect{}));
    const float reach = SLIDES_BEFORE_GONE * std::max(std::min(resting.width, resting.height), 1.f);
    const float travelled = std::hypot(to.x - from.x, to.y - from.y);
    const float share = travelled > reach ? reach / travelled : 1.f;
    result.x += (to.x - from.x) * share;
    result.y += (to.y - from.y) * share;
    float gone = travelled / reach;
    // Once past the drum it is inside it: it goes out of sight as it gets there.
    const Rect box = result.matrix().apply(extent.value_or(Rect{}));
    const Point drum = rest.matrix().apply(pivot);
    if (now.scaleY != rest.scaleY) {
        const float past = edge.y > pivot.y ? drum.y - box.y : box.bottom() - drum.y;
        gone = std::max(gone, past / std::max(INTO_DRUM * box.height, 0.01f));
    }
    if (now.scaleX != rest.scaleX) {
        const float past = edge.x > pivot.x ? drum.x - box.x : box.right() - drum.x;
        gone = std::max(gone, past / std::max(INTO_DRUM * box.width, 0.01f));
    }
    // Nothing whole is left hanging on the last sliver of the front.
    const int stops = opening.first + static_cast<int>(motion.end * (opening.last - opening.first));
    const Span ending{std::max(opening.first, stops - 4), stops};
    gone = std::max(gone, ending.share(frame));
    result.alpha *= 1 - std::clamp(gone, 0.f, 1.f);
    return result;
}

}  // namespace lumora
