#include "authoring/level/tool_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "authoring/level/prop.h"

namespace lumora {
namespace {

/// A tool goes from one pose to the other and back; half a stroke leaves it at the second.
struct Stroke {
    Names verbs;
    Pose from;
    Pose to;
    float strokes;
};

const Stroke STROKES[]{
    {{"cut", "snip", "saw", "play"}, {26, -26}, {-14, 12, 1, 1, -8}, 2.5f},
    {{"chop", "smash", "chisel", "strike"}, {62, -34, 1, 1, 45}, {18, 14, 1, 1, -30}, 2.5f},
    {{"unlock"}, {14, -12, 1.1f, 1.1f, -20}, {0, 0, 0.7f, 0.7f, 90}, 0.5f},
    {{"unscrew", "unbolt", "drill", "crank"}, {8, -8, 0.9f, 0.9f, -50}, {8, -8, 0.9f, 0.9f, 60}, 2},
    {{"pry", "pull", "dig", "hook", "magnet"}, {14, -4, 1, 1, -20}, {36, -36, 1, 1, 30}, 1.5f},
    {{"wipe", "sweep", "reveal"}, {-52, -10, 1, 1, -14}, {52, 8, 1, 1, 14}, 2},
    {{"pour", "oil"}, {46, -52}, {26, -40, 1, 1, -80}, 0.5f},
    // Food goes into the mouth and is eaten, rather than hanging over the animal's head.
    {{"feed"}, {40, -44, 0.8f, 0.8f, -20}, {6, -2, 0.35f, 0.35f, -40}, 0.5f},
    {{"pay", "power"}, {0, -60}, {0, 0, 0.45f, 0.45f}, 0.5f},
    {{"shoot"}, {60, 20}, {76, 16, 1, 1, 16}, 2}};
/// For flames, and for any verb without a stroke of its own.
const Stroke HOLD_NEAR{{}, {44, 46, 1, 1, 8}, {8, 22, 1, 1, -14}, 0.5f};

}  // namespace

Pose toolAt(std::string_view verb, float share) {
    const auto known =
        std::ranges::find_if(STROKES, [&](const Stroke& row) { return includes(row.verbs, verb); });
    const Stroke& stroke = known == std::end(STROKES) ? HOLD_NEAR : *known;
    const float turn = std::min(share / 0.8f, 1.f) * stroke.strokes * 2 * std::numbers::pi_v<float>;
    Pose pose = mix(stroke.from, stroke.to, (1 - std::cos(turn)) / 2);
    pose.alpha = std::clamp(std::min(share * 12, (1 - share) * 6), 0.f, 1.f);
    return pose;
}

}  // namespace lumora
