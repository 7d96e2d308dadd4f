#include "controller/sheet.h"

namespace lumora::level088 {

// Four pencils and a brushed-off clue lead to the puzzle pieces, and those to half a pair of
// scissors. The scissors free a key, the key a torch, and its light two of the door's four symbols.
Sheet sheet() {
    // clang-format off
    return {
        .number = 88,
        .saveFile = "g34orrin88.conf",
        .rooms = 3,
        .options = {.offlineNoticeHook = true, .silentRoomHint = true, .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Pencil", "Book", "Pencil", "Spanner", "Pencil",
            /*  6 */ "Pencil", "Puzzle Piece", "Brush", "Clue", "Puzzle Piece",
            /* 11 */ "Puzzle Piece", "Puzzle Piece", "Scissor Piece", "Scissor Piece", "Key",
            /* 16 */ "Torch", "Clue Piece", "Symbol", "Clue Piece", "Symbol",
            /* 21 */ "Clue", "Wood Cuttlr", "Symbol", "Symbol", "Scissor"},
        .views = {
            zoom(1, main2).oneClick(puzzle(1)).hideWhen(puzzle(2) >= 1),
            zoom(2, main3).dial({2, 3, 4, 6, 5}, puzzle(2), puzzle(1))
                          .holds(1).hintWhen(puzzle(1)).hideWhen(puzzle(2) >= 2),
            zoom(3, main3).loose(2, puzzle(3)).hideWhen(puzzle(3) >= 1),
            zoom(4, main1).keypad({2, {2, 1, 2, 2, 1, 1}, puzzle(4), puzzlein(1)})
                          .spends({2}).holds(3).holds(4, puzzle(28))
                          .hintWhen(puzzlein(1)).hideWhen(puzzle(4) >= 2 && puzzle(28)),
            zoom(5, main2).drop(4).holds(5, puzzle(5)).hideWhen(puzzle(5) >= 1),
            zoom(6, main1).loose(6, puzzle(6)).hideWhen(puzzle(6) >= 1),
            zoom(7, main3).pieces({1, 3, 5, 6}, puzzle(7)).holds(7).hideWhen(puzzle(7) >= 2),
            zoom(8, main2).loose(8, puzzle(8)).hideWhen(puzzle(8) >= 1),
            zoom(9, main3).drop(8).hideWhen(puzzle(10) >= 1),
            zoom(10, main2).dial({6, 3, 9, 4, 7}, puzzle(10), hit(8))
                           .holds(9).hintWhen(hit(8)).hideWhen(puzzle(10) >= 2),
            zoom(11, main2).dial({6, 8, 2, 4}, puzzle(11), puzzlein(2))
                           .spends({9}).holds(10).hintWhen(puzzlein(2)).hideWhen(puzzle(11) >= 2),
            zoom(12, main1).loose(11, puzzle(12)).hideWhen(puzzle(12) >= 1),
            zoom(13, main2).loose(12, puzzle(13)).hideWhen(puzzle(13) >= 1),
            zoom(14, main1).pieces({7, 10, 11, 12}, puzzle(14))
                           .gated({.flag = puzzle(51), .fullInRoom = true})
                           .holds(13).hideWhen(puzzle(14) >= 2),
            zoom(15, main1).loose(14, puzzle(15)).hideWhen(puzzle(15) >= 1),
            zoom(16, main2).drop(25).holds(15, puzzle(16)).hideWhen(puzzle(16) >= 1),
            zoom(17, main1).drop(15).holds(16, puzzle(17)).hideWhen(puzzle(17) >= 1),
            zoom(18, main1).drop(16).hideWhen(puzzle(19) >= 1),
            zoom(19, main3).dial({5, 4, 3, 2, 1}, puzzle(19), hit(16))
                           .holds(17).holds(18, puzzle(29))
                           .hintWhen(hit(16)).hideWhen(puzzle(19) >= 2 && puzzle(29)),
            zoom(20, main3).oneClick(puzzle(20)).holds(19).hideWhen(puzzle(20) >= 2),
            zoom(21, main3).dial({5, 1, 4, 2, 3}, puzzle(21), puzzlein(6))
                           .spends({17, 19}).holds(20).hintWhen(puzzlein(6)).hideWhen(puzzle(21) >= 2),
            zoom(22, main3).inClip("zm22_mc").loose(21, puzzle(22)).hideWhen(puzzle(22) >= 1),
            zoom(23, main1).dial({3, 5, 2, 1, 4}, puzzle(23), puzzlein(5))
                           .spends({21}).holds(22).hintWhen(puzzlein(5)).hideWhen(puzzle(23) >= 2),
            zoom(24, main2).drop(22).holds(23, puzzle(24)).hideWhen(puzzle(24) >= 1),
            zoom(25, main3).clue(puzzle(25)).hideWhen(puzzle(26) >= 1),
            zoom(26, main2).keypad({4, {2, 4, 1, 3, 4, 1, 2, 3}, puzzle(26), puzzle(25)})
                           .holds(24).hintWhen(puzzle(25)).hideWhen(puzzle(26) >= 2),
            zoom(27, main1).pieces({18, 20, 23, 24}, puzzle(27)).exits(),

            iner(1, {2}).oneClick(puzzlein(1)),
            iner(2, {9}).oneClick(puzzlein(2)),
            iner(3, {13}).drop(14).holds(25, puzzlein(3)),
            iner(4, {17, 19}).clueInPieces({puzzle(19) >= 2, puzzle(20) >= 2}, puzzlein(4))
                             .with(Reveal{puzzlein(4), puzzlein(6)}),
            iner(5, {21}).clue(puzzlein(5)),
        },
        .usedItems = {{puzzlein(3), {13}}},
    };
    // clang-format on
}

}  // namespace lumora::level088
