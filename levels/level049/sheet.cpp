#include "controller/sheet.h"

namespace lumora::level049 {

// Coins, teddies and the token puzzle lead to five trophies, and those to a run of clues that ends
// at the tile puzzle. Behind it lies the soap box with the key.
Sheet sheet() {
    // clang-format off
    return {
        .number = 49,
        .saveFile = "g20orrin12.conf",
        .options = {.publisherButton = false, .offlineNoticeHook = true, .openedLockShowsShut = true,
                    .closeSoundsTwice = true, .keypadSuccessFrame = 3},
        .strInventoryObject = {"",
            /*  1 */ "Coin", "Coin", "Coin", "Coin", "Coin",
            /*  6 */ "Key", "Teddy", "Book", "Teddy", "Scroll",
            /* 11 */ "Puzzle piece", "Trophy", "Puzzle piece", "Puzzle piece", "Knife",
            /* 16 */ "Ball", "Trophy", "Trophy", "Trophy", "Plate",
            /* 21 */ "Trophy", "Key", "Clue paper", "Scroll", "Sprayer",
            /* 26 */ "Towel", "Clue paper", "Bowl", "Puzzle piece", "Clue paper",
            /* 31 */ "Puzzle peice", "Puzzle peice", "Soap box", "Key"},
        .views = {
            zoom(1, main1).loose(1, puzzle(1)).hideWhen(puzzle(1) >= 1),
            zoom(2, main1).oneClick(puzzle(2)).holds(2).hideWhen(puzzle(2) >= 2),
            zoom(3, main2).loose(3, puzzle(3)).hideWhen(puzzle(3) >= 1),
            zoom(4, main4).oneClick(puzzle(4)).holds(4).hideWhen(puzzle(4) >= 2),
            zoom(5, main3).oneClick(puzzle(5)).holds(5).hideWhen(puzzle(5) >= 2),
            zoom(6, main1).pieces({1, 2, 3, 4, 5}, puzzle(6)).holds(6).hideWhen(puzzle(6) >= 2),
            zoom(7, main1).drop(6).holds(7, puzzle(7)).hideWhen(puzzle(7) >= 1),
            zoom(8, main3).oneClick(puzzle(8)).holds(8).hideWhen(puzzle(8) >= 2),
            zoom(9, main1).dial({4, 6, 2, 3, 7, 5}, puzzle(9), puzzle(48))
                          .spends({8}).holds(9).hideWhen(puzzle(9) >= 2),
            zoom(10, main3).pieces({7, 9}, puzzle(10)).holds(10).hideWhen(puzzle(10) >= 2),
            zoom(11, main2).dial({4, 3, 5, 2, 1}, puzzle(11), puzzle(49))
                           .spends({10}).holds(11).holds(12, puzzle(12)).hintWhen(puzzle(49))
                           .hideWhen(puzzle(11) >= 2 && puzzle(12) >= 1),
            zoom(12, main3).oneClick(puzzle(13)).holds(13).hideWhen(puzzle(13) >= 2),
            zoom(13, main4).loose(14, puzzle(14)).hideWhen(puzzle(14) >= 1),
            zoom(14, main3).pieces({11, 13, 14}, puzzle(15))
                           .gated({.puzzle = 61, .flag = puzzle(56), .fullInRoom = true}).holds(15).hideWhen(puzzle(15) >= 2),
            zoom(15, main1).loose(16, puzzle(16)).hideWhen(puzzle(16) >= 1),
            zoom(16, main3).dial({5, 3, 4, 2, 1}, puzzle(17), hit(15))
                           .spends({16}).holds(17).hintWhen(hit(15)).hideWhen(puzzle(17) >= 2),
            zoom(17, main3).oneClick(puzzle(45)).hideWhen(puzzle(18) >= 2),
            zoom(18, main2).keypad({4, {4, 2, 1, 3, 1, 2}, puzzle(18), puzzle(45)})
                           .holds(18).hintWhen(puzzle(45)).hideWhen(puzzle(18) >= 2),
            zoom(19, main2).clue(puzzle(46)).hideWhen(puzzle(19) >= 2),
            zoom(20, main1).dial({2, 4, 1, 5, 3}, puzzle(19), puzzle(46))
                           .holds(19).hintWhen(puzzle(46)).hideWhen(puzzle(19) >= 2),
            zoom(21, main2).loose(20, puzzle(20)).hideWhen(puzzle(20) >= 1),
            zoom(22, main4).dial({2, 5, 3, 8, 3}, puzzle(21), puzzle(59))
                           .spends({20}).holds(21).hintWhen(puzzle(59)).hideWhen(puzzle(21) >= 2),
            zoom(23, main3).pieces({12, 17, 18, 19, 21}, puzzle(22)).holds(22).hideWhen(puzzle(22) >= 2),
            zoom(24, main3).drop(22).holds(23, puzzle(23)).hideWhen(puzzle(23) >= 1),
            zoom(25, main2).dial({2, 1, 3, 4, 5}, puzzle(24), puzzle(55))
                           .spends({23}).holds(24).hintWhen(puzzle(55)).hideWhen(puzzle(24) >= 2),
            zoom(26, main4).keypad({8, {7, 2, 6, 5, 3, 8, 1, 4}, puzzle(25), puzzle(53)})
                           .spends({24}).holds(25).hintWhen(puzzle(53)).hideWhen(puzzle(25) >= 2),
            zoom(27, main4).loose(26, puzzle(26)).hideWhen(puzzle(26) >= 1),
            zoom(28, main4).with(fixedOrderDrop({25, 26}, {1, 14})).hideWhen(puzzle(27) >= 2),
            zoom(29, main4).dial({5, 4, 3, 2, 1}, puzzle(27), hit(25))
                           .holds(27).hintWhen(hit(25)).hideWhen(puzzle(27) >= 2),
            zoom(30, main2).dial({4, 6}, puzzle(28), puzzle(52))
                           .spends({27}).holds(28).hideWhen(puzzle(28) >= 2),
            zoom(31, main4).keypad({2, {2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1}, puzzle(29), puzzle(51)})
                           .spends({28}).holds(29).holds(30, puzzle(30)).hintWhen(puzzle(51))
                           .hideWhen(puzzle(29) >= 2 && puzzle(30) >= 1),
            zoom(32, main1).loose(31, puzzle(31)).hideWhen(puzzle(31) >= 1),
            zoom(33, main2).oneClick(puzzle(32)).holds(32).hideWhen(puzzle(32) >= 2),
            zoom(34, main2).pieces({29, 31, 32}, puzzle(33))
                           .gated({.puzzle = 62, .flag = puzzle(57), .fullInRoom = true}).holds(33).hideWhen(puzzle(33) >= 2),
            zoom(35, main1).drop(34).exits(Exit::ByWayOfRoom),

            iner(1, {8}).oneClick(puzzle(48)),
            iner(2, {10}).oneClick(puzzle(49)),
            iner(3, {16}).drop(15),
            iner(4, {28}).clue(puzzle(51)),
            iner(5, {27}).clue(puzzle(52)),
            iner(6, {24}).oneClick(puzzle(53)),
            // The box stays until its key is taken, or the key would be lost with it.
            iner(7, {33}).oneClick(puzzle(34)).holds(34),
            iner(8, {23}).clue(puzzle(55)),
            iner(9, {30}).clue(puzzle(58)),
            iner(10, {20}).clue(puzzle(59)),
        },
        .usedItems = {
            {puzzle(9) >= 1, {8}},
            {puzzle(11) && puzzle(12), {10}},
            {puzzle(17) >= 1, {16}},
            {puzzle(29) >= 1, {28}},
            {puzzle(28) >= 1, {27}},
            {puzzle(25) >= 1, {24}},
            {puzzle(34) >= 2, {33}},
            {puzzle(24) >= 1, {23}},
            {puzzle(21) >= 1, {20}},
            {puzzle(62) >= 1, {30}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level049
