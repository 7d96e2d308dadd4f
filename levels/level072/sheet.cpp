#include "controller/sheet.h"

namespace lumora::level072 {

// The horn hides a key, four conches give the hammer's head, and four puzzle pieces the way to a
// bottle, whose shard cuts a torn clue free. Five symbols give the two that open the door.
Sheet sheet() {
    // clang-format off
    return {
        .number = 72,
        .saveFile = "g34orrin72.conf",
        .rooms = 3,
        .options = {.offlineNoticeHook = true, .silentRoomHint = true},
        .strInventoryObject = {"",
            /*  1 */ "Horn", "Clue", "Conch", "Puzzle Piece", "Clue",
            /*  6 */ "Conch", "Conch", "Conch", "Puzzle Piece", "Hammer Piece",
            /* 11 */ "Hammer Stick", "Puzzle Piece", "Puzzle Piece", "Clue", "Bottle",
            /* 16 */ "Glass Piece", "Clue Piece", "Clue Piece", "Symbol", "Crowbar",
            /* 21 */ "Book", "Symbol", "Symbol", "Symbol", "Symbol",
            /* 26 */ "Symbol", "Symbol", "Key", "Hammer"},
        .views = {
            zoom(1, main3).oneClick(puzzle(1)).holds(1).hideWhen(puzzle(1) >= 2),
            zoom(2, main2).drop(28).holds(2, puzzle(2)).hideWhen(puzzle(2) >= 1),
            zoom(3, main2).dial({8, 2, 7, 4, 6}, puzzle(3), puzzlein(2))
                          .spends({2}).holds(3).holds(4, puzzle(26))
                          .hintWhen(puzzlein(2)).hideWhen(puzzle(3) >= 2 && puzzle(26)),
            zoom(4, main3).loose(5, puzzle(4)).hideWhen(puzzle(4) >= 1),
            zoom(5, main1).dial({2, 8, 4, 6, 9}, puzzle(5), puzzlein(3))
                          .spends({5}).holds(6).hintWhen(puzzlein(3)).hideWhen(puzzle(5) >= 2),
            zoom(6, main1).loose(7, puzzle(6)).hideWhen(puzzle(6) >= 1),
            zoom(7, main2).loose(8, puzzle(7)).hideWhen(puzzle(7) >= 1),
            zoom(8, main3).pieces({3, 6, 7, 8}, puzzle(8))
                          .holds(9).holds(10, puzzle(27)).hideWhen(puzzle(8) >= 2 && puzzle(27)),
            zoom(9, main1).loose(11, puzzle(9)).hideWhen(puzzle(9) >= 1),
            zoom(10, main3).drop(29).holds(12, puzzle(10)).hideWhen(puzzle(10) >= 1),
            zoom(11, main3).loose(13, puzzle(11)).hideWhen(puzzle(11) >= 1),
            zoom(12, main2).pieces({4, 9, 12, 13}, puzzle(12))
                           .gated({.flag = puzzle(51), .fullInRoom = true})
                           .holds(14).hideWhen(puzzle(12) >= 2),
            zoom(13, main1).keypad({2, {1, 1, 2, 1, 2, 2}, puzzle(13), puzzlein(5)})
                           .spends({14}).holds(15).hintWhen(puzzlein(5)).hideWhen(puzzle(13) >= 2),
            zoom(14, main3).drop(15).holds(16, puzzle(14)).hideWhen(puzzle(14) >= 1),
            zoom(15, main1).drop(16).holds(17, puzzle(15)).hideWhen(puzzle(15) >= 1),
            zoom(16, main2).loose(18, puzzle(16)).hideWhen(puzzle(16) >= 1),
            zoom(17, main3).dial({2, 3, 4, 5}, puzzle(17), puzzlein(8))
                           .spends({17, 18}).holds(19).hintWhen(puzzlein(8)).hideWhen(puzzle(17) >= 2),
            zoom(18, main1).loose(20, puzzle(18)).hideWhen(puzzle(18) >= 1),
            zoom(19, main2).drop(20).holds(21, puzzle(19)).hideWhen(puzzle(19) >= 1),
            zoom(20, main2).keypad({4, {1, 2, 4, 3, 2, 4, 1, 3}, puzzle(20), puzzlein(7)})
                           .spends({21}).holds(22).hintWhen(puzzlein(7)).hideWhen(puzzle(20) >= 2),
            zoom(21, main1).loose(23, puzzle(21)).hideWhen(puzzle(21) >= 1),
            zoom(22, main2).loose(24, puzzle(22)).hideWhen(puzzle(22) >= 1),
            zoom(23, main3).loose(25, puzzle(23)).hideWhen(puzzle(23) >= 1),
            zoom(24, main1).pieces({19, 22, 23, 24, 25}, puzzle(24))
                           .holds(26).holds(27, puzzle(28)).hideWhen(puzzle(24) >= 2 && puzzle(28)),
            zoom(25, main1).pieces({26, 27}, puzzle(25)).exits(),

            iner(1, {1}).oneClick(puzzlein(1)).holds(28),
            iner(2, {2}).oneClick(puzzlein(2)),
            iner(3, {5}).oneClick(puzzlein(3)),
            iner(4, {11}).drop(10).holds(29, puzzlein(4)),
            iner(5, {14}).oneClick(puzzlein(5)),
            iner(6, {17, 18}).clueInPieces({puzzle(15), puzzle(16)}, puzzlein(6))
                             .with(Reveal{puzzlein(6), puzzlein(8)}),
            iner(7, {21}).oneClick(puzzlein(7)),
        },
        .usedItems = {
            {puzzlein(1) >= 2, {1}},
            {puzzlein(4), {11}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level072
