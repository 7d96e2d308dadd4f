#include "authoring/level/grips.h"

#include <algorithm>
#include <cmath>

#include "authoring/level/framing.h"
#include "authoring/skins/chrome_regions.h"
#include "authoring/skins/level_chrome.h"

namespace lumora {
namespace {

/// A thumb's width between a grip and a control, since a grip's marker hugs the metal.
constexpr float CLEARANCE = 3;
/// How far the close-up may move each way, and how much it may shrink.
constexpr float MOST_SHIFT = 96;
constexpr float SHIFT_STEP = 4;
constexpr float LEAST_SCALE = 0.7f;
constexpr float SCALE_STEP = 0.02f;
/// How many points of the opening are tried; the check afterwards walks every frame.
constexpr int SAMPLES = 24;

/// Where the grips go while the prop opens, on a stage seen through `camera`.
std::vector<Rect> gripsSeen(const Prop& prop, const Pose& camera) {
    std::vector<Rect> seen;
    const Matrix stage = camera.matrix();
    for (const Prop::Marker& grip : prop.grips) {
        for (int sample = 0; sample <= SAMPLES; ++sample) {
            const Pose pose = grip.motion.at(static_cast<float>(sample) / SAMPLES);
            // A part folded flat or faded out shows no handle.
            if (pose.alpha < 0.05f || std::abs(pose.scaleX * pose.scaleY) < 0.05f) continue;
            seen.push_back((stage * pose.matrix()).apply(grip.box));
        }
    }
    return seen;
}

bool clear(const std::vector<Rect>& grips, const std::vector<Rect>& controls) {
    return std::ranges::none_of(grips, [&](const Rect& grip) {
        return std::ranges::any_of(
            controls, [&](const Rect& control) { return grip.grown(CLEARANCE).overlaps(control); });
    });
}

bool covers(const Rect& outer, const Rect& inner) {
    return holds(outer, inner);
}

struct Move {
    float scale;
    float dx;
    float dy;
    float cost() const { return (1 - scale) * 400 + std::abs(dx) + std::abs(dy); }
};

std::vector<Move> movesByCost() {
    std::vector<Move> moves;
    for (float scale = 1; scale >= LEAST_SCALE - 0.001f; scale -= SCALE_STEP)
        for (float dx = -MOST_SHIFT; dx <= MOST_SHIFT; dx += SHIFT_STEP)
            for (float dy = -MOST_SHIFT; dy <= MOST_SHIFT; dy += SHIFT_STEP)
                moves.push_back({scale, dx, dy});
    std::ranges::stable_sort(moves, {}, &Move::cost);
    return moves;
}

}  // namespace

void addGrips(Rig& rig) {
    MovieBuilder& movie = rig.production.studio.movie;
    for (const Prop::Marker& grip : rig.prop.grips) {
        SymbolBuilder marker;
        marker.className(GRIP_CLASS).shape(grip.box);
        animate(rig.clip.add(movie.add(marker)).inert(), rig.life(),
                [&](int frame) { return grip.motion.at(rig.opening.share(frame)); });
    }
}

std::vector<Rect> controlsOver(const View& view) {
    std::vector<Rect> controls{TOP_BAR, BOTTOM_ROW};
    // The back button stands at the end of the bottom row, the close button on its own; both
    // with their shadows.
    if (view.inner)
        controls.push_back(Rect::around({672, 82}, 54, 54));
    else
        controls.push_back(Rect::around({356, 458}, 52, 52));
    return controls;
}

void keepGripsClear(Framing& framing, const View& view, const Prop& prop, const Rect& subject,
                    std::optional<Rect> room, const std::function<bool(const Pose&)>& keeps) {
    if (prop.grips.empty()) return;
    const std::vector<Rect> controls = controlsOver(view);
    const Pose start = framing.camera;
    if (clear(gripsSeen(prop, start), controls)) return;

    const Rect framed = start.matrix().apply(subject);
    const Rect free = framing.cards.empty()
                          ? PLAY_AREA
                          : Rect{framing.area.x, PLAY_AREA.y, framing.area.width, PLAY_AREA.height};
    const Rect allowed = free.united(framed);
    const bool roomFilled = room && covers(start.matrix().apply(*room), ROOM_WINDOW);
    const Point middle = framed.centre();
    static const std::vector<Move> MOVES = movesByCost();
    for (const Move& move : MOVES) {
        // Shrinks about the subject's middle, then shifts.
        Pose camera = start;
        camera.scaleX *= move.scale;
        camera.scaleY *= move.scale;
        camera.x = middle.x + (start.x - middle.x) * move.scale + move.dx;
        camera.y = middle.y + (start.y - middle.y) * move.scale + move.dy;
        if (!covers(allowed, camera.matrix().apply(subject))) continue;
        if (roomFilled && !covers(camera.matrix().apply(*room), ROOM_WINDOW)) continue;
        if (!clear(gripsSeen(prop, camera), controls)) continue;
        if (keeps && !keeps(camera)) continue;
        framing.camera = camera;
        return;
    }
}

}  // namespace lumora
