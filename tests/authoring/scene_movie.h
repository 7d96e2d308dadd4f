#pragma once

#include <fmt/core.h>

#include "authoring/kit/movie_builder.h"
#include "authoring/look/look_check.h"

namespace lumora {

/// Finishes a movie with `scene` where the game looks for it, as `gamecontainer.gameMc`.
inline Movie withScene(MovieBuilder&& movie, const SymbolBuilder& scene) {
    SymbolBuilder gameMc;
    gameMc.add(movie.add(scene), "gameMc");
    SymbolBuilder container;
    container.add(movie.add(gameMc), "gamecontainer");
    const SymbolId root = movie.add(container);
    return std::move(movie).finish(root);
}

/// Each breach as "LABEL CLIP FRAME", which a table of cases can spell out.
inline std::vector<std::string> placesOf(const Breaches& breaches) {
    std::vector<std::string> found;
    for (const Breach& breach : breaches)
        found.push_back(fmt::format("{} {} {}", breach.label, breach.clip, breach.frame));
    return found;
}

}  // namespace lumora
