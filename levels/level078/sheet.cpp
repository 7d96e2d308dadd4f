#include "controller/sheet.h"

namespace lumora::level078 {

// Five symbols give the knife that frees half of a torn clue. Its lock and four coins give two of
// three puzzle pieces, and behind those lies the code of the key's box.
Sheet sheet() {
    // clang-format off
    return {
        .number = 78,
        .saveFile = "g34orrin78.conf",
        .rooms = 3,
        .options = {.offlineNoticeHook = true, .silentRoomHint = true},
        .strInventoryObject = {"",
            /*  1 */ "Book", "Symbol", "Stone", "Symbol", "Clue",
            /*  6 */ "Symbol", "Symbol", "Symbol", "Knife", "Clue Paper",
            /* 11 */ "Clue Paper", "Puzzle Piece", "Coin", "Coin", "Coin",
            /* 16 */ "Coin", "Puzzle Piece", "Puzzle Piece", "Clue", "Key"},
        .views = {
            zoom(1, main3).loose(1, puzzle(1)).hideWhen(puzzle(1) >= 1),
            zoom(2, main2).dial({11, 6, 4, 9, 10}, puzzle(2), puzzlein(1))
                          .spends({1}).holds(2).holds(3, puzzle(25))
                          .hintWhen(puzzlein(1)).hideWhen(puzzle(2) >= 2 && puzzle(25)),
            zoom(3, main1).loose(4, puzzle(3)).hideWhen(puzzle(3) >= 1),
            zoom(4, main2).drop(3).hideWhen(puzzle(5) >= 1),
            zoom(5, main3).dial({3, 2, 7, 5, 6}, puzzle(5), hit(3))
                          .holds(5).hintWhen(hit(3)).hideWhen(puzzle(5) >= 2),
            zoom(6, main2).dial({5, 4, 1, 2, 3}, puzzle(6), puzzlein(2))
                          .spends({5}).holds(6).hintWhen(puzzlein(2)).hideWhen(puzzle(6) >= 2),
            zoom(7, main3).loose(7, puzzle(7)).hideWhen(puzzle(7) >= 1),
            zoom(8, main2).clue(puzzle(8)).hideWhen(puzzle(9) >= 1),
            zoom(9, main3).keypad({2, {1, 1, 2, 1, 2, 1, 2, 2}, puzzle(9), puzzle(8)})
                          .holds(8).hintWhen(puzzle(8)).hideWhen(puzzle(9) >= 2),
            zoom(10, main1).pieces({2, 4, 6, 7, 8}, puzzle(10)).holds(9).hideWhen(puzzle(10) >= 2),
            zoom(11, main2).drop(9).holds(10, puzzle(11)).hideWhen(puzzle(11) >= 1),
            zoom(12, main1).loose(11, puzzle(12)).hideWhen(puzzle(12) >= 1),
            zoom(13, main2).dial({7, 4, 10, 8, 3}, puzzle(13), puzzlein(3))
                           .spends({10, 11}).holds(12).hintWhen(puzzlein(3)).hideWhen(puzzle(13) >= 2),
            zoom(14, main1).clue(puzzle(14)).hideWhen(puzzle(15) >= 1),
            zoom(15, main3).keypad({16, {4, 8, 12, 16, 3, 7, 11, 14, 9, 10, 1}, puzzle(15), puzzle(14)})
                           .holds(13).hintWhen(puzzle(14)).hideWhen(puzzle(15) >= 2),
            zoom(16, main1).loose(14, puzzle(16)).hideWhen(puzzle(16) >= 1),
            zoom(17, main1).clue(puzzle(17)).hideWhen(puzzle(18) >= 1),
            zoom(18, main3).dial({4, 2, 5, 3, 6}, puzzle(18), puzzle(17))
                           .holds(15).hintWhen(puzzle(17)).hideWhen(puzzle(18) >= 2),
            zoom(19, main2).loose(16, puzzle(19)).hideWhen(puzzle(19) >= 1),
            zoom(20, main1).pieces({13, 14, 15, 16}, puzzle(20)).holds(17).hideWhen(puzzle(20) >= 2),
            zoom(21, main2).loose(18, puzzle(21)).hideWhen(puzzle(21) >= 1),
            zoom(22, main3).pieces({12, 17, 18}, puzzle(22))
                           .gated({.flag = puzzle(51), .fullInRoom = true})
                           .holds(19).hideWhen(puzzle(22) >= 2),
            zoom(23, main1).keypad({9, {7, 1, 5, 9, 4, 3, 2, 6, 8}, puzzle(23), puzzlein(4)})
                           .spends({19}).holds(20).hintWhen(puzzlein(4)).hideWhen(puzzle(23) >= 2),
            zoom(24, main3).drop(20).exits(),

            iner(1, {1}).oneClick(puzzlein(1)),
            iner(2, {5}).clue(puzzlein(2)),
            iner(3, {10, 11}).inClip("in3_mc").clueInPieces({puzzle(11), puzzle(12)}, puzzlein(3)),
            iner(4, {19}).clue(puzzlein(4)),
        },
    };
    // clang-format on
}

}  // namespace lumora::level078
