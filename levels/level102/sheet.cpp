#include "controller/sheet.h"

namespace lumora::level102 {

// One find leads to the next: a coin, a symbol, a boxed key, a hook tied to a stick, a statue, a
// brush and a knife. Five puzzle pieces gathered on the way give the key of the door.
Sheet sheet() {
    // clang-format off
    return {
        .number = 102,
        .saveFile = "g34orrin102.conf",
        .options = {.silentRoomHint = true, .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Wood Cutter", "Clue Paper", "Clue Paper", "Coin", "Clue",
            /*  6 */ "Symbol", "Box", "Puzzle Piece", "Hook", "Stick",
            /* 11 */ "Puzzle Piece", "Rope", "Clue", "Statue", "Brush",
            /* 16 */ "Brush", "Knife", "Clue", "Key", "Puzzle Piece",
            /* 21 */ "Puzzle Piece", "Clue", "Puzzle Piece", "Key", "Key",
            /* 26 */ "Hook Stick"},
        .views = {
            zoom(1, main2).loose(1, puzzle(1)).hideWhen(puzzle(1) >= 1),
            zoom(2, main2).drop(1).holds(2, puzzle(2)).hideWhen(puzzle(2) >= 1),
            zoom(3, main3).loose(3, puzzle(3)).hideWhen(puzzle(3) >= 1),
            zoom(4, main3).clue(puzzle(4)).hideWhen(puzzle(5) >= 1),
            zoom(5, main2).dial({9, 1, 5, 2, 7, 4}, puzzle(5), puzzle(29))
                          .derives(puzzle(29), puzzlein(1) && puzzle(4))
                          .spends({2, 3}).holds(4).hintWhen(puzzle(29)).hideWhen(puzzle(5) >= 2),
            zoom(6, main4).drop(4).holds(5, puzzle(6)).hideWhen(puzzle(6) >= 1),
            zoom(7, main4).keypad({8, {6, 3, 2, 1, 7, 8, 5, 4}, puzzle(7), puzzlein(2)})
                          .spends({5}).holds(6).hintWhen(puzzlein(2)).hideWhen(puzzle(7) >= 2),
            zoom(8, main1).drop(6).hideWhen(puzzle(9) >= 1),
            zoom(9, main3).dial({4, 6, 2, 5, 7}, puzzle(9), hit(6))
                          .holds(7).hintWhen(hit(6)).hideWhen(puzzle(9) >= 2),
            zoom(10, main1).loose(8, puzzle(10)).hideWhen(puzzle(10) >= 1),
            zoom(11, main4).drop(25).holds(9, puzzle(11)).holds(10, puzzle(27))
                           .hideWhen(puzzle(11) && puzzle(27)),
            zoom(12, main3).oneClick(puzzle(12)).holds(11).hideWhen(puzzle(12) >= 2),
            zoom(13, main1).loose(12, puzzle(13)).hideWhen(puzzle(13) >= 1),
            zoom(14, main2).drop(26).holds(13, puzzle(14)).hideWhen(puzzle(14) >= 1),
            zoom(15, main1).dial({4, 5, 2, 3, 1}, puzzle(15), puzzlein(5))
                           .spends({13}).holds(14).hintWhen(puzzlein(5)).hideWhen(puzzle(15) >= 2),
            zoom(16, main1).drop(14).holds(15, puzzle(16)).hideWhen(puzzle(16) >= 1),
            zoom(17, main3).drop(15).holds(16, puzzle(17)).hideWhen(puzzle(17) >= 1),
            zoom(18, main4).drop(16).hideWhen(puzzle(19) >= 1),
            zoom(19, main3).dial({6, 4, 5}, puzzle(19), hit(16))
                           .holds(17).hintWhen(hit(16)).hideWhen(puzzle(19) >= 2),
            zoom(20, main1).drop(17).holds(18, puzzle(20)).hideWhen(puzzle(20) >= 1),
            zoom(21, main2).dial({7, 3, 2, 5, 4}, puzzle(21), puzzlein(6))
                           .spends({18}).holds(19).holds(20, puzzle(28)).hintWhen(puzzlein(6))
                           .hideWhen(puzzle(21) >= 2 && puzzle(28)),
            zoom(22, main2).oneClick(puzzle(22)).holds(21).hideWhen(puzzle(22) >= 2),
            zoom(23, main4).drop(19).holds(22, puzzle(23)).hideWhen(puzzle(23) >= 1),
            zoom(24, main2).keypad({4, {1, 4, 3, 2, 1, 4, 2}, puzzle(24), puzzlein(7)})
                           .spends({22}).holds(23).hintWhen(puzzlein(7)).hideWhen(puzzle(24) >= 2),
            zoom(25, main4).pieces({8, 11, 20, 21, 23}, puzzle(25))
                           .gated({.puzzle = 61, .flag = puzzle(51), .fullInRoom = true})
                           .holds(24).hideWhen(puzzle(25) >= 2),
            zoom(26, main4).drop(24).exits(),

            iner(1, {2, 3}).inClip("in1_mc").clueInPieces({puzzle(2), puzzle(3)}, puzzlein(1)),
            iner(2, {5}).clue(puzzlein(2)),
            iner(3, {7}).oneClick(puzzlein(3)).holds(25),
            iner(4, {10}).with(fixedOrderDrop({9, 12}, {1, 7})).holds(26, puzzlein(4)),
            iner(5, {13}).clue(puzzlein(5)),
            iner(6, {18}).oneClick(puzzlein(6)),
            iner(7, {22}).clue(puzzlein(7)),
        },
        .usedItems = {
            {puzzlein(3) >= 2, {7}},
            {puzzlein(4), {10}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level102
