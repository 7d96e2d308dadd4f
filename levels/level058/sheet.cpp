#include "controller/sheet.h"

namespace lumora::level058 {

// Four chalks give half a clue, four puzzle pieces the book that leads to the blade and the bag,
// four rulers another half, and four dusters the last of the three pieces for the door.
Sheet sheet() {
    // clang-format off
    return {
        .number = 58,
        .saveFile = "g20orrin21.conf",
        .options = {.publisherButton = false, .offlineNoticeHook = true, .smallItems = true,
                    .openedLockShowsShut = true, .closeSoundsTwice = true, .keypadSuccessFrame = 3},
        .strInventoryObject = {"",
            /*  1 */ "Chalk piece", "Chalk piece", "Duster", "Chalk piece", "Chalk piece",
            /*  6 */ "Paper piece", "Paper piece", "Puzzle piece", "Puzzle piece", "Puzzle piece",
            /* 11 */ "Puzzle piece", "Book", "Blade", "Bag", "Scale",
            /* 16 */ "Scale", "CluePiece", "Scale", "Scale", "Paper piece",
            /* 21 */ "paper piece", "Duster", "Duster", "Duster", "Clue paper",
            /* 26 */ "Duster", "Puzzle piece", "Puzzle piece", "Puzzle piece", "Book"},
        .views = {
            zoom(1, main2).loose(1, puzzle(1)).hideWhen(puzzle(1) >= 1),
            zoom(2, main1).oneClick(puzzle(2)).holds(2).hideWhen(puzzle(2) >= 2),
            zoom(3, main1).loose(3, puzzle(3)).hideWhen(puzzle(3) >= 1),
            zoom(4, main3).drop(3).hideWhen(puzzle(4) >= 2),
            zoom(5, main3).dial({2, 4, 7, 9}, puzzle(4), hit(3))
                          .holds(4).hintWhen(hit(3)).hideWhen(puzzle(4) >= 2),
            zoom(6, main3).loose(5, puzzle(5)).hideWhen(puzzle(5) >= 1),
            zoom(7, main1).pieces({1, 2, 4, 5}, puzzle(6)).holds(6).hideWhen(puzzle(6) >= 2),
            zoom(8, main1).loose(7, puzzle(7)).hideWhen(puzzle(7) >= 1),
            zoom(9, main2).keypad({3, {2, 1, 3, 3, 1, 2}, puzzle(8), puzzle(38)})
                          .spends({6, 7}).holds(8).hintWhen(puzzle(38)).hideWhen(puzzle(8) >= 2),
            zoom(10, main2).loose(9, puzzle(9)).hideWhen(puzzle(9) >= 1),
            zoom(11, main2).oneClick(puzzle(10)).holds(10).hideWhen(puzzle(10) >= 2),
            zoom(12, main2).oneClick(puzzle(11)).holds(11).hideWhen(puzzle(11) >= 2),
            zoom(13, main1).pieces({8, 9, 10, 11}, puzzle(12))
                           .gated({.puzzle = 61, .flag = puzzle(51), .fullInRoom = true})
                           .holds(12).hideWhen(puzzle(12) >= 2),
            zoom(14, main3).dial({7, 6, 2, 3, 1, 5}, puzzle(13), puzzle(39))
                           .spends({12}).holds(13).hintWhen(puzzle(39)).hideWhen(puzzle(13) >= 2),
            zoom(15, main4).loose(14, puzzle(14)).hideWhen(puzzle(14) >= 1),
            zoom(16, main4).keypad({4, {1, 4, 2, 4, 3, 1, 4, 2, 4, 1, 3}, puzzle(15), puzzle(41)})
                           .spends({30}).holds(15).hintWhen(puzzle(41)).hideWhen(puzzle(15) >= 2),
            zoom(17, main2).oneClick(puzzle(16)).holds(16).hideWhen(puzzle(16) >= 2),
            zoom(18, main2).loose(17, puzzle(17)).hideWhen(puzzle(17) >= 1),
            zoom(19, main2).dial({5, 6, 7, 1, 2, 4, 6}, puzzle(18), puzzle(42))
                           .spends({17}).holds(18).hintWhen(puzzle(42)).hideWhen(puzzle(18) >= 2),
            zoom(20, main4).clue(puzzle(37)).hideWhen(puzzle(19) >= 2),
            zoom(21, main3).dial({1, 4, 2, 3}, puzzle(19), puzzle(37))
                           .holds(19).hintWhen(puzzle(37)).hideWhen(puzzle(19) >= 2),
            zoom(22, main3).pieces({15, 16, 18, 19}, puzzle(20)).holds(20).hideWhen(puzzle(20) >= 2),
            zoom(23, main3).oneClick(puzzle(21)).holds(21).hideWhen(puzzle(21) >= 2),
            zoom(24, main1).dial({1, 2, 4, 6, 7}, puzzle(22), puzzle(43))
                           .spends({20, 21}).holds(22).hintWhen(puzzle(43)).hideWhen(puzzle(22) >= 2),
            zoom(25, main3).loose(23, puzzle(23)).hideWhen(puzzle(23) >= 1),
            zoom(26, main2).oneClick(puzzle(24)).holds(24).hideWhen(puzzle(24) >= 2),
            zoom(27, main3).loose(25, puzzle(25)).hideWhen(puzzle(25) >= 1),
            zoom(28, main4).keypad({8, {5, 3, 1, 2, 4, 6, 8, 7}, puzzle(26), puzzle(44)})
                           .spends({25}).holds(26).hintWhen(puzzle(44)).hideWhen(puzzle(26) >= 2),
            zoom(29, main4).pieces({22, 23, 24, 26}, puzzle(27)).holds(27).hideWhen(puzzle(27) >= 2),
            zoom(30, main3).loose(28, puzzle(28)).hideWhen(puzzle(28) >= 1),
            zoom(31, main4).oneClick(puzzle(29)).holds(29).hideWhen(puzzle(29) >= 2),
            zoom(32, main4).pieces({27, 28, 29}, puzzle(31))
                           .gated({.puzzle = 62, .flag = puzzle(52), .fullInRoom = true, .locksInput = true})
                           .exits(),

            iner(1, {6, 7}).clueInPieces({puzzle(6) >= 2, puzzle(7)}, puzzle(38)),
            iner(2, {12}).oneClick(puzzle(39)),
            iner(3, {14}).drop(13).holds(30, puzzle(30)),
            iner(4, {30}).oneClick(puzzle(41)),
            iner(5, {17}).clue(puzzle(42)),
            iner(6, {20, 21}).clueInPieces({puzzle(20) >= 2, puzzle(21) >= 2}, puzzle(43)),
            iner(7, {25}).clue(puzzle(44)),
        },
        .usedItems = {
            {puzzle(8), {6, 7}},
            {puzzle(13), {12}},
            {puzzle(30), {14}},
            {puzzle(15), {30}},
            {puzzle(18), {17}},
            {puzzle(22), {20, 21}},
            {puzzle(26), {25}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level058
