/*
 * Draws a tray of sliding blocks, its walls, its targets and an arrow pad. Positions are strings
 * of letters read row by row, and the grid turns them into rectangles on the stage. Blocks are
 * placed from the starting position in the clip and from the finishing one in the likeness. Walls
 * and targets also get areas with names of their own, apart from what is painted on the ground.
 */
#include "puzzles/sliding_block.h"

#include <algorithm>

#include "authoring/boards/board_art.h"
#include "authoring/boards/board_builder.h"
#include "authoring/boards/families.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

// A cell is a whole number of a slide's steps, and the gap between two blocks is less than one
// step, so every slide ends on the grid.
constexpr float CELL = 65;
// Taken off each side of a block, so two neighbours are 4 apart.
constexpr float INSET = 2;
constexpr float WALL = 8;
constexpr Point PAD{574, 246};

class Grid {
public:
    explicit Grid(const SlidingBlock& rules)
        : box(Rect::around({298, 246}, rules.columns * CELL, rules.rows() * CELL)),
          columns_(rules.columns) {}

    Rect cell(int index) const {
        // Indices start at 0 and run row by row. With 4 columns, index 6 is column 2 of row 1; the
        // integer division has to come before the multiplication.
        return {box.x + index % columns_ * CELL, box.y + index / columns_ * CELL, CELL, CELL};
    }

    Rect block(const SlidingBlock::Position& position, char letter) const {
        // The first and last occurrence of a letter are the top left and bottom right cells of its
        // block, which must therefore be a rectangle and be on the board. With 4 columns, a block
        // on 1, 2, 5 and 6 spans 1 to 6, or 130 by 130, and 126 after the inset.
        return cell(position.find(letter)).united(cell(position.rfind(letter))).grown(-INSET);
    }

    const Rect box;

private:
    int columns_;
};

SymbolId blockOf(const Studio& studio, const SlidingBlock& rules, char letter, const Rect& place) {
    const Rect box = Rect::around({}, place.width, place.height);
    // A block that has a target is marked with the token of that target's index, the same index
    // that colours the target itself. The others are plain wood.
    const auto target = std::ranges::find(rules.targets, letter, &SlidingBlock::Target::block);
    std::string markup;
    if (target == rules.targets.end()) {
        markup = board_art::slab(box, "woodLight") + board_art::slab(box.grown(-9), "wood") +
                 svg::path("M0-11L8 0 0 11-8 0z",
                           R"x(fill="url(#woodDark)" stroke="#fff" stroke-opacity=".2")x");
    } else {
        const int kind = static_cast<int>(target - rules.targets.begin());
        markup = board_art::slab(box, "trim") + board_art::rivets(box) +
                 board_art::token(studio.theme, kind, {}, box.width * 0.8f);
    }
    return studio.movie.still(studio.picture(markup, box));
}

/// A gap in the right wall, as high as the block that has to reach it.
std::string gate(const Rect& cell, float height) {
    // Measured up from the bottom of the target cell, so that cell has to be the lowest that the
    // block covers at the gate.
    const Rect gap{cell.right() - 1, cell.bottom() - height, 20, height};
    std::string markup =
        svg::rect(gap, 3, fmt::format(R"(fill="{}" stroke="#120a06")", board_art::colorOf(0)));
    for (const float share : {0.2f, 0.5f, 0.8f})
        markup += board_art::arrow({gap.centre().x, gap.y + share * height}, 90);
    return markup;
}

}  // namespace

Board draw(const Studio& studio, const BoardFile&, const SlidingBlock& rules) {
    const Grid grid(rules);
    const Rect& box = grid.box;
    std::string ground = board_art::tray(box) + plate(PAD, 63, "woodDark");
    for (int cell = 0; cell < std::ssize(rules.start); ++cell)
        ground += svg::rect(grid.cell(cell).grown(-3), 4, R"(fill="#fff" opacity=".05")");

    // A target keeps its frame and its badge in sight, whichever block covers it.
    std::string marks;
    for (int kind = 0; kind < std::ssize(rules.targets); ++kind) {
        const Rect cell = grid.cell(rules.targets[kind].cell);
        ground += goalSocket(studio.theme, kind, cell.centre(), 48);
        // A lone target is shown by the gate, so it adds nothing to the marks and no overlay is
        // made.
        if (rules.targets.size() == 1) {
            ground += gate(cell, grid.block(rules.start, rules.targets[kind].block).height);
            continue;
        }
        marks += svg::rect(cell.grown(-2), 3,
                           fmt::format(R"(fill="none" stroke="{}" stroke-width="3.5")",
                                       board_art::colorOf(kind))) +
                 board_art::badge(studio.theme, kind, {cell.x + 11, cell.y + 11}, 19);
    }

    BoardBuilder board(studio, ground);
    // The walls lie just outside the box and overlap at the corners. They are h1 to h4: top,
    // right, bottom, left.
    const Rect outer = box.grown(WALL);
    int side = 0;
    for (const Rect& wall :
         {Rect{outer.x, outer.y, outer.width, WALL}, Rect{box.right(), outer.y, WALL, outer.height},
          Rect{outer.x, box.bottom(), outer.width, WALL},
          Rect{outer.x, outer.y, WALL, outer.height}})
        board.clip.add(areaOf(studio, wall), numbered("h", ++side));
    for (std::size_t index = 0; index < rules.targets.size(); ++index) {
        // A small area at the middle of the target cell, apart from the visible socket.
        board.clip.add(areaOf(studio, Rect::around({}, 4, 4)), rules.targetName(index))
            .at(grid.cell(rules.targets[index].cell).centre());
    }

    const SlidingBlock::Position finish = rules.finish();
    // Letters run on from a without gaps, up to the number of blocks.
    for (char letter = 'a'; blockNumber(letter) <= rules.blockCount(); ++letter) {
        const Rect place = grid.block(rules.start, letter);
        const SymbolId block = blockOf(studio, rules, letter, place);
        board.clip.add(block, numbered("i", blockNumber(letter))).at(place.centre());
        // Blocks slide but never turn, so the symbol sized from the start also fits the finish.
        board.likeness.add(block).at(grid.block(finish, letter).centre());
    }
    // Comes after the blocks so that the frames and badges lie over them.
    if (!marks.empty()) board.overlay(marks);
    board.arrowPad("n", PAD);
    return board.finish();
}

}  // namespace lumora
