#include "authoring/level/rig.h"

#include <algorithm>
#include <cmath>

namespace lumora {
namespace {

/// Narrowed to this share of its width, a door is seen so nearly edge on that what it carries goes.
constexpr float EDGE_ON = 0.3f;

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

}  // namespace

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

}  // namespace lumora
