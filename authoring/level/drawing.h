#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "authoring/kit/theme.h"

// Small tools that all parts of the level compiler draw with.

namespace lumora {

/// A picture that is no larger than what the markup paints, which keeps its texture small.
PictureId tightPicture(const Studio& studio, const std::string& markup);

/// The box around what the markup paints.
Rect inkOf(const Studio& studio, const std::string& markup);
/// The same, before there is a studio.
Rect inkOf(const ArtLibrary& art, std::string_view materials, const std::string& markup);
/// Likewise for a movie's document, which has its definitions and icons in it, and without the
/// margin that a picture keeps for its soft edges.
Rect inkOf(const std::string& document);
/// What a movie's picture paints within `box` of the stage, drawn through `matrix` and looked at.
/// Slower than `inkOf`, but exact where a turned picture's upright box reaches well past the
/// corners of a shape that is no box, as a bucket tipped on its side.
Rect drawnOnStage(const Movie& movie, PictureId picture, const Matrix& matrix, const Rect& box);

/// Where a document paints nearly solid, on a coarse grid over `box`.
struct SolidInk {
    static constexpr float CELL = 4;  ///< the side of a square of the grid, in the document's units
    /// As opaque as this, from 0 to 255, a square is drawn whole.
    static constexpr std::uint8_t WHOLE = 230;
    Rect box;
    int columns = 0;
    int rows = 0;
    std::vector<bool> at;  ///< by row, then column
    /// How opaque each square is painted, from 0 to 255, and in what colour, as 0xRRGGBB
    /// whatever its opacity.
    std::vector<std::uint8_t> opacity;
    std::vector<std::uint32_t> colour;

    /// Of the solid squares that `toStage` brings inside `of`, the share that lands inside
    /// `within`; all of it, if none lands inside `of`.
    float shareWithin(const Matrix& toStage, const Rect& within, const Rect& of) const;
    /// The box around its solid squares, through `toStage`; empty where none is solid.
    Rect boxOn(const Matrix& toStage) const;
    /// The middle of a square, in the document's units.
    Point centreOf(std::size_t cell) const;
    /// Calls `visit` with the middle of each solid square that `hidden`, a grid like `at` or
    /// empty for none, does not mark: what the camera sees of a thing past what hides it.
    template <typename Visit>
    void forEachSeen(const std::vector<bool>& hidden, Visit&& visit) const {
        for (std::size_t cell = 0; cell < at.size(); ++cell) {
            if (at[cell] && (hidden.empty() || !hidden[cell])) visit(centreOf(cell));
        }
    }
};
SolidInk solidInk(const std::string& document, const Rect& box);
/// Where a clip paints solid on one of its frames, drawn through `toStage`, within `box` of the
/// stage. Out of focus or not, it is read sharp: the blur is no part of its shape.
SolidInk solidInk(const Movie& movie, SymbolId clip, int frame, const Matrix& toStage,
                  const Rect& box);
/// Of two grids over one box, the share of the squares solid in either that are solid in both:
/// below 1 for a bucket tipped over or a lid lifted, 1 for a lamp that only glows.
float likeness(const SolidInk& one, const SolidInk& other);

/// Of what one state of a thing paints past what hides it, on a grid over one box: how much, and
/// how much of that none of its other states paints, by which alone it can be told from them. And
/// of those squares its own, how many `drawn`, a copy of it on the same grid, paints at least a
/// quarter opaque.
struct OwnInk {
    int seen = 0;
    int own = 0;
    int ownDrawn = 0;
    /// Of what is seen, the squares the copy draws whole.
    int whole = 0;

    /// Whether it paints most of what is seen of it where no other state does: a cloche shut on
    /// its stand below where the lifted dome hangs, which a fade can dim but not turn into the
    /// lifted one. A bucket tipped over lies where it stood, and dimmed reads as standing.
    bool ownsMost() const;
    /// The same, and the copy draws enough of that to be seen, dimmed as it may be, and some of
    /// it whole: drawn all faint, it is a ghost of itself, or a knob without its lid.
    bool toldApart() const;
};
OwnInk ownInk(const SolidInk& state, const std::vector<const SolidInk*>& others,
              const std::vector<bool>& hidden, const SolidInk* drawn = nullptr);

/// The pose that lays a long thing drawn on the slant, as a fuse, flat along a wide `spot`, as
/// large as it fits there; nothing for a thing that is not plainly long or already lies near
/// flat or upright. `ink` is its box in the document.
std::optional<Pose> laidFlat(const std::string& document, const Rect& ink, const Rect& spot);

/// How opaque a document paints at a point, from 0 to 1, found by drawing the unit around it.
float opacityAt(const std::string& document, Point at);

/// The pose that makes `thing` as large as it can be in the middle of `box`.
Pose fitted(const Rect& thing, const Rect& box);
/// `box`, moved as little as possible to lie inside `bounds`.
Rect keptInside(Rect box, const Rect& bounds);
/// The same middle, with the sides multiplied.
Rect scaled(const Rect& box, float factor);

/// Equal cells that fill `box` row by row; a short last row is centred.
std::vector<Rect> gridCells(const Rect& box, int count, int columns);
/// The number of columns that gives the largest cells of this width to height.
int bestColumns(const Rect& box, int count, float aspect = 1);
int rowsFor(int count, int columns);

/// The frames from `first` to `last`, over which something happens.
struct Span {
    int first = 1;
    int last = 1;

    /// 0 up to the first frame, 1 from the last on.
    float share(int frame) const;
};

/// Lets a child live over `life` and gives it the keys that follow `pose`.
void animate(SymbolBuilder::Child child, Span life, const std::function<Pose(int frame)>& pose);

/// What a symbol shows inside `window` on its first frame, without names, frames or input.
SymbolId snapshot(MovieBuilder& movie, SymbolId symbol, const Rect& window);
/// What it shows on `frame` as one piece of markup, for what must be drawn as markup: each
/// document's ids are made private with `prefix`, so that windows on different documents never
/// clash. The clips in it show their first frames.
std::string flattened(const Movie& movie, SymbolId symbol, std::string_view prefix, int frame = 1);

/// Markup drawn with `shrink` times fewer pixels each way, and where to draw it.
struct Blurred {
    std::string markup;
    Rect bounds;
};
/// `markup`, as far as `box`, softened within a clear margin for drawing with `shrink` times fewer
/// pixels: its few pixels, enlarged, would show as blocks, and those at its bounds, stretched to
/// them, as a hard edge; so it fades out as a thing out of focus does. The margin is at least
/// `margin` of its units wide each way.
Blurred blurredWithin(const std::string& markup, const Rect& box, std::uint8_t shrink,
                      Point margin = {});

/// How much a place on the stage enlarges a picture along each of its sides.
struct Enlarged {
    float x = 0;
    float y = 0;
    auto operator<=>(const Enlarged&) const = default;
};
/// How much `matrix` enlarges a picture along each of its sides, however it is turned.
Enlarged enlargement(const Matrix& matrix);
/// The ways `toStage` enlarges a picture, each rounded down a little, so that parts drawn about
/// as large share their copies.
std::vector<Enlarged> enlargedBy(const std::vector<Matrix>& toStage);
/// The margin, in its units, that a picture of `box` drawn with pixels `shrink` stage units wide
/// needs wherever `places` put it. Drawn smaller than the stage, as a plate on a box or a lid swung
/// open may be, it must fade out over a pixel of the stage at least, or its last pixels end it in a
/// block where the box around it fades.
Point marginFor(const Rect& box, const std::vector<Enlarged>& places, std::uint8_t shrink);

/// The out-of-focus copies made of symbols, by the places they were made for.
using FocusCopies = std::map<std::pair<SymbolId, std::vector<Enlarged>>, SymbolId>;
/// The same symbol, with its frames, names and input, drawn with `shrink` times fewer pixels each
/// way, softened as above wherever `places` put it: out of focus, and cheaper. `done` keeps the
/// copies made, to share them.
SymbolId outOfFocus(MovieBuilder& movie, SymbolId symbol, std::uint8_t shrink,
                    const std::vector<Enlarged>& places, FocusCopies& done);

}  // namespace lumora
