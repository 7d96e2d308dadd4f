#include "controller/sheet.h"

namespace lumora::level091 {

// A candle brings out the writing on a mended paper, a mended magnifying glass reads the next clue
// and a cloth uncovers the third. Four symbols give the last, and four puzzle pieces the way out.
Sheet sheet() {
    // clang-format off
    return {
        .number = 91,
        .saveFile = "g34orrin91.conf",
        .rooms = 3,
        .options = {.offlineNoticeHook = true, .silentRoomHint = true, .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Clue Paper", "Clue Paper", "Clue Paper", "Matchbox", "Crowbar",
            /*  6 */ "Box", "Clue", "Magnifying Glass", "Clue", "Box",
            /* 11 */ "Symbol", "Cloth", "Puzzle Piece", "Symbol", "Key",
            /* 16 */ "Knife", "Symbol", "Symbol", "Clue", "Puzzle Piece",
            /* 21 */ "Puzzle Piece", "Puzzle Piece", "Clue", "Candle", "Fire Stick",
            /* 26 */ "Wood Piece", "Magnifying Glass"},
        .views = {
            zoom(1, main2).oneClick(puzzle(1)).holds(1).hideWhen(puzzle(1) >= 2),
            zoom(2, main1).oneClick(puzzle(2)).holds(2).hideWhen(puzzle(2) >= 2),
            zoom(3, main2).loose(3, puzzle(3)).hideWhen(puzzle(3) >= 1),
            zoom(4, main1).loose(4, puzzle(4)).hideWhen(puzzle(4) >= 1),
            zoom(5, main3).loose(5, puzzle(5)).hideWhen(puzzle(5) >= 1),
            zoom(6, main2).drop(5).holds(6, puzzle(6)).hideWhen(puzzle(6) >= 1),
            zoom(7, main3).keypad({2, {1, 2, 2, 1, 2, 2}, puzzle(7), hit(23)})
                          .spends({24}).holds(7).hintWhen(hit(23)).hideWhen(puzzle(7) >= 2),
            zoom(8, main2).dial({5, 4, 3, 2, 1}, puzzle(8), puzzlein(5))
                          .spends({7}).holds(8).holds(9, puzzle(23)).hintWhen(puzzlein(5))
                          .hideWhen(puzzle(8) >= 2 && puzzle(23)),
            zoom(9, main2).loose(10, puzzle(9)).hideWhen(puzzle(9) >= 1),
            zoom(10, main3).loose(11, puzzle(10)).hideWhen(puzzle(10) >= 1),
            zoom(11, main3).keypad({12, {1, 2, 7, 4, 8, 10, 11}, puzzle(11), hit(27)})
                           .spends({9}).holds(12).hintWhen(hit(27)).hideWhen(puzzle(11) >= 2),
            zoom(12, main3).drop(12).hideWhen(puzzle(14) >= 1),
            zoom(13, main1).loose(13, puzzle(13)).hideWhen(puzzle(13) >= 1),
            zoom(14, main1).dial({4, 8, 4, 6}, puzzle(14), hit(12))
                           .holds(14).holds(15, puzzle(24)).hintWhen(hit(12))
                           .hideWhen(puzzle(14) >= 2 && puzzle(24)),
            zoom(15, main2).drop(15).holds(16, puzzle(15)).hideWhen(puzzle(15) >= 1),
            zoom(16, main1).drop(16).holds(17, puzzle(16)).hideWhen(puzzle(16) >= 1),
            zoom(17, main3).oneClick(puzzle(17)).holds(18).hideWhen(puzzle(17) >= 2),
            zoom(18, main2).pieces({11, 14, 17, 18}, puzzle(18))
                           .holds(19).hideWhen(puzzle(18) >= 2),
            zoom(19, main1).dial({4, 2, 7, 5, 1}, puzzle(19), puzzlein(9))
                           .spends({19}).holds(20).hintWhen(puzzlein(9)).hideWhen(puzzle(19) >= 2),
            zoom(20, main1).oneClick(puzzle(20)).holds(21).hideWhen(puzzle(20) >= 2),
            zoom(21, main3).loose(22, puzzle(21)).hideWhen(puzzle(21) >= 1),
            zoom(22, main1).pieces({13, 20, 21, 22}, puzzle(22))
                           .gated({.puzzle = 61, .flag = puzzle(51), .fullInRoom = true}).exits(),

            iner(1, {3}).pieces({1, 2}, puzzlein(1)).holds(23),
            iner(2, {6}).oneClick(puzzlein(2)).holds(24),
            iner(3, {4}).oneClick(puzzlein(3)).holds(25),
            iner(4, {24}).with(fixedOrderDrop({25, 23}, {1, 18})),
            iner(5, {7}).oneClick(puzzlein(5)),
            iner(6, {10}).oneClick(puzzlein(6)).holds(26),
            iner(7, {8}).drop(26).holds(27, puzzlein(7)),
            iner(8, {9}).drop(27),
            iner(9, {19}).oneClick(puzzlein(9)),
        },
        .usedItems = {
            {puzzlein(1) >= 2, {3}},
            {puzzlein(2) >= 2, {6}},
            {puzzlein(3) >= 2, {4}},
            {puzzlein(6) >= 2, {10}},
            {puzzlein(7), {8}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level091
