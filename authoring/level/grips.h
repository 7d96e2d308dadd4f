#pragma once

#include <functional>

#include "authoring/level/rig.h"

namespace lumora {

/// The class of the clips that mark where a prop looks pressable: a shape, with no picture, that
/// takes no pointer. Checks find the handles and knobs of a built movie by it.
inline constexpr const char* GRIP_CLASS = "grip";

/// Marks each of the prop's grips in the clip, moving with the part that carries it.
void addGrips(Rig& rig);

/// Where the chrome's controls lie over a view, in stage units.
std::vector<Rect> controlsOver(const View& view);

/// Moves or shrinks the close-up as little as it can, so that no grip lies under a control. The
/// subject, in the prop's coordinates, stays on the play area; `room` likewise stays in view. Only
/// cameras that `keeps` allows are taken.
void keepGripsClear(Framing& framing, const View& view, const Prop& prop, const Rect& subject,
                    std::optional<Rect> room,
                    const std::function<bool(const Pose& camera)>& keeps = {});

}  // namespace lumora
