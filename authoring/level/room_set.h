#pragma once

#include <array>
#include <compare>

#include "authoring/level/drawing.h"
#include "authoring/level/exhibit.h"
#include "authoring/level/room_art.h"

namespace lumora {

/// The tints that a scene's `mood` can name.
Names moods();

/// Whether a thing that decorates a room is made to be seen through: glass, ice or a ghost. All
/// else is solid, and the room never shows through it.
bool isSeenThrough(std::string_view decor);

/// A piece of furniture, an ornament or a fixture that a room's picture draws.
struct Furnishing {
    std::string name;  ///< its `data-decor` or `data-fixture`
    Rect reach;        ///< where it paints, in the room's coordinates
    bool fixture;
    /// It lies on the floor in front, as a rug, a pond or the leaves at the picture's edge do,
    /// with no front that a player would press (`data-underfoot`).
    bool underfoot;
};
/// What the room's picture draws apart from its walls and floor, in its order.
std::vector<Furnishing> furnishingsOf(const ArtLibrary& art, std::string_view materials,
                                      const RoomArt& room);

/// Each piece of furniture, ornament or fixture that a picture's markup draws, outermost groups
/// only and in its order, alone: inside the transforms of the groups it stands in, with the
/// definitions it paints with.
std::vector<std::string> furnitureAlone(const std::string& markup);

/// A room with its views standing in it, which it can put on frames of the scene.
class RoomSet {
public:
    /// `views` must outlive it.
    RoomSet(const Production& production, int room, const std::vector<View>& views);

    /// The room without the level's things, filling the stage.
    PictureId emptyPicture() const;
    /// Likewise, to lie under a shade: blurred, which makes it ready sooner.
    PictureId shadedPicture() const;
    void addRoom(SymbolBuilder& scene, int frame, SymbolId hintMarker) const;
    void addZoom(SymbolBuilder& scene, int frame, const View& view) const;
    /// The room as a player leaves it, everything in it worked and taken, without its controls.
    void addFinished(SymbolBuilder& scene, int frame) const;
    /// The room, dimmed, to lie behind a mini-puzzle entered from it.
    void addDimmed(SymbolBuilder& scene, int frame) const;

private:
    PictureId emptyRoom(std::uint8_t shrink) const;
    /// The room with its things, which take no press, and without its light.
    void addFurnished(SymbolBuilder& scene, int frame) const;

    struct Thing {
        const View* view;
        Pose pose;  ///< from its prop's coordinates to the room's
        Pose camera;
        Rect box;
        Rect hotspot;
        Exhibit exhibit;
        /// All that it draws in the states that a room shows, in its prop's coordinates.
        Rect reach;
        /// On the floor, wall or shelf under it, in the room's coordinates.
        struct Shadow {
            PictureId picture;
            Rect box;
        };
        std::optional<Shadow> shadow;
        const Spot* spot;
    };

    /// A small thing that stands in a spot for the look of the room, with its shadow.
    struct Decor {
        std::string markup;
        Rect reach;  ///< in the room's coordinates
        Rect box;    ///< where it stands, without its shadow
        SolidInk ink;
        const Spot* spot;
    };

    Thing place(const View& view);
    /// For a thing on a top, the part of that top its close-up keeps in view, in its prop's
    /// coordinates: under its foot and beside it, towards what shares that top.
    std::optional<Rect> groundOf(const View& view, const Spot& spot, const Pose& pose,
                                 const Prop& prop) const;
    /// What a close-up does with a piece of the room's furniture that would run under the chrome.
    struct Behind {
        enum class Shown : std::uint8_t {
            Held,  ///< whole, as a thing looked at or beside it stands or hangs on it
            Cut,   ///< only where it is clear of the chrome, fading out before it
            Gone,  ///< left out, as too little of it is clear of the chrome
        };
        std::size_t index;
        Shown shown;
        bool aboveTheLinks;  ///< for a cut, which box of the stage clear of the chrome keeps it
        /// For a piece held, the highest foot on the stage of what stands on it, which its fade
        /// must stop above.
        float heldFrom = 0;
        auto operator<=>(const Behind&) const = default;
    };
    /// The furniture of the room art that a close-up through `camera` does not show whole, as it
    /// would run under the chrome. What `standing` things stand on stays whole; what stands on
    /// `top` beside the prop, or carries the `carried` decor, is cut rather than left out.
    std::vector<Behind> furnitureBehind(const Pose& camera, const Rect& window,
                                        const std::vector<Rect>& standing,
                                        const std::vector<Rect>& carried, const Spot* top) const;
    /// The walls behind a close-up through `camera`, their furniture shown as `behind` says.
    const std::string& wallsThrough(const std::vector<Behind>& behind, const Pose& camera) const;
    /// Whether what stands at `box` stands in a niche of the building, which a close-up would
    /// show bare without it, as it would a top swept bare round the prop.
    bool inNiche(const Rect& box) const;
    /// Whether what reaches down to the foot of `box` stands on the floor rather than hangs on the
    /// wall.
    bool standsOnFloor(const Rect& box) const;
    /// Whether what stands at `box` would be left in the air by `behind`.
    bool standsOnLeftOut(const Rect& box, const std::vector<Behind>& behind) const;
    /// Whether all that it stands on is left out.
    bool standsOnlyOnLeftOut(const Rect& box, const std::vector<Behind>& behind) const;
    /// The furniture that the thing at `held` stands or hangs on, by index.
    std::vector<std::size_t> holdersOf(const Rect& held) const;
    Decor decor(const std::string& name, const Spot& spot) const;

    const Production& production_;
    RoomArt art_;
    std::string backdrop_;  ///< markup, complete with its definitions
    /// The room without its decor or tint, behind a close-up, which places its decor apart.
    std::string walls_;
    /// Where each piece of furniture of the room art stands, in the room's coordinates, in the
    /// order of the art.
    std::vector<Rect> furniture_;
    /// Each piece of furniture alone, as a document to draw.
    std::vector<std::string> furnitureArt_;
    /// And where it paints solid, in the room's coordinates.
    std::vector<SolidInk> furnitureInk_;
    /// Where the building's niches are, in the room's coordinates.
    std::vector<Rect> niches_;
    /// The walls with some of that furniture cut or faded, by how and through which camera.
    mutable std::map<std::pair<std::vector<Behind>, std::array<float, 4>>, std::string> fadedWalls_;
    std::vector<Decor> decor_;
    std::string tint_;
    std::vector<Thing> things_;
    std::vector<const View*> views_;  ///< those that stand in the room
    /// The things' clips out of focus, made once for all the close-ups that show them.
    mutable FocusCopies blurred_;
};

/// What lies behind an inner view. It may be opened in any room, so it is no room's: the theme's
/// own table, dimmed.
void addInnerBackdrop(SymbolBuilder& scene, int frame, const Studio& studio);

/// Puts a view's own children on a frame of the scene.
void addExhibit(SymbolBuilder& scene, int frame, const View& view, const Exhibit& exhibit,
                const Pose& camera);

}  // namespace lumora
