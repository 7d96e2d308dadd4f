#pragma once

#include "platform/timeline/node.h"
#include "platform/timeline/renderer.h"

namespace lumora {

/// Walks a tree of nodes into a renderer. Private to the timeline.
void paint(const Node& root, Renderer& renderer);
void paintUpcoming(const Node& root, Renderer& renderer);

}  // namespace lumora
