#include "controller/sheet.h"

namespace lumora::level021 {

// Five counts scattered over the rooms give a torch; torches, stars and scissors each fill a set of
// sockets, and almost every book and scroll has to be opened.
Sheet sheet() {
    // clang-format off
    return {
        .number = 21,
        .saveFile = "g21orrin21.conf",
        .options = {.offlineNoticeHook = true, .openedLockShowsShut = true,
                    .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Torch", "Torch", "Key", "Book", "Torch",
            /*  6 */ "Coin", "Bottle", "Torch", "Puzzle piece", "Puzzle piece",
            /* 11 */ "Puzzle piece", "CluePiece", "Book", "CluePiece", "Star",
            /* 16 */ "Scissor", "Scissor", "Star", "Scroll", "Scissor",
            /* 21 */ "Mop", "Scissor", "PuzzlePiece", "PuzzlePiece", "Hand",
            /* 26 */ "Scroll", "PuzzlePiece", "Key", "Coin", "CluePaper",
            /* 31 */ "CluePaper"},
        .views = {
            zoom(1, main1).clue(puzzle(36)).hideWhen(puzzle(1)),
            zoom(2, main2).clue(puzzle(37)).hideWhen(puzzle(1)),
            zoom(3, main3).clue(puzzle(38)).hideWhen(puzzle(1)),
            zoom(4, main4).clue(puzzle(39)).hideWhen(puzzle(1)),
            zoom(5, main2).clue(puzzle(40)).hideWhen(puzzle(1)),
            zoom(6, main1).keypad({5, {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 4, 4, 4, 5, 5, 5, 5, 5, 5},
                                   puzzle(1), puzzle(36) && puzzle(37) && puzzle(38) && puzzle(39) &&
                                   puzzle(40)})
                          .holds(1)
                          .hintWhen(puzzle(36) && puzzle(37) && puzzle(38) && puzzle(39) && puzzle(40))
                          .hideWhen(puzzle(1) >= 2),
            zoom(7, main2).oneClick(puzzle(2)).holds(2).hideWhen(puzzle(2) >= 2),
            zoom(8, main1).oneClick(puzzle(3)).holds(3).hideWhen(puzzle(3) >= 2),
            zoom(9, main1).drop(3).holds(4, puzzle(4)).hideWhen(puzzle(4)),
            zoom(10, main1).keypad({4, {4, 1, 3, 2, 2, 3, 1, 4}, puzzle(5), puzzle(44)})
                           .spends({4}).holds(5).holds(6, puzzle(6)).hintWhen(puzzle(44))
                           .hideWhen(puzzle(5) >= 2 && puzzle(6)),
            zoom(11, main1).loose(7, puzzle(7)).hideWhen(puzzle(7)),
            zoom(12, main3).pieces({6, 29}, puzzle(8)).holds(8).hideWhen(puzzle(8) >= 2),
            zoom(13, main3).pieces({1, 2, 5, 8}, puzzle(9)).holds(9).hideWhen(puzzle(9) >= 2),
            zoom(14, main2).oneClick(puzzle(41)).hideWhen(puzzle(10)),
            zoom(15, main2).dial({2, 6, 1, 7, 3}, puzzle(10), puzzle(41)).holds(10)
                           .hintWhen(puzzle(41)).hideWhen(puzzle(10) >= 2),
            zoom(16, main1).oneClick(puzzle(11)).holds(11).hideWhen(puzzle(11) >= 2),
            zoom(17, main1).pieces({9, 10, 11}, puzzle(12)).gated({61, puzzle(42)}).holds(12)
                           .hideWhen(puzzle(12) >= 2),
            zoom(18, main2).loose(13, puzzle(13)).hideWhen(puzzle(13)),
            zoom(19, main3).dial({5, 2, 8, 1, 3, 7}, puzzle(14), puzzle(45)).spends({30}).holds(14)
                           .hintWhen(puzzle(45)).hideWhen(puzzle(14) >= 2),
            zoom(20, main4).dial({6, 1, 9, 4, 7, 3}, puzzle(15), puzzle(46)).holds(15)
                           .holds(16, puzzle(16)).hintWhen(puzzle(46))
                           .hideWhen(puzzle(15) >= 2 && puzzle(16)),
            zoom(21, main3).oneClick(puzzle(17)).holds(17).hideWhen(puzzle(17) >= 2),
            zoom(22, main3).loose(18, puzzle(18)).hideWhen(puzzle(18)),
            zoom(23, main2).pieces({15, 18}, puzzle(19)).holds(19).hideWhen(puzzle(19) >= 2),
            zoom(24, main2).dial({1, 3, 2, 5, 6, 4}, puzzle(20), puzzle(47)).spends({19}).holds(20)
                           .holds(31, puzzle(31)).hintWhen(puzzle(47))
                           .hideWhen(puzzle(20) >= 2 && puzzle(31)),
            zoom(25, main3).loose(21, puzzle(21)).hideWhen(puzzle(21)),
            zoom(26, main4).keypad({2, {2, 1, 1, 2, 1, 2, 1, 2, 2, 1}, puzzle(22), hit(21)})
                           .spends({31}).holds(22).hintWhen(hit(21)).hideWhen(puzzle(22) >= 2),
            zoom(27, main3).pieces({16, 17, 20, 22}, puzzle(23)).holds(23)
                           .hideWhen(puzzle(23) >= 2),
            zoom(28, main4).oneClick(puzzle(24)).holds(24).hideWhen(puzzle(24) >= 2),
            zoom(29, main4).oneClick(puzzle(25)).holds(25).hideWhen(puzzle(25) >= 2),
            zoom(30, main1).drop(25).holds(26, puzzle(26)).hideWhen(puzzle(26)),
            zoom(31, main2).dial({7, 4, 5}, puzzle(27), puzzle(48)).spends({26}).holds(27)
                           .hintWhen(puzzle(48)).hideWhen(puzzle(27) >= 2),
            zoom(32, main4).pieces({23, 24, 27}, puzzle(28)).gated({62, puzzle(43)}).holds(28)
                           .hideWhen(puzzle(28) >= 2),
            zoom(33, main3).drop(28).exits(),

            iner(1, {4}).oneClick(puzzle(44)),
            iner(2, {7}).oneClick(puzzle(29)).holds(29),
            iner(3, {13}).oneClick(puzzle(30)).holds(30),
            iner(4, {30}).oneClick(puzzle(45)),
            iner(5, {12, 14}).clueInPieces({puzzle(12) >= 2, puzzle(14) >= 2}, puzzle(46)),
            iner(6, {19}).oneClick(puzzle(47)),
            iner(7, {31}).drop(21),
            iner(8, {26}).oneClick(puzzle(48)),
        },
        .usedItems = {
            {puzzle(5), {4}},
            {puzzle(29) >= 2, {7}},
            {puzzle(30) >= 2, {13}},
            {puzzle(14), {30}},
            {puzzle(15), {12, 14}},
            {puzzle(20), {19}},
            {puzzle(22), {31}},
            {puzzle(27), {26}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level021
