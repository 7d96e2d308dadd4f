#pragma once

#include <functional>

#include "authoring/level/room_art.h"
#include "authoring/look/look_check.h"
#include "authoring/look/placed.h"

// The rules that `checkLook` applies, a file each.

namespace lumora {

/// A room of a level's scene as it faces there, and the screen it is seen on.
struct LevelRoom {
    RoomArt art;
    std::string label;
};
/// The rooms of `level`'s scene, main1 first.
std::vector<LevelRoom> roomsOf(const BuiltLevel& level);

/// Nothing crosses the chrome or the stage's edge, in any frame of any clip.
Breaches checkBounds(const BuiltLevel& level);

/// A lock's plate is no wider than what it is mounted on and stays on the door, lid or panel that
/// it locks, clear of the edges of the prop's handles; its button stays on it or on what holds
/// it to the prop's fixed body, never on an arm out over the wall, and an opened lock shows no
/// wheel off its answer and no shut padlock, in the close-up and in the room.
Breaches checkLocks(const BuiltLevel& level);

/// A lid, or a door, flap or panel that swings, once it opens still touches the box it closes or
/// turns on its hinge there, and does not shrink or fade to nothing.
Breaches checkLids(const BuiltLevel& level);

/// Decoration, pictures and furniture standing in two rooms of a level, and skies at two times of
/// day.
Breaches checkPlace(const BuiltLevel& level);

/// No control lies on a handle, knob or keyhole, and nothing to press lies under the HUD's rows,
/// nor the front of a room's furniture under its links.
Breaches checkControls(const BuiltLevel& level);

/// The furniture and ornaments of `room` that stand under the link icons, on the screen `label`.
Breaches furnitureUnderLinks(const ArtLibrary& art, std::string_view materials, const RoomArt& room,
                             const std::string& label);

/// The furniture, ornaments and fixtures of `room` that hang down behind the top bar, on the
/// screen `label`.
Breaches furnitureUnderTopBar(const RoomArt& room, const std::string& label);
/// No room's furniture, ornament or fixture hangs down behind the top bar's buttons.
Breaches checkTopBar(const BuiltLevel& level);

/// What a close-up shows beside its prop follows the state of the room's copy: it is that clip,
/// under its name, out of focus, and never a still of something that changes, nor a thing to take
/// that takes a press there; nor does it pin up a card beside the prop that the room lacks.
Breaches checkBeside(const BuiltLevel& level);

/// The decoration and furniture of a room are solid, but for glass, ice, ghosts and webs: the room
/// does not show through them.
Breaches checkSolid(const BuiltLevel& level);

/// A close-up of a thing on a shelf, table, sill or altar top shows what stands or lies beside it
/// on that top wherever its camera sees it, a thing to take as well.
Breaches checkNeighbours(const BuiltLevel& level);

/// A close-up of a thing on a top stands it on what the room stands it on, and shows enough of
/// that top in front of its foot to tell it.
Breaches checkStandsOn(const BuiltLevel& level);

/// Of what a close-up shows around its prop, every part that the room shows and the camera sees
/// clear of the chrome is drawn, not only what one box beside the links keeps.
Breaches checkNeighbourParts(const BuiltLevel& level);

/// Every close-up shows what stands on the floor or hangs on the wall around its prop, as the room
/// does, wherever its camera sees a fair part of it, but for what lies there to be taken.
Breaches checkSurroundings(const BuiltLevel& level);

/// A close-up's backdrop draws each thing of its room as the room shows it in every state: no
/// neighbour otherwise than there.
Breaches checkBackdropStates(const BuiltLevel& level);
/// Nor so little of a thing that changes that it cannot tell which state it is in.
Breaches checkBackdropParts(const BuiltLevel& level);
/// Nor a straight edge that the room does not have there, where a piece drawn apart ends.
Breaches checkBackdropEdges(const BuiltLevel& level);
/// Nor a piece drawn with few pixels that ends in a block, as its last pixels are not clear where
/// the stage shows them.
Breaches checkBackdropBlocks(const BuiltLevel& level);

/// A part that stays fitted by what it is, or that fills a socket or a piece set's slot, is drawn
/// on its spot in every frame after it is put in, in the close-up and in the room.
Breaches checkFittedParts(const BuiltLevel& level);

/// A sign that asks for a drop's item is hidden in every frame after the item is used.
Breaches checkBadges(const BuiltLevel& level);

/// A seal, or a prop that is itself the target, that an item opens shows a sign of that item
/// while it is shut: the item's own picture wherever another of the level's items would seem to
/// fit, or else at least the sign of what it wants that its art carries. A tag lies clear of grips,
/// aims, lock plates, other tags and the controls, and never half off its prop.
Breaches checkSigns(const BuiltLevel& level);

/// No lock's or clue's medallion shows a thing that the level has: none of its items, whole or
/// in parts, in their slots, on tags or in a piece set's slots, nor the signs of its wheels, keys
/// and tokens.
Breaches checkMedallions(const BuiltLevel& level);

/// The item that a tag's clip says it shows; 0 where it names none, as a seal's own sign of what
/// it wants.
int itemShown(const Movie& movie, const Placement& sign);
/// The share of `box`, on the stage, that the clip's parts for which `counts` holds paint solid on
/// its present frame.
float shareDrawn(const Placed& clip, const std::function<bool(std::size_t)>& counts,
                 const Rect& box);
/// No tag of a seal or target is drawn behind a part of its prop, as the drum of a roller shutter.
Breaches checkCoveredTags(const BuiltLevel& level);

/// What a holder holds is drawn behind its front and inside its opening, and a card that comes
/// out of it stays in that opening.
Breaches checkHolders(const BuiltLevel& level);

/// A composed level's boards can each be won within the line of moves that keeps them short
/// enough for a finger.
Breaches checkBoardLengths(const BuiltLevel& level);

/// What is drawn on a door, lid, flap or drawer goes with it as it opens: no piece of it stays on
/// the body as the part moves away, nor lies over the door once it has swung open.
Breaches checkParts(const BuiltLevel& level);

/// An item that opens into an inner view looks there, shut, as it does in its slot.
Breaches checkInnerLooks(const BuiltLevel& level);

/// No two things of a room run through each other; one may stand on another's top.
Breaches checkOverlaps(const BuiltLevel& level);

/// The rods, cords and cables of `room` that end in the place above a top where things stand, on
/// the screen `label`.
Breaches rodsIntoTops(const RoomArt& room, const std::string& label);
/// No rod of a room's picture ends on what stands on a shelf, sill or table below it.
Breaches checkRods(const BuiltLevel& level);

/// What lies on a lid, door, flap or panel, as a candle on a chest's lid, goes on lying there or
/// is set down beside it as it opens: it is never faded out or dropped from sight.
Breaches checkLyingOn(const BuiltLevel& level);

/// The timeline of `gameMc`, whose frames are the screens.
const Symbol& sceneOf(const Movie& movie);

}  // namespace lumora
