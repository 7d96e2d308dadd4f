#include "controller/sheet.h"

namespace lumora::level011 {

// Four mushrooms, four plates and two picture boards. A torn clue is finished with a sticker, and
// the second board opens the way out.
Sheet sheet() {
    // clang-format off
    return {
        .number = 11,
        .saveFile = "g21orrin11.conf",
        .options = {.developerButton = false, .offlineNoticeHook = true,
                    .usedItemsAfterBack = false},
        .strInventoryObject = {"",
            /*  1 */ "Shovel", "Mushroom", "Clue Piece", "Clue Piece", "Clue Piece",
            /*  6 */ "Clue Piece", "Clue Piece", "Mushroom", "Cloth", "Mushroom",
            /* 11 */ "Book", "Mushroom", "Clue Piece", "Scissor", "Snacks",
            /* 16 */ "Puzzle Piece", "Puzzle Piece", "Knife", "Pillow", "Clue Piece",
            /* 21 */ "Plate", "Plate", "Plate", "Plate", "Puzzle Piece",
            /* 26 */ "Puzzle Piece", "Puzzle Piece", "Puzzle Piece", "Sticker", "Key",
            /* 31 */ "Clue Card", "News Paper", "Symbol"},
        .views = {
            zoom(1, main1).loose(1, puzzle(1)).hideWhen(puzzle(1)),
            zoom(2, main2).drop(1).holds(2, puzzle(2)).hideWhen(puzzle(2)),
            zoom(3, main1).loose(3, puzzle(3)).hideWhen(puzzle(3)),
            zoom(4, main2).loose(4, puzzle(4)).hideWhen(puzzle(4)),
            zoom(5, main3).loose(5, puzzle(5)).hideWhen(puzzle(5)),
            zoom(6, main4).loose(6, puzzle(6)).hideWhen(puzzle(6)),
            zoom(7, main1).loose(7, puzzle(7)).hideWhen(puzzle(7)),
            zoom(8, main1).dial({3, 2, 5, 1, 4}, puzzle(8), puzzle(53)).spends({3, 4, 5, 6, 7})
                          .holds(8).hintWhen(puzzle(53)).hideWhen(puzzle(8) >= 2),
            zoom(9, main1).loose(9, puzzle(9)).hideWhen(puzzle(9)),
            zoom(10, main1).drop(9).hideWhen(puzzle(10)),
            zoom(11, main2).dial({5, 6, 3, 2, 4}, puzzle(10), hit(9)).holds(10).hintWhen(hit(9))
                           .hideWhen(puzzle(10) >= 2),
            zoom(12, main3).loose(11, puzzle(11)).hideWhen(puzzle(11)),
            zoom(13, main2).dial({1, 7, 5, 3, 2}, puzzle(12), puzzle(45)).spends({11}).holds(12)
                           .hintWhen(puzzle(45)).hideWhen(puzzle(12) >= 2),
            zoom(14, main1).pieces({2, 8, 10, 12}, hit(13, 1)).childrenNumbered({2, 8, 10, 12})
                           .holds(13, puzzle(13)),
            zoom(15, main3).oneClick(puzzle(40)).holds(14, puzzle(14)).hideWhen(puzzle(14)),
            zoom(16, main3).loose(15, puzzle(15)).hideWhen(puzzle(15)),
            zoom(17, main3).clue(puzzle(50)).hideWhen(puzzle(16)),
            zoom(18, main2).keypad({5, {1, 1, 1, 4, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 5, 5, 5, 5},
                                    puzzle(16), puzzle(50) && hit(14)})
                           .spends({15}).holds(16).hintWhen(puzzle(50) && hit(14))
                           .hideWhen(puzzle(16) >= 2),
            zoom(19, main3).inClip("pot1").oneClick(puzzle(41)).holds(17, puzzle(17))
                           .hideWhen(puzzle(17)),
            zoom(20, main4).loose(18, puzzle(18)).hideWhen(puzzle(18)),
            zoom(21, main3).loose(19, puzzle(19)).hideWhen(puzzle(19)),
            zoom(22, main2).inClip("pzzleboard1").pieces({16, 17, 25}, hit(16, 1))
                           .childrenNumbered({16, 17, 25})
                           .gated({.puzzle = 61, .flag = puzzle(59), .fullInRoom = true})
                           .holds(20, puzzle(20)),
            zoom(23, main4).loose(29, puzzle(29)).hideWhen(puzzle(29)),
            zoom(24, main3).dial({1, 2, 3, 4, 5}, puzzle(21), puzzle(54)).spends({13, 20})
                           .holds(21).hintWhen(puzzle(54)),
            zoom(25, main4).keypad({2, {1, 2, 2, 2, 1, 2, 1, 2, 1, 2, 1, 2}, puzzle(43), puzzle(55)})
                           .spends({31}).holds(22, puzzle(22)).holds(26, puzzle(26))
                           .hintWhen(puzzle(55)).hideWhen(puzzle(22) && puzzle(26)),
            zoom(26, main4).loose(23, puzzle(23)).hideWhen(puzzle(23)),
            zoom(27, main2).loose(24, puzzle(24)).hideWhen(puzzle(24)),
            zoom(28, main3).pieces({21, 22, 23, 24}, hit(21, 1)).childrenNumbered({21, 22, 23, 24})
                           .holds(27, puzzle(27)),
            zoom(29, main2).dial({2, 1, 5, 7, 3}, puzzle(28), puzzle(56)).spends({32}).holds(28)
                           .hintWhen(puzzle(56)).hideWhen(puzzle(28) >= 2),
            zoom(30, main4).inClip("pzzleboard2").pieces({26, 27, 28}, hit(26, 1))
                           .childrenNumbered({26, 27, 28})
                           .gated({.puzzle = 62, .flag = puzzle(60), .fullInRoom = true}).exits(),
            zoom(31, main4).loose(31, puzzle(31)).hideWhen(puzzle(31)),
            zoom(32, main4).loose(32, puzzle(32)).hideWhen(puzzle(32)),

            iner(1, {3, 4, 5, 6, 7}).clueInPieces({puzzle(3), puzzle(4), puzzle(5), puzzle(6), puzzle(7)},
                                             puzzle(53))
                                    .childrenNumbered({3, 4, 5, 6, 7}),
            iner(2, {11}).oneClick(puzzle(45)),
            iner(3, {15}).drop(14),
            iner(4, {19}).drop(18).holds(25, puzzle(25)),
            iner(5, {13, 20}).inClip("in5_mc").showsPieces({puzzle(13), puzzle(20)})
                             .childrenNumbered({13, 20})
                             .with(Drop{{{.items = {29}, .flag = hit(29), .needs = puzzle(13) &&
                                      puzzle(20)}}})
                             .setsWhenOpen(puzzle(54)),
            iner(6, {31}).clue(puzzle(55)),
            iner(7, {32}).clue(puzzle(56)),
        },
        .usedItems = {
            {puzzle(25), {19}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level011
