#pragma once

#include "authoring/level/rig.h"

// What goes on a prop's face to keep it shut.

namespace lumora {

/// Adds the plate with its wheels or keys. Returns `lock1` or `loadMc1`, in stage coordinates.
SceneChild addLock(Rig& rig, const Code& code);
/// Adds a socket for each piece, and the pieces.
void addSockets(Rig& rig, const PieceSet& set);
/// Adds a seal or socket for each stage, and the items at work on them.
void addStages(Rig& rig, const Drop& drop);
/// A `given` part of the prop drawn as the item that `stage`, from 1, uses on it, lying where
/// the part lies.
std::string givenMarkup(const Rig& rig, const Prop::Part& part, int stage);

}  // namespace lumora
