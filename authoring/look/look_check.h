#pragma once

#include "authoring/kit/art_library.h"
#include "authoring/level/scene.h"
#include "controller/sheet.h"

namespace lumora {

/// Something on a screen of a built level that a player would see as wrong.
struct Breach {
    std::string label;  ///< the screen, as "zoom12"
    std::string clip;   ///< the path of what is wrong, from gameMc; empty for the screen itself
    int frame = 0;      ///< of that clip, or 0 where the frame does not matter
    std::string what;
};
using Breaches = std::vector<Breach>;

/// A built level and what it was made from.
struct BuiltLevel {
    const Movie& movie;
    const Sheet& sheet;
    const Scene& scene;  ///< with every choice filled in
    const ArtLibrary& art;
};

/// Every breach of the rules for pictures: nothing spills over the chrome or floats, no control
/// lies on something that looks pressable, and nothing stands in two rooms.
Breaches checkLook(const BuiltLevel& level);

/// The line that tells of a breach.
std::string describe(int level, const Breach& breach);

}  // namespace lumora
