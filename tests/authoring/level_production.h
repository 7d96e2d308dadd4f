#pragma once

#include "authoring/level/casting.h"
#include "authoring/level/production.h"
#include "levels/levels.h"

namespace lumora {

/// What the compiler settles for a level before it draws a view, from the level's own files.
struct LevelProduction {
    LevelProduction(const ArtLibrary& art, int level)
        : sheet(sheetOf(level)),
          scene(Scene::load(art, level)),
          catalogue(art, scene.theme),
          theme(Theme::load(art, scene.theme)),
          studio{builder, art, theme},
          cast(castScene(art, catalogue, theme, sheet, scene)),
          production(studio, catalogue, sheet, cast) {}

    const Sheet& sheet;
    const Scene scene;
    const Catalogue catalogue;
    const Theme theme;
    MovieBuilder builder;
    const Studio studio;
    const Scene cast;
    const Production production;
};

}  // namespace lumora
