#pragma once

#include <array>
#include <string_view>

#include "platform/timeline/clip.h"

namespace lumora {

/// In the order of the picker. They are also the frame labels of every clip that follows the
/// language.
inline constexpr std::array<std::string_view, 20> LANGUAGES{
    "english",  "arabic",  "danish",     "french",   "german",     "greek",   "italian",
    "japanese", "korean",  "malay",      "polish",   "portuguese", "russian", "spanish",
    "swedish",  "turkish", "vietnamese", "chineses", "chineseT",   "dutch"};

/// Sends every clip in the tree that has a frame for the language to that frame.
void showLanguage(const Clip& tree, std::string_view language);

}  // namespace lumora
