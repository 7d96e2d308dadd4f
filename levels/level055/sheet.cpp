#include "controller/sheet.h"

namespace lumora::level055 {

// The cutter frees two of five diamonds, which show the first code. Four buttons win a key, five
// symbols give half of a clue, and four more symbols win the key of the door.
Sheet sheet() {
    // clang-format off
    return {
        .number = 55,
        .saveFile = "g20orrin18.conf",
        .options = {.publisherButton = false, .offlineNoticeHook = true,
                    .openedLockShowsShut = true, .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Diamond", "Cutter", "Diamond", "Diamond", "Diamond",
            /*  6 */ "Diamond", "CluePiece", "CluePiece", "Button", "Button",
            /* 11 */ "Button", "Button", "Key", "Symbol", "Symbol",
            /* 16 */ "Symbol", "Symbol", "Hammer", "Symbol", "CluePaper",
            /* 21 */ "Symbol", "Symbol", "Symbol", "CluePaper", "Symbol",
            /* 26 */ "Key"},
        .views = {
            zoom(1, main1).loose(1, puzzle(1)).hideWhen(puzzle(1) >= 1),
            zoom(2, main1).loose(2, puzzle(2)).hideWhen(puzzle(2) >= 1),
            zoom(3, main3).with(dropOf(2, hit(2), true)).spends({2}, hit(2) && hit(2, 1))
                          .holds(3, puzzle(3)).hideWhen(puzzle(3) >= 1),
            zoom(4, main4).with(dropOf(2, hit(2, 1), true)).spends({2}, hit(2) && hit(2, 1))
                          .holds(4, puzzle(4)).hideWhen(puzzle(4) >= 1),
            zoom(5, main4).loose(5, puzzle(5)).hideWhen(puzzle(5) >= 1),
            zoom(6, main3).loose(6, puzzle(6)).hideWhen(puzzle(6) >= 1),
            zoom(7, main3).pieces({1, 3, 4, 5, 6}, puzzle(31)).hideWhen(puzzle(7) >= 1),
            zoom(8, main4).dial({4, 2, 5, 3}, puzzle(7), puzzle(31))
                          .holds(7).hintWhen(puzzle(31)).hideWhen(puzzle(7) >= 2),
            zoom(9, main4).loose(8, puzzle(8)).hideWhen(puzzle(8) >= 1),
            zoom(10, main3).dial({2, 4, 3, 6, 5}, puzzle(9), puzzle(39))
                           .spends({7, 8}).holds(9).hintWhen(puzzle(39)).hideWhen(puzzle(9) >= 2),
            zoom(11, main1).loose(10, puzzle(10)).hideWhen(puzzle(10) >= 1),
            zoom(12, main2).loose(11, puzzle(11)).hideWhen(puzzle(11) >= 1),
            zoom(13, main1).clue(puzzle(32)).hideWhen(puzzle(12) >= 1),
            zoom(14, main4).clue(puzzle(33)).hideWhen(puzzle(12) >= 1),
            zoom(15, main4).dial({2, 8, 6, 2, 4, 6, 8, 2}, puzzle(12), puzzle(42))
                           .derives(puzzle(42), puzzle(32) && puzzle(33))
                           .holds(12).hintWhen(puzzle(42)).hideWhen(puzzle(12) >= 2),
            zoom(16, main3).pieces({9, 10, 11, 12}, puzzle(13)).gated({61, puzzle(34)})
                           .holds(13).hideWhen(puzzle(13) >= 2),
            zoom(17, main1).drop(13).holds(14, puzzle(14)).hideWhen(puzzle(14) >= 1),
            zoom(18, main1).loose(15, puzzle(15)).hideWhen(puzzle(15) >= 1),
            zoom(19, main4).clue(puzzle(35)).hideWhen(puzzle(16) >= 1),
            zoom(20, main1).dial({3, 4, 2, 5}, puzzle(16), puzzle(35))
                           .holds(16).hintWhen(puzzle(35)).hideWhen(puzzle(16) >= 2),
            zoom(21, main2).loose(17, puzzle(17)).hideWhen(puzzle(17) >= 1),
            zoom(22, main4).loose(18, puzzle(18)).hideWhen(puzzle(18) >= 1),
            zoom(23, main4).drop(18).holds(19, puzzle(19)).hideWhen(puzzle(19) >= 1),
            zoom(24, main2).pieces({14, 15, 16, 17, 19}, puzzle(20)).holds(20).hideWhen(puzzle(20) >= 2),
            zoom(25, main2).clue(puzzle(36)).hideWhen(puzzle(21) >= 1),
            zoom(26, main3).dial({8, 10, 4}, puzzle(21), puzzle(43))
                           .derives(puzzle(43), puzzle(36) && puzzle(40))
                           .spends({20}).holds(21).hintWhen(puzzle(43)).hideWhen(puzzle(21) >= 2),
            zoom(27, main2).clue(puzzle(37)).hideWhen(puzzle(22) >= 1),
            zoom(28, main3).dial({2, 4, 3, 5}, puzzle(22), puzzle(37))
                           .holds(22).hintWhen(puzzle(37)).hideWhen(puzzle(22) >= 2),
            zoom(29, main1).loose(23, puzzle(23)).hideWhen(puzzle(23) >= 1),
            zoom(30, main1).loose(24, puzzle(24)).hideWhen(puzzle(24) >= 1),
            zoom(31, main2).dial({4, 2, 3, 5}, puzzle(25), puzzle(41))
                           .spends({24}).holds(25).hintWhen(puzzle(41)).hideWhen(puzzle(25) >= 2),
            zoom(32, main2).pieces({21, 22, 23, 25}, puzzle(26)).gated({62, puzzle(38)})
                           .holds(26).hideWhen(puzzle(26) >= 2),
            zoom(33, main4).drop(26).exits(),

            iner(1, {7, 8}).clueInPieces({puzzle(7) >= 2, puzzle(8)}, puzzle(39)),
            iner(2, {20}).clue(puzzle(40)),
            iner(3, {24}).clue(puzzle(41)),
        },
        .usedItems = {
            {puzzle(9), {7, 8}},
            {puzzle(21), {20}},
            {puzzle(25), {24}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level055
