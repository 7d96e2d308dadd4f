#include "controller/sheet.h"

namespace lumora::level056 {

// The star frees the lever that shows a code, four symbols give a puzzle piece, four pieces a ring,
// four rings a trail of clues, and three spoons the last piece for the board that guards the key.
Sheet sheet() {
    // clang-format off
    return {
        .number = 56,
        .saveFile = "g20orrin19.conf",
        .options = {.publisherButton = false, .offlineNoticeHook = true,
                    .openedLockShowsShut = true, .closeSoundsTwice = true, .keypadSuccessFrame = 3},
        .strInventoryObject = {"",
            /*  1 */ "Symbol", "Symbol", "Star Object", "Lever", "Symbol",
            /*  6 */ "Symbol", "Puzzle piece", "Puzzle piece", "Puzzle piece", "Clue paper",
            /* 11 */ "Puzzle piece", "Ring", "Ring", "Clue piece", "Ring",
            /* 16 */ "Ring", "Paper piece", "Paper piece", "Clue piece", "Spoon",
            /* 21 */ "Screw driver", "Clue paper", "Spoon", "Spoon", "Puzzle piece",
            /* 26 */ "Puzzle piece", "Puzzle piece", "Clue paper", "Key"},
        .views = {
            zoom(1, main1).clue(puzzle(36)).hideWhen(puzzle(1) >= 2),
            zoom(2, main2).dial({7, 5, 3, 1}, puzzle(1), puzzle(36))
                          .holds(1).hintWhen(puzzle(36)).hideWhen(puzzle(1) >= 2),
            zoom(3, main1).loose(2, puzzle(2)).hideWhen(puzzle(2) >= 1),
            zoom(4, main1).oneClick(puzzle(3)).holds(3).hideWhen(puzzle(3) >= 2),
            zoom(5, main4).drop(3).holds(4, puzzle(4)).hideWhen(puzzle(4) >= 1),
            zoom(6, main3).drop(4).hideWhen(puzzle(5) >= 2),
            zoom(7, main1).keypad({4, {1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4}, puzzle(5), hit(4)})
                          .holds(5).hintWhen(hit(4)).hideWhen(puzzle(5) >= 2),
            zoom(8, main4).oneClick(puzzle(6)).holds(6).hideWhen(puzzle(6) >= 2),
            zoom(9, main2).pieces({1, 2, 5, 6}, puzzle(7)).holds(7).hideWhen(puzzle(7) >= 2),
            zoom(10, main3).oneClick(puzzle(8)).holds(8).hideWhen(puzzle(8) >= 2),
            zoom(11, main4).loose(9, puzzle(9)).hideWhen(puzzle(9) >= 1),
            zoom(12, main2).loose(10, puzzle(10)).hideWhen(puzzle(10) >= 1),
            zoom(13, main4).dial({4, 7, 1, 5, 6}, puzzle(11), puzzle(39))
                           .spends({10}).holds(11).hintWhen(puzzle(39)).hideWhen(puzzle(11) >= 2),
            zoom(14, main2).pieces({7, 8, 9, 11}, puzzle(12))
                           .gated({.puzzle = 61, .flag = puzzle(51), .fullInRoom = true})
                           .holds(12).hideWhen(puzzle(12) >= 2),
            zoom(15, main1).oneClick(puzzle(13)).holds(13).hideWhen(puzzle(13) >= 2),
            zoom(16, main4).loose(14, puzzle(14)).hideWhen(puzzle(14) >= 1),
            zoom(17, main3).dial({8, 1, 3, 5, 4}, puzzle(15), puzzle(40))
                           .spends({14}).holds(15).hintWhen(puzzle(40)).hideWhen(puzzle(15) >= 2),
            zoom(18, main2).loose(16, puzzle(16)).hideWhen(puzzle(16) >= 1),
            zoom(19, main4).pieces({12, 13, 15, 16}, puzzle(17)).holds(17).hideWhen(puzzle(17) >= 2),
            zoom(20, main4).oneClick(puzzle(18)).holds(18).hideWhen(puzzle(18) >= 2),
            zoom(21, main3).clue(puzzle(38)).hideWhen(puzzle(19) >= 2),
            zoom(22, main1).dial({9, 7, 7, 4}, puzzle(19), puzzle(45))
                           .derives(puzzle(45), puzzle(38) && puzzle(41))
                           .spends({17, 18}).holds(19).hintWhen(puzzle(45)).hideWhen(puzzle(19) >= 2),
            zoom(23, main4).keypad({2, {2, 1, 2, 2, 1, 2, 1}, puzzle(20), puzzle(42)})
                           .spends({19}).holds(20).hintWhen(puzzle(42)).hideWhen(puzzle(20) >= 2),
            zoom(24, main1).loose(21, puzzle(21)).hideWhen(puzzle(21) >= 1),
            zoom(25, main2).drop(21).holds(22, puzzle(22)).hideWhen(puzzle(22) >= 1),
            zoom(26, main3).dial({1, 6, 4, 9, 2, 5}, puzzle(23), puzzle(43))
                           .spends({22}).holds(23).hintWhen(puzzle(43)).hideWhen(puzzle(23) >= 2),
            zoom(27, main3).oneClick(puzzle(24)).holds(24).hideWhen(puzzle(24) >= 2),
            zoom(28, main3).loose(25, puzzle(25)).hideWhen(puzzle(25) >= 1),
            zoom(29, main2).oneClick(puzzle(26)).holds(26).hideWhen(puzzle(26) >= 2),
            zoom(30, main1).pieces({20, 23, 24}, puzzle(27)).holds(27).holds(28, puzzle(28))
                           .hideWhen(puzzle(27) >= 2 && puzzle(28)),
            zoom(31, main3).pieces({25, 26, 27}, puzzle(29))
                           .gated({.puzzle = 62, .flag = puzzle(52), .fullInRoom = true})
                           .holds(29).hideWhen(puzzle(29) >= 2),
            zoom(32, main4).drop(29).exits(Exit::ByWayOfRoom),

            iner(1, {10}).clue(puzzle(39)),
            iner(2, {14}).clue(puzzle(40)),
            iner(3, {17, 18}).clueInPieces({puzzle(17) >= 2, puzzle(18) >= 2}, puzzle(41)),
            iner(4, {19}).clue(puzzle(42)),
            iner(5, {22}).clue(puzzle(43)),
            iner(6, {28}).clue(puzzle(44)),
        },
        .usedItems = {
            {puzzle(11), {10}},
            {puzzle(15), {14}},
            {puzzle(19), {17, 18}},
            {puzzle(20), {19}},
            {puzzle(23), {22}},
            {puzzle(62), {28}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level056
