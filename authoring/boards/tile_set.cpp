/*
 * Turns a TileSet into two movie symbols: the board with its named children, and a plain likeness
 * of the solved state. Both are filled in the same order, ground, cells, marks and buttons, so
 * that they match. The free functions make faces, buttons and outlines for the families to put
 * into a set beforehand.
 */
#include "authoring/boards/tile_set.h"

#include <algorithm>

#include "authoring/boards/board_builder.h"

namespace lumora {

SymbolBuilder TileSet::tile(int frameCount) const {
    SymbolBuilder tile(frameCount);
    for (const auto& [frame, face] : faces) tile.add(face).on(frame);
    tile.shape(outline);
    return tile;
}

Board TileSet::assemble(const Studio& studio, const std::vector<SymbolBuilder>& tiles,
                        const Frames& solved) const {
    std::vector<SymbolId> kinds;
    for (const SymbolBuilder& tile : tiles) kinds.push_back(studio.movie.add(tile));
    SymbolBuilder board;
    SymbolBuilder likeness;
    const PictureId under = studio.picture(ground, BOARD_AREA);
    board.add(under);
    likeness.add(under);

    // Needs an entry in `solved` for each cell and at least one kind of tile, as the index is
    // taken modulo their count. With two kinds, cells 1, 3 and 5 get the first.
    for (std::size_t index = 0; index < layout.cells.size(); ++index) {
        const Pose pose{.x = layout.cells[index].x,
                        .y = layout.cells[index].y,
                        .rotation = angles.empty() ? 0 : angles[index]};
        board.add(kinds[index % kinds.size()], numbered(prefix, index + 1)).at(pose);
        // A solved frame without a face is a blank, so the likeness shows bare ground there.
        if (faces.contains(solved[index])) likeness.add(faces.at(solved[index])).at(pose);
    }
    if (!marks.empty()) {
        const SymbolId over = studio.movie.still(studio.picture(marks, BOARD_AREA));
        board.add(over, "marks").inert();
        likeness.add(over);
    }
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        board.add(buttons[index], numbered("n", index + 1)).at(layout.buttons[index]);
        likeness.add(buttons[index]).at(layout.buttons[index]);
    }
    return {studio.movie.add(board), studio.movie.add(likeness)};
}

// The largest solved frame sets the length of the tile, so a goal of 1, 4, 2 gives four frames;
// `solved` must not be empty.
Board TileSet::assemble(const Studio& studio, const Frames& solved) const {
    return assemble(studio, {tile(std::ranges::max(solved))}, solved);
}

SymbolId faceOf(const Studio& studio, const std::string& markup, float size) {
    return studio.movie.still(studio.picture(markup, Rect::around({}, size, size)));
}

SymbolId buttonOf(const Studio& studio, const std::string& markup) {
    SymbolBuilder button;
    button.add(faceOf(studio, markup, BUTTON_SIZE + 2));
    return studio.movie.add(button.shape(roundOutline(BUTTON_SIZE)));
}

void showOnlyOn(SymbolBuilder::Child child, int frame) {
    // For frame 3 the child is hidden from 1, seen from 3 and hidden again from 4. For frame 1
    // this key is left out, as it would fall on the same frame as the next one.
    if (frame > 1) child.key(1, {.alpha = 0}, Ease::Hold);
    child.key(frame, {}, Ease::Hold).key(frame + 1, {.alpha = 0}, Ease::Hold).inert();
}

std::vector<Point> squareOutline(float size) {
    return SymbolBuilder().shape(Rect::around({}, size, size)).symbol().shape;
}

std::vector<Point> roundOutline(float size) {
    return ringPoints(16, {}, size / 2);
}

}  // namespace lumora
