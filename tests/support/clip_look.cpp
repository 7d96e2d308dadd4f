/*
 * Writes a clip's tree as lines of text, a parent before its children, so that two looks can be
 * compared line by line. The clip asked about gets no line itself.
 */
#include "tests/support/clip_look.h"

#include <fmt/core.h>

namespace lumora {
namespace {

void describe(const Clip& clip, const std::string& path, std::vector<std::string>& lines) {
    const Pose pose = clip.pose();
    // A clip that plays by itself is on no frame in particular.
    const std::string frame = clip.playing() ? "playing" : std::to_string(clip.currentFrame());
    // Rounding hides tiny differences: 12.34 and 12.31 both read 12.3.
    lines.push_back(fmt::format("{} frame {} at {:.1f},{:.1f} turned {:.1f} scaled {:.2f} {}{}",
                                path, frame, pose.x, pose.y, pose.rotation, pose.scaleX,
                                clip.shown() ? "shown" : "hidden", clip.filter() ? " lit" : ""));
    for (const Clip& child : clip.children()) describe(child, path + "/" + child.name(), lines);
}

}  // namespace

std::vector<std::string> lookOf(const Clip& clip) {
    std::vector<std::string> lines;
    for (const Clip& child : clip.children()) describe(child, child.name(), lines);
    return lines;
}

}  // namespace lumora
