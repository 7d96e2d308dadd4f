#include "controller/sheet.h"

namespace lumora::level069 {

// Five symbols give a puzzle piece, three pieces the linked dials and the gun, and a long run of
// locks the last of the three bullets that it needs to shoot the door open.
Sheet sheet() {
    // clang-format off
    return {
        .number = 69,
        .saveFile = "g34orrin69.conf",
        .rooms = 3,
        .options = {.offlineNoticeHook = true, .silentRoomHint = true, .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Knife", "Ball", "Symbol", "Symbol", "Symbol",
            /*  6 */ "Symbol", "Symbol", "Puzzle Piece", "Clue", "Clue",
            /* 11 */ "Clue", "Bullet", "Bullet", "Puzzle Piece", "Clue",
            /* 16 */ "Puzzle Piece", "Bullet", "Gun", "Clue", "Gun"},
        .views = {
            zoom(1, main1).loose(1, puzzle(1)).hideWhen(puzzle(1) >= 1),
            zoom(2, main3).loose(2, puzzle(2)).hideWhen(puzzle(2) >= 1),
            zoom(3, main1).dial({8, 6, 10, 3, 4}, puzzle(3), puzzlein(2))
                          .spends({19}).holds(3).hintWhen(puzzlein(2)).hideWhen(puzzle(3) >= 2),
            zoom(4, main2).loose(4, puzzle(4)).hideWhen(puzzle(4) >= 1),
            zoom(5, main3).loose(5, puzzle(5)).hideWhen(puzzle(5) >= 1),
            zoom(6, main1).clue(puzzle(6)).hideWhen(puzzle(7) >= 1),
            zoom(7, main2).dial({7, 5, 4, 2, 8}, puzzle(7), puzzle(6))
                          .holds(6).hintWhen(puzzle(6)).hideWhen(puzzle(7) >= 2),
            zoom(8, main2).clue(puzzle(8)).hideWhen(puzzle(9) >= 1),
            zoom(9, main2).dial({3, 5, 6, 2, 7}, puzzle(9), puzzle(8))
                          .holds(7).hintWhen(puzzle(8)).hideWhen(puzzle(9) >= 2),
            zoom(10, main3).pieces({3, 4, 5, 6, 7}, puzzle(10)).holds(8).hideWhen(puzzle(10) >= 2),
            zoom(11, main1).clue(puzzle(11)).hideWhen(puzzle(12) >= 1),
            zoom(12, main3).dial({3, 3, 2, 2, 2}, puzzle(12), puzzle(11))
                           .holds(9).hintWhen(puzzle(11)).hideWhen(puzzle(12) >= 2),
            zoom(13, main1).dial({2, 5, 1, 3, 4}, puzzle(13), puzzlein(3))
                           .spends({9}).holds(10).hintWhen(puzzlein(3)).hideWhen(puzzle(13) >= 2),
            zoom(14, main3).dial({6, 3, 8, 10, 11}, puzzle(14), puzzlein(4))
                           .spends({10}).hintWhen(puzzlein(4)).hideWhen(puzzle(15) >= 1),
            zoom(15, main1).keypad({2, {2, 1, 1, 2, 1, 2, 1, 1, 2}, puzzle(15), puzzle(14)})
                           .holds(11).hintWhen(puzzle(14)).hideWhen(puzzle(15) >= 2),
            zoom(16, main1).dial({2, 5, 4, 6, 6, 4, 2, 7}, puzzle(16), puzzlein(5))
                           .spends({11}).holds(12).hintWhen(puzzlein(5)).hideWhen(puzzle(16) >= 2),
            zoom(17, main2).loose(13, puzzle(17)).hideWhen(puzzle(17) >= 1),
            zoom(18, main1).loose(14, puzzle(18)).hideWhen(puzzle(18) >= 1),
            zoom(19, main2).clue(puzzle(19)).hideWhen(puzzle(20) >= 1),
            zoom(20, main3).keypad({12, {10, 11, 8, 5, 12, 9, 6, 3, 2, 1, 4}, puzzle(20), puzzle(19)})
                           .holds(15).hintWhen(puzzle(19)).hideWhen(puzzle(20) >= 2),
            zoom(21, main1).dial({3, 11, 5}, puzzle(21), puzzlein(6))
                           .spends({15}).holds(16).hintWhen(puzzlein(6)).hideWhen(puzzle(21) >= 2),
            zoom(22, main2).loose(17, puzzle(22)).hideWhen(puzzle(22) >= 1),
            zoom(23, main3).pieces({8, 14, 16}, puzzle(23)).gated({.puzzle = 61, .flag = puzzle(51), .fullInRoom = true})
                           .holds(18).hideWhen(puzzle(23) >= 2),
            zoom(24, main3).drop(20).exits(),

            iner(1, {2}).drop(1).holds(19, puzzlein(1)),
            iner(2, {19}).oneClick(puzzlein(2)),
            iner(3, {9}).clue(puzzlein(3)),
            iner(4, {10}).clue(puzzlein(4)),
            iner(5, {11}).clue(puzzlein(5)),
            iner(6, {15}).clue(puzzlein(6)),
            iner(7, {18}).with(sharedListDrop({12, 13, 17}, {1, 16, 31})).holds(20, puzzlein(7)),
        },
        .usedItems = {
            {puzzlein(1), {2}},
            {puzzlein(7), {18}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level069
