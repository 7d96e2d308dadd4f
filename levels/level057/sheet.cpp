#include "controller/sheet.h"

namespace lumora::level057 {

// Four leaves give a paper that the bottle makes legible, three buttons win the first wand, three
// diamonds give the scroll, and three symbols win the wand that opens the door.
Sheet sheet() {
    // clang-format off
    return {
        .number = 57,
        .saveFile = "g20orrin20.conf",
        .options = {.offlineNoticeHook = true, .openedLockShowsShut = true, .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Leaf", "Leaf", "Leaf", "Leaf", "CluePaper",
            /*  6 */ "Bottle", "Button", "Button", "Solution", "MagicTree",
            /* 11 */ "Button", "Wand", "Cluepiece", "Cluepiece", "Diamond",
            /* 16 */ "Diamond", "Knife", "Pumpkin", "Scroll", "Symbol",
            /* 21 */ "Symbol", "Symbol", "Wand", "Diamond", "Bottle"},
        .views = {
            zoom(1, main1).clue(puzzle(31)).hideWhen(puzzle(1) >= 1),
            zoom(2, main2).clue(puzzle(32)).hideWhen(puzzle(1) >= 1),
            zoom(3, main3).clue(puzzle(33)).hideWhen(puzzle(1) >= 1),
            zoom(4, main4).clue(puzzle(34)).hideWhen(puzzle(1) >= 1),
            zoom(5, main2).keypad({4, {1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4}, puzzle(1),
                                   puzzle(31) && puzzle(32) && puzzle(33) && puzzle(34)})
                          .holds(1).hintWhen(puzzle(31) && puzzle(32) && puzzle(33) && puzzle(34))
                          .hideWhen(puzzle(1) >= 2),
            zoom(6, main3).loose(2, puzzle(2)).hideWhen(puzzle(2) >= 1),
            zoom(7, main2).clue(puzzle(35)).hideWhen(puzzle(3) >= 1),
            zoom(8, main1).clue(puzzle(36)).hideWhen(puzzle(3) >= 1),
            zoom(9, main1).clue(puzzle(37)).hideWhen(puzzle(3) >= 1),
            zoom(10, main4).clue(puzzle(38)).hideWhen(puzzle(3) >= 1),
            zoom(11, main4).dial({5, 4, 2, 3}, puzzle(3), puzzle(45))
                           .derives(puzzle(45), puzzle(35) && puzzle(36) && puzzle(37) && puzzle(38))
                           .holds(3).hintWhen(puzzle(45)).hideWhen(puzzle(3) >= 2),
            zoom(12, main4).loose(4, puzzle(4)).hideWhen(puzzle(4) >= 1),
            zoom(13, main3).pieces({1, 2, 3, 4}, puzzle(5)).holds(5).hideWhen(puzzle(5) >= 2),
            zoom(14, main2).clue(puzzle(39)).hideWhen(puzzle(6) >= 1),
            zoom(15, main4).keypad({2, {1, 2, 2, 2, 1, 1, 2, 1}, puzzle(6), puzzle(39)})
                           .holds(6).hintWhen(puzzle(39)).hideWhen(puzzle(6) >= 2),
            zoom(16, main1).dial({5, 8, 3, 7}, puzzle(7), hit(6))
                           .spends({5}).holds(7).hintWhen(hit(6)).hideWhen(puzzle(7) >= 2),
            zoom(17, main2).loose(8, puzzle(8)).hideWhen(puzzle(8) >= 1),
            zoom(18, main3).loose(9, puzzle(9)).hideWhen(puzzle(9) >= 1),
            zoom(19, main3).loose(10, puzzle(10)).hideWhen(puzzle(10) >= 1),
            zoom(20, main3).dial({6, 7, 8, 5, 9, 10}, puzzle(11), hit(9))
                           .spends({10}).holds(11).hideWhen(puzzle(11) >= 2),
            zoom(21, main1).pieces({7, 8, 11}, puzzle(12)).gated({61, puzzle(40)})
                           .holds(12).hideWhen(puzzle(12) >= 2),
            zoom(22, main2).drop(12).hideWhen(puzzle(13) >= 1),
            zoom(23, main1).keypad({2, {1, 1, 2, 1, 2, 1, 2, 1, 2, 1}, puzzle(13), hit(12)})
                           .holds(13).hintWhen(hit(12)).hideWhen(puzzle(13) >= 2),
            zoom(24, main1).loose(14, puzzle(14)).hideWhen(puzzle(14) >= 1),
            zoom(25, main4).dial({7, 3, 3}, puzzle(15), puzzle(43))
                           .spends({13, 14}).holds(15).hintWhen(puzzle(43)).hideWhen(puzzle(15) >= 2),
            zoom(26, main3).loose(16, puzzle(16)).hideWhen(puzzle(16) >= 1),
            zoom(27, main3).loose(17, puzzle(17)).hideWhen(puzzle(17) >= 1),
            zoom(28, main3).loose(18, puzzle(18)).hideWhen(puzzle(18) >= 1),
            zoom(29, main2).pieces({15, 16, 24}, puzzle(19)).holds(19).hideWhen(puzzle(19) >= 2),
            zoom(30, main1).dial({8, 2, 6, 4}, puzzle(20), puzzle(44))
                           .spends({19}).holds(20).hintWhen(puzzle(44)).hideWhen(puzzle(20) >= 2),
            zoom(31, main2).loose(21, puzzle(21)).hideWhen(puzzle(21) >= 1),
            zoom(32, main2).loose(22, puzzle(22)).hideWhen(puzzle(22) >= 1),
            zoom(33, main3).pieces({20, 21, 22}, puzzle(23)).gated({62, puzzle(41)})
                           .holds(23).hideWhen(puzzle(23) >= 2),
            zoom(34, main4).drop(23).exits(),
            zoom(35, main4).clue(puzzle(60)).hideWhen(puzzle(61) >= 1),

            iner(1, {5}).drop(6),
            iner(2, {10}).drop(9),
            iner(3, {13, 14}).clueInPieces({puzzle(13) >= 2, puzzle(14)}, puzzle(43)),
            iner(4, {18}).drop(17).holds(24, puzzle(24)),
            iner(5, {19}).oneClick(puzzle(44)),
        },
        .usedItems = {
            {puzzle(7), {5}},
            {puzzle(11), {10}},
            {puzzle(15), {13, 14}},
            {puzzle(24), {18}},
            {puzzle(20), {19}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level057
