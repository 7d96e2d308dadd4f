#pragma once

#include <optional>
#include <string>
#include <vector>

#include "authoring/kit/art_library.h"

namespace lumora {

using Names = std::vector<std::string>;

bool includes(const Names& names, std::string_view name);
bool shareAny(const Names& some, const Names& others);

/// `inner`, which may only move and scale evenly, as seen from outside `outer`.
Pose within(const Pose& outer, const Pose& inner);

/// How a part of a prop moves while the prop opens.
struct Motion {
    Pose shut;
    Pose open;
    /// Where it passes halfway through its time, if it does not go straight: a slab slides
    /// along the box's top before it tips over the edge.
    std::optional<Pose> via;
    Point pivot;
    float begin = 0;
    float end = 1;

    bool moves() const { return shut != open; }
    /// Whether it turns on a hinge as a door, flap or panel does: shown shut, it only narrows or
    /// shortens, or turns past edge on and fades as its back, drawn apart, comes into sight.
    bool swings() const;
    /// Where the part stands when this share of the opening has passed.
    Pose at(float share) const;
};

/// A thing that stands in a spot or is held in the hand, or a seal; see docs/art-kit.md.
struct Prop {
    struct Part {
        std::string markup;
        Motion motion;
        std::optional<std::string> withoutSheet;  ///< for when there is no clue to pin up
        std::optional<std::string> sheet;         ///< the sheet it pins up, alone
        /// Its id begins with "lid": open, it still rests on what it closes, or on its hinge.
        bool lid = false;
        /// It carries `data-rolls`: a blind or slats that wind up into a drum as they open, and
        /// so may leave only a sliver in sight.
        bool rolls = false;
        /// It carries `data-falls`: broken off, it drops out of sight below the prop, and the
        /// close-up does not widen to follow it.
        bool falls = false;
        /// Its id begins with "badge": a sign of the item that it asks for, which goes once that
        /// item is used.
        bool badge = false;
        /// Its id begins with "given": what the item used on the prop leaves there, as the food
        /// in a dish, which is drawn as that item.
        bool given = false;
        /// From its `data-by`: the verbs by which the seal must give way for it to show, as the
        /// charred ends of a rope that was burnt through; none for a part that always shows.
        Names by;
    };
    struct Marker {
        Rect box;
        Motion motion;          ///< of the part that carries it
        std::size_t depth = 0;  ///< how many parts lie behind it
        /// The part named by its `data-on`, which carries it; none for the prop as a whole.
        std::optional<std::size_t> part;
        /// Its part winds up into a drum or sinks into a slot: what it carries slides with the
        /// part's free edge rather than narrowing with it.
        bool rolls = false;
    };

    static Prop load(const ArtLibrary& art, const std::string& file);

    bool fits(std::string_view spotKind) const { return includes(mounts, spotKind); }
    bool is(std::string_view use) const { return includes(uses, use); }
    bool opens() const;
    /// The whole prop, shut, as one picture with its definitions; `inCavity` is drawn at the
    /// cavity's depth, as what is seen through a bottle's glass.
    std::string still(const std::string& inCavity = {}) const;

    std::string name;
    Names mounts;
    Names uses;
    Names wants;
    Names lookalikes;  ///< the items that it could be taken for
    Rect box;
    Rect focus;
    std::string defs;
    std::vector<Part> parts;  ///< back to front
    std::optional<Marker> cavity;
    /// Through glass, what the cavity holds is seen before it opens.
    bool seenThrough = false;
    std::optional<Marker> face;
    std::optional<Marker> surface;
    std::optional<Marker> aim;
    /// Where a part that it asks for is fitted, as a wheel onto the end of a crank.
    std::optional<Marker> seat;
    /// Handles, knobs, keyholes and pulls: what a player would try to press.
    std::vector<Marker> grips;
    /// Painted decoration, a flower, a scroll or an emblem, that a lock's plate lies over whole or
    /// not at all.
    std::vector<Marker> ornaments;
};

}  // namespace lumora
