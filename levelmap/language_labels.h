#pragma once

#include "platform/timeline/clip.h"

namespace lumora {

/// Sends every clip in the tree that has a frame for each language to this language's. Clips are
/// made anew as their parent changes frame, so this is due whenever a screen or a panel appears.
void showLanguage(const Clip& tree, std::string_view language);

}  // namespace lumora
