#pragma once

#include "authoring/boards/layout.h"

namespace lumora {

/// A board of tiles that all have the same frames, before it is put into the movie.
struct TileSet {
    Layout layout;
    std::string ground;  ///< markup under the tiles, panel included
    std::string marks;   ///< markup over them
    /// What a tile shows on each frame, about its origin. A frame that is left out shows nothing.
    std::map<int, SymbolId> faces;
    std::vector<Point> outline;     ///< of a tile, about its origin
    std::vector<float> angles;      ///< of each tile, if they are not upright
    std::vector<SymbolId> buttons;  ///< at the layout's places
    const char* prefix = "i";       ///< of the tiles' names

    /// The tile clip. A family whose tiles have named children adds them before `assemble`.
    SymbolBuilder tile(int frameCount) const;
    /// The board with its children `i<k>` and `n<k>`, and its likeness showing the `solved` frames.
    /// The cells take the kinds of tile in turn.
    Board assemble(const Studio& studio, const std::vector<SymbolBuilder>& tiles,
                   const Frames& solved) const;
    Board assemble(const Studio& studio, const Frames& solved) const;
};

/// A clip of one picture, drawn about the origin within a square of that size.
SymbolId faceOf(const Studio& studio, const std::string& markup, float size);
/// A round button that takes the pointer in a circle of `BUTTON_SIZE`.
SymbolId buttonOf(const Studio& studio, const std::string& markup);
/// Keeps a child of a tile through all its frames, but lets it be seen on just one.
void showOnlyOn(SymbolBuilder::Child child, int frame);
std::vector<Point> squareOutline(float size);
std::vector<Point> roundOutline(float size);

/// What the looks below need to know of a puzzle.
struct TilePlan {
    std::vector<Point> cells;    ///< in any unit
    std::vector<Point> buttons;  ///< likewise
    Frames goal;
    int blank = 0;  ///< the frame that shows nothing
};

/// Whether the cells form a grid, and no two of them end with the same picture.
bool suitsPicture(const BoardFile& file, const Shape& shape, const Frames& goal);
/// A window on the theme's cover as a tile of that width, about its origin.
SymbolId coverPiece(const Studio& studio, const Rect& window, float width);
/// Square pieces of the theme's cover, with the whole picture shown small beside them.
TileSet pictureTiles(const Studio& studio, const TilePlan& plan);

/// Room for round tokens, with links between them or without.
Layout tokenLayout(const TilePlan& plan, bool linked);
/// A rail between every two neighbours.
std::string links(const Layout& layout, const Neighbours& neighbours);
/// Round tokens over `rails`. Each socket has the colour of the token it asks for, and its badge
/// where it is in the way of no other cell or link.
TileSet tokenTiles(const Studio& studio, const TilePlan& plan, const Layout& layout,
                   const Neighbours& neighbours, const std::string& rails);

}  // namespace lumora
