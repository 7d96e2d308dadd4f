#pragma once

#include <pugixml.hpp>

#include "authoring/kit/art_library.h"

// What the readers of rooms and of props have in common.

namespace lumora {

pugi::xml_document readSvg(const ArtLibrary& art, const std::string& file);
/// The element as text.
std::string markupOf(pugi::xml_node element);
/// The attribute split at its spaces.
std::vector<std::string> wordsOf(pugi::xml_attribute attribute);
/// The box of a <rect>.
Rect boxOf(pugi::xml_node rect);

}  // namespace lumora
