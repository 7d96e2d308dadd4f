#include "controller/sheet.h"

namespace lumora::level053 {

// Eyes, eggs, buttons and bones lead to the pipe that taps the pumpkin for the ghost. The ring
// puzzle, four pumpkins and the turning puzzle give the book's key, and its clue the last bowl.
Sheet sheet() {
    // clang-format off
    return {
        .number = 53,
        .saveFile = "g20orrin16.conf",
        .options = {.publisherButton = false, .offlineNoticeHook = true, .openedLockShowsShut = true},
        .strInventoryObject = {"",
            /*  1 */ "Eye", "Eye", "Egg", "Egg", "Stone",
            /*  6 */ "Knife", "Button", "Button", "Button", "Bone",
            /* 11 */ "Bone", "Bone", "Pipe", "Pumpkin", "Ghost",
            /* 16 */ "CluePiece", "CluePiece", "Pumpkin", "Pumpkin", "Pumpkin",
            /* 21 */ "Pumpkin", "Symbol", "Symbol", "Book", "Symbol",
            /* 26 */ "Key", "Bowl", "Bowl", "Bowl"},
        .views = {
            zoom(1, main1).loose(1, puzzle(1)).hideWhen(puzzle(1) >= 1),
            zoom(2, main4).loose(2, puzzle(2)).hideWhen(puzzle(2) >= 1),
            zoom(3, main2).pieces({1, 2}, puzzle(3)).holds(3).hideWhen(puzzle(3) >= 2),
            zoom(4, main3).loose(4, puzzle(4)).hideWhen(puzzle(4) >= 1),
            zoom(5, main1).with(sharedListDrop({3, 4}, {1, 20})).holds(5, puzzle(5)).hideWhen(puzzle(5) >= 1),
            zoom(6, main1).drop(5).holds(6, puzzle(6)).hideWhen(puzzle(6) >= 1),
            zoom(7, main2).drop(6).hideWhen(puzzle(7) >= 1),
            zoom(8, main3).clue(puzzle(36)).hideWhen(puzzle(7) >= 1),
            zoom(9, main2).dial({9, 3, 10, 6}, puzzle(7), puzzle(60))
                          .derives(puzzle(60), hit(6) && puzzle(36))
                          .holds(7).hintWhen(puzzle(60)).hideWhen(puzzle(7) >= 2),
            zoom(10, main1).loose(8, puzzle(8)).hideWhen(puzzle(8) >= 1),
            zoom(11, main3).loose(9, puzzle(9)).hideWhen(puzzle(9) >= 1),
            zoom(12, main4).pieces({7, 8, 9}, puzzle(10))
                           .gated({.puzzle = 61, .flag = puzzle(37)}).holds(10).hideWhen(puzzle(10) >= 2),
            zoom(13, main1).loose(11, puzzle(11)).hideWhen(puzzle(11) >= 1),
            zoom(14, main3).clue(puzzle(38)).hideWhen(puzzle(12) >= 1),
            zoom(15, main1).dial({2, 3, 6, 5, 4}, puzzle(12), puzzle(38))
                           .holds(12).hintWhen(puzzle(38)).hideWhen(puzzle(12) >= 2),
            zoom(16, main2).pieces({10, 11, 12}, puzzle(13)).holds(13).hideWhen(puzzle(13) >= 2),
            zoom(17, main3).loose(14, puzzle(14)).hideWhen(puzzle(14) >= 1),
            zoom(18, main4).loose(15, puzzle(15)).hideWhen(puzzle(15) >= 1),
            zoom(19, main3).dial({5, 3, 7, 2}, puzzle(16), hit(28))
                           .spends({15}).holds(16).hintWhen(hit(28)).hideWhen(puzzle(16) >= 2),
            zoom(20, main4).loose(17, puzzle(17)).hideWhen(puzzle(17) >= 1),
            zoom(21, main4).with(OneClick{.flag = puzzle(18), .byItself = true})
                           .gated({.puzzle = 63, .flag = puzzle(39)}).holds(18).hideWhen(puzzle(18) >= 2),
            zoom(22, main1).loose(19, puzzle(19)).hideWhen(puzzle(19) >= 1),
            zoom(23, main2).loose(20, puzzle(20)).hideWhen(puzzle(20) >= 1),
            zoom(24, main4).loose(21, puzzle(21)).hideWhen(puzzle(21) >= 1),
            zoom(25, main3).pieces({18, 19, 20, 21}, puzzle(22)).holds(22).hideWhen(puzzle(22) >= 2),
            zoom(26, main1).loose(23, puzzle(23)).hideWhen(puzzle(23) >= 1),
            zoom(27, main3).loose(24, puzzle(24)).hideWhen(puzzle(24) >= 1),
            zoom(28, main4).loose(25, puzzle(25)).hideWhen(puzzle(25) >= 1),
            zoom(29, main2).pieces({22, 23, 25}, puzzle(26))
                           .gated({.puzzle = 62, .flag = puzzle(64)}).holds(26).hideWhen(puzzle(26) >= 2),
            zoom(30, main2).dial({3, 5, 8, 5, 2, 7, 4, 6, 2}, puzzle(27), hit(26))
                           .spends({24}).holds(27).hintWhen(hit(26)).hideWhen(puzzle(27) >= 2),
            zoom(31, main4).drop(27).exits(),
            zoom(32, main4).loose(29, puzzle(29)).hideWhen(puzzle(29) >= 1),

            iner(1, {14}).with(fixedOrderDrop({13, 29}, {1, 11})).holds(28, puzzle(28)),
            iner(2, {15}).drop(28),
            iner(3, {16, 17}).clueInPieces({puzzle(16) >= 2, puzzle(17)}, puzzle(42)),
            iner(4, {24}).drop(26),
        },
        .usedItems = {
            {puzzle(28) >= 1, {14}},
            {puzzle(16) >= 1, {15}},
            {puzzle(63) >= 1, {16, 17}},
            {puzzle(27) >= 1, {24}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level053
