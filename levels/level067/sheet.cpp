#include "controller/sheet.h"

namespace lumora::level067 {

// A match sets off the cracker that hides a clue, four toys give a puzzle piece, three pieces the
// maze and the blade that frees the hammer's head, and four conches the code of the door.
Sheet sheet() {
    // clang-format off
    return {
        .number = 67,
        .saveFile = "g34orrin9.conf",
        .rooms = 3,
        .options = {.offlineNoticeHook = true, .silentRoomHint = true, .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Clue", "Key", "Cracker", "Match Box", "Toy",
            /*  6 */ "Toy", "Toy", "Toy", "Puzzle Piece", "Clue",
            /* 11 */ "Puzzle Piece", "Puzzle Piece", "Razer Blade", "Hammer Piece", "Hammer Stick",
            /* 16 */ "Conch", "Clue", "Conch", "Clue", "Conch",
            /* 21 */ "Wood Cutter", "Conch", "Clue", "Fire Stick", "Clue",
            /* 26 */ "Hammer"},
        .views = {
            zoom(1, main2).oneClick(puzzle(1)).holds(1).hideWhen(puzzle(1) >= 2),
            zoom(2, main3).keypad({2, {1, 2, 1, 2, 2, 1, 1, 2}, puzzle(2), puzzlein(1)})
                          .spends({1}).holds(2).hintWhen(puzzlein(1)).hideWhen(puzzle(2) >= 2),
            zoom(3, main2).drop(2).holds(3, puzzle(3)).hideWhen(puzzle(3) >= 1),
            zoom(4, main1).loose(4, puzzle(4)).hideWhen(puzzle(4) >= 1),
            zoom(5, main2).keypad({2, {1, 2, 2, 1, 2}, puzzle(5), puzzlein(4)})
                          .spends({25}).holds(5).hintWhen(puzzlein(4)).hideWhen(puzzle(5) >= 2),
            zoom(6, main3).clue(puzzle(6)).hideWhen(puzzle(7) >= 1),
            zoom(7, main1).dial({5, 4, 6, 3, 2}, puzzle(7), puzzle(6))
                          .holds(6).holds(7, puzzle(25)).hintWhen(puzzle(6))
                          .hideWhen(puzzle(7) >= 2 && puzzle(25) >= 1),
            zoom(8, main1).loose(8, puzzle(8)).hideWhen(puzzle(8) >= 1),
            zoom(9, main3).pieces({5, 6, 7, 8}, puzzle(9)).holds(9).hideWhen(puzzle(9) >= 2),
            zoom(10, main3).loose(10, puzzle(10)).hideWhen(puzzle(10) >= 1),
            zoom(11, main1).dial({8, 5, 6, 4, 2}, puzzle(11), puzzlein(5))
                           .spends({10}).holds(11).hintWhen(puzzlein(5)).hideWhen(puzzle(11) >= 2),
            zoom(12, main1).loose(12, puzzle(12)).hideWhen(puzzle(12) >= 1),
            zoom(13, main2).pieces({9, 11, 12}, puzzle(13)).gated({.puzzle = 61, .flag = puzzle(51), .fullInRoom = true})
                           .holds(13).hideWhen(puzzle(13) >= 2),
            zoom(14, main1).drop(13).holds(14, puzzle(14)).hideWhen(puzzle(14) >= 1),
            zoom(15, main3).loose(15, puzzle(15)).hideWhen(puzzle(15) >= 1),
            zoom(16, main3).drop(26).holds(16, puzzle(16)).hideWhen(puzzle(16) >= 1),
            zoom(17, main1).loose(17, puzzle(17)).hideWhen(puzzle(17) >= 1),
            zoom(18, main2).dial({4, 5, 2, 3}, puzzle(18), puzzlein(7))
                           .spends({17}).holds(18).hintWhen(puzzlein(7)).hideWhen(puzzle(18) >= 2),
            zoom(19, main2).loose(19, puzzle(19)).hideWhen(puzzle(19) >= 1),
            zoom(20, main1).keypad({2, {1, 2, 1, 2, 2, 1, 2, 1, 1}, puzzle(20), puzzlein(8)})
                           .spends({19}).holds(20).hintWhen(puzzlein(8)).hideWhen(puzzle(20) >= 2),
            zoom(21, main3).loose(21, puzzle(21)).hideWhen(puzzle(21) >= 1),
            zoom(22, main2).drop(21).holds(22, puzzle(22)).hideWhen(puzzle(22) >= 1),
            zoom(23, main3).pieces({16, 18, 20, 22}, puzzle(23)).holds(23).hideWhen(puzzle(23) >= 2),
            zoom(24, main2).keypad({9, {6, 7, 2, 8, 1, 9, 5, 4, 3}, puzzle(24), puzzlein(9)})
                           .spends({23}).hintWhen(puzzlein(9)).exits(),

            iner(1, {1}).oneClick(puzzlein(1)),
            iner(2, {4}).oneClick(puzzlein(2)).holds(24),
            iner(3, {3}).drop(24).holds(25, puzzlein(3)),
            iner(4, {25}).oneClick(puzzlein(4)),
            iner(5, {10}).oneClick(puzzlein(5)),
            iner(6, {15}).drop(14).holds(26, puzzlein(6)),
            iner(7, {17}).clue(puzzlein(7)),
            iner(8, {19}).clue(puzzlein(8)),
            iner(9, {23}).oneClick(puzzlein(9)),
        },
        .usedItems = {
            {puzzlein(2) >= 2, {4}},
            {puzzlein(3), {3}},
            {puzzlein(6), {15}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level067
