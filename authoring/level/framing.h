#pragma once

#include <set>

#include "authoring/level/production.h"

namespace lumora {

/// The part of the stage that a close-up fills.
inline constexpr Rect CLOSE_UP{62, 62, 596, 368};
/// How far below the foot of a thing on a top its close-up shows that top, in the room's units:
/// enough for its front edge, a cloth or an apron, to tell what it is.
inline constexpr float TOP_FRONT = 24;
/// As much of that top as a thing that holds what is sized for the finger in its opening shows in
/// front of its foot on the stage: the opening must stay larger than what lies in it.
inline constexpr float FRONT_SEEN = 64;
/// What a close-up's room must cover wherever its camera goes: all the stage but the inventory.
inline constexpr Rect ROOM_WINDOW{0, 0, 722, 480};

/// How a view is laid out on the stage, and where its clues go.
struct Framing {
    /// A sheet of paper in front of the view, for clues that the prop cannot carry.
    struct Card {
        std::vector<Clue> clues;
        Rect box;  ///< in stage units
        bool whenOpen = false;
        /// Pinned up beside the prop, where the room shows it too, rather than held up before it.
        bool aside = false;
        /// It stands in a mouth, as of a sack, with its foot hidden behind the prop's front.
        bool standsIn = false;
    };

    Pose camera;  ///< from the prop's coordinates to the stage
    Rect area;    ///< the part of the stage that is the prop's
    std::vector<Clue> onSurface;
    std::vector<Card> cards;
    bool cardsRight = false;  ///< the cards set aside stand at the right of the prop
    /// They stand on the ground beside the prop, leaning on it, rather than hang on the wall.
    bool cardsStand = false;
};

/// Whether `inner` lies within `outer`, give or take rounding: a box measured through a camera
/// rarely lands on an edge exactly.
bool holds(const Rect& outer, const Rect& inner);
/// Whether a box on the stage stays on it, and off the bars and the inventory.
bool offChrome(const Rect& box);

/// The opening that a holder shows once open, in its coordinates: the inside drawn behind what
/// it holds, or the cavity itself where nothing is drawn there.
Rect openingOf(const ArtLibrary& art, std::string_view materials, const Prop& prop);
/// Where a card that comes out of `opening` (on the stage) stands once out, and whether it stands
/// in a mouth with its foot hidden: within the opening, as large as it fits, or, where the opening
/// is a mouth too low for it, upright in it and as wide as the mouth lets it be.
std::pair<Rect, bool> cardIn(const Rect& opening);

/// What a close-up of the prop has to show, in the prop's coordinates.
Rect subjectOf(const Prop& prop);
/// Whether opening brings out a part that was not there shut, as a flower that blooms.
bool growsOut(const Prop& prop);

/// Where the prop and its seals reach as it opens, in its coordinates.
Rect openingReach(const Production& production, const View& view, const Prop& prop);
/// Where a clip draws in these of its frames, or in any, in its own coordinates.
Rect drawnReach(const Movie& movie, SymbolId symbol, const std::set<int>& frames = {});
/// The frames of a view's clip that its room shows: shut, and each state it is left in once worked.
/// A room never plays an opening; the view does.
std::set<int> framesShownInRoom(const View& view, int frameCount);
/// `pose`, made smaller about `anchor` on the stage until `reach` keeps clear of the chrome.
Pose clearOfChrome(Pose pose, const Rect& reach, Point anchor);

/// `room` is the part of the room that is painted, in the prop's coordinates; the view stays in it.
/// `neighbours` are the spots taken around the prop, likewise: a card pinned up beside it goes to
/// the side where it covers less of them. Beside a prop that stands in a `spot` of another kind
/// than `wall`, the card stands there too. `ground`, in the prop's coordinates, is the part of
/// the top it stands on that the camera keeps in view, clear of the chrome.
Framing frameView(const Production& production, const View& view, const Prop& prop,
                  std::optional<Rect> room, const std::vector<Rect>& neighbours = {},
                  const std::string& spot = {}, const std::optional<Rect>& ground = std::nullopt);

}  // namespace lumora
