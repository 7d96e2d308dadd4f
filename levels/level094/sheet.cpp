#include "controller/sheet.h"

namespace lumora::level094 {

// A shovel, a shard of glass, a magnet and two keypads yield four conches. Four puzzle pieces lead
// on to the chisel and the screwdriver, and four nuts mend the way out.
Sheet sheet() {
    // clang-format off
    return {
        .number = 94,
        .saveFile = "g34orrin94.conf",
        .rooms = 3,
        .options = {.photoProfile = true, .offlineNoticeHook = true, .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Shovel Piece", "Jar", "Stone", "Bottle", "Conch",
            /*  6 */ "Clue", "Clue Piece", "Clue Piece", "Conch", "Magnet",
            /* 11 */ "Key", "Conch", "Conch", "Puzzle Piece", "Axe",
            /* 16 */ "Puzzle Piece", "Oyster", "Clue", "Chisel", "Hammer",
            /* 21 */ "Clue", "Screw Driver Piece", "Screw Driver Piece", "Nut", "Nut",
            /* 26 */ "Nut", "Nut", "Shovel Piece", "Shovel", "Glass Piece",
            /* 31 */ "Puzzle Piece", "Puzzle Piece", "Screw Driver"},
        .views = {
            zoom(1, main1).loose(1, puzzle(1)).hideWhen(puzzle(1) >= 1),
            zoom(2, main2).loose(2, puzzle(2)).hideWhen(puzzle(2) >= 1),
            zoom(3, main1).drop(29).holds(3, puzzle(3)).hideWhen(puzzle(3) >= 1),
            zoom(4, main3).loose(4, puzzle(4)).hideWhen(puzzle(4) >= 1),
            zoom(5, main2).drop(30).holds(5, puzzle(5)).hideWhen(puzzle(5) >= 1),
            zoom(6, main3).loose(6, puzzle(6)).hideWhen(puzzle(6) >= 1),
            zoom(7, main2).keypad({2, {1, 2, 1, 2, 2, 1, 1, 2}, puzzle(7), puzzlein(4)})
                          .spends({6}).holds(7).hintWhen(puzzlein(4)).hideWhen(puzzle(7) >= 2),
            zoom(8, main1).loose(8, puzzle(8)).hideWhen(puzzle(8) >= 1),
            zoom(9, main3).keypad({3, {1, 1, 1, 2, 3, 3}, puzzle(9), puzzlein(10)})
                          .spends({7, 8}).holds(9).hintWhen(puzzlein(10)).hideWhen(puzzle(9) >= 2),
            zoom(10, main1).loose(10, puzzle(10)).hideWhen(puzzle(10) >= 1),
            zoom(11, main3).drop(10).holds(11, puzzle(11)).hideWhen(puzzle(11) >= 1),
            zoom(12, main1).drop(11).holds(12, puzzle(12)).hideWhen(puzzle(12) >= 1),
            zoom(13, main2).loose(13, puzzle(13)).hideWhen(puzzle(13) >= 1),
            zoom(14, main1).pieces({5, 9, 12, 13}, puzzle(14))
                           .holds(14).holds(15, puzzle(31)).hideWhen(puzzle(14) >= 2 && puzzle(31)),
            zoom(15, main2).drop(15).holds(16, puzzle(15)).hideWhen(puzzle(15) >= 1),
            zoom(16, main3).loose(17, puzzle(16)).hideWhen(puzzle(16) >= 1),
            zoom(17, main1).loose(32, puzzle(17)).hideWhen(puzzle(17) >= 1),
            zoom(18, main2).pieces({14, 16, 31, 32}, puzzle(18))
                           .gated({.puzzle = 61, .flag = puzzle(51), .fullInRoom = true})
                           .holds(18).hideWhen(puzzle(18) >= 2),
            zoom(19, main3).dial({2, 8, 4, 6, 9}, puzzle(19), puzzlein(7))
                           .spends({18}).holds(19).hintWhen(puzzlein(7)).hideWhen(puzzle(19) >= 2),
            zoom(20, main2).loose(20, puzzle(20)).hideWhen(puzzle(20) >= 1),
            zoom(21, main3).pieces({19, 20}, puzzle(21))
                           .holds(21).hideWhen(puzzle(21) >= 2),
            zoom(22, main1).dial({3, 6, 12, 9}, puzzle(22), puzzlein(8))
                           .spends({21}).holds(22).hintWhen(puzzlein(8)).hideWhen(puzzle(22) >= 2),
            zoom(23, main2).loose(23, puzzle(23)).hideWhen(puzzle(23) >= 1),
            zoom(24, main3).drop(33).holds(24, puzzle(24)).hideWhen(puzzle(24) >= 1),
            zoom(25, main1).loose(25, puzzle(25)).hideWhen(puzzle(25) >= 1),
            zoom(26, main1).oneClick(puzzle(26)).holds(26).hideWhen(puzzle(26) >= 2),
            zoom(27, main3).loose(27, puzzle(27)).hideWhen(puzzle(27) >= 1),
            zoom(28, main2).pieces({24, 25, 26, 27}, puzzle(28)).exits(),

            iner(1, {2}).oneClick(puzzlein(1)).holds(28),
            iner(2, {28}).drop(1).holds(29, puzzlein(2)),
            iner(3, {4}).drop(3).holds(30, puzzlein(3)),
            iner(4, {6}).oneClick(puzzlein(4)),
            iner(5, {7, 8}).clueInPieces({puzzle(7) >= 2, puzzle(8)}, puzzlein(5))
                           .with(Reveal{puzzlein(5), puzzlein(10)}),
            iner(6, {17}).oneClick(puzzlein(6)).holds(31),
            iner(7, {18}).oneClick(puzzlein(7)),
            iner(8, {21}).oneClick(puzzlein(8)),
            iner(9, {23}).drop(22).holds(33, puzzlein(9)),
        },
        .usedItems = {
            {puzzlein(1) >= 2, {2}},
            {puzzlein(2), {28}},
            {puzzlein(3), {4}},
            {puzzlein(6) >= 2, {17}},
            {puzzlein(9), {23}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level094
