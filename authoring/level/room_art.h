#pragma once

#include "authoring/level/prop.h"

namespace lumora {

/// An empty place in a room.
struct Spot {
    std::string name;
    std::string kind;  ///< "door", "floor", "wall" or "top"
    Rect box;

    /// Where a thing with this box stands or hangs here, filling at most `share` of the spot.
    Pose fit(const Rect& thing, float share = 1) const;
};

/// A room of a theme; see docs/art-kit.md.
struct RoomArt {
    static RoomArt load(const ArtLibrary& art, const std::string& theme, const std::string& name);

    const Spot* findSpot(std::string_view spot) const;
    RoomArt mirrored() const;
    /// Whether furniture reaching `box` carries a top whose foot is not at `foot`: a ledge or a
    /// shelf with tops of its own, which does not stand on the top at `foot` whatever its foot.
    bool carriesOtherTop(const Rect& box, float foot) const;

    std::string name;
    Names shunned;  ///< props that would be out of place here
    Names drawn;    ///< the furniture and ornaments of its picture, by their `data-decor`
    std::string markup;
    std::string light;     ///< drawn over the things
    Rect painted = STAGE;  ///< a mirrored room ends where the inventory begins
    std::vector<Spot> spots;
};

/// What else a decor prop shows, from its `data-kin`: a pot of sunflowers is a sunflower too, so a
/// level that has one has neither again. Icons have no kin.
Names kinOf(const ArtLibrary& art, const std::string& decor);

}  // namespace lumora
