#include "controller/sheet.h"

namespace lumora::level086 {

// Six diamonds and five symbols, the last of them hammered out of a box, give two of four puzzle
// pieces; behind those lies the key. Two keypads open on the clues of further locks.
Sheet sheet() {
    // clang-format off
    return {
        .number = 86,
        .saveFile = "g34orrin86.conf",
        .rooms = 3,
        .options = {.photoProfile = true, .offlineNoticeHook = true, .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Clue", "Diamond", "Diamond", "Diamond", "Diamond",
            /*  6 */ "Clue", "Diamond", "Diamond", "Puzzle Piece", "Puzzle Piece",
            /* 11 */ "Clue", "Symbol", "Symbol", "Symbol", "Symbol",
            /* 16 */ "Box", "Hammer", "Puzzle Piece", "Puzzle Piece", "Key",
            /* 21 */ "Symbol"},
        .views = {
            zoom(1, main3).loose(1, puzzle(1)).hideWhen(puzzle(1) >= 1),
            zoom(2, main3).keypad({5, {2, 5, 1, 3, 2, 4, 3, 1, 5, 4, 2}, puzzle(2), puzzlein(1)})
                          .spends({1}).holds(2).hintWhen(puzzlein(1)).hideWhen(puzzle(2) >= 2),
            zoom(3, main2).clue(puzzle(3)).hideWhen(puzzle(4) && puzzle(5)),
            zoom(4, main1).keypad({.buttons = 5, .sequence = {1, 2, 3, 4, 5}, .flag = puzzle(4),
                                   .needs = puzzle(3), .holdLit = true})
                          .holds(3).hintWhen(puzzle(3)).hideWhen(puzzle(4) >= 2 && puzzle(5)),
            zoom(5, main3).dial({5, 6, 2, 4, 3}, puzzle(5), puzzle(4))
                          .holds(4).hintWhen(puzzle(4)).hideWhen(puzzle(5) >= 2),
            zoom(6, main2).loose(5, puzzle(6)).hideWhen(puzzle(6) >= 1),
            zoom(7, main2).loose(6, puzzle(7)).hideWhen(puzzle(7) >= 1),
            zoom(8, main1).dial({5, 3, 2, 1, 4}, puzzle(8), puzzlein(2))
                          .spends({6}).holds(7).hintWhen(puzzlein(2)).hideWhen(puzzle(8) >= 2),
            zoom(9, main1).loose(8, puzzle(9)).hideWhen(puzzle(9) >= 1),
            zoom(10, main2).pieces({2, 3, 4, 5, 7, 8}, puzzle(10)).holds(9).hideWhen(puzzle(10) >= 2),
            zoom(11, main3).clue(puzzle(11)).hideWhen(puzzle(12) >= 1),
            zoom(12, main1).dial({2, 3, 4, 6, 7}, puzzle(12), puzzle(11))
                           .holds(10).hintWhen(puzzle(11)).hideWhen(puzzle(12) >= 2),
            zoom(13, main2).loose(11, puzzle(13)).hideWhen(puzzle(13) >= 1),
            zoom(14, main2).keypad({16, {1, 6, 2, 3, 4, 8, 12, 16, 7, 11, 15, 14, 10, 9, 5},
                                    puzzle(14), puzzlein(3)})
                           .spends({11}).hintWhen(puzzlein(3)).hideWhen(puzzle(15) >= 1),
            zoom(15, main2).dial({8, 10, 3, 2, 4}, puzzle(15), puzzle(14))
                           .holds(12).hintWhen(puzzle(14)).hideWhen(puzzle(15) >= 2),
            zoom(16, main1).clue(puzzle(16)).hideWhen(puzzle(17) >= 1),
            zoom(17, main2).dial({7, 2, 6, 5, 3}, puzzle(17), puzzle(16))
                           .holds(13).hintWhen(puzzle(16)).hideWhen(puzzle(17) >= 2),
            zoom(18, main2).loose(14, puzzle(18)).hideWhen(puzzle(18) >= 1),
            zoom(19, main3).loose(15, puzzle(19)).hideWhen(puzzle(19) >= 1),
            zoom(20, main3).loose(16, puzzle(20)).hideWhen(puzzle(20) >= 1),
            zoom(21, main1).loose(17, puzzle(21)).hideWhen(puzzle(21) >= 1),
            zoom(22, main1).pieces({12, 13, 14, 15, 21}, puzzle(22)).holds(18).hideWhen(puzzle(22) >= 2),
            zoom(23, main2).loose(19, puzzle(23)).hideWhen(puzzle(23) >= 1),
            zoom(24, main3).pieces({9, 10, 18, 19}, puzzle(24))
                           .gated({.flag = puzzle(51), .fullInRoom = true})
                           .holds(20).hideWhen(puzzle(24) >= 2),
            zoom(25, main2).drop(20).exits(),

            iner(1, {1}).clue(puzzlein(1)),
            iner(2, {6}).clue(puzzlein(2)),
            iner(3, {11}).clue(puzzlein(3)),
            iner(4, {16}).drop(17).holds(21, puzzlein(4)),
        },
        .usedItems = {{puzzlein(4), {16}}},
    };
    // clang-format on
}

}  // namespace lumora::level086
