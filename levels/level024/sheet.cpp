#include "controller/sheet.h"

namespace lumora::level024 {

// One paper leads to the next through eleven locks, past two puzzles, to the three diamonds that
// hold the key. The level ends back in the room, before the open door.
Sheet sheet() {
    // clang-format off
    return {
        .number = 24,
        .saveFile = "g19orrin3.conf",
        .options = {.publisherButton = false, .developerButton = false, .offlineNoticeHook = true,
                    .openedLockShowsShut = true, .closeSoundsTwice = true, .keypadSuccessFrame = 3},
        .strInventoryObject = {"",
            /*  1 */ "Paper piece", "Paper piece", "Clue paper", "Object", "key",
            /*  6 */ "Book", "Puzzle piece", "Puzzle piece", "Puzzle piece", "Puzzle piece",
            /* 11 */ "Half plate", "Half plate", "Clue paper", "Diamond", "Coin",
            /* 16 */ "Coin", "Coin", "Coin", "Clue paper", "Puzzle piece",
            /* 21 */ "Puzzle piece", "Puzzle piece", "Puzzle piece", "Clue paper", "Clue paper",
            /* 26 */ "Clue paper", "Clue piece", "Diamond", "Diamond", "Key",
            /* 31 */ "Scroll"},
        .views = {
            zoom(1, main3).clue(puzzle(36)).hideWhen(puzzle(1) >= 2),
            zoom(2, main4).oneClick(puzzle(37)).hideWhen(puzzle(1) >= 2),
            zoom(3, main2).dial({7, 5, 3, 5}, puzzle(1), puzzle(51))
                          .derives(puzzle(51), puzzle(36) && puzzle(37)).holds(1)
                          .hintWhen(puzzle(51)).hideWhen(puzzle(1) >= 2),
            zoom(4, main1).loose(2, puzzle(2)).hideWhen(puzzle(2)),
            zoom(5, main1).keypad({5, {3, 1, 4, 3, 1, 4}, puzzle(3), puzzle(38)}).spends({1, 2})
                          .holds(3).hintWhen(puzzle(38)).hideWhen(puzzle(3) >= 2),
            zoom(6, main2).loose(4, puzzle(4)).hideWhen(puzzle(4)),
            zoom(7, main3).dial({3, 5, 9, 13, 11, 4}, puzzle(5), hit(4)).spends({3}).holds(5)
                          .hideWhen(puzzle(5) >= 2),
            zoom(8, main2).drop(5).holds(6, puzzle(6)).hideWhen(puzzle(6)),
            zoom(9, main3).dial({7, 3, 5, 2}, puzzle(7), puzzle(40)).spends({6}).holds(7)
                          .hideWhen(puzzle(7) >= 2),
            zoom(10, main3).loose(8, puzzle(8)).hideWhen(puzzle(8)),
            zoom(11, main1).loose(9, puzzle(9)).hideWhen(puzzle(9)),
            zoom(12, main4).loose(10, puzzle(10)).hideWhen(puzzle(10)),
            zoom(13, main4).pieces({7, 8, 9, 10}, puzzle(11))
                           .gated({.puzzle = 61, .flag = puzzle(49), .fullInRoom = true}).holds(11)
                           .hideWhen(puzzle(11) >= 2),
            zoom(14, main3).oneClick(puzzle(12)).holds(12).hideWhen(puzzle(12) >= 2),
            zoom(15, main1).dial({4, 3, 5, 2}, puzzle(13), puzzle(41)).spends({11, 12}).holds(13)
                           .hintWhen(puzzle(41)).hideWhen(puzzle(13) >= 2),
            zoom(16, main3).keypad({11, {3, 9, 5, 2, 7, 6, 10, 1, 4, 8, 11}, puzzle(14), puzzle(42)})
                           .spends({13}).holds(14).holds(15, puzzle(15)).hintWhen(puzzle(42))
                           .hideWhen(puzzle(14) >= 2 && puzzle(15)),
            zoom(17, main1).loose(16, puzzle(16)).hideWhen(puzzle(16)),
            zoom(18, main4).loose(17, puzzle(17)).hideWhen(puzzle(17)),
            zoom(19, main3).loose(18, puzzle(18)).hideWhen(puzzle(18)),
            zoom(20, main2).keypad({4, {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4},
                                    puzzle(19), puzzle(43)})
                           .spends({15, 16, 17, 18}).holds(19).hintWhen(puzzle(43))
                           .hideWhen(puzzle(19) >= 2),
            zoom(21, main2).keypad({2, {2, 1, 1, 2, 1, 2, 1, 1, 2, 2, 1}, puzzle(20), puzzle(44)})
                           .spends({19}).holds(20).hintWhen(puzzle(44)).hideWhen(puzzle(20) >= 2),
            zoom(22, main2).loose(21, puzzle(21)).hideWhen(puzzle(21)),
            zoom(23, main1).loose(22, puzzle(22)).hideWhen(puzzle(22)),
            zoom(24, main4).loose(23, puzzle(23)).hideWhen(puzzle(23)),
            zoom(25, main1).pieces({20, 21, 22, 23}, puzzle(24))
                           .gated({.puzzle = 62, .flag = puzzle(50), .fullInRoom = true}).holds(24)
                           .hideWhen(puzzle(24) >= 2),
            zoom(26, main3).dial({2, 4, 5, 6, 1, 3}, puzzle(25), puzzle(45)).spends({24}).holds(25)
                           .hintWhen(puzzle(45)).hideWhen(puzzle(25) >= 2),
            zoom(27, main3).keypad({16, {1, 3, 4, 5, 8, 10, 12, 14, 16}, puzzle(26), puzzle(46)})
                           .spends({25}).holds(26).hintWhen(puzzle(46)).hideWhen(puzzle(26) >= 2),
            zoom(28, main4).dial({7, 4, 5, 3, 6, 2}, puzzle(27), puzzle(47)).spends({26}).holds(27)
                           .hintWhen(puzzle(47)).hideWhen(puzzle(27) >= 2),
            zoom(29, main1).dial({2, 1, 6, 4, 5}, puzzle(28), puzzle(48)).spends({27}).holds(28)
                           .hintWhen(puzzle(48)).hideWhen(puzzle(28) >= 2),
            zoom(30, main2).loose(29, puzzle(29)).hideWhen(puzzle(29)),
            zoom(31, main1).pieces({14, 28, 29}, puzzle(30)).holds(30).hideWhen(puzzle(30) >= 2),
            zoom(32, main4).drop(30).exits(Exit::ByWayOfRoom),
            zoom(33, main1).loose(31, puzzle(31)).hideWhen(puzzle(31)),

            iner(1, {1, 2}).clueInPieces({puzzle(1) >= 2, puzzle(2)}, puzzle(38)),
            iner(2, {3}).drop(4),
            iner(3, {6}).oneClick(puzzle(40)),
            iner(4, {11, 12}).clueInPieces({puzzle(11) >= 2, puzzle(12)}, puzzle(41)),
            iner(5, {13}).clue(puzzle(42)),
            iner(6, {15, 16, 17, 18}).clueInPieces({puzzle(15), puzzle(16), puzzle(17), puzzle(18)},
                                              puzzle(43)),
            iner(7, {19}).clue(puzzle(44)),
            iner(8, {24}).clue(puzzle(45)),
            iner(9, {25}).clue(puzzle(46)),
            iner(10, {26}).clue(puzzle(47)),
            iner(11, {27}).clue(puzzle(48)),
            iner(12, {31}).oneClick(puzzle(52)),
        },
        .usedItems = {
            {puzzle(3), {1, 2}},
            {puzzle(5), {3}},
            {puzzle(7), {6}},
            {puzzle(13), {11, 12}},
            {puzzle(14), {13}},
            {puzzle(19), {15, 16, 17, 18}},
            {puzzle(20), {19}},
            {puzzle(25), {24}},
            {puzzle(26), {25}},
            {puzzle(27), {26}},
            {puzzle(28), {27}},
            {puzzle(61), {31}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level024
