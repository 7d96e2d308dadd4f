#include "controller/sheet.h"

namespace lumora::level076 {

// Cotton, a match and an extinguisher give the wad that wipes the first clue clean. Four locks lead
// on to the key of a box, three symbols to a screwdriver, and five puzzle pieces to the door's
// lever.
Sheet sheet() {
    // clang-format off
    return {
        .number = 76,
        .saveFile = "g34orrin76.conf",
        .rooms = 3,
        .options = {.photoProfile = true, .offlineNoticeHook = true},
        .strInventoryObject = {"",
            /*  1 */ "Cotton", "Cotton", "Box", "Cotton", "MatchBox",
            /*  6 */ "Fire Extinguisher", "Cotton", "Clue", "Clue", "Puzzle Piece",
            /* 11 */ "Blade", "Spray", "Cloth", "Key", "Puzzle Piece",
            /* 16 */ "Box", "Symbol", "Symbol", "Screw Driver", "Puzzle Piece",
            /* 21 */ "Puzzle Piece", "Puzzle Piece", "Door Lever", "Cotton", "Cotton",
            /* 26 */ "Fire Stick", "Symbol"},
        .views = {
            zoom(1, main1).loose(1, puzzle(1)).hideWhen(puzzle(1) >= 1),
            zoom(2, main2).loose(2, puzzle(2)).hideWhen(puzzle(2) >= 1),
            zoom(3, main1).loose(3, puzzle(3)).hideWhen(puzzle(3) >= 1),
            zoom(4, main3).oneClick(puzzle(4)).holds(4).hideWhen(puzzle(4) >= 2),
            zoom(5, main2).loose(5, puzzle(5)).hideWhen(puzzle(5) >= 1),
            zoom(6, main3).loose(6, puzzle(6)).hideWhen(puzzle(6) >= 1),
            zoom(7, main2).pieces({1, 2, 4, 6, 24, 25, 26}, puzzle(7)).holds(7).hideWhen(puzzle(7) >= 2),
            zoom(8, main2).drop(7).hideWhen(puzzle(9) >= 1),
            zoom(9, main1).dial({2, 1, 6, 5, 4}, puzzle(9), hit(7))
                          .holds(8).hintWhen(hit(7)).hideWhen(puzzle(9) >= 2),
            zoom(10, main2).drop(8).holds(9, puzzle(10)).hideWhen(puzzle(10) >= 1),
            zoom(11, main3).dial({12}, puzzle(11), puzzlein(3))
                           .spends({9}).holds(10).holds(11, puzzle(32))
                           .hintWhen(puzzlein(3)).hideWhen(puzzle(11) >= 2 && puzzle(32)),
            zoom(12, main3).drop(11).holds(12, puzzle(12)).hideWhen(puzzle(12) >= 1),
            zoom(13, main2).drop(12).hideWhen(puzzle(14) >= 1),
            zoom(14, main2).dial({4, 8, 10, 6}, puzzle(14), hit(12))
                           .holds(13).hintWhen(hit(12)).hideWhen(puzzle(14) >= 2),
            zoom(15, main1).drop(13).hideWhen(puzzle(16) >= 1),
            zoom(16, main2).dial({5, 4, 3, 2, 1}, puzzle(16), hit(13))
                           .holds(14).hintWhen(hit(13)).hideWhen(puzzle(16) >= 2),
            zoom(17, main1).oneClick(puzzle(17)).holds(15).hideWhen(puzzle(17) >= 2),
            zoom(18, main1).loose(16, puzzle(18)).hideWhen(puzzle(18) >= 1),
            zoom(19, main3).loose(17, puzzle(19)).hideWhen(puzzle(19) >= 1),
            zoom(20, main1).oneClick(puzzle(20)).holds(18).hideWhen(puzzle(20) >= 2),
            zoom(21, main3).pieces({17, 18, 27}, puzzle(21)).holds(19).hideWhen(puzzle(21) >= 2),
            zoom(22, main2).drop(19).holds(20, puzzle(22)).hideWhen(puzzle(22) >= 1),
            zoom(23, main3).loose(21, puzzle(23)).hideWhen(puzzle(23) >= 1),
            zoom(24, main3).oneClick(puzzle(24)).holds(22).hideWhen(puzzle(24) >= 2),
            zoom(25, main1).pieces({10, 15, 20, 21, 22}, puzzle(25))
                           .gated({.flag = puzzle(51), .fullInRoom = true})
                           .holds(23).hideWhen(puzzle(25) >= 2),
            zoom(26, main3).drop(23).exits(),

            iner(1, {3}).oneClick(puzzlein(1)).holds(24).holds(25, puzzlein(10)),
            iner(2, {5}).oneClick(puzzlein(2)).holds(26),
            iner(3, {9}).clue(puzzlein(3)),
            iner(4, {16}).drop(14).holds(27, puzzlein(4)),
        },
        .usedItems = {
            {puzzlein(1) >= 2 && puzzlein(10), {3}},
            {puzzlein(2) >= 2, {5}},
            {puzzlein(4), {16}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level076
