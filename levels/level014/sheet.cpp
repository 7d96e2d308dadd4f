#include "controller/sheet.h"

namespace lumora::level014 {

// Five books, four wheels and four headphones. The sliding blocks give up a paper, and the last
// board the key.
Sheet sheet() {
    // clang-format off
    return {
        .number = 14,
        .saveFile = "g21orrin14.conf",
        .options = {.offlineNoticeHook = true, .openedLockShowsShut = true,
                    .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Book", "Book", "Book", "Scroll", "Scissor",
            /*  6 */ "Key", "Book", "Book", "Wheel", "Cloth",
            /* 11 */ "Wheel", "Wheel", "Wheel", "CluePaper", "HeadPhone",
            /* 16 */ "HeadPhone", "HeadPhone", "Stick", "Glass", "CluePiece",
            /* 21 */ "CluePiece", "PuzzlePiece", "PuzzlePiece", "PuzzlePiece", "PuzzlePiece",
            /* 26 */ "Key", "HeadPhone"},
        .views = {
            zoom(1, main2).clue(puzzle(36)).hideWhen(puzzle(1)),
            zoom(2, main1).dial({2, 5, 6, 3, 4}, puzzle(1), puzzle(36)).holds(1)
                          .holds(2, puzzle(2)).hintWhen(puzzle(36))
                          .hideWhen(puzzle(1) >= 2 && puzzle(2)),
            zoom(3, main3).loose(3, puzzle(3)).hideWhen(puzzle(3)),
            zoom(4, main1).clue(puzzle(37)).hideWhen(puzzle(5)),
            zoom(5, main2).clue(puzzle(38)).hideWhen(puzzle(5)),
            zoom(6, main3).clue(puzzle(39)).hideWhen(puzzle(5)),
            zoom(7, main4).clue(puzzle(40)).hideWhen(puzzle(5)),
            zoom(8, main1).clue(puzzle(41)).hideWhen(puzzle(5)),
            zoom(9, main3).loose(4, puzzle(4)).hideWhen(puzzle(4)),
            zoom(10, main2).dial({5, 6, 3, 2, 4}, puzzle(5), puzzle(50))
                           .derives(puzzle(50), puzzle(37) && puzzle(38) && puzzle(39) && puzzle(40) &&
                                    puzzle(41) && puzzle(47))
                           .holds(5).hintWhen(puzzle(50)).hideWhen(puzzle(5) >= 2),
            zoom(11, main3).drop(5).holds(6, puzzle(6)).hideWhen(puzzle(6)),
            zoom(12, main2).drop(6).holds(7, puzzle(7)).hideWhen(puzzle(7)),
            zoom(13, main4).clue(puzzle(42)).hideWhen(puzzle(8)),
            zoom(14, main1).keypad({6, {2, 5, 1, 4, 6, 3}, puzzle(8), puzzle(42)}).holds(8)
                           .hintWhen(puzzle(42)).hideWhen(puzzle(8) >= 2),
            zoom(15, main3).pieces({2, 3, 7, 8, 1}, puzzle(9)).holds(9).hideWhen(puzzle(9) >= 2),
            zoom(16, main4).loose(10, puzzle(10)).hideWhen(puzzle(10)),
            zoom(17, main1).drop(10).hideWhen(puzzle(11)),
            zoom(18, main4).dial({4, 5, 5, 4, 4, 3, 2, 5, 4}, puzzle(11), hit(10)).holds(11)
                           .hintWhen(hit(10)).hideWhen(puzzle(11) >= 2),
            zoom(19, main3).loose(12, puzzle(12)).hideWhen(puzzle(12)),
            zoom(20, main2).loose(13, puzzle(13)).hideWhen(puzzle(13)),
            zoom(21, main1).pieces({9, 11, 12, 13}, puzzle(14)).gated({61, puzzle(43)}).holds(14)
                           .hideWhen(puzzle(14) >= 2),
            zoom(22, main4).dial({7, 10}, puzzle(15), puzzle(48)).spends({14}).holds(15)
                           .hintWhen(puzzle(48)).hideWhen(puzzle(15) >= 2),
            zoom(23, main4).clue(puzzle(44)).hideWhen(puzzle(16)),
            zoom(24, main3).dial({4, 4, 4, 3, 4, 4}, puzzle(16), puzzle(44)).holds(16)
                           .hintWhen(puzzle(44)).hideWhen(puzzle(16) >= 2),
            zoom(25, main3).loose(17, puzzle(17)).hideWhen(puzzle(17)),
            zoom(26, main2).loose(18, puzzle(18)).hideWhen(puzzle(18)),
            zoom(27, main1).loose(19, puzzle(19)).hideWhen(puzzle(19)),
            zoom(28, main3).pieces({15, 16, 17, 27}, puzzle(20)).holds(20)
                           .hideWhen(puzzle(20) >= 2),
            zoom(29, main4).loose(21, puzzle(21)).hideWhen(puzzle(21)),
            zoom(30, main3).dial({2, 7, 3, 8, 9}, puzzle(22), puzzle(49)).spends({20, 21})
                           .holds(22).hideWhen(puzzle(22) >= 2),
            zoom(31, main1).loose(23, puzzle(23)).hideWhen(puzzle(23)),
            zoom(32, main1).clue(puzzle(45)).hideWhen(puzzle(24)),
            zoom(33, main4).keypad({2, {1, 2, 1, 2, 1, 2, 1, 2}, puzzle(24), puzzle(45)}).holds(24)
                           .hintWhen(puzzle(45)).hideWhen(puzzle(24) >= 2),
            zoom(34, main3).loose(25, puzzle(25)).hideWhen(puzzle(25)),
            zoom(35, main2).pieces({22, 23, 24, 25}, puzzle(26)).gated({62, puzzle(46)}).holds(26)
                           .hideWhen(puzzle(26) >= 2),
            zoom(36, main4).drop(26).exits(),

            iner(1, {4}).oneClick(puzzle(47)),
            iner(2, {14}).clue(puzzle(48)),
            iner(3, {19}).drop(18).holds(27, puzzle(27)),
            iner(4, {20, 21}).clueInPieces({puzzle(20) >= 2, puzzle(21)}, puzzle(49)),
        },
        .usedItems = {
            {puzzle(15), {14}},
            {puzzle(5), {4}},
            {puzzle(27), {19}},
            {puzzle(22), {20, 21}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level014
