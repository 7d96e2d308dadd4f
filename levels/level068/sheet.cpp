#include "controller/sheet.h"

namespace lumora::level068 {

// Four bottles give a puzzle piece, four pieces the two loops and the spanner, five glasses the
// clue to the key, and the key one of the two symbols that open the door.
Sheet sheet() {
    // clang-format off
    return {
        .number = 68,
        .saveFile = "g34orrin10.conf",
        .rooms = 3,
        .options = {.photoProfile = true, .offlineNoticeHook = true, .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Pencil", "Clue", "Bottle", "Bottle", "Bottle",
            /*  6 */ "Bottle", "Puzzle Piece", "Knife", "Puzzle Piece", "Clue",
            /* 11 */ "Puzzle Piece", "Puzzle Piece", "Spanner", "Glass", "Clue",
            /* 16 */ "Glass", "Clue", "Glass", "Glass", "Glass",
            /* 21 */ "Clue", "Key", "Symbol", "Symbol"},
        .views = {
            zoom(1, main1).loose(1, puzzle(1)).hideWhen(puzzle(1) >= 1),
            zoom(2, main2).loose(2, puzzle(2)).hideWhen(puzzle(2) >= 1),
            zoom(3, main3).dial({5, 9, 3, 7, 4}, puzzle(3), hit(1))
                          .spends({2}).holds(3).hintWhen(hit(1)).hideWhen(puzzle(3) >= 2),
            zoom(4, main1).oneClick(puzzle(4)).hideWhen(puzzle(5) >= 1),
            zoom(5, main1).dial({2, 3, 4, 6, 5}, puzzle(5), puzzle(4))
                          .holds(4).hintWhen(puzzle(4)).hideWhen(puzzle(5) >= 2),
            zoom(6, main1).loose(5, puzzle(6)).hideWhen(puzzle(6) >= 1),
            zoom(7, main3).loose(6, puzzle(7)).hideWhen(puzzle(7) >= 1),
            zoom(8, main2).pieces({3, 4, 5, 6}, puzzle(8)).holds(7).hideWhen(puzzle(8) >= 2),
            zoom(9, main3).loose(8, puzzle(9)).hideWhen(puzzle(9) >= 1),
            zoom(10, main3).drop(8).holds(9, puzzle(10)).hideWhen(puzzle(10) >= 1),
            zoom(11, main1).loose(10, puzzle(11)).hideWhen(puzzle(11) >= 1),
            zoom(12, main2).keypad({2, {1, 2, 1, 1, 2, 2}, puzzle(12), puzzlein(2)})
                           .spends({10}).holds(11).hintWhen(puzzlein(2)).hideWhen(puzzle(12) >= 2),
            zoom(13, main1).loose(12, puzzle(13)).hideWhen(puzzle(13) >= 1),
            zoom(14, main3).pieces({7, 9, 11, 12}, puzzle(14)).gated({.puzzle = 61, .flag = puzzle(51), .fullInRoom = true})
                           .holds(13).hideWhen(puzzle(14) >= 2),
            zoom(15, main1).drop(13).holds(14, puzzle(15)).hideWhen(puzzle(15) >= 1),
            zoom(16, main2).loose(15, puzzle(16)).hideWhen(puzzle(16) >= 1),
            zoom(17, main3).dial({6, 8, 2, 4}, puzzle(17), puzzlein(3))
                           .spends({15}).holds(16).holds(17, puzzle(41)).hintWhen(puzzlein(3))
                           .hideWhen(puzzle(17) >= 2 && puzzle(41) >= 1),
            zoom(18, main2).dial({2, 3, 4, 5, 6}, puzzle(18), puzzlein(4))
                           .spends({17}).holds(18).hintWhen(puzzlein(4)).hideWhen(puzzle(18) >= 2),
            zoom(19, main3).clue(puzzle(19)).hideWhen(puzzle(20) >= 1),
            zoom(20, main1).keypad({2, {1, 2, 1, 1, 2, 2, 1}, puzzle(20), puzzle(19)})
                           .holds(19).hintWhen(puzzle(19)).hideWhen(puzzle(20) >= 2),
            zoom(21, main2).loose(20, puzzle(21)).hideWhen(puzzle(21) >= 1),
            zoom(22, main1).pieces({14, 16, 18, 19, 20}, puzzle(22)).holds(21).hideWhen(puzzle(22) >= 2),
            zoom(23, main2).keypad({4, {1, 2, 4, 3, 2, 1, 3, 4}, puzzle(23), puzzlein(5)})
                           .spends({21}).holds(22).hintWhen(puzzlein(5)).hideWhen(puzzle(23) >= 2),
            zoom(24, main3).drop(22).holds(23, puzzle(24)).hideWhen(puzzle(24) >= 1),
            zoom(25, main2).loose(24, puzzle(25)).hideWhen(puzzle(25) >= 1),
            zoom(26, main3).pieces({23, 24}, puzzle(26)).exits(),

            iner(1, {2}).drop(1),
            iner(2, {10}).oneClick(puzzlein(2)),
            iner(3, {15}).oneClick(puzzlein(3)),
            iner(4, {17}).oneClick(puzzlein(4)).reopensOn(26),
            iner(5, {21}).oneClick(puzzlein(5)),
        },
    };
    // clang-format on
}

}  // namespace lumora::level068
