#pragma once

#include "authoring/kit/theme.h"
#include "authoring/level/catalogue.h"
#include "authoring/level/scene.h"
#include "controller/sheet.h"

namespace lumora {

/// The scene with everything chosen that it left open: rooms, spots, props, seals, styles, decor
/// and mood. The same sheet, scene and art always give the same choices.
Scene castScene(const ArtLibrary& art, const Catalogue& catalogue, const Theme& theme,
                const Sheet& sheet, Scene scene);

/// The sheet's views, and one for each mini-puzzle that is entered straight from its room.
std::vector<View> shownViews(const Sheet& sheet);

/// Runs `work`, and starts the message of its `AuthoringError` with `place`.
template <class Work>
auto blaming(const std::string& place, Work&& work) {
    try {
        return work();
    } catch (const AuthoringError& error) {
        throw AuthoringError(place + ": " + error.what());
    }
}

}  // namespace lumora
