#include "controller/sheet.h"

namespace lumora::level003 {

// Pens give a flower, flowers a torn clue, coins the first of five puzzle pieces, and those the
// paper that tells the code of the key's box. Nothing hands out the notebook.
Sheet sheet() {
    // clang-format off
    return {
        .number = 3,
        .saveFile = "g21orrin3.conf",
        .options = {.openedLockShowsShut = true, .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Pen", "Pen", "Pen", "Pen", "Flower",
            /*  6 */ "Symbol", "Flower", "Flower", "Flower", "CluePiece",
            /* 11 */ "CluePiece", "Knife", "Coin", "CluePaper", "Coin",
            /* 16 */ "Book", "Coin", "Coin", "Coin", "PuzzlePiece",
            /* 21 */ "PuzzlePiece", "PuzzlePiece", "Cloth", "Plate", "Puzzle piece",
            /* 26 */ "CluePaper", "Key", "NoteBook", "PuzzlePiece"},
        .views = {
            zoom(1, main1).clue(puzzle(36)).hideWhen(puzzle(1)),
            zoom(2, main2).keypad({9, {2, 4, 6, 7, 9}, puzzle(1), puzzle(36)}).holds(1)
                          .hintWhen(puzzle(36)).hideWhen(puzzle(1) >= 2),
            zoom(3, main2).loose(2, puzzle(2)).hideWhen(puzzle(2)),
            zoom(4, main4).loose(3, puzzle(3)).hideWhen(puzzle(3)),
            zoom(5, main3).clue(puzzle(37)).hideWhen(puzzle(4)),
            zoom(6, main1).keypad({3, {2, 1, 3, 3, 1, 3, 2}, puzzle(4), puzzle(37)}).holds(4)
                          .hintWhen(puzzle(37)).hideWhen(puzzle(4) >= 2),
            zoom(7, main4).pieces({1, 2, 3, 4}, puzzle(5)).holds(5).hideWhen(puzzle(5) >= 2),
            zoom(8, main3).loose(6, puzzle(6)).hideWhen(puzzle(6)),
            zoom(9, main3).drop(6).hideWhen(puzzle(7)),
            zoom(10, main4).dial({7, 10, 4, 2, 8}, puzzle(7), hit(6)).holds(7)
                           .hideWhen(puzzle(7) >= 2),
            zoom(11, main1).loose(8, puzzle(8)).hideWhen(puzzle(8)),
            zoom(12, main2).loose(9, puzzle(9)).hideWhen(puzzle(9)),
            zoom(13, main1).pieces({5, 7, 8, 9}, puzzle(10)).gated({61, puzzle(39)}).holds(10)
                           .hideWhen(puzzle(10) >= 2),
            zoom(14, main3).loose(11, puzzle(11)).hideWhen(puzzle(11)),
            zoom(15, main3).dial({5, 6, 7, 2, 8}, puzzle(12), puzzle(42)).spends({10, 11})
                           .holds(12).holds(13, puzzle(13)).hideWhen(puzzle(12) >= 2 && puzzle(13)),
            zoom(16, main2).loose(14, puzzle(14)).hideWhen(puzzle(14)),
            zoom(17, main2).drop(12).holds(15, puzzle(15)).hideWhen(puzzle(15)),
            zoom(18, main4).loose(16, puzzle(16)).hideWhen(puzzle(16)),
            zoom(19, main3).dial({2, 5, 7, 8, 3}, puzzle(17), puzzle(44)).spends({16}).holds(17)
                           .hintWhen(puzzle(44)).hideWhen(puzzle(17) >= 2),
            zoom(20, main3).loose(18, puzzle(18)).hideWhen(puzzle(18)),
            zoom(21, main4).loose(19, puzzle(19)).hideWhen(puzzle(19)),
            zoom(22, main3).pieces({13, 15, 17, 18, 19}, puzzle(20)).holds(20)
                           .hideWhen(puzzle(20) >= 2),
            zoom(23, main4).clue(puzzle(40)).hideWhen(puzzle(21)),
            zoom(24, main2).dial({8, 6, 5, 2, 4}, puzzle(21), puzzle(40)).holds(21)
                           .hintWhen(puzzle(40)).hideWhen(puzzle(21) >= 2),
            zoom(25, main3).loose(22, puzzle(22)).hideWhen(puzzle(22)),
            zoom(26, main3).loose(23, puzzle(23)).hideWhen(puzzle(23)),
            zoom(27, main3).loose(24, puzzle(24)).hideWhen(puzzle(24)),
            zoom(28, main2).keypad({9, {1, 4, 2, 5, 3, 6, 7, 8, 9}, puzzle(25), hit(23)})
                           .spends({24}).holds(25).hintWhen(hit(23)).hideWhen(puzzle(25) >= 2),
            zoom(29, main2).pieces({20, 21, 22, 25, 29}, puzzle(26)).gated({62, puzzle(41)})
                           .holds(26).hideWhen(puzzle(26) >= 2),
            zoom(30, main1).dial({5, 10}, puzzle(27), puzzle(46)).spends({26}).holds(27)
                           .hintWhen(puzzle(46)).hideWhen(puzzle(27) >= 2),
            zoom(31, main1).drop(27).exits(),
            zoom(32, main2),
            zoom(33, main3).dial({4, 2, 5, 6, 3, 1}, puzzle(29), puzzle(43)).spends({14}).holds(29)
                           .hintWhen(puzzle(43)).hideWhen(puzzle(29) >= 2),

            iner(1, {10, 11}).clueInPieces({puzzle(10) >= 2, puzzle(11)}, puzzle(42)),
            iner(2, {14}).clue(puzzle(43)),
            iner(3, {16}).oneClick(puzzle(44)),
            iner(4, {28}).oneClick(puzzle(45)),
            iner(5, {24}).drop(23),
            iner(6, {26}).clue(puzzle(46)),
        },
        .usedItems = {
            {puzzle(12), {10, 11}},
            {puzzle(29), {14}},
            {puzzle(17), {16}},
            {puzzle(27), {26}},
            {puzzle(25), {24}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level003
