#include "controller/sheet.h"

namespace lumora::level054 {

// Four combs give half a clue, four puzzle pieces the pointer dial, four gloves the scroll and four
// cricket balls one of the door's three pieces. The arrow maze then opens the door.
Sheet sheet() {
    // clang-format off
    return {
        .number = 54,
        .saveFile = "g20orrin17.conf",
        .options = {.publisherButton = false, .offlineNoticeHook = true, .openedLockShowsShut = true,
                    .closeSoundsTwice = true, .keypadSuccessFrame = 3},
        .strInventoryObject = {"",
            /*  1 */ "Comb", "Comb", "Comb", "Comb", "Paper piece",
            /*  6 */ "Paper piece", "Puzzle piece", "Puzzle piece", "Puzzle piece", "Ball",
            /* 11 */ "Clue paper", "Puzzle piece", "Clue paper", "Gloves", "Gloves",
            /* 16 */ "Gloves", "Gloves", "Scroll", "Clue paper", "Cricket Ball",
            /* 21 */ "Cricket Ball", "Cricket Ball", "Cricket Ball", "Puzzle piece", "Puzzle piece",
            /* 26 */ "Puzzle piece"},
        .views = {
            zoom(1, main1).loose(1, puzzle(1)).hideWhen(puzzle(1) >= 1),
            zoom(2, main3).oneClick(puzzle(2)).holds(2).hideWhen(puzzle(2) >= 2),
            zoom(3, main4).clue(puzzle(36)).hideWhen(puzzle(3) >= 2),
            zoom(4, main3).clue(puzzle(37)).hideWhen(puzzle(3) >= 2),
            zoom(5, main2).clue(puzzle(38)).hideWhen(puzzle(3) >= 2),
            zoom(6, main1).clue(puzzle(39)).hideWhen(puzzle(3) >= 2),
            zoom(7, main2).dial({5, 1, 2, 8}, puzzle(3), puzzle(48))
                          .derives(puzzle(48), puzzle(36) && puzzle(37) && puzzle(38) && puzzle(39))
                          .holds(3).hintWhen(puzzle(48)).hideWhen(puzzle(3) >= 2),
            zoom(8, main2).loose(4, puzzle(4)).hideWhen(puzzle(4) >= 1),
            zoom(9, main4).pieces({1, 2, 3, 4}, puzzle(5)).holds(5).hideWhen(puzzle(5) >= 2),
            zoom(10, main4).oneClick(puzzle(6)).holds(6).hideWhen(puzzle(6) >= 2),
            zoom(11, main2).dial({6, 13, 19}, puzzle(7), puzzle(42))
                           .spends({5, 6}).holds(7).hintWhen(puzzle(42)).hideWhen(puzzle(7) >= 2),
            zoom(12, main1).loose(8, puzzle(8)).hideWhen(puzzle(8) >= 1),
            zoom(13, main2).oneClick(puzzle(9)).holds(9).hideWhen(puzzle(9) >= 2),
            zoom(14, main1).loose(10, puzzle(10)).hideWhen(puzzle(10) >= 1),
            zoom(15, main4).drop(10).holds(11, puzzle(11)).hideWhen(puzzle(11) >= 1),
            zoom(16, main2).dial({9, 6, 5, 5, 7, 9}, puzzle(12), puzzle(43))
                           .spends({11}).holds(12).hideWhen(puzzle(12) >= 2),
            zoom(17, main2).pieces({7, 8, 9, 12}, puzzle(13))
                           .gated({.puzzle = 61, .flag = puzzle(51), .fullInRoom = true}).holds(13).hideWhen(puzzle(13) >= 2),
            zoom(18, main1).dial({3, 2, 3, 4, 6}, puzzle(14), puzzle(44))
                           .spends({13}).holds(14).hintWhen(puzzle(44)).hideWhen(puzzle(14) >= 2),
            zoom(19, main1).loose(15, puzzle(15)).hideWhen(puzzle(15) >= 1),
            zoom(20, main2).clue(puzzle(40)).hideWhen(puzzle(16) >= 2),
            zoom(21, main3).dial({2, 3, 1, 4}, puzzle(16), puzzle(40))
                           .holds(16).hintWhen(puzzle(40)).hideWhen(puzzle(16) >= 2),
            zoom(22, main2).loose(17, puzzle(17)).hideWhen(puzzle(17) >= 1),
            zoom(23, main3).pieces({14, 15, 16, 17}, puzzle(18)).holds(18).hideWhen(puzzle(18) >= 2),
            zoom(24, main2).dial({1, 4, 2, 3}, puzzle(19), puzzle(45))
                           .spends({18}).holds(19).holds(20, puzzle(20)).hintWhen(puzzle(45))
                           .hideWhen(puzzle(19) >= 2 && puzzle(20) >= 1),
            zoom(25, main1).keypad({2, {1, 2, 2, 1, 2, 1, 1, 2, 1, 2}, puzzle(21), puzzle(46)})
                           .spends({19}).holds(21).hintWhen(puzzle(46)).hideWhen(puzzle(21) >= 2),
            zoom(26, main3).loose(22, puzzle(22)).hideWhen(puzzle(22) >= 1),
            zoom(27, main4).loose(23, puzzle(23)).hideWhen(puzzle(23) >= 1),
            zoom(28, main3).pieces({20, 21, 22, 23}, puzzle(24)).holds(24).hideWhen(puzzle(24) >= 2),
            zoom(29, main2).clue(puzzle(41)).hideWhen(puzzle(25) >= 2),
            zoom(30, main4).keypad({6, {1, 5, 4, 2, 3, 6}, puzzle(25), puzzle(41)})
                           .holds(25).hintWhen(puzzle(41)).hideWhen(puzzle(25) >= 2),
            zoom(31, main3).loose(26, puzzle(26)).hideWhen(puzzle(26) >= 1),
            zoom(32, main1).pieces({24, 25, 26}, puzzle(47))
                           .gated({.puzzle = 62, .flag = puzzle(52), .fullInRoom = true, .locksInput = true}).exits(),

            iner(1, {5, 6}).clueInPieces({puzzle(5) >= 2, puzzle(6) >= 2}, puzzle(42)),
            iner(2, {11}).clue(puzzle(43)),
            iner(3, {13}).clue(puzzle(44)),
            iner(4, {18}).oneClick(puzzle(45)),
            iner(5, {19}).clue(puzzle(46)),
        },
        .usedItems = {
            {puzzle(7) >= 1, {6}},
            {puzzle(18) >= 1, {16, 17}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level054
