#include "controller/sheet.h"

namespace lumora::level087 {

// A pencil and an opened bottle bring out two clues, four stars give the last puzzle piece, and the
// spanner behind the puzzle leads on to the fourth apple. The apples give one of the door's
// symbols.
Sheet sheet() {
    // clang-format off
    return {
        .number = 87,
        .saveFile = "g34orrin87.conf",
        .rooms = 3,
        .options = {.offlineNoticeHook = true, .silentRoomHint = true, .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Book", "Pencil", "Clue", "Bottle", "Opener",
            /*  6 */ "Star", "Puzzle Piece", "Glass Piece", "Star", "Star",
            /* 11 */ "Star", "Puzzle Piece", "Puzzle Piece", "Puzzle Piece", "Spanner",
            /* 16 */ "Clue", "Stick", "Clue", "Apple", "Knife",
            /* 21 */ "Key", "Apple", "Apple", "Apple", "Symbol",
            /* 26 */ "Symbol", "Bottle"},
        .views = {
            zoom(1, main2).loose(1, puzzle(1)).hideWhen(puzzle(1) >= 1),
            zoom(2, main3).keypad({2, {2, 1, 2, 1, 2}, puzzle(2), puzzlein(1)})
                          .spends({1}).holds(2).hintWhen(puzzlein(1)).hideWhen(puzzle(2) >= 2),
            zoom(3, main3).loose(3, puzzle(3)).hideWhen(puzzle(3) >= 1),
            zoom(4, main2).dial({5, 9, 3, 7, 4}, puzzle(4), hit(2))
                          .spends({3}).holds(4).hintWhen(hit(2)).hideWhen(puzzle(4) >= 2),
            zoom(5, main1).loose(5, puzzle(5)).hideWhen(puzzle(5) >= 1),
            zoom(6, main2).drop(27).hideWhen(puzzle(7) >= 1),
            zoom(7, main1).keypad({4, {4, 2, 3, 1}, puzzle(7), hit(27)})
                          .holds(6).holds(7, puzzle(28))
                          .hintWhen(hit(27)).hideWhen(puzzle(7) >= 2 && puzzle(28)),
            zoom(8, main3).inClip("zm8_mc").loose(8, puzzle(8)).hideWhen(puzzle(8) >= 1),
            zoom(9, main1).drop(8).holds(9, puzzle(9)).hideWhen(puzzle(9) >= 1),
            zoom(10, main1).oneClick(puzzle(10)).holds(10).hideWhen(puzzle(10) >= 2),
            zoom(11, main3).oneClick(puzzle(11)).holds(11).hideWhen(puzzle(11) >= 2),
            zoom(12, main3).pieces({6, 9, 10, 11}, puzzle(12)).holds(12).hideWhen(puzzle(12) >= 2),
            zoom(13, main2).loose(13, puzzle(13)).hideWhen(puzzle(13) >= 1),
            zoom(14, main3).loose(14, puzzle(14)).hideWhen(puzzle(14) >= 1),
            zoom(15, main2).pieces({7, 12, 13, 14}, puzzle(15))
                           .gated({.flag = puzzle(51), .fullInRoom = true})
                           .holds(15).hideWhen(puzzle(15) >= 2),
            zoom(16, main1).drop(15).holds(16, puzzle(16)).hideWhen(puzzle(16) >= 1),
            zoom(17, main3).dial({3, 4, 6, 5, 2}, puzzle(17), puzzlein(4))
                           .spends({16}).holds(17).hintWhen(puzzlein(4)).hideWhen(puzzle(17) >= 2),
            zoom(18, main2).drop(17).holds(18, puzzle(18)).hideWhen(puzzle(18) >= 1),
            zoom(19, main1).dial({8, 2, 7, 4, 6}, puzzle(19), puzzlein(5))
                           .spends({18}).holds(19).hintWhen(puzzlein(5)).hideWhen(puzzle(19) >= 2),
            zoom(20, main3).oneClick(puzzle(20)).holds(20).hideWhen(puzzle(20) >= 2),
            zoom(21, main1).drop(20).holds(21, puzzle(21)).hideWhen(puzzle(21) >= 1),
            zoom(22, main2).drop(21).holds(22, puzzle(22)).hideWhen(puzzle(22) >= 1),
            zoom(23, main1).inClip("zm23_mc").loose(23, puzzle(23)).hideWhen(puzzle(23) >= 1),
            zoom(24, main2).inClip("zm24_mc").loose(24, puzzle(24)).hideWhen(puzzle(24) >= 1),
            zoom(25, main3).pieces({19, 22, 23, 24}, puzzle(25)).holds(25).hideWhen(puzzle(25) >= 2),
            zoom(26, main2).loose(26, puzzle(26)).hideWhen(puzzle(26) >= 1),
            zoom(27, main1).pieces({25, 26}, puzzle(27)).exits(),

            iner(1, {1}).oneClick(puzzlein(1)),
            iner(2, {3}).drop(2),
            iner(3, {4}).drop(5).holds(27, puzzlein(3)),
            iner(4, {16}).oneClick(puzzlein(4)),
            iner(5, {18}).clue(puzzlein(5)),
        },
        .usedItems = {{puzzlein(3), {4}}},
    };
    // clang-format on
}

}  // namespace lumora::level087
