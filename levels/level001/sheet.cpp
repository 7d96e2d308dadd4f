#include "controller/sheet.h"

namespace lumora::level001 {

// Five eyes give the first symbol, four symbols the book, five bones the first puzzle piece, and
// four pieces the scroll that tells the code of the key's box.
Sheet sheet() {
    // clang-format off
    return {
        .number = 1,
        .saveFile = "g21orrin1.conf",
        .options = {.videoHelp = true},
        .strInventoryObject = {"",
            /*  1 */ "Eye", "Eye", "Eye", "Skull", "CluePiece",
            /*  6 */ "CluePiece", "Eye", "Eye", "Symbol", "Symbol",
            /* 11 */ "Symbol", "Bottle", "Hammer", "Symbol", "Book",
            /* 16 */ "Bone", "Bone", "Bone", "Bone", "Bone",
            /* 21 */ "PuzzlePiece", "PuzzlePiece", "PuzzlePiece", "PuzzlePiece", "Scroll",
            /* 26 */ "Key", "Scroll"},
        .views = {
            zoom(1, main1).clue(puzzle(31)).hideWhen(puzzle(1) >= 1),
            zoom(2, main1).keypad({18, {10, 2, 12, 4, 14, 6, 16, 8, 18}, puzzle(1), puzzle(31)})
                          .holds(1).hintWhen(puzzle(31)).hideWhen(puzzle(1) >= 2),
            zoom(3, main1).loose(2, puzzle(2)).hideWhen(puzzle(2) >= 1),
            zoom(4, main1).oneClick(puzzle(3)).holds(3).hideWhen(puzzle(3) >= 2),
            zoom(5, main4).loose(4, puzzle(4)).hideWhen(puzzle(4) >= 1),
            zoom(6, main2).drop(4).holds(5, puzzle(5)).hideWhen(puzzle(5) >= 1),
            zoom(7, main1).loose(6, puzzle(6)).hideWhen(puzzle(6) >= 1),
            zoom(8, main1).keypad({2, {1, 2, 2, 1, 1, 2}, puzzle(7), puzzle(37)})
                          .spends({5, 6}).holds(7).hintWhen(puzzle(37)).hideWhen(puzzle(7) >= 2),
            zoom(9, main4).oneClick(puzzle(8)).holds(8).hideWhen(puzzle(8) >= 2),
            zoom(10, main3).pieces({1, 2, 3, 7, 8}, puzzle(9)).holds(9).hideWhen(puzzle(9) >= 2),
            zoom(11, main2).loose(10, puzzle(10)).hideWhen(puzzle(10) >= 1),
            zoom(12, main3).oneClick(puzzle(11)).holds(11).hideWhen(puzzle(11) >= 2),
            zoom(13, main1).loose(12, puzzle(12)).hideWhen(puzzle(12) >= 1),
            zoom(14, main4).oneClick(puzzle(13)).holds(13).hideWhen(puzzle(13) >= 2),
            zoom(15, main2).keypad({4, {1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4}, puzzle(14), puzzle(38)})
                           .holds(14).hintWhen(puzzle(38)).hideWhen(puzzle(14) >= 2),
            zoom(16, main1).pieces({9, 10, 11, 14}, puzzle(15)).gated({61, puzzle(32)})
                           .holds(15).hideWhen(puzzle(15) >= 2),
            zoom(17, main3).dial({7, 2, 8, 5, 3}, puzzle(16), puzzle(39))
                           .spends({15}).holds(16).hintWhen(puzzle(39)).hideWhen(puzzle(16) >= 2),
            zoom(18, main1).loose(17, puzzle(17)).hideWhen(puzzle(17) >= 1),
            zoom(19, main2).clue(puzzle(33)).hideWhen(puzzle(18) >= 1),
            zoom(20, main4).keypad({9, {7, 4, 1, 2, 3, 6, 9}, puzzle(18), puzzle(33)})
                           .holds(18).hintWhen(puzzle(33)).hideWhen(puzzle(18) >= 2),
            zoom(21, main2).loose(19, puzzle(19)).hideWhen(puzzle(19) >= 1),
            zoom(22, main2).clue(puzzle(34)).hideWhen(puzzle(20) >= 1),
            zoom(23, main1).dial({3, 6}, puzzle(20), puzzle(34))
                           .holds(20).hintWhen(puzzle(34)).hideWhen(puzzle(20) >= 2),
            zoom(24, main2).pieces({16, 17, 18, 19, 20}, puzzle(21)).holds(21).hideWhen(puzzle(21) >= 2),
            zoom(25, main2).loose(22, puzzle(22)).hideWhen(puzzle(22) >= 1),
            zoom(26, main3).oneClick(puzzle(23)).holds(23).hideWhen(puzzle(23) >= 2),
            zoom(27, main3).oneClick(puzzle(24)).holds(24).hideWhen(puzzle(24) >= 2),
            zoom(28, main4).pieces({21, 22, 23, 24}, puzzle(25)).gated({62, puzzle(35)})
                           .holds(25).hideWhen(puzzle(25) >= 2),
            zoom(29, main2).dial({4, 1, 6, 2, 7, 5, 3, 8}, puzzle(26), puzzle(40))
                           .spends({25}).holds(26).hintWhen(puzzle(40)).hideWhen(puzzle(26) >= 2),
            zoom(30, main4).drop(26).exits(),

            iner(1, {5, 6}).clueInPieces({puzzle(5), puzzle(6)}, puzzle(37)),
            iner(2, {12}).drop(13).holds(27, puzzle(27)),
            iner(3, {27}).oneClick(puzzle(38)),
            iner(4, {15}).oneClick(puzzle(39)),
            iner(5, {25}).oneClick(puzzle(40)),
        },
        .usedItems = {
            {puzzle(7), {5, 6}},
            {puzzle(27), {12}},
            {puzzle(14), {27}},
            {puzzle(16), {15}},
            {puzzle(26), {25}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level001
