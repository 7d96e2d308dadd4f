#include "controller/sheet.h"

namespace lumora::level031 {

// A tailor's needles, pens and scissors. The ruler is laid against a clue and kept until its lock
// is open; three rings open the way out.
Sheet sheet() {
    // clang-format off
    return {
        .number = 31,
        .saveFile = "g19orrin10.conf",
        .options = {.publisherButton = false, .developerButton = false, .offlineNoticeHook = true,
                    .openedLockShowsShut = true, .closeSoundsTwice = true,
                    .keypadLitMilliseconds = 170},
        .strInventoryObject = {"",
            /*  1 */ "Needle", "Needle", "Needle", "Needle", "Needle",
            /*  6 */ "CluePaper", "Symbol", "Symbol", "Symbol", "Symbol",
            /* 11 */ "Pen", "Key", "Scale", "Pen", "Pen",
            /* 16 */ "CluePiece", "CluePiece", "Scissor", "Scissor", "Clue",
            /* 21 */ "Scissor", "Scissor", "PuzzlePiece", "PuzzlePiece", "Ring",
            /* 26 */ "Ring", "PuzzlePiece", "Ring", "Scissor"},
        .views = {
            zoom(1, main1).loose(1, puzzle(1)).hideWhen(puzzle(1)),
            zoom(2, main1).oneClick(puzzle(2)).holds(2).hideWhen(puzzle(2) >= 2),
            zoom(3, main1).clue(puzzle(37)).hideWhen(puzzle(3)),
            zoom(4, main2).dial({3, 2, 5, 6, 4}, puzzle(3), puzzle(37)).holds(3)
                          .hintWhen(puzzle(37)).hideWhen(puzzle(3) >= 2),
            zoom(5, main1).clue(puzzle(38)).hideWhen(puzzle(4)),
            zoom(6, main2).dial({3, 6, 4, 2, 5}, puzzle(4), puzzle(38)).holds(4)
                          .hintWhen(puzzle(38)).hideWhen(puzzle(4) >= 2),
            zoom(7, main2).loose(5, puzzle(5)).hideWhen(puzzle(5)),
            zoom(8, main3).pieces({1, 2, 3, 4, 5}, puzzle(6)).holds(6).hideWhen(puzzle(6) >= 2),
            zoom(9, main4).dial({3, 5, 4, 2}, puzzle(7), puzzle(44)).spends({6}).holds(7)
                          .hintWhen(puzzle(44)).hideWhen(puzzle(7) >= 2),
            zoom(10, main3).loose(8, puzzle(8)).hideWhen(puzzle(8)),
            zoom(11, main4).keypad({7, {1, 2, 3, 4, 5, 6, 7}, puzzle(9)}).holds(9)
                           .hideWhen(puzzle(9) >= 2),
            zoom(12, main4).loose(10, puzzle(10)).hideWhen(puzzle(10)),
            zoom(13, main3).pieces({7, 8, 9, 10}, puzzle(11)).gated({61, puzzle(40)}).holds(11)
                           .hideWhen(puzzle(11) >= 2),
            zoom(14, main4).loose(12, puzzle(12)).hideWhen(puzzle(12)),
            zoom(15, main4).drop(12).holds(13, puzzle(13)).hideWhen(puzzle(13)),
            zoom(16, main4).with(returningDrop(13)).spends({13}, puzzle(14))
                           .hideWhen(puzzle(14)),
            zoom(17, main3).dial({5, 8, 6, 4}, puzzle(14), hit(13)).spends({13}).holds(14)
                           .hintWhen(hit(13)).hideWhen(puzzle(14) >= 2),
            zoom(18, main4).loose(15, puzzle(15)).hideWhen(puzzle(15)),
            zoom(19, main3).pieces({11, 14, 15}, puzzle(16)).holds(16).hideWhen(puzzle(16) >= 2),
            zoom(20, main1).loose(17, puzzle(17)).hideWhen(puzzle(17)),
            zoom(21, main4).dial({3, 8, 4, 7, 3}, puzzle(18), puzzle(45)).spends({16, 17})
                           .holds(18).hintWhen(puzzle(45)).hideWhen(puzzle(18) >= 2),
            zoom(22, main2).clue(puzzle(41)).hideWhen(puzzle(19)),
            zoom(23, main2).dial({6, 8, 4, 2}, puzzle(19), puzzle(41)).holds(19)
                           .holds(20, puzzle(20)).hideWhen(puzzle(19) >= 2 && puzzle(20)),
            zoom(24, main2).drop(20).hideWhen(puzzle(21)),
            zoom(25, main3).dial({11, 10, 9, 8}, puzzle(21), hit(20)).holds(21)
                           .hideWhen(puzzle(21) >= 2),
            zoom(26, main3).keypad({5, {1, 2, 3, 4, 5}, puzzle(22)}).holds(22)
                           .hideWhen(puzzle(22) >= 2),
            zoom(27, main2).pieces({18, 19, 21, 22, 29}, puzzle(23)).holds(23)
                           .hideWhen(puzzle(23) >= 2),
            zoom(28, main2).loose(24, puzzle(24)).hideWhen(puzzle(24)),
            zoom(29, main2).loose(25, puzzle(25)).hideWhen(puzzle(25)),
            zoom(30, main4).loose(26, puzzle(26)).hideWhen(puzzle(26)),
            zoom(31, main4).loose(27, puzzle(27)).hideWhen(puzzle(27)),
            zoom(32, main4).pieces({23, 24, 27}, puzzle(28)).gated({62, puzzle(43)}).holds(28)
                           .hideWhen(puzzle(28) >= 2),
            zoom(33, main3).pieces({25, 26, 28}, puzzle(35)).exits(),
            zoom(34, main4).loose(29, puzzle(29)).hideWhen(puzzle(29)),

            iner(1, {6}).clue(puzzle(44)),
            iner(2, {16, 17}).clueInPieces({puzzle(16) >= 2, puzzle(17)}, puzzle(45)),
        },
        .usedItems = {
            {puzzle(7), {6}},
            {puzzle(18), {16, 17}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level031
