#include "controller/sheet.h"

namespace lumora::level097 {

// A cloth uncovers the first code and four skulls the third. Four syringes lead to the water that
// shows half of another, and the compass and the hammer to the three pieces of the way out.
Sheet sheet() {
    // clang-format off
    return {
        .number = 97,
        .saveFile = "g34orrin97.conf",
        .rooms = 3,
        .options = {.photoProfile = true, .offlineNoticeHook = true, .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Clue", "Cloth", "Clue", "Skull", "Screw Driver",
            /*  6 */ "Injection", "Injection", "Skull", "Skull", "Skull",
            /* 11 */ "Box", "Injection", "Clue", "Water", "Clue",
            /* 16 */ "Compass", "Puzzle Piece", "Hammer", "Puzzle Piece", "Puzzle Piece",
            /* 21 */ "Injection"},
        .views = {
            zoom(1, main1).loose(1, puzzle(1)).hideWhen(puzzle(1) >= 1),
            zoom(2, main1).loose(2, puzzle(2)).hideWhen(puzzle(2) >= 1),
            zoom(3, main2).drop(2).hideWhen(puzzle(4) >= 1),
            zoom(4, main3).keypad({9, {2, 4, 6, 8, 9}, puzzle(4), hit(2), true})
                          .holds(3).holds(4, puzzle(31)).hintWhen(hit(2))
                          .hideWhen(puzzle(4) >= 2 && puzzle(31)),
            zoom(5, main2).dial({5, 3, 4, 2}, puzzle(5), puzzle(42))
                          .derives(puzzle(42), puzzlein(1) && puzzlein(2))
                          .spends({1, 3}).holds(5).hintWhen(puzzle(42)).hideWhen(puzzle(5) >= 2),
            zoom(6, main1).loose(6, puzzle(6)).hideWhen(puzzle(6) >= 1),
            zoom(7, main2).drop(5).holds(7, puzzle(7)).holds(8, puzzle(32))
                          .hideWhen(puzzle(7) && puzzle(32)),
            zoom(8, main3).loose(9, puzzle(8)).hideWhen(puzzle(8) >= 1),
            zoom(9, main2).oneClick(puzzle(9)).holds(10).hideWhen(puzzle(9) >= 2),
            zoom(10, main2).pieces({4, 8, 9, 10}, puzzle(10)).hideWhen(puzzle(12) >= 1),
            zoom(11, main1).loose(11, puzzle(11)).hideWhen(puzzle(11) >= 1),
            zoom(12, main2).dial({6, 3, 5, 4}, puzzle(12), puzzle(10))
                           .holds(12).hintWhen(puzzle(10)).hideWhen(puzzle(12) >= 2),
            zoom(13, main3).pieces({6, 7, 12, 21}, puzzle(13))
                           .holds(13).hideWhen(puzzle(13) >= 2),
            zoom(14, main1).dial({3, 4, 5, 1, 2}, puzzle(14), puzzlein(4))
                           .spends({13}).holds(14).hintWhen(puzzlein(4)).hideWhen(puzzle(14) >= 2),
            zoom(15, main3).drop(14).hideWhen(puzzle(17) >= 1),
            zoom(16, main1).clue(puzzle(16)).hideWhen(puzzle(17) >= 1),
            zoom(17, main1).keypad({2, {2, 1, 2, 1, 2, 2, 1, 2}, puzzle(17), hit(14) && puzzle(16)})
                           .holds(15).hintWhen(hit(14) && puzzle(16)).hideWhen(puzzle(17) >= 2),
            zoom(18, main3).dial({5, 1, 3, 2}, puzzle(18), puzzlein(5))
                           .spends({15}).holds(16).hintWhen(puzzlein(5)).hideWhen(puzzle(18) >= 2),
            zoom(19, main2).drop(16).holds(17, puzzle(19)).holds(18, puzzle(33))
                           .hideWhen(puzzle(19) && puzzle(33)),
            zoom(20, main3).loose(19, puzzle(20)).hideWhen(puzzle(20) >= 1),
            zoom(21, main2).drop(18).holds(20, puzzle(21)).hideWhen(puzzle(21) >= 1),
            zoom(22, main1).pieces({17, 19, 20}, puzzle(22))
                           .gated({.puzzle = 61, .flag = puzzle(51), .fullInRoom = true}).exits(),

            iner(1, {1}).clue(puzzlein(1)),
            iner(2, {3}).clue(puzzlein(2)),
            iner(3, {11}).oneClick(puzzlein(3)).holds(21),
            iner(4, {13}).oneClick(puzzlein(4)),
            iner(5, {15}).oneClick(puzzlein(5)),
        },
        .usedItems = {
            {puzzlein(3) >= 2, {11}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level097
