#pragma once

#include "authoring/level/rig.h"

namespace lumora {

/// The classes of the clip that holds a lid's picture, or a door's, flap's or panel's that swings
/// open, or rolls up into a drum, so that the check can find it, and of the empty clip in it that
/// stands where it turns.
inline constexpr const char* LID_CLASS = "lid";
inline constexpr const char* LEAF_CLASS = "leaf";
inline constexpr const char* ROLL_CLASS = "roll";
inline constexpr const char* HINGE_CLASS = "hinge";
/// The class of the clip that holds a piece broken off to fall out of sight below its prop: on
/// its way down it may pass under the link icons and off the stage.
inline constexpr const char* FALL_CLASS = "falls";
/// The class of a card with a clue pinned up beside a prop, which its room shows as well.
inline constexpr const char* CARD_CLASS = "card";
/// A card held up in the close-up, out of the opening it came from.
inline constexpr const char* HELD_CARD_CLASS = "heldCard";
/// The class of the empty clip that stands where a holder's sheet is pinned up inside it, while
/// the sheet is drawn.
inline constexpr const char* SHEET_CLASS = "pinnedSheet";

/// A view's prop with all that it carries, in the prop's coordinates.
struct Exhibit {
    SymbolId inRoom{};
    SymbolId inView{};  ///< the same, with the cards that only the close-up has room for
    std::vector<SceneChild> looseObjects;  ///< of a view without a clip
    std::vector<SceneChild> loosePieces;   ///< likewise
    std::optional<SceneChild> companion;   ///< `lock1` or `loadMc1`, in stage coordinates
};

/// Where the view's objects are drawn on the floor of its cavity, in the prop's coordinates. They
/// are sized for the finger, so where they stand follows the camera.
Rect objectsReach(const Production& production, const View& view, const Prop& prop,
                  const Framing& framing);

Exhibit buildExhibit(const Production& production, const View& view, const Prop& prop,
                     const Framing& framing);

}  // namespace lumora
