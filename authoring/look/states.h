#pragma once

#include <map>
#include <set>
#include <span>

#include "authoring/level/drawing.h"
#include "authoring/skins/chrome_regions.h"
#include "controller/sheet.h"

// A thing of a room in each of the states its room shows it in, as the rules of the close-ups
// read it.

namespace lumora {

/// The two largest boxes of the stage clear of the chrome: above the link icons, and beside them.
inline constexpr Rect CLEAR[]{
    {0, TOP_BAR.height, INVENTORY.x, BOTTOM_ROW.y - TOP_BAR.height},
    {BOTTOM_ROW.x + BOTTOM_ROW.width, TOP_BAR.height, INVENTORY.x - BOTTOM_ROW.x - BOTTOM_ROW.width,
     STAGE.height - TOP_BAR.height}};

/// The frames of a view's clip that its room may show, one for each state: shut, worked, and the
/// stages between.
std::set<int> statesOf(const View& view, int frameCount);

/// Of the squares painted in `ink` on the stage, the share that lies in one of the boxes.
float shareWithin(const SolidInk& ink, std::span<const Rect> boxes);

/// A thing's states, as its room's copy paints them through a close-up's camera.
struct StatesSeen {
    std::map<int, SolidInk> ink;  ///< by frame, over the stage

    /// Whether a state differs from the first by more than a glint: a lid lifted, a bucket tipped.
    bool changes() const;
};
StatesSeen statesSeen(const Movie& movie, const View& view, SymbolId clip, const Matrix& toStage);

/// Whether the camera keeps so little of a thing clear of the chrome, in every state, that a
/// close-up may leave it out: what is left could not tell which state it is in.
bool tooLittleToTell(const StatesSeen& states);

}  // namespace lumora
