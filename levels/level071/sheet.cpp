#include "controller/sheet.h"

namespace lumora::level071 {

// The spade digs up a hammer that serves twice, two stars give the cloth, four coins half of the
// clue that starts a run of locks, and four puzzle pieces the comb of tokens and the key.
Sheet sheet() {
    // clang-format off
    return {
        .number = 71,
        .saveFile = "g34orrin71.conf",
        .rooms = 3,
        .options = {.offlineNoticeHook = true, .silentRoomHint = true, .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Spade", "Hammer", "Clue", "Star", "Star",
            /*  6 */ "Cloth", "Puzzle Piece", "Magnifying Glass", "Clue", "Wood Box",
            /* 11 */ "Knife", "Bag", "Coin", "Coin", "Clue Paper",
            /* 16 */ "Clue Paper", "Book", "Clue", "Clue", "Puzzle Piece",
            /* 21 */ "Puzzle Piece", "Key", "Coin", "Puzzle Piece", "Coin"},
        .views = {
            zoom(1, main3).loose(1, puzzle(1)).hideWhen(puzzle(1) >= 1),
            zoom(2, main1).drop(1).holds(2, puzzle(2)).hideWhen(puzzle(2) >= 1),
            zoom(3, main1).loose(3, puzzle(3)).hideWhen(puzzle(3) >= 1),
            zoom(4, main1).dial({6, 7, 9, 11, 4}, puzzle(4), hit(2))
                          .spends({3}).holds(4).hintWhen(hit(2)).hideWhen(puzzle(4) >= 2),
            zoom(5, main2).loose(5, puzzle(5)).hideWhen(puzzle(5) >= 1),
            zoom(6, main3).pieces({4, 5}, puzzle(6)).holds(6).hideWhen(puzzle(6) >= 2),
            zoom(7, main2).drop(6).hideWhen(puzzle(8) >= 1),
            zoom(8, main3).dial({6, 5, 2, 3, 4}, puzzle(8), hit(6))
                          .holds(7).holds(8, puzzle(24)).hintWhen(hit(6))
                          .hideWhen(puzzle(8) >= 2 && puzzle(24) >= 1),
            zoom(9, main3).loose(9, puzzle(9)).hideWhen(puzzle(9) >= 1),
            zoom(10, main1).dial({4, 7, 3, 6, 5}, puzzle(10), hit(8))
                           .spends({9}).holds(10).hintWhen(hit(8)).hideWhen(puzzle(10) >= 2),
            zoom(11, main3).loose(11, puzzle(11)).hideWhen(puzzle(11) >= 1),
            zoom(12, main2).loose(12, puzzle(12)).hideWhen(puzzle(12) >= 1),
            zoom(13, main1).loose(13, puzzle(13)).hideWhen(puzzle(13) >= 1),
            zoom(14, main2).loose(14, puzzle(14)).hideWhen(puzzle(14) >= 1),
            zoom(15, main2).pieces({13, 14, 23, 25}, puzzle(15)).holds(15).hideWhen(puzzle(15) >= 2),
            zoom(16, main1).loose(16, puzzle(16)).hideWhen(puzzle(16) >= 1),
            zoom(17, main2).keypad({4, {1, 2, 3, 3, 4, 1, 2, 3}, puzzle(17), puzzlein(5)})
                           .spends({15, 16}).holds(17).hintWhen(puzzlein(5)).hideWhen(puzzle(17) >= 2),
            zoom(18, main3).dial({8, 5, 7, 2, 6}, puzzle(18), puzzlein(6))
                           .spends({17}).holds(18).hintWhen(puzzlein(6)).hideWhen(puzzle(18) >= 2),
            zoom(19, main2).dial({6, 5, 2, 4, 8}, puzzle(19), puzzlein(7))
                           .spends({18}).holds(19).hintWhen(puzzlein(7)).hideWhen(puzzle(19) >= 2),
            zoom(20, main1).dial({3, 1, 2, 5, 4}, puzzle(20), puzzlein(8))
                           .spends({19}).holds(20).hintWhen(puzzlein(8)).hideWhen(puzzle(20) >= 2),
            zoom(21, main1).loose(21, puzzle(21)).hideWhen(puzzle(21) >= 1),
            zoom(22, main2).pieces({7, 20, 21, 24}, puzzle(22)).gated({.puzzle = 61, .flag = puzzle(51), .fullInRoom = true})
                           .holds(22).hideWhen(puzzle(22) >= 2),
            zoom(23, main3).drop(22).exits(),

            iner(1, {3}).with(dropOf(2, hit(2), true)).spends({2}, hit(2) && hit(26)),
            iner(2, {9}).drop(8),
            iner(3, {10}).with(dropOf(2, hit(26), true)).spends({2}, hit(2) && hit(26))
                         .holds(23, puzzlein(3)),
            iner(4, {12}).drop(11).holds(24, puzzlein(4)).holds(25, puzzlein(9)),
            iner(5, {15, 16}).inClip("in5_mc")
                             .clueInPieces({puzzle(15) >= 2, puzzle(16)}, puzzlein(5)),
            iner(6, {17}).oneClick(puzzlein(6)),
            iner(7, {18}).clue(puzzlein(7)),
            iner(8, {19}).oneClick(puzzlein(8)),
        },
        .usedItems = {
            {puzzlein(3), {10}},
            {puzzlein(4) && puzzlein(9), {12}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level071
