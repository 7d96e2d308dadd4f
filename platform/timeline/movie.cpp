/*
 * Finds symbols by class name and works out a child's pose from its keys.
 */
#include "platform/timeline/movie.h"

#include <algorithm>

namespace lumora {

std::optional<SymbolId> Movie::findClass(std::string_view className) const {
    const auto symbol = std::ranges::find(symbols, className, &Symbol::className);
    // Symbols may have no class name, and an empty query would match the first of those.
    if (className.empty() || symbol == symbols.end()) return std::nullopt;
    return static_cast<SymbolId>(symbol - symbols.begin());
}

Pose poseAt(const Placement& placement, int frame) {
    const std::vector<Key>& keys = placement.keys;
    if (keys.empty()) return {};
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin()) return keys.front().pose;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.pose;
    // The divisor is positive, as next lies after frame; keys on 1 and 11 give 0.5 on frame 6.
    const float time =
        static_cast<float>(frame - last.frame) / static_cast<float>(next->frame - last.frame);
    return mix(last.pose, next->pose, eased(last.ease, time));
}

}  // namespace lumora
