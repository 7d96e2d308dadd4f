#include "controller/sheet.h"

namespace lumora::level061 {

// Two glasses open the box with the first clue, five hats give a puzzle piece, four pieces the ring
// of tiles and half a hammer, and four bottles open the door.
Sheet sheet() {
    // clang-format off
    return {
        .number = 61,
        .saveFile = "g34orrin3.conf",
        .rooms = 3,
        .options = {.photoProfile = true, .offlineNoticeHook = true, .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Glass", "Glass", "Box", "Paper", "Paper",
            /*  6 */ "Puzzle Piece", "Hat", "Hat", "Clue", "Hat",
            /* 11 */ "Hat", "Hat", "Puzzle Piece", "Puzzle Piece", "Puzzle Piece",
            /* 16 */ "Hammer Piece", "Hammer Piece", "Clue", "Pencil", "Spanner",
            /* 21 */ "Bottle", "Clue", "Bottle", "Bottle", "Bottle",
            /* 26 */ "Clue", "Hammer"},
        .views = {
            zoom(1, main3).loose(1, puzzle(1)).hideWhen(puzzle(1) >= 1),
            zoom(2, main2).loose(2, puzzle(2)).hideWhen(puzzle(2) >= 1),
            zoom(3, main1).loose(3, puzzle(3)).hideWhen(puzzle(3) >= 1),
            zoom(4, main2).dial({5, 2, 8, 6, 4}, puzzle(4), puzzlein(2))
                          .spends({26}).holds(4).hintWhen(puzzlein(2)).hideWhen(puzzle(4) >= 2),
            zoom(5, main2).drop(4).holds(5, puzzle(5)).hideWhen(puzzle(5) >= 1),
            zoom(6, main2).drop(5).hideWhen(puzzle(7) >= 1),
            zoom(7, main3).dial({2, 5, 4, 3, 6}, puzzle(7), hit(5)).holds(6).holds(7, puzzle(31))
                          .hintWhen(hit(5)).hideWhen(puzzle(7) >= 2 && puzzle(31)),
            zoom(8, main1).clue(puzzle(8)).hideWhen(puzzle(9) >= 1),
            zoom(9, main1).dial({4, 6, 3, 8, 2}, puzzle(9), puzzle(8))
                          .holds(8).hintWhen(puzzle(8)).hideWhen(puzzle(9) >= 2),
            zoom(10, main2).loose(9, puzzle(10)).hideWhen(puzzle(10) >= 1),
            zoom(11, main3).keypad({2, {2, 1, 1, 2, 2, 1, 2, 1}, puzzle(11), puzzlein(3)})
                           .spends({9}).holds(10).hintWhen(puzzlein(3)).hideWhen(puzzle(11) >= 2),
            zoom(12, main3).loose(11, puzzle(12)).hideWhen(puzzle(12) >= 1),
            zoom(13, main2).loose(12, puzzle(13)).hideWhen(puzzle(13) >= 1),
            zoom(14, main1).pieces({7, 8, 10, 11, 12}, puzzle(14)).holds(13).hideWhen(puzzle(14) >= 2),
            zoom(15, main1).loose(14, puzzle(15)).hideWhen(puzzle(15) >= 1),
            zoom(16, main3).loose(15, puzzle(16)).hideWhen(puzzle(16) >= 1),
            zoom(17, main2).pieces({6, 13, 14, 15}, puzzle(17))
                           .gated({.puzzle = 61, .flag = puzzle(51), .fullInRoom = true})
                           .holds(16).hideWhen(puzzle(17) >= 2),
            zoom(18, main1).loose(17, puzzle(18)).hideWhen(puzzle(18) >= 1),
            zoom(19, main3).drop(27).holds(18, puzzle(19)).hideWhen(puzzle(19) >= 1),
            zoom(20, main3).loose(19, puzzle(20)).hideWhen(puzzle(20) >= 1),
            zoom(21, main1).dial({5, 6, 4, 3, 2}, puzzle(21), hit(19))
                           .spends({18}).holds(20).hintWhen(hit(19)).hideWhen(puzzle(21) >= 2),
            zoom(22, main1).drop(20).holds(21, puzzle(22)).hideWhen(puzzle(22) >= 1),
            zoom(23, main2).loose(22, puzzle(23)).hideWhen(puzzle(23) >= 1),
            zoom(24, main3).keypad({2, {1, 2, 2, 1, 1, 2, 1}, puzzle(24), puzzlein(6)})
                           .spends({22}).holds(23).hintWhen(puzzlein(6)).hideWhen(puzzle(24) >= 2),
            zoom(25, main1).loose(24, puzzle(25)).hideWhen(puzzle(25) >= 1),
            zoom(26, main3).loose(25, puzzle(26)).hideWhen(puzzle(26) >= 1),
            zoom(27, main2).pieces({21, 23, 24, 25}, puzzle(27)).exits(),

            iner(1, {3}).pieces({1, 2}, puzzlein(1)).holds(26),
            iner(2, {26}).oneClick(puzzlein(2)),
            iner(3, {9}).oneClick(puzzlein(3)),
            iner(4, {17}).drop(16).holds(27, puzzlein(4)),
            iner(5, {18}).drop(19),
            iner(6, {22}).oneClick(puzzlein(6)),
        },
        .usedItems = {
            {puzzlein(1) >= 2, {3}},
            {puzzlein(4), {17}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level061
