#include "controller/sheet.h"

namespace lumora::level066 {

// Four apples give the screwdriver, four puzzle pieces the turning picture and the spanner, and
// five pencils half of the clue to the key's box.
Sheet sheet() {
    // clang-format off
    return {
        .number = 66,
        .saveFile = "g34orrin8.conf",
        .rooms = 3,
        .options = {.photoProfile = true, .offlineNoticeHook = true, .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Clue", "Knife", "Clue", "Apple", "Apple",
            /*  6 */ "Clue", "Apple", "Apple", "Screw Driver", "Clue",
            /* 11 */ "Puzzle Piece", "Puzzle Piece", "Puzzle Piece", "Puzzle Piece", "Spanner",
            /* 16 */ "Pencil", "Pencil", "Pencil", "Clue", "Pencil",
            /* 21 */ "Pencil", "Clue Piece", "Clue Piece", "Key"},
        .views = {
            zoom(1, main2).loose(1, puzzle(1)).hideWhen(puzzle(1) >= 1),
            zoom(2, main3).dial({6, 5, 3, 7, 2, 4}, puzzle(2), puzzlein(1))
                          .spends({1}).holds(2).hintWhen(puzzlein(1)).hideWhen(puzzle(2) >= 2),
            zoom(3, main3).inClip("zm3_mc").loose(3, puzzle(3)).hideWhen(puzzle(3) >= 1),
            zoom(4, main2).keypad({2, {1, 1, 2, 2, 2, 2}, puzzle(4), hit(2)})
                          .spends({3}).holds(4).hintWhen(hit(2)).hideWhen(puzzle(4) >= 2),
            zoom(5, main1).inClip("zm5_mc").loose(5, puzzle(5)).hideWhen(puzzle(5) >= 1),
            zoom(6, main2).loose(6, puzzle(6)).hideWhen(puzzle(6) >= 1),
            zoom(7, main1).dial({6, 8, 2, 4}, puzzle(7), puzzlein(3))
                          .spends({6}).holds(7).hintWhen(puzzlein(3)).hideWhen(puzzle(7) >= 2),
            zoom(8, main3).loose(8, puzzle(8)).hideWhen(puzzle(8) >= 1),
            zoom(9, main2).pieces({4, 5, 7, 8}, puzzle(9)).holds(9).hideWhen(puzzle(9) >= 2),
            zoom(10, main1).drop(9).holds(10, puzzle(10)).hideWhen(puzzle(10) >= 1),
            zoom(11, main3).keypad({9, {7, 4, 5, 8, 9, 6, 3, 2, 1}, puzzle(11), puzzlein(4)})
                           .spends({10}).holds(11).hintWhen(puzzlein(4)).hideWhen(puzzle(11) >= 2),
            zoom(12, main2).oneClick(puzzle(12)).holds(12).hideWhen(puzzle(12) >= 2),
            zoom(13, main2).clue(puzzle(13)).hideWhen(puzzle(14) >= 1),
            zoom(14, main3).keypad({2, {1, 2, 2, 1, 1, 2, 1}, puzzle(14), puzzle(13)})
                           .holds(13).hintWhen(puzzle(13)).hideWhen(puzzle(14) >= 2),
            zoom(15, main1).loose(14, puzzle(15)).hideWhen(puzzle(15) >= 1),
            zoom(16, main3),
            zoom(17, main2).pieces({11, 12, 13, 14}, puzzle(17)).gated({.puzzle = 61, .flag = puzzle(51), .fullInRoom = true})
                           .holds(15).hideWhen(puzzle(17) >= 2),
            zoom(18, main1).drop(15).holds(16, puzzle(18)).hideWhen(puzzle(18) >= 1),
            zoom(19, main1).inClip("zm19_mc").loose(17, puzzle(19)).hideWhen(puzzle(19) >= 1),
            zoom(20, main3).inClip("zm20_mc").loose(18, puzzle(20)).hideWhen(puzzle(20) >= 1),
            zoom(21, main1).loose(19, puzzle(21)).hideWhen(puzzle(21) >= 1),
            zoom(22, main2).dial({9, 5, 2, 7, 3}, puzzle(22), puzzlein(5))
                           .spends({19}).holds(20).hintWhen(puzzlein(5)).hideWhen(puzzle(22) >= 2),
            zoom(23, main3).loose(21, puzzle(23)).hideWhen(puzzle(23) >= 1),
            zoom(24, main1).pieces({16, 17, 18, 20, 21}, puzzle(24)).holds(22).hideWhen(puzzle(24) >= 2),
            zoom(25, main1).loose(23, puzzle(25)).hideWhen(puzzle(25) >= 1),
            zoom(26, main3).dial({5, 4, 3, 2, 1}, puzzle(26), puzzlein(7))
                           .spends({23, 22}).holds(24).hintWhen(puzzlein(7)).hideWhen(puzzle(26) >= 2),
            zoom(27, main1).drop(24).exits(),

            iner(1, {1}).oneClick(puzzlein(1)),
            iner(2, {3}).drop(2),
            iner(3, {6}).oneClick(puzzlein(3)),
            iner(4, {10}).oneClick(puzzlein(4)).reopensOn(26),
            iner(5, {19}).oneClick(puzzlein(5)),
            iner(6, {22, 23}).clueInPieces({puzzle(24) >= 2, puzzle(25)}, puzzlein(6))
                             .with(Reveal{puzzlein(6), puzzlein(7)}),
        },
    };
    // clang-format on
}

}  // namespace lumora::level066
