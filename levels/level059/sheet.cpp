#include "controller/sheet.h"

namespace lumora::level059 {

// A mended heart gives half a screwdriver, the screwdriver a trail of notes, three puzzle pieces
// the sliding board, and two torn clues the apples that buy the key.
Sheet sheet() {
    // clang-format off
    return {
        .number = 59,
        .saveFile = "g34orrin1.conf",
        .rooms = 3,
        .options = {.photoProfile = true, .sharesWalkthrough = true, .offlineNoticeHook = true,
                    .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Glass Piece", "Bottle Opener", "Bottle", "Heart Piece", "Heart Piece",
            /*  6 */ "ScrewDriver Piece", "ScrewDriver Piece", "Clue", "Clue", "Puzzle Piece",
            /* 11 */ "Symbol", "Puzzle Piece", "Puzzle Piece", "Clue Piece", "Clue Piece",
            /* 16 */ "Apple", "Clue", "Clue", "Clue", "Clue",
            /* 21 */ "Apple", "Apple", "Key", "Bottle", "Heart",
            /* 26 */ "Screw Driver"},
        .views = {
            zoom(1, main1).inClip("zm1_mc").loose(1, puzzle(1)).hideWhen(puzzle(1) >= 1),
            zoom(2, main3).drop(1).hideWhen(puzzle(3) >= 1),
            zoom(3, main3).dial({4, 5, 6, 3, 2}, puzzle(3), hit(1))
                          .holds(2).hintWhen(hit(1)).hideWhen(puzzle(3) >= 2),
            zoom(4, main1).loose(3, puzzle(4)).hideWhen(puzzle(4) >= 1),
            zoom(5, main3).drop(24).hideWhen(puzzle(6) >= 1),
            zoom(6, main2).dial({4, 6, 8, 2}, puzzle(6), hit(24))
                          .holds(4).hintWhen(hit(24)).hideWhen(puzzle(6) >= 2),
            zoom(7, main3).oneClick(puzzle(7)).hideWhen(puzzle(9) >= 1),
            zoom(8, main2).oneClick(puzzle(8)).hideWhen(puzzle(9) >= 1),
            zoom(9, main1).keypad({2, {1, 1, 2, 2, 2}, puzzle(9), puzzle(7) && puzzle(8)})
                          .holds(5).hintWhen(puzzle(7) && puzzle(8)).hideWhen(puzzle(9) >= 2),
            zoom(10, main1).drop(25).holds(6, puzzle(10)).hideWhen(puzzle(10) >= 1),
            zoom(11, main2).inClip("zm11_mc").loose(7, puzzle(11)).hideWhen(puzzle(11) >= 1),
            zoom(12, main3).drop(26).holds(8, puzzle(12)).hideWhen(puzzle(12) >= 1),
            zoom(13, main1).inClip("zm13_mc")
                           .holds({.item = 9, .flag = puzzle(13), .when = puzzlein(4), .seenEarly = true})
                           .hideWhen(puzzle(13) >= 1),
            zoom(14, main3).dial({2, 3, 4, 5}, puzzle(14), puzzlein(5))
                           .spends({9}).holds(10).hintWhen(puzzlein(5)).hideWhen(puzzle(14) >= 2),
            zoom(15, main1).loose(11, puzzle(15)).hideWhen(puzzle(15) >= 1),
            zoom(16, main1).drop(11).hideWhen(puzzle(17) >= 1),
            zoom(17, main3).dial({2, 3, 4, 5}, puzzle(17), hit(11))
                           .holds(12).hintWhen(hit(11)).hideWhen(puzzle(17) >= 2),
            zoom(18, main1).loose(13, puzzle(18)).hideWhen(puzzle(18) >= 1),
            zoom(19, main3).pieces({10, 12, 13}, puzzle(19))
                           .gated({.puzzle = 61, .flag = puzzle(51), .fullInRoom = true})
                           .holds(14).hideWhen(puzzle(19) >= 2),
            zoom(20, main2).loose(15, puzzle(20)).hideWhen(puzzle(20) >= 1),
            zoom(21, main2).dial({9, 3, 7, 4, 6}, puzzle(21), puzzlein(9))
                           .spends({14, 15}).holds(16).hintWhen(puzzlein(9)).hideWhen(puzzle(21) >= 2),
            zoom(22, main1).inClip("zm22_mc").loose(17, puzzle(22)).loose(18, puzzle(31))
                           .hideWhen(puzzle(22) && puzzle(31)),
            zoom(23, main2).inClip("zm23_mc").loose(19, puzzle(23)).loose(20, puzzle(32))
                           .hideWhen(puzzle(23) && puzzle(32)),
            zoom(24, main2).keypad({4, {4, 3, 2, 1}, puzzle(24), puzzlein(10)})
                           .spends({17, 18, 19, 20}).holds(21).hintWhen(puzzlein(10)).hideWhen(puzzle(24) >= 2),
            zoom(25, main3).loose(22, puzzle(25)).hideWhen(puzzle(25) >= 1),
            zoom(26, main1).pieces({16, 21, 22}, puzzle(26)).holds(23).hideWhen(puzzle(26) >= 2),
            zoom(27, main2).drop(23).exits(),

            iner(1, {3}).drop(2).holds(24, puzzlein(1)),
            iner(2, {5}).drop(4).holds(25, puzzlein(2)),
            iner(3, {6}).drop(7).holds(26, puzzlein(3)),
            iner(4, {8}).oneClick(puzzlein(4)),
            iner(5, {9}).oneClick(puzzlein(5)),
            iner(6, {14, 15}).clueInPieces({puzzle(19) >= 2, puzzle(20)}, puzzlein(6))
                             .with(Reveal{puzzlein(6), puzzlein(9)}),
            iner(7, {17, 18, 19, 20}).clueInPieces({puzzle(22), puzzle(31), puzzle(23), puzzle(32)}, puzzlein(7))
                                     .with(Reveal{puzzlein(7), puzzlein(10)}),
        },
        .usedItems = {
            {puzzlein(1), {3}},
            {puzzlein(2), {5}},
            {puzzlein(3), {6}},
            {puzzle(13), {8}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level059
