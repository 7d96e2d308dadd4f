#pragma once

#include "platform/timeline/node.h"
#include "platform/timeline/renderer.h"

namespace lumora {

/// Walks a tree of nodes into a renderer. Private to the timeline.
void paint(const Node& root, Renderer& renderer);
void paintUpcoming(const Node& root, Renderer& renderer);

/// A frame that a shown clip may go to next.
struct Arrival {
    const Node* node = nullptr;
    int frame = 0;
};
/// The anticipated label that the pressed clip or one of its parents leads to.
std::optional<Arrival> pressedArrival(const Node& root, const Node& pressed);
/// Tells screens apart by the frames of the clips that anticipate, as they are or after an arrival.
std::uint64_t screenOf(const Node& root, const std::optional<Arrival>& arrival = {});
/// The screens that the anticipated labels lead to, in the order that the game gave them,
/// likeliest first.
std::vector<std::uint64_t> upcomingScreens(const Node& root);
/// The whole stage as it would first look once the clip entered the frame, before its scripts.
void paintArrival(const Node& root, const Arrival& arrival, Renderer& renderer);

}  // namespace lumora
