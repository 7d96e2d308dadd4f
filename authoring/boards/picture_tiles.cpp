/*
 * Cuts the theme's cover into tiles, so that a solved board shows the picture, and sets a small
 * copy of it beside the tiles. The cells are fitted first; their bounding box then decides which
 * window of the cover is used, and each piece is cut at its goal cell.
 */
#include <set>

#include "authoring/boards/board_art.h"
#include "authoring/boards/tile_set.h"

namespace lumora {
namespace {

constexpr float THUMBNAIL = 124;
constexpr float GAP = 26;

/// The largest window on the middle of the cover that has the proportions of the box.
Rect windowFor(const Rect& box) {
    // The longer side of the box takes the full cover width: a box of 400 by 300 gets a window
    // three quarters as high as wide.
    const float scale = COVER.width / std::max(box.width, box.height);
    return Rect::around(COVER.centre(), box.width * scale, box.height * scale);
}

}  // namespace

SymbolId coverPiece(const Studio& studio, const Rect& window, float width) {
    const float scale = width / window.width;
    const Rect box = Rect::around({}, width, window.height * scale);
    SymbolBuilder face;
    // The offset brings the window's centre to the origin once the cover is scaled.
    face.add(studio.picture(studio.theme.cover, window)).at(window.centre() * -scale, scale);
    face.add(studio.picture(board_art::bevel(box), box));
    return studio.movie.add(face);
}

bool suitsPicture(const BoardFile& file, const Shape& shape, const Frames& goal) {
    // A piece belongs to one cell, so a goal that repeats a frame defaults to tokens, as does a
    // shape without columns. A style in the file overrides this.
    const bool distinct = std::set(goal.begin(), goal.end()).size() == goal.size();
    return file.text("style", shape.columns > 0 && distinct ? "picture" : "tokens") == "picture";
}

TileSet pictureTiles(const Studio& studio, const TilePlan& plan) {
    Rect room = PLAY_AREA.grown(-12);
    room.width -= THUMBNAIL + GAP;
    TileSet set{.layout = fitted(plan.cells, plan.buttons, {.area = room, .largest = 130})};
    const float size = set.layout.cellSize;
    const Rect box = set.layout.bounds();
    const Rect window = windowFor(box);
    const float toCover = window.width / box.width;

    for (std::size_t index = 0; index < plan.goal.size(); ++index) {
        // The blank gets no piece, so its part of the picture stays out.
        if (plan.goal[index] == plan.blank) continue;
        // The piece is cut where its frame ends up, not where it starts. Multiplying by toCover
        // turns stage distances into cover distances.
        const Point centre = COVER.centre() + (set.layout.cells[index] - box.centre()) * toCover;
        set.faces[plan.goal[index]] =
            coverPiece(studio, Rect::around(centre, size * toCover, size * toCover), size);
    }

    // The window's longer side equals the cover's width, so the thumbnail's longer side is always
    // 124.
    const float toThumbnail = THUMBNAIL / COVER.width;
    const Point middle{(box.right() + PLAY_AREA.right() + 6) / 2, box.centre().y};
    const Rect thumbnail =
        Rect::around(middle, window.width * toThumbnail, window.height * toThumbnail);
    set.ground = board_art::panel() + board_art::tray(box) + board_art::tray(thumbnail) +
                 board_art::cover(studio.theme, window, thumbnail);
    set.outline = squareOutline(size);
    return set;
}

}  // namespace lumora
