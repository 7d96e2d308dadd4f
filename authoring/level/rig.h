#pragma once

#include <functional>

#include "authoring/level/drawing.h"
#include "authoring/level/framing.h"

namespace lumora {

/// A child of the scene that belongs to a view.
struct SceneChild {
    std::string name;
    SymbolId symbol;
    Pose pose;
};

/// Where the parts begin that lie over what the face carries: those drawn after a face that
/// rolls, as the housing of the drum that the front winds into.
std::size_t coverOf(const Prop& prop);

/// A view's clip while it is put together, in the coordinates of its prop.
struct Rig {
    Rig(const Production& production, const View& view, const Prop& prop, const Framing& framing);

    Span life() const { return {1, clip.frameCount()}; }
    /// The prop's units to one unit of the stage.
    float unit() const { return 1 / framing.camera.scaleX; }
    /// A pose on the stage, in the prop's coordinates.
    Pose fromStage(const Pose& pose) const;
    /// Whether something of this size on the face may stay there, clear of what the opening shows.
    bool staysOnFace(const Rect& box) const;
    /// The frames over which what does not stay on the face fades: as the face starts to move, or
    /// on a door or flap that swings, as it comes to be seen edge on.
    Span leaving() const;
    /// Puts a child on the face. It goes with the face, and fades unless it `stays`.
    void mount(SymbolBuilder::Child child, bool stays, Span span,
               const std::function<Pose(int)>& pose) const;
    /// Where something placed on a face that rolls up or sinks stands on a frame: at its own
    /// size, carried along by the front's free edge, and faded as it goes past the drum or the
    /// floor. `extent` is what it covers, in its own coordinates.
    Pose onRollingFront(const Pose& placed, const std::optional<Rect>& extent, int frame) const;

    const Production& production;
    const View& view;
    const Prop& prop;
    const Framing& framing;
    std::vector<Span> stages;  ///< in which each item of a drop is at work
    Span opening;
    SymbolBuilder clip;
    std::vector<SceneChild> shutCloseUp;  ///< for frame 1, but not of the room's copy
    /// Adds what the room's copy goes without, once that copy is taken.
    std::vector<std::function<void(Rig&)>> closeUpOnly;
};

}  // namespace lumora
