#include "controller/sheet.h"

namespace lumora::level013 {

// Four straws, four clue finds and four pairs of glasses lead to the stack puzzle, which opens
// the way out.
Sheet sheet() {
    // clang-format off
    return {
        .number = 13,
        .saveFile = "g21orrin13.conf",
        .options = {.offlineNoticeHook = true, .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Straw", "Straw", "Straw", "Straw", "spoon",
            /*  6 */ "Clue piece", "Clue piece", "Puzzle piece", "Puzzle piece", "Puzzle piece",
            /* 11 */ "Ball", "Cup", "Bottle", "Box", "Puzzle piece",
            /* 16 */ "Spex", "Spex", "Spex", "Spex", "Ring",
            /* 21 */ "Puzzle piece", "Chisel", "Puzzle piece", "Cluepaper", "Puzzle piece"},
        .views = {
            zoom(1, main1).oneClick(puzzle(1)).holds(1).hideWhen(puzzle(1) >= 2),
            zoom(2, main1).clue(puzzle(50)).hideWhen(puzzle(2)),
            zoom(3, main1).keypad({2, {1, 2, 1, 1, 2, 2, 1, 2, 2}, puzzle(2), puzzle(50)}).holds(2)
                          .hintWhen(puzzle(50)).hideWhen(puzzle(2) >= 2),
            zoom(4, main4).loose(3, puzzle(3)).hideWhen(puzzle(3)),
            zoom(5, main2).loose(5, puzzle(5)).hideWhen(puzzle(5)),
            zoom(6, main1).pieces({1, 2, 3, 4}, puzzle(6)).holds(6).holds(8, puzzle(8))
                          .hideWhen(puzzle(6) >= 2 && puzzle(8)),
            zoom(7, main2).loose(11, puzzle(11)).hideWhen(puzzle(11)),
            zoom(8, main2).loose(12, puzzle(12)).hideWhen(puzzle(12)),
            zoom(9, main2).oneClick(puzzle(13)).holds(13).hideWhen(puzzle(13) >= 2),
            zoom(10, main3).oneClick(puzzle(14)).holds(14).hideWhen(puzzle(14) >= 2),
            zoom(11, main1).dial({6, 7, 4, 1}, puzzle(15), puzzle(40)).spends({11, 12, 13, 14})
                           .holds(15).hintWhen(puzzle(40)).hideWhen(puzzle(15) >= 2),
            zoom(12, main1).loose(9, puzzle(9)).hideWhen(puzzle(9)),
            zoom(13, main2).loose(10, puzzle(10)).hideWhen(puzzle(10)),
            zoom(14, main2).pieces({8, 9, 10, 15}, puzzle(7)).childrenNumbered({8, 9, 10, 15})
                           .gated({.puzzle = 61, .flag = puzzle(59), .fullInRoom = true}).holds(7)
                           .hideWhen(puzzle(7) >= 2),
            zoom(15, main3).dial({4, 2, 3, 5, 1}, puzzle(16), puzzle(41)).spends({6, 7}).holds(16)
                           .hintWhen(puzzle(41)).hideWhen(puzzle(16) >= 2),
            zoom(16, main3).loose(20, puzzle(20)).hideWhen(puzzle(20)),
            zoom(17, main2).drop(20).holds(17, puzzle(17)).hideWhen(puzzle(17)),
            zoom(18, main1).clue(puzzle(54))
                           .clue(puzzle(55), puzzle(51) && puzzle(52) && puzzle(53) && puzzle(54))
                           .hideWhen(puzzle(18)),
            zoom(19, main2).clue(puzzle(51))
                           .clue(puzzle(55), puzzle(51) && puzzle(52) && puzzle(53) && puzzle(54))
                           .hideWhen(puzzle(18)),
            zoom(20, main3).clue(puzzle(52))
                           .clue(puzzle(55), puzzle(51) && puzzle(52) && puzzle(53) && puzzle(54))
                           .hideWhen(puzzle(18)),
            zoom(21, main4).clue(puzzle(53))
                           .clue(puzzle(55), puzzle(51) && puzzle(52) && puzzle(53) && puzzle(54))
                           .hideWhen(puzzle(18)),
            zoom(22, main3).dial({4, 1, 2, 3}, puzzle(18), puzzle(55)).holds(18)
                           .hintWhen(puzzle(55)).hideWhen(puzzle(18) >= 2),
            zoom(23, main3).oneClick(puzzle(19)).holds(19).hideWhen(puzzle(19) >= 2),
            zoom(24, main3).pieces({16, 17, 18, 19}, puzzle(21)).childrenNumbered({16, 17, 18, 19})
                           .holds(21).hideWhen(puzzle(21) >= 2),
            zoom(25, main1).loose(22, puzzle(22)).hideWhen(puzzle(22)),
            zoom(26, main4).dial({5, 1, 3, 2, 4}, puzzle(23), hit(22)).holds(23).hintWhen(hit(22))
                           .hideWhen(puzzle(23) >= 2),
            zoom(27, main4).oneClick(puzzle(24)).holds(24).hideWhen(puzzle(24) >= 2),
            zoom(28, main4).dial({2, 5}, puzzle(25), puzzle(42)).spends({24}).holds(25)
                           .hintWhen(puzzle(42)).hideWhen(puzzle(25) >= 2),
            zoom(29, main4).pieces({21, 23, 25}, puzzle(35)).childrenNumbered({21, 23, 25})
                           .gated({.puzzle = 62, .flag = puzzle(60), .fullInRoom = true}).exits(),
            zoom(30, main1).drop(5).holds(4, puzzle(4)).hideWhen(puzzle(4)),
            zoom(31, main4).drop(22).hideWhen(puzzle(23)),

            iner(1, {11, 12, 13, 14}).clueInPieces({puzzle(11), puzzle(12), puzzle(13), puzzle(14)},
                                              puzzle(40))
                                     .childrenNumbered({11, 12, 13, 14}),
            iner(2, {6, 7}).clueInPieces({puzzle(6) >= 2, puzzle(7) >= 2}, puzzle(41))
                           .childrenNumbered({6, 7}),
            iner(3, {24}).clue(puzzle(42)),
        },
        .usedItems = {
            {puzzle(15), {11, 12, 13, 14}},
            {puzzle(16), {6, 7}},
            {puzzle(25), {24}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level013
