#pragma once

#include "authoring/kit/movie_builder.h"
#include "authoring/ui/texts.h"

namespace lumora {

/// Adds to the app's movie what a level controller creates by class name, in both skins: the HUD,
/// the zoom overlay, the new-or-continue panel, the sound panel and the completion popup.
void addSkinSymbols(MovieBuilder& movie, const ArtLibrary& art, const Texts& texts);

}  // namespace lumora
