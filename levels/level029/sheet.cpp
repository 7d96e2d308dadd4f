#include "controller/sheet.h"

namespace lumora::level029 {

// Six sets, from bottles to symbols, each holding a part of the next. The torn clue of view 12 can
// also be read whole in view 37.
Sheet sheet() {
    // clang-format off
    return {
        .number = 29,
        .saveFile = "g19orrin8.conf",
        .options = {.publisherButton = false, .developerButton = false, .offlineNoticeHook = true,
                    .openedLockShowsShut = true, .closeSoundsTwice = true,
                    .keypadLitMilliseconds = 170},
        .strInventoryObject = {"",
            /*  1 */ "Bottle", "Bottle", "Bottle", "Bottle", "Symbol",
            /*  6 */ "Bottle", "CluePiece", "CluePiece", "Button", "Button",
            /* 11 */ "Button", "Button", "Button", "Filter", "Filter",
            /* 16 */ "Cup", "Symbol", "Symbol", "Filter", "Scroll",
            /* 21 */ "Filter", "Spoon", "Spoon", "Cloth", "Spoon",
            /* 26 */ "Spoon", "Symbol", "Symbol", "Scroll", "Key",
            /* 31 */ "Symbol", "Symbol"},
        .views = {
            zoom(1, main1).clue(puzzle(36)).hideWhen(puzzle(1)),
            zoom(2, main3).clue(puzzle(37)).hideWhen(puzzle(1)),
            zoom(3, main2).dial({2, 5, 4, 3}, puzzle(1), puzzle(48))
                          .derives(puzzle(48), puzzle(36) && puzzle(37)).holds(1)
                          .hintWhen(puzzle(48)).hideWhen(puzzle(1) >= 2),
            zoom(4, main2).loose(2, puzzle(2)).hideWhen(puzzle(2)),
            zoom(5, main1).keypad({24, {4, 3, 2, 1, 5, 9, 13, 17, 21, 1, 5, 9, 13, 17, 21, 22, 23, 24, 1, 2,
                                   3, 4, 8, 12, 16, 20, 24, 4, 8, 12, 16, 20, 24, 23, 22, 21}, puzzle(3)})
                          .holds(3).hideWhen(puzzle(3) >= 2),
            zoom(6, main3).oneClick(puzzle(4)).holds(4).hideWhen(puzzle(4) >= 2),
            zoom(7, main1).oneClick(puzzle(5)).holds(5).hideWhen(puzzle(5) >= 2),
            zoom(8, main3).drop(5).hideWhen(puzzle(6)),
            zoom(9, main4).dial({6, 2, 5, 3, 4}, puzzle(6), hit(5)).holds(6).hintWhen(hit(5))
                          .hideWhen(puzzle(6) >= 2),
            zoom(10, main1).pieces({1, 2, 3, 4, 6}, puzzle(7)).holds(7).hideWhen(puzzle(7) >= 2),
            zoom(11, main4).loose(8, puzzle(8)).hideWhen(puzzle(8)),
            zoom(12, main1).dial({5, 4, 7, 8}, puzzle(9), puzzle(45)).spends({7, 8}).holds(9)
                           .hintWhen(puzzle(45)).hideWhen(puzzle(9) >= 2),
            zoom(13, main1).loose(10, puzzle(10)).hideWhen(puzzle(10)),
            zoom(14, main2).loose(11, puzzle(11)).hideWhen(puzzle(11)),
            zoom(15, main4).loose(12, puzzle(12)).hideWhen(puzzle(12)),
            zoom(16, main1).clue(puzzle(38)).hideWhen(puzzle(13)),
            zoom(17, main2).clue(puzzle(39)).hideWhen(puzzle(13)),
            zoom(18, main4).clue(puzzle(40)).hideWhen(puzzle(13)),
            zoom(19, main3).dial({13, 4, 1}, puzzle(13), puzzle(49))
                           .derives(puzzle(49), puzzle(38) && puzzle(39) && puzzle(40)).holds(13)
                           .hintWhen(puzzle(49)).hideWhen(puzzle(13) >= 2),
            zoom(20, main1).pieces({9, 10, 11, 12, 13}, puzzle(14)).gated({61, puzzle(41)})
                           .holds(14).hideWhen(puzzle(14) >= 2),
            zoom(21, main4).clue(puzzle(42)).hideWhen(puzzle(15)),
            zoom(22, main3).keypad({2, {1, 2, 2, 1, 2, 1, 2}, puzzle(15), puzzle(42)}).holds(15)
                           .hintWhen(puzzle(42)).hideWhen(puzzle(15) >= 2),
            zoom(23, main3).loose(16, puzzle(16)).hideWhen(puzzle(16)),
            zoom(24, main2).loose(17, puzzle(17)).hideWhen(puzzle(17)),
            zoom(25, main3).loose(18, puzzle(18)).hideWhen(puzzle(18)),
            zoom(26, main4).pieces({17, 18, 32}, puzzle(19)).holds(19).hideWhen(puzzle(19) >= 2),
            zoom(27, main2).loose(20, puzzle(20)).hideWhen(puzzle(20)),
            zoom(28, main3).keypad({2, {1, 1, 2, 2, 1, 2}, puzzle(21), puzzle(47)}).spends({20})
                           .holds(21).holds(22, puzzle(22)).hintWhen(puzzle(47))
                           .hideWhen(puzzle(21) >= 2 && puzzle(22)),
            zoom(29, main2).pieces({14, 15, 19, 21}, puzzle(23)).holds(23)
                           .hideWhen(puzzle(23) >= 2),
            zoom(30, main1).loose(24, puzzle(24)).hideWhen(puzzle(24)),
            zoom(31, main2).drop(24).hideWhen(puzzle(25)),
            zoom(32, main3).dial({8, 6, 8, 3, 4, 9, 14, 11}, puzzle(25), hit(24)).holds(25)
                           .holds(31, puzzle(31)).hintWhen(hit(24))
                           .hideWhen(puzzle(25) >= 2 && puzzle(31)),
            zoom(33, main1).loose(26, puzzle(26)).hideWhen(puzzle(26)),
            zoom(34, main3).pieces({22, 23, 25, 26}, puzzle(27)).holds(27)
                           .hideWhen(puzzle(27) >= 2),
            zoom(35, main1).clue(puzzle(43)).hideWhen(puzzle(28)),
            zoom(36, main2).clue(puzzle(44)).hideWhen(puzzle(28)),
            zoom(37, main2).clue(puzzle(45)).hideWhen(puzzle(28)),
            zoom(38, main3).clue(puzzle(46)).hideWhen(puzzle(28)),
            zoom(39, main3).dial({8, 4, 8, 6}, puzzle(28), puzzle(50))
                           .derives(puzzle(50), puzzle(43) && puzzle(44) && puzzle(45) && puzzle(46))
                           .holds(28).hintWhen(puzzle(50)).hideWhen(puzzle(28) >= 2),
            zoom(40, main4).pieces({27, 28, 31}, puzzle(29)).gated({62, puzzle(63)}).holds(29)
                           .hideWhen(puzzle(29) >= 2),
            zoom(41, main1).dial({2, 3}, puzzle(30), puzzle(64)).spends({29}).holds(30)
                           .hintWhen(puzzle(64)).hideWhen(puzzle(30) >= 2),
            zoom(42, main4).drop(30).exits(),

            iner(1, {7, 8}).clueInPieces({puzzle(7) >= 2, puzzle(8)}, puzzle(45)),
            iner(2, {16}).oneClick(puzzle(32)).holds(32),
            iner(3, {20}).oneClick(puzzle(47)),
            iner(4, {29}).oneClick(puzzle(64)),
        },
        .usedItems = {
            {puzzle(9), {7, 8}},
            {puzzle(32) >= 2, {16}},
            {puzzle(21), {20}},
            {puzzle(30), {29}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level029
