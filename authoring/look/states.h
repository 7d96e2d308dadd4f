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

/// The most that a piece of the room cut before the chrome fades over.
inline constexpr float FADE = 44;
/// The boxes clear of the chrome, less the fades before it.
inline constexpr Rect UNFADED[]{
    {CLEAR[0].x, CLEAR[0].y + FADE, CLEAR[0].width - FADE, CLEAR[0].height - 2 * FADE},
    {CLEAR[1].x + FADE, CLEAR[1].y + FADE, CLEAR[1].width - 2 * FADE, CLEAR[1].height - FADE}};

/// Whether a point of the stage lies under the top bar or the link icons, or in the fades before
/// them: what lies there shows through their buttons, as it does not through the inventory.
inline bool underTheBars(Point at) {
    return at.y < UNFADED[0].y || (at.y >= UNFADED[0].bottom() && at.x < UNFADED[1].x);
}

/// More than this share of what the camera sees of a thing, short of the inventory's column, under
/// the bars, and a close-up may leave it out rather than draw its foot or its top alone.
inline constexpr float UNDER_BARS_LEFT_OUT = 0.7f;

/// Whether the bars cover more than that share of what `ink` paints on the stage through
/// `toStage`, where `hidden`, if not empty, does not mark it.
bool mostlyUnderTheBars(const SolidInk& ink, const Matrix& toStage = {},
                        const std::vector<bool>& hidden = {}, float share = UNDER_BARS_LEFT_OUT);

/// Under this share of what a piece paints on the stage, a camera sees only a part of it.
inline constexpr float PART_ON_STAGE = 0.25f;
/// Of such a part, less than this left clear of the bars and their fades, in the units of its
/// picture squared, and it reads as a thing of its own: a bench's leg, a palm's pot.
inline constexpr float SMALL_PART_LEFT = 60 * SolidInk::CELL * SolidInk::CELL;

/// Whether `toStage` shows only a part of what `ink` paints, the bars cover more than `share` of
/// that part short of the inventory, and what they leave of it is small: a close-up may leave it
/// out rather than draw that leg or pot alone.
bool onlyAPartSeen(const SolidInk& ink, const Matrix& toStage, float share);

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

/// Whether a close-up may leave out a thing of its room that its camera sees, as in every state
/// any part of it that it could draw would tell it wrong: of a thing that changes, so little clear
/// of the chrome that it cannot tell which state it is in; of any, a part that no one box clear of
/// the chrome holds without losing the rest.
/// `hidden` is where the thing looked at hides the stage in all its states, on the same grid.
bool mayBeLeftOut(const StatesSeen& states, const std::vector<bool>& hidden = {});

/// Where the clip of a close-up's view hides the stage in all its states, on the grid of
/// `statesSeen`; nothing for a view without a clip.
std::vector<bool> hiddenBy(const Movie& movie, const View& view, const Symbol& scene, int frame);

}  // namespace lumora
