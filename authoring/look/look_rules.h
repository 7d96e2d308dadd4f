#pragma once

#include "authoring/look/look_check.h"

// The rules that `checkLook` applies, a file each.

namespace lumora {

/// Nothing crosses the chrome or the stage's edge, in any frame of any clip.
Breaches checkBounds(const BuiltLevel& level);

/// A lock's plate is no wider than what it is mounted on, its button stays on it or on what holds
/// it to the prop, and an opened lock shows no wheel off its answer and no shut padlock, in the
/// close-up and in the room.
Breaches checkLocks(const BuiltLevel& level);

/// A lid, or a door, flap or panel that swings, once it opens still touches the box it closes or
/// turns on its hinge there, and does not shrink or fade to nothing.
Breaches checkLids(const BuiltLevel& level);

/// Decoration, pictures and furniture standing in two rooms of a level, and skies at two times of
/// day.
Breaches checkPlace(const BuiltLevel& level);

/// No control lies on a handle, knob or keyhole, and nothing to press lies under the HUD's rows.
Breaches checkControls(const BuiltLevel& level);

/// What a close-up shows beside its prop follows the state of the room's copy: it is that clip,
/// under its name, out of focus, and never a still of something that changes, nor a thing that
/// lies there to be taken; nor does it pin up a card beside the prop that the room lacks.
Breaches checkBeside(const BuiltLevel& level);

/// What a holder holds is drawn behind its front and inside its opening.
Breaches checkHolders(const BuiltLevel& level);

/// The timeline of `gameMc`, whose frames are the screens.
const Symbol& sceneOf(const Movie& movie);

}  // namespace lumora
