#include "controller/sheet.h"

namespace lumora::level101 {

// Five scraps make the first clue. Four rabbits give the matches for a torch, whose fire shows the
// code of the knife; the book leads on to the last of the five pieces of the way out.
Sheet sheet() {
    // clang-format off
    return {
        .number = 101,
        .saveFile = "g34orrin101.conf",
        .options = {.offlineNoticeHook = true, .silentRoomHint = true, .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Clue", "Clue", "Clue", "Clue", "Clue",
            /*  6 */ "Clue", "Rabbit", "Clue", "Rabbit", "Rabbit",
            /* 11 */ "Key", "Rabbit", "Match Box", "Stick", "Knife",
            /* 16 */ "Book", "Puzzle Piece", "Clue", "Puzzle Piece", "Puzzle Piece",
            /* 21 */ "Puzzle Piece", "Puzzle Piece", "Fire Stick", "Fire Stick"},
        .views = {
            zoom(1, main1).loose(1, puzzle(1)).hideWhen(puzzle(1) >= 1),
            zoom(2, main2).loose(2, puzzle(2)).hideWhen(puzzle(2) >= 1),
            zoom(3, main3).loose(3, puzzle(3)).hideWhen(puzzle(3) >= 1),
            zoom(4, main4).loose(4, puzzle(4)).hideWhen(puzzle(4) >= 1),
            zoom(5, main4).loose(5, puzzle(5)).hideWhen(puzzle(5) >= 1),
            zoom(6, main2).dial({4, 1, 3, 6, 5}, puzzle(6), puzzlein(1))
                          .spends({1, 2, 3, 4, 5}).holds(6).hintWhen(puzzlein(1))
                          .hideWhen(puzzle(6) >= 2),
            zoom(7, main1).clue(puzzle(7)).hideWhen(puzzle(8) >= 1),
            zoom(8, main3).keypad({4, {2, 3, 3, 3, 4, 2, 2, 4, 1}, puzzle(8), puzzlein(2) && puzzle(7)})
                          .spends({6}).holds(7).holds(8, puzzle(24)).hintWhen(puzzlein(2) && puzzle(7))
                          .hideWhen(puzzle(8) >= 2 && puzzle(24)),
            zoom(9, main1).loose(9, puzzle(9)).hideWhen(puzzle(9) >= 1),
            zoom(10, main3).oneClick(puzzle(10)).holds(10).hideWhen(puzzle(10) >= 2),
            zoom(11, main1).dial({2, 8, 6, 2, 4, 8}, puzzle(11), puzzlein(3))
                           .spends({8}).holds(11).hintWhen(puzzlein(3)).hideWhen(puzzle(11) >= 2),
            zoom(12, main3).drop(11).holds(12, puzzle(12)).hideWhen(puzzle(12) >= 1),
            zoom(13, main2).pieces({7, 9, 10, 12}, puzzle(13))
                           .holds(13).hideWhen(puzzle(13) >= 2),
            zoom(14, main3).loose(14, puzzle(14)).hideWhen(puzzle(14) >= 1),
            zoom(15, main2).drop(24).hideWhen(puzzle(16) >= 1),
            zoom(16, main4).dial({5, 1, 3, 4}, puzzle(16), hit(24))
                           .holds(15).hintWhen(hit(24)).hideWhen(puzzle(16) >= 2),
            zoom(17, main2).drop(15).holds(16, puzzle(17)).hideWhen(puzzle(17) >= 1),
            zoom(18, main1).dial({4, 5, 1, 2, 3}, puzzle(18), puzzlein(6))
                           .spends({16}).holds(17).holds(18, puzzle(25)).hintWhen(puzzlein(6))
                           .hideWhen(puzzle(18) >= 2 && puzzle(25)),
            zoom(19, main4).oneClick(puzzle(19)).holds(19).hideWhen(puzzle(19) >= 2),
            zoom(20, main4).oneClick(puzzle(20)).holds(20).hideWhen(puzzle(20) >= 2),
            zoom(21, main4).keypad({2, {1, 2, 1, 2, 2, 1, 1, 1}, puzzle(21), puzzlein(7)})
                           .spends({18}).holds(21).hintWhen(puzzlein(7)).hideWhen(puzzle(21) >= 2),
            zoom(22, main3).oneClick(puzzle(22)).holds(22).hideWhen(puzzle(22) >= 2),
            zoom(23, main2).pieces({17, 19, 20, 21, 22}, puzzle(23))
                           .gated({.puzzle = 61, .flag = puzzle(51), .fullInRoom = true}).exits(),

            iner(1, {1, 2, 3, 4, 5}).inClip("in1_mc")
                .clueInPieces({puzzle(1), puzzle(2), puzzle(3), puzzle(4), puzzle(5)}, puzzlein(1)),
            iner(2, {6}).clue(puzzlein(2)),
            iner(3, {8}).clue(puzzlein(3)),
            iner(4, {13}).oneClick(puzzlein(4)).holds(23),
            iner(5, {14}).drop(23).holds(24, puzzlein(5)),
            iner(6, {16}).oneClick(puzzlein(6)),
            iner(7, {18}).clue(puzzlein(7)),
        },
        .usedItems = {
            {puzzlein(4) >= 2, {13}},
            {puzzlein(5), {14}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level101
