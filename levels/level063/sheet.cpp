#include "controller/sheet.h"

namespace lumora::level063 {

// A trail of clues leads to four symbols and the book, four puzzle pieces to the discs and the
// spanner, four teddies to the axe, and two more symbols to the one that opens the door.
Sheet sheet() {
    // clang-format off
    return {
        .number = 63,
        .saveFile = "g34orrin5.conf",
        .rooms = 3,
        .options = {.offlineNoticeHook = true, .silentRoomHint = true, .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Clue", "Clue", "Hammer", "Clue", "Symbol",
            /*  6 */ "Key", "Puzzle Piece", "Symbol", "Symbol", "Symbol",
            /* 11 */ "Book", "Puzzle Piece", "Puzzle Piece", "Puzzle Piece", "Spanner",
            /* 16 */ "Teddy", "Clue Piece", "Clue Piece", "Glass Piece", "Teddy",
            /* 21 */ "Teddy", "Teddy", "Axe", "Symbol", "Clue",
            /* 26 */ "Symbol", "Symbol"},
        .views = {
            zoom(1, main1).loose(1, puzzle(1)).hideWhen(puzzle(1) >= 1),
            zoom(2, main3).drop(1).holds(2, puzzle(2)).hideWhen(puzzle(2) >= 1),
            zoom(3, main3).dial({8, 4, 2, 6, 9}, puzzle(3), puzzlein(1))
                          .spends({2}).holds(3).hintWhen(puzzlein(1)).hideWhen(puzzle(3) >= 2),
            zoom(4, main1).drop(3).holds(4, puzzle(4)).hideWhen(puzzle(4) >= 1),
            zoom(5, main2).dial({5, 3, 2, 1, 4}, puzzle(5), puzzlein(2))
                          .spends({4}).holds(5).hintWhen(puzzlein(2)).hideWhen(puzzle(5) >= 2),
            zoom(6, main2).clue(puzzle(6)).hideWhen(puzzle(7) >= 1),
            zoom(7, main1).keypad({2, {2, 2, 1, 2, 1, 1, 1}, puzzle(7), puzzle(6)})
                          .holds(6).holds(7, puzzle(27)).hintWhen(puzzle(6))
                          .hideWhen(puzzle(7) >= 2 && puzzle(27) >= 1),
            zoom(8, main1).drop(6).holds(8, puzzle(8)).hideWhen(puzzle(8) >= 1),
            zoom(9, main2).loose(9, puzzle(9)).hideWhen(puzzle(9) >= 1),
            zoom(10, main3).loose(10, puzzle(10)).hideWhen(puzzle(10) >= 1),
            zoom(11, main3).pieces({5, 8, 9, 10}, puzzle(11)).holds(11).holds(12, puzzle(28))
                           .hideWhen(puzzle(11) >= 2 && puzzle(28) >= 1),
            zoom(12, main2).dial({5, 4, 6, 2, 3}, puzzle(12), puzzlein(3))
                           .spends({11}).holds(13).hintWhen(puzzlein(3)).hideWhen(puzzle(12) >= 2),
            zoom(13, main2).loose(14, puzzle(13)).hideWhen(puzzle(13) >= 1),
            zoom(14, main1).pieces({7, 12, 13, 14}, puzzle(14)).gated({.puzzle = 61, .flag = puzzle(51), .fullInRoom = true})
                           .holds(15).hideWhen(puzzle(14) >= 2),
            zoom(15, main1).drop(15).holds(16, puzzle(15)).holds(17, puzzle(29))
                           .hideWhen(puzzle(15) >= 1 && puzzle(29) >= 1),
            zoom(16, main1).loose(18, puzzle(16)).hideWhen(puzzle(16) >= 1),
            zoom(17, main2).inClip("zm17_mc").loose(19, puzzle(17)).hideWhen(puzzle(17) >= 1),
            zoom(18, main3).drop(19).holds(20, puzzle(18)).hideWhen(puzzle(18) >= 1),
            zoom(19, main3).keypad({2, {1, 2, 2, 1, 1, 2, 1, 2}, puzzle(19), puzzlein(6)})
                           .spends({17, 18}).holds(21).hintWhen(puzzlein(6)).hideWhen(puzzle(19) >= 2),
            zoom(20, main3).loose(22, puzzle(20)).hideWhen(puzzle(20) >= 1),
            zoom(21, main1).pieces({16, 20, 21, 22}, puzzle(21)).holds(23).hideWhen(puzzle(21) >= 2),
            zoom(22, main2).drop(23).holds(24, puzzle(22)).hideWhen(puzzle(22) >= 1),
            zoom(23, main1).loose(25, puzzle(23)).hideWhen(puzzle(23) >= 1),
            zoom(24, main3).dial({4, 7, 2, 8, 6}, puzzle(24), puzzlein(5))
                           .spends({25}).holds(26).hintWhen(puzzlein(5)).hideWhen(puzzle(24) >= 2),
            zoom(25, main2).pieces({24, 26}, puzzle(25)).holds(27).hideWhen(puzzle(25) >= 2),
            zoom(26, main3).drop(27).exits(),

            iner(1, {2}).clue(puzzlein(1)),
            iner(2, {4}).oneClick(puzzlein(2)),
            iner(3, {11}).oneClick(puzzlein(3)),
            iner(4, {17, 18}).clueInPieces({puzzle(29), puzzle(16)}, puzzlein(4))
                             .with(Reveal{puzzlein(4), puzzlein(6)}),
            iner(5, {25}).oneClick(puzzlein(5)),
        },
    };
    // clang-format on
}

}  // namespace lumora::level063
