#pragma once

#include "authoring/level/rig.h"

namespace lumora {

/// A view's prop with all that it carries, in the prop's coordinates.
struct Exhibit {
    SymbolId inRoom{};
    SymbolId inView{};  ///< the same, with the cards that only the close-up has room for
    std::vector<SceneChild> looseObjects;  ///< of a view without a clip
    std::vector<SceneChild> loosePieces;   ///< likewise
    std::optional<SceneChild> companion;   ///< `lock1` or `loadMc1`, in stage coordinates
};

Exhibit buildExhibit(const Production& production, const View& view, const Prop& prop,
                     const Framing& framing);

}  // namespace lumora
