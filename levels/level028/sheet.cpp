#include "controller/sheet.h"

namespace lumora::level028 {

// Buttons, symbols, bones, skulls and stones, with an axe made on the way. Two stars open the way
// out.
Sheet sheet() {
    // clang-format off
    return {
        .number = 28,
        .saveFile = "g19orrin7.conf",
        .options = {.publisherButton = false, .developerButton = false, .offlineNoticeHook = true,
                    .openedLockShowsShut = true, .closeSoundsTwice = true,
                    .keypadLitMilliseconds = 170},
        .strInventoryObject = {"",
            /*  1 */ "Button", "Button", "Button", "Button", "Ball",
            /*  6 */ "Rope", "Crowbar", "Bone", "Symbol", "Symbol",
            /* 11 */ "Symbol", "Symbol", "Bone", "Wheel", "Clue",
            /* 16 */ "Bone", "Bone", "Bone", "Stone", "Stick",
            /* 21 */ "Stone", "Knife", "Stone", "Skull", "Skull",
            /* 26 */ "Skull", "Skull", "Stone", "Bowl", "Stone",
            /* 31 */ "CluePiece", "CluePiece", "Clue", "Arrow", "Arrow",
            /* 36 */ "Scroll", "Scroll", "Clue", "Star", "Star",
            /* 41 */ "Axe"},
        .views = {
            zoom(1, main1).loose(1, puzzle(1)).hideWhen(puzzle(1)),
            zoom(2, main2).loose(2, puzzle(2)).hideWhen(puzzle(2)),
            zoom(3, main3).loose(3, puzzle(3)).hideWhen(puzzle(3)),
            zoom(4, main4).loose(4, puzzle(4)).hideWhen(puzzle(4)),
            zoom(5, main1).pieces({1, 2, 3, 4}, puzzle(5)).gated({61, puzzle(47)}).holds(5)
                          .hideWhen(puzzle(5) >= 2),
            zoom(6, main2).dial({3, 4, 5, 1, 2}, puzzle(6), puzzle(53)).spends({5}).holds(6)
                          .hintWhen(puzzle(53)).hideWhen(puzzle(6) >= 2),
            zoom(7, main1).loose(7, puzzle(7)).hideWhen(puzzle(7)),
            zoom(8, main4).drop(7).holds(8, puzzle(8)).hideWhen(puzzle(8)),
            zoom(9, main3).clue(puzzle(48)).hideWhen(puzzle(9)),
            zoom(10, main4).keypad({5, {1, 1, 1, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 5,
                                    5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, puzzle(9), puzzle(48)})
                           .holds(9).hintWhen(puzzle(48)).hideWhen(puzzle(9) >= 2),
            zoom(11, main1).loose(10, puzzle(10)).hideWhen(puzzle(10)),
            zoom(12, main2).loose(11, puzzle(11)).hideWhen(puzzle(11)),
            zoom(13, main4).loose(12, puzzle(12)).hideWhen(puzzle(12)),
            zoom(14, main3).pieces({9, 10, 11, 12}, puzzle(13)).gated({62, puzzle(49)}).holds(13)
                           .hideWhen(puzzle(13) >= 2),
            zoom(15, main1).loose(14, puzzle(14)).hideWhen(puzzle(14)),
            zoom(16, main1).drop(14).holds(15, puzzle(15)).hideWhen(puzzle(15)),
            zoom(17, main3).dial({5, 1, 3, 2, 4}, puzzle(16), puzzle(54)).spends({15}).holds(16)
                           .hintWhen(puzzle(54)).hideWhen(puzzle(16) >= 2),
            zoom(18, main1).loose(17, puzzle(17)).hideWhen(puzzle(17)),
            zoom(19, main2).loose(18, puzzle(18)).hideWhen(puzzle(18)),
            zoom(20, main2).pieces({8, 13, 16, 17, 18}, puzzle(19)).holds(19)
                           .hideWhen(puzzle(19) >= 2),
            zoom(21, main4).loose(20, puzzle(20)).hideWhen(puzzle(20)),
            zoom(22, main4).drop(41).holds(21, puzzle(21)).hideWhen(puzzle(21)),
            zoom(23, main1).loose(22, puzzle(22)).hideWhen(puzzle(22)),
            zoom(24, main3).drop(22).holds(23, puzzle(23)).hideWhen(puzzle(23)),
            zoom(25, main1).loose(24, puzzle(24)).hideWhen(puzzle(24)),
            zoom(26, main2).loose(25, puzzle(25)).hideWhen(puzzle(25)),
            zoom(27, main3).loose(26, puzzle(26)).hideWhen(puzzle(26)),
            zoom(28, main4).loose(27, puzzle(27)).hideWhen(puzzle(27)),
            zoom(29, main3).dial({2, 3, 4, 1}, puzzle(28), puzzle(55)).spends({24, 25, 26, 27})
                           .holds(28).hintWhen(puzzle(55)).hideWhen(puzzle(28) >= 2),
            zoom(30, main3).loose(29, puzzle(29)).hideWhen(puzzle(29)),
            zoom(31, main4).drop(29).holds(30, puzzle(30)).hideWhen(puzzle(30)),
            zoom(32, main3).pieces({21, 23, 28, 30}, puzzle(31)).holds(31)
                           .hideWhen(puzzle(31) >= 2),
            zoom(33, main2).oneClick(puzzle(32)).holds(32).hideWhen(puzzle(32) >= 2),
            zoom(34, main4).dial({10, 8, 7, 1, 4, 3}, puzzle(33), puzzle(56)).spends({31, 32})
                           .holds(33).hideWhen(puzzle(33) >= 2),
            zoom(35, main1).dial({4, 2, 5, 3, 1}, puzzle(34), puzzle(57)).spends({33}).holds(34)
                           .hintWhen(puzzle(57)).hideWhen(puzzle(34) >= 2),
            zoom(36, main3).loose(35, puzzle(35)).hideWhen(puzzle(35)),
            zoom(37, main4).pieces({34, 35}, puzzle(36)).holds(36).hideWhen(puzzle(36) >= 2),
            zoom(38, main3).dial({5, 6, 1, 2, 3, 4}, puzzle(37), puzzle(58)).spends({36}).holds(37)
                           .hintWhen(puzzle(58)).hideWhen(puzzle(37) >= 2),
            zoom(39, main2).clue(puzzle(51)).hideWhen(puzzle(38)),
            zoom(40, main1).dial({7, 1}, puzzle(38), puzzle(63))
                           .derives(puzzle(63), puzzle(51) && puzzle(59)).spends({37}).holds(38)
                           .hintWhen(puzzle(63)).hideWhen(puzzle(38) >= 2),
            zoom(41, main4).clue(puzzle(52)).hideWhen(puzzle(39)),
            zoom(42, main2).dial({6, 8, 3, 1, 7}, puzzle(39), puzzle(52)).holds(39)
                           .hintWhen(puzzle(52)).hideWhen(puzzle(39) >= 2),
            zoom(43, main1).keypad({2, {2, 2, 1, 2, 1, 2, 1, 2}, puzzle(40), puzzle(60)})
                           .spends({38}).holds(40).hintWhen(puzzle(60)).hideWhen(puzzle(40) >= 2),
            zoom(44, main3).pieces({39, 40}, puzzle(46)).exits(),
            zoom(45, main2).clue(puzzle(65)).hideWhen(puzzle(62)),

            iner(1, {5}).clue(puzzle(53)),
            iner(2, {15}).clue(puzzle(54)),
            iner(3, {20}).with(fixedOrderDrop({19, 6}, {1, 11})).holds(41, puzzle(41)),
            iner(4, {24, 25, 26, 27}).clueInPieces({puzzle(24), puzzle(25), puzzle(26), puzzle(27)},
                                              puzzle(55)),
            iner(5, {31, 32}).clueInPieces({puzzle(31) >= 2, puzzle(32) >= 2}, puzzle(56)),
            iner(6, {33}).clue(puzzle(57)),
            iner(7, {36}).oneClick(puzzle(58)),
            iner(8, {37}).oneClick(puzzle(59)),
            iner(9, {38}).clue(puzzle(60)),
        },
        .usedItems = {
            {puzzle(6), {5}},
            {puzzle(16), {15}},
            {puzzle(41), {20}},
            {puzzle(28), {24, 25, 26, 27}},
            {puzzle(33), {31, 32}},
            {puzzle(34), {33}},
            {puzzle(37), {36}},
            {puzzle(38), {37}},
            {puzzle(40), {38}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level028
