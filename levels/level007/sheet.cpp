#include "controller/sheet.h"

namespace lumora::level007 {

// Flowers and worms bring butterflies, a picture puzzle the last of four leaves, a mended chisel
// the roses, and a second puzzle the key. Each puzzle waits until its own clue has been seen.
Sheet sheet() {
    // clang-format off
    return {
        .number = 7,
        .saveFile = "g21orrin7.conf",
        .options = {.openedLockShowsShut = true, .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Flower", "Flower", "Butterfly", "Butterfly", "Shovel",
            /*  6 */ "Warm", "Warm", "Butterfly", "Butterfly", "PuzzlePiece",
            /* 11 */ "Clue piece", "Clue piece", "PuzzlePiece", "PuzzlePiece", "Leaf",
            /* 16 */ "Leaf", "Leaf", "Leaf", "ChiselPiece", "Rose",
            /* 21 */ "ChiselPiece", "CluePaper", "Rose", "Rose", "Rose",
            /* 26 */ "Puzzle piece", "Scroll", "Stone", "CluePaper", "Puzzle piece",
            /* 31 */ "CluePiece", "CluePiece", "Puzzle piece", "Key", "Chisel"},
        .views = {
            zoom(1, main1).loose(1, puzzle(1)).hideWhen(puzzle(1)),
            zoom(2, main2).loose(2, puzzle(2)).hideWhen(puzzle(2)),
            zoom(3, main1).pieces({1, 2}, puzzle(3)).holds(3).hideWhen(puzzle(3) >= 2),
            zoom(4, main1).loose(4, puzzle(4)).hideWhen(puzzle(4)),
            zoom(5, main1).loose(5, puzzle(5)).hideWhen(puzzle(5)),
            zoom(6, main2).drop(5).holds(6, puzzle(6)).holds(7, puzzle(7))
                          .hideWhen(puzzle(6) && puzzle(7)),
            zoom(7, main2).with(sharedListDrop({6, 7}, {1, 15})).hideWhen(puzzle(8)),
            zoom(8, main3).dial({7, 3, 4, 2, 5}, puzzle(8), puzzle(50))
                          .derives(puzzle(50), hit(6) && hit(7)).holds(8).hintWhen(puzzle(50))
                          .hideWhen(puzzle(8) >= 2),
            zoom(9, main2).loose(9, puzzle(9)).hideWhen(puzzle(9)),
            zoom(10, main2).pieces({3, 4, 8, 9}, puzzle(10)).holds(10).holds(11, puzzle(11))
                           .hideWhen(puzzle(10) >= 2 && puzzle(11)),
            zoom(11, main3).loose(12, puzzle(12)).hideWhen(puzzle(12)),
            zoom(12, main4).dial({2, 4, 5, 6, 2, 7, 9}, puzzle(13), puzzle(43)).spends({11, 12})
                           .holds(13).hintWhen(puzzle(43)).hideWhen(puzzle(13) >= 2),
            zoom(13, main3).loose(14, puzzle(14)).hideWhen(puzzle(14)),
            zoom(14, main4).pieces({10, 13, 14}, puzzle(15)).gated({61, puzzle(41)}).holds(15)
                           .hideWhen(puzzle(15) >= 2),
            zoom(15, main1).loose(16, puzzle(16)).hideWhen(puzzle(16)),
            zoom(16, main2).loose(17, puzzle(17)).hideWhen(puzzle(17)),
            zoom(17, main3).loose(18, puzzle(18)).hideWhen(puzzle(18)),
            zoom(18, main2).dial({8, 6, 2, 10}, puzzle(19), puzzle(44)).spends({15, 16, 17, 18})
                           .holds(19).holds(20, puzzle(20)).hintWhen(puzzle(44))
                           .hideWhen(puzzle(19) >= 2 && puzzle(20)),
            zoom(19, main3).loose(21, puzzle(21)).hideWhen(puzzle(21)),
            zoom(20, main2).drop(35).hideWhen(puzzle(22)),
            zoom(21, main4).dial({6, 5, 4, 3, 2}, puzzle(22), hit(35)).holds(22).hintWhen(hit(35))
                           .hideWhen(puzzle(22) >= 2),
            zoom(22, main3).dial({2, 5, 3, 4}, puzzle(23), puzzle(45)).spends({22}).holds(23)
                           .hintWhen(puzzle(45)).hideWhen(puzzle(23) >= 2),
            zoom(23, main1).loose(24, puzzle(24)).hideWhen(puzzle(24)),
            zoom(24, main2).loose(25, puzzle(25)).hideWhen(puzzle(25)),
            zoom(25, main4).pieces({20, 23, 24, 25}, puzzle(26)).holds(26)
                           .hideWhen(puzzle(26) >= 2),
            zoom(26, main2).loose(27, puzzle(27)).hideWhen(puzzle(27)),
            zoom(27, main2).loose(28, puzzle(28)).hideWhen(puzzle(28)),
            zoom(28, main1).drop(28).holds(29, puzzle(29)).hideWhen(puzzle(29)),
            zoom(29, main3).dial({7, 5, 2, 10}, puzzle(30), puzzle(52))
                           .derives(puzzle(52), puzzle(46) && puzzle(47)).spends({27, 29})
                           .holds(30).holds(31, puzzle(31)).hintWhen(puzzle(52))
                           .hideWhen(puzzle(30) >= 2 && puzzle(31)),
            zoom(30, main4).loose(32, puzzle(32)).hideWhen(puzzle(32)),
            zoom(31, main1).keypad({2, {1, 2, 2, 1, 1, 1, 1, 2, 1, 2, 2, 2}, puzzle(33), puzzle(48)})
                           .spends({31, 32}).holds(33).hintWhen(puzzle(48))
                           .hideWhen(puzzle(33) >= 2),
            zoom(32, main3).pieces({26, 30, 33}, puzzle(34)).gated({62, puzzle(42)}).holds(34)
                           .hideWhen(puzzle(34) >= 2),
            zoom(33, main2).drop(34).exits(),
            zoom(34, main4).clue(puzzle(49)).hideWhen(puzzle(62)),
            zoom(35, main4).clue(puzzle(53)).hideWhen(puzzle(61)),

            iner(1, {11, 12}).clueInPieces({puzzle(11), puzzle(12)}, puzzle(43)),
            iner(2, {15, 16, 17, 18}).clueInPieces({puzzle(15) >= 2, puzzle(16), puzzle(17), puzzle(18)},
                                              puzzle(44)),
            iner(3, {21}).drop(19).holds(35, puzzle(35)),
            iner(4, {22}).clue(puzzle(45)),
            iner(5, {27}).oneClick(puzzle(46)),
            iner(6, {29}).clue(puzzle(47)),
            iner(7, {31, 32}).clueInPieces({puzzle(31), puzzle(32)}, puzzle(48)),
        },
        .usedItems = {
            {puzzle(13), {11, 12}},
            {puzzle(19), {15, 16, 17, 18}},
            {puzzle(35), {21, 19}},
            {puzzle(23), {22}},
            {puzzle(33), {31, 32}},
            {puzzle(30), {27, 29}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level007
