#pragma once

#include <array>
#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/level/prop.h"

// Telling one drawing in another picture, wherever it stands there, however large and in whatever
// colours: the same cupboard in two rooms of a house is a set, not a house.

namespace lumora {

/// What a shape covers of its own box, on a grid of 16 by 16, whatever its size and proportions:
/// alike for a shape stretched or drawn again with other points.
struct Silhouette {
    std::array<std::uint16_t, 16> rows{};

    int filled() const;
    Silhouette mirrored() const;
    /// The share of the cells that either covers that both cover.
    float overlap(const Silhouette& other) const;
};

/// A shape that a picture paints, as it lands on the picture.
struct Stroke {
    std::uint64_t kind = 0;  ///< its sort and the steps of its outline, whatever its size
    Rect box;
    std::vector<Point> points;  ///< its corners and control points
    int pieces = 1;             ///< the outlines it is made of, as a path may hold several
    /// Its outline whatever its place, size or mirror: equal for a shape and its copies.
    std::uint64_t outline = 0;
    std::string icon;       ///< for a use of an icon, its name
    Names marks;            ///< the `data-decor` of the groups it stands in
    bool building = false;  ///< in a group marked `data-building`, `data-fixture` or `data-held`
    bool held = false;      ///< in furniture that a close-up's prop stands on
    std::string fixture;    ///< the `data-fixture` of the group it stands in
    /// The outermost group marked `data-decor` or `data-fixture` that it stands in, counted in the
    /// picture's order; -1 outside them.
    int furniture = -1;
    float opacity = 1;        ///< its own and that of the groups it stands in
    bool covers = false;      ///< opaque, so that it hides what lies behind it
    bool glow = false;        ///< painted with a shadow or a glow, which fades to nothing
    bool line = false;        ///< painted along its outline only, as a rod, a cord or a seam
    bool polygon = false;     ///< and hides it within its points, not its whole box
    bool common = false;      ///< a rivet, a flame or a keyhole that many drawings have
    Silhouette silhouette;    ///< as it lands on the picture
    Rect traced;              ///< the box of its outline, curves followed rather than their handles
    Rect shown;               ///< and of what its clip paths leave of it
    std::vector<Rect> parts;  ///< the box of each outline it is made of, as `traced`
    /// One of three or more like shapes of its picture, side by side: a panel of the wainscot, a
    /// tile, a pane.
    bool pattern = false;
};

/// The shapes of a picture in the order they are painted, through `place`. Definitions count
/// where they are used, an icon is one shape, and what only measures (spots, markers) or lights a
/// room is left out.
std::vector<Stroke> strokesOf(const pugi::xml_node& svg, const Matrix& place = {});
std::vector<Stroke> strokesOf(std::string_view markup, const Matrix& place = {});

/// Leaves out what a later opaque board hides, such as the inside of a shut cupboard.
void dropHidden(std::vector<Stroke>& strokes);

/// A drawing of one picture that another paints again.
struct Likeness {
    Rect first;   ///< where it stands in the first picture
    Rect second;  ///< and in the second
    /// The same outlines, only moved, scaled or mirrored; otherwise the same shapes in the same
    /// order and places, with their proportions changed.
    bool exact = false;
    Names marks;  ///< that every shape of it wears, in both pictures
    std::vector<std::pair<std::size_t, std::size_t>> pairs;  ///< its shapes in the two pictures
};

/// How large a drawing must be to be one: more than a dot, less than the walls and the floor.
struct Telling {
    float least = 24;  ///< the longer side of its box, in both pictures
    float most = 420;
    /// Whether one of the pictures is a room's own. Props share frames and panels, so between two
    /// of them a copy in other proportions counts only with an outline of its own in it.
    bool ofRoom = true;
    /// Whether a drawing also counts when it is stretched, or its outlines are drawn again with
    /// other points: the same parts, alike in shape, built up in the same way.
    bool redrawn = false;
};

/// Every drawing that both pictures paint, the largest first, none sharing a shape with another.
/// Shapes of the building take no part.
std::vector<Likeness> likenesses(const std::vector<Stroke>& first,
                                 const std::vector<Stroke>& second, const Telling& telling = {});

}  // namespace lumora
