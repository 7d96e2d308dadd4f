#include "controller/sheet.h"

namespace lumora::level048 {

// Pots, flowers and the mushroom's bowls give three symbols and the token puzzle. Butterflies and
// stones give the buttons of the sliding ring, whose symbol and the wand open the way out.
Sheet sheet() {
    // clang-format off
    return {
        .number = 48,
        .saveFile = "g20orrin1.conf",
        .options = {.publisherButton = false, .offlineNoticeHook = true, .openedLockShowsShut = true,
                    .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Leaf", "Leaf", "Flower", "Flower", "Flower",
            /*  6 */ "Pot", "Pot", "Pot", "Flower", "Symbol",
            /* 11 */ "Bowl", "WoodPiece", "Symbol", "Bowl", "Mushroom",
            /* 16 */ "Symbol", "PuzzlePiece", "PuzzlePiece", "Butterfly", "Butterfly",
            /* 21 */ "Butterfly", "Butterfly", "Button", "Stone", "Stone",
            /* 26 */ "Wand", "Stone", "Button", "Button", "Button",
            /* 31 */ "Symbol", "Symbol"},
        .views = {
            zoom(1, main1).loose(1, puzzle(1)).hideWhen(puzzle(1) >= 1),
            zoom(2, main2).drop(1).holds(2, puzzle(2)).hideWhen(puzzle(2) >= 1),
            zoom(3, main1).dial({3, 2, 4, 5}, puzzle(3), puzzle(41))
                          .spends({2}).holds(3).hintWhen(puzzle(41)).hideWhen(puzzle(3) >= 2),
            zoom(4, main3).loose(4, puzzle(4)).hideWhen(puzzle(4) >= 1),
            zoom(5, main3).loose(5, puzzle(5)).hideWhen(puzzle(5) >= 1),
            zoom(6, main1).loose(6, puzzle(6)).hideWhen(puzzle(6) >= 1),
            zoom(7, main2).loose(7, puzzle(7)).hideWhen(puzzle(7) >= 1),
            zoom(8, main3).oneClick(puzzle(8)).holds(8).hideWhen(puzzle(8) >= 2),
            zoom(9, main1).pieces({6, 7, 8}, puzzle(9)).holds(9).hideWhen(puzzle(9) >= 2),
            zoom(10, main1).pieces({3, 4, 5, 9}, puzzle(36)).hideWhen(puzzle(10) >= 1),
            zoom(11, main2).dial({8, 5, 2, 3}, puzzle(10), puzzle(36))
                           .holds(10).holds(11, puzzle(11)).hintWhen(puzzle(36))
                           .hideWhen(puzzle(10) >= 2 && puzzle(11) >= 1),
            zoom(12, main3).loose(12, puzzle(12)).hideWhen(puzzle(12) >= 1),
            zoom(13, main3).drop(12).hideWhen(puzzle(13) >= 1),
            zoom(14, main4).dial({7, 2, 8, 9, 11}, puzzle(13), hit(12))
                           .holds(13).holds(14, puzzle(14))
                           .hideWhen(puzzle(13) >= 2 && puzzle(14) >= 1),
            zoom(15, main4).loose(15, puzzle(15)).hideWhen(puzzle(15) >= 1),
            zoom(16, main2).pieces({10, 13, 32}, puzzle(16))
                           .gated({.puzzle = 61, .flag = puzzle(38)}).holds(16).hideWhen(puzzle(16) >= 2),
            zoom(17, main4).drop(16).holds(17, puzzle(17)).hideWhen(puzzle(17) >= 1),
            zoom(18, main3).loose(18, puzzle(18)).hideWhen(puzzle(18) >= 1),
            zoom(19, main3).dial({2, 4, 3, 6, 5}, puzzle(19), puzzle(42))
                           .spends({17, 18}).holds(19).hintWhen(puzzle(42)).hideWhen(puzzle(19) >= 2),
            zoom(20, main1).loose(20, puzzle(20)).hideWhen(puzzle(20) >= 1),
            zoom(21, main2).loose(21, puzzle(21)).hideWhen(puzzle(21) >= 1),
            zoom(22, main3).dial({4, 4, 5, 6, 8}, puzzle(22))
                           .holds(22).hintWhen().hideWhen(puzzle(22) >= 2),
            zoom(23, main4).pieces({19, 20, 21, 22}, puzzle(23)).holds(23).hideWhen(puzzle(23) >= 2),
            zoom(24, main1).loose(24, puzzle(24)).hideWhen(puzzle(24) >= 1),
            zoom(25, main3).clue(puzzle(39)).hideWhen(puzzle(25) >= 1),
            zoom(26, main4).dial({5, 2, 9, 4, 7, 3, 8, 6}, puzzle(25), puzzle(39))
                           .holds(25).holds(26, puzzle(26)).hintWhen(puzzle(39))
                           .hideWhen(puzzle(25) >= 2 && puzzle(26) >= 1),
            zoom(27, main4).loose(27, puzzle(27)).hideWhen(puzzle(27) >= 1),
            zoom(28, main3).pieces({24, 25, 27}, puzzle(28)).holds(28).hideWhen(puzzle(28) >= 2),
            zoom(29, main1).loose(29, puzzle(29)).hideWhen(puzzle(29) >= 1),
            zoom(30, main4).loose(30, puzzle(30)).hideWhen(puzzle(30) >= 1),
            zoom(31, main3).pieces({23, 28, 29, 30}, puzzle(31))
                           .gated({.puzzle = 62, .flag = puzzle(40)}).holds(31).hideWhen(puzzle(31) >= 2),
            zoom(32, main4).with(fixedOrderDrop({31, 26}, {1, 15})).exits(),

            iner(1, {2}).oneClick(puzzle(41)),
            iner(2, {15}).pieces({11, 14}, puzzle(32)).holds(32),
            iner(3, {17, 18}).clueInPieces({puzzle(17), puzzle(18)}, puzzle(42)),
        },
        .usedItems = {
            {puzzle(3) >= 1, {2}},
            {puzzle(32) >= 2, {15}},
            {puzzle(19) >= 1, {17, 18}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level048
