#include "controller/sheet.h"

namespace lumora::level019 {

// Flowers, soaps, wheels and bananas each open the next thing, until two buttons and a symbol
// uncover the board that holds the key.
Sheet sheet() {
    // clang-format off
    return {
        .number = 19,
        .saveFile = "g21orrin19.conf",
        .options = {.offlineNoticeHook = true, .openedLockShowsShut = true,
                    .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Flower", "Flower", "Stone", "Flower", "Flower",
            /*  6 */ "CluePiece", "Soap", "Soap", "Wheel", "Wheel",
            /* 11 */ "Scroll", "Symbol", "Symbol", "CluePiece", "Banana",
            /* 16 */ "Banana", "Shovel", "Banana", "Chisel", "Book",
            /* 21 */ "Button", "Symbol", "Button", "Key", "wood piece",
            /* 26 */ "Symbol", "Symbol", "Symbol", "Symbol", "Symbol",
            /* 31 */ "Banana"},
        .views = {
            zoom(1, main1).oneClick(puzzle(1)).holds(1).hideWhen(puzzle(1) >= 2),
            zoom(2, main1).clue(puzzle(36)).hideWhen(puzzle(2)),
            zoom(3, main1).keypad({2, {1, 2, 2, 1, 2, 1, 1}, puzzle(2), puzzle(36)}).holds(2)
                          .hintWhen(puzzle(36)).hideWhen(puzzle(2) >= 2),
            zoom(4, main1).loose(3, puzzle(3)).hideWhen(puzzle(3)),
            zoom(5, main2).drop(3).holds(4, puzzle(4)).hideWhen(puzzle(4)),
            zoom(6, main1).loose(26, puzzle(26)).hideWhen(puzzle(26)),
            zoom(7, main2).loose(27, puzzle(27)).hideWhen(puzzle(27)),
            zoom(8, main2).loose(28, puzzle(28)).hideWhen(puzzle(28)),
            zoom(9, main3).loose(29, puzzle(29)).hideWhen(puzzle(29)),
            zoom(10, main4).loose(30, puzzle(30)).hideWhen(puzzle(30)),
            zoom(11, main2).keypad({4, {1, 4, 3, 3, 2}, puzzle(5), puzzle(41)})
                           .spends({26, 27, 28, 29, 30}).holds(5).hintWhen(puzzle(41))
                           .hideWhen(puzzle(5) >= 2),
            zoom(12, main3).pieces({1, 2, 4, 5}, puzzle(6)).holds(6).holds(7, puzzle(7))
                           .hideWhen(puzzle(6) >= 2 && puzzle(7)),
            zoom(13, main3).oneClick(puzzle(8)).holds(8).hideWhen(puzzle(8) >= 2),
            zoom(14, main2).pieces({7, 8}, puzzle(9)).holds(9).hideWhen(puzzle(9) >= 2),
            zoom(15, main3).oneClick(puzzle(10)).holds(10).hideWhen(puzzle(10) >= 2),
            zoom(16, main1).clue(puzzle(37)).hideWhen(puzzle(12)),
            zoom(17, main2).oneClick(puzzle(11)).holds(11).hideWhen(puzzle(11) >= 2),
            zoom(18, main4).dial({2, 4, 6, 1, 7, 8}, puzzle(12), puzzle(50))
                           .derives(puzzle(50), puzzle(37) && puzzle(42)).spends({11}).holds(12)
                           .hintWhen(puzzle(50)).hideWhen(puzzle(12) >= 2),
            zoom(19, main3).oneClick(puzzle(13)).holds(13).hideWhen(puzzle(13) >= 2),
            zoom(20, main1).pieces({9, 10, 12, 13}, puzzle(14)).gated({61, puzzle(43)}).holds(14)
                           .hideWhen(puzzle(14) >= 2),
            zoom(21, main2).dial({1, 6, 9}, puzzle(15), puzzle(44)).spends({6, 14}).holds(15)
                           .hintWhen(puzzle(44)).hideWhen(puzzle(15) >= 2),
            zoom(22, main2).oneClick(puzzle(16)).holds(16).hideWhen(puzzle(16) >= 2),
            zoom(23, main4).loose(17, puzzle(17)).hideWhen(puzzle(17)),
            zoom(24, main2).keypad({20, {1, 7, 3, 8, 12, 11, 16, 17, 18, 19, 14, 9, 4, 5, 10, 15},
                                    puzzle(18), puzzle(45)})
                           .spends({25}).holds(18).hintWhen(puzzle(45)).hideWhen(puzzle(18) >= 2),
            zoom(25, main4).oneClick(puzzle(19)).holds(19).hideWhen(puzzle(19) >= 2),
            zoom(26, main4).pieces({15, 16, 18, 31}, puzzle(20)).holds(20).holds(21, puzzle(21))
                           .hideWhen(puzzle(20) >= 2 && puzzle(21)),
            zoom(27, main2).dial({4, 7, 5, 9, 1}, puzzle(22), puzzle(46)).spends({20}).holds(22)
                           .hintWhen(puzzle(46)).hideWhen(puzzle(22) >= 2),
            zoom(28, main4).clue(puzzle(38)).hideWhen(puzzle(23)),
            zoom(29, main2).keypad({5, {3, 3, 3, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 2, 1, 1}, puzzle(23),
                                    puzzle(38)})
                           .holds(23).hintWhen(puzzle(38)).hideWhen(puzzle(23) >= 2),
            zoom(30, main2).pieces({21, 22, 23}, puzzle(24)).gated({62, puzzle(39)}).holds(24)
                           .hideWhen(puzzle(24) >= 2),
            zoom(31, main2).drop(24).exits(),
            zoom(32, main4).drop(17).holds(25, puzzle(25)).hideWhen(puzzle(25)),
            zoom(33, main1).drop(19).hideWhen(puzzle(31)),
            zoom(34, main2).dial({8, 6, 4, 2, 7, 1}, puzzle(31), hit(19)).holds(31)
                           .hintWhen(hit(19)).hideWhen(puzzle(31) >= 2),

            iner(1, {26, 27, 28, 29, 30}).clueInPieces({puzzle(26), puzzle(27), puzzle(28), puzzle(29),
                                                  puzzle(30)}, puzzle(41)),
            iner(2, {11}).oneClick(puzzle(42)),
            iner(3, {6, 14}).clueInPieces({puzzle(6) >= 2, puzzle(14) >= 2}, puzzle(44)),
            iner(4, {25}).clue(puzzle(45)),
            iner(5, {20}).oneClick(puzzle(46)),
        },
        .usedItems = {
            {puzzle(5), {26, 27, 28, 29, 30}},
            {puzzle(12), {11}},
            {puzzle(15), {6, 14}},
            {puzzle(18), {25}},
            {puzzle(22), {20}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level019
