#pragma once

#include "authoring/level/catalogue.h"
#include "authoring/level/scene.h"
#include "controller/sheet.h"

namespace lumora {

/// What one item of a level looks like. Its slot, its flight, the object where it lies, the view
/// where it is used and its inner view all draw from `picture`, so they never disagree.
struct ItemLook {
    ItemKind kind;
    std::string dye;
    /// The prop that its inner view holds, in the item's colours; its picture is this, shut.
    std::optional<Prop> held;
    Rect heldInk;  ///< what `held` paints when shut
    /// The seals that its inner view puts on `held`, drawn over it.
    std::string sealed;
    /// What `held` holds, seen through its glass, in its units: drawn in its cavity wherever the
    /// item is drawn, as its inner view shows it before it is broken.
    std::string inside;
    /// For an item made of parts: their pictures joined, in `ITEM_BOX`.
    std::string joined;
    /// For a piece of a torn sheet: its strip, with its share of what the sheet shows, in the
    /// sheet's units, and the box that the strip fills.
    std::string strip;
    Rect stripBox;

    /// Markup that fills `ITEM_BOX`.
    std::string picture(const ArtLibrary& art) const;
    /// Likewise: the hollow that it would fill, one flat dark tone in its outline.
    std::string hollow(const ArtLibrary& art) const;
    /// Whether it is a sheet, which a dye marks with a seal rather than colours.
    bool isPaper() const;
    /// The seal of a dyed sheet, 38 units across at scale 1; empty for any other item.
    std::string seal(Point at, float scale) const;
};

/// By item number.
using ItemLooks = std::map<int, ItemLook>;

/// Gives every item that can be found a picture, and dyes those that look alike but go to
/// different places.
ItemLooks chooseItemLooks(const ArtLibrary& art, const Catalogue& catalogue, const Sheet& sheet,
                          const Scene& scene);

/// The prop in the colours of the item that its inner view holds: dyed where the prop marks a
/// part with the class `dye`, sealed if it is paper, and dyed through otherwise. `shut` is what
/// it paints when shut.
Prop dressed(Prop prop, const ItemLook& look, const Rect& shut);

/// How far a picture in `ITEM_BOX` is lowered for the foot of what it paints, `ink`, to touch the
/// ground.
float sinkOf(const Rect& ink);
/// Things standing side by side on the floor of a cavity, each lowered by its sink: the pose of
/// each one's `ITEM_BOX`, as large as the cavity lets it be between `least` and `most`.
std::vector<Pose> standingIn(const Rect& cavity, const std::vector<float>& sinks, float least,
                             float most);

/// The items that a view takes, each list for one stage or socket.
std::vector<std::vector<int>> wantedItems(const View& view);

}  // namespace lumora
