/*
 * Describes level 20 as one table, in which the entries are tied together only by numbers. A
 * clue's flag comes back as the condition of the lock it belongs to, and an item held in one view
 * is named again where it is used: items 6 and 11 lead through the first iner entry to flag 49,
 * which the dial in view 22 takes. The chain ends with item 24, dropped in view 42. Views 21 and
 * 41 are also the returnView of puzzle61 and puzzle62, and usedItems repeats the items of each
 * spends() beside the same lock's flag, so such pairs must change together.
 */
#include "controller/sheet.h"

namespace lumora::level020 {

// Snails and gears give the halves of a leaf that lead to the worms; coconuts and two papers give
// the last puzzle pieces. Three of the locks have their clues spread over many views.
Sheet sheet() {
    // True only when all five clues, from views 8 to 12, have been found; with 32 to 35 set and 36
    // missing it is still false. View 13 needs it twice, for its keypad and for its hint, so it is
    // named once here to keep the two alike. The other locks with scattered clues, in views 17 and
    // 36, instead use derives() with flags of their own, 53 and 54. The keypad's answer is five
    // runs in a row: three 1s, six 2s, one 3, four 4s and seven 5s, 21 entries in all.
    const Condition fiveCounts = puzzle(32) && puzzle(33) && puzzle(34) && puzzle(35) && puzzle(36);
    // clang-format off
    return {
        .number = 20,
        .saveFile = "g21orrin20.conf",
        .options = {.offlineNoticeHook = true, .openedLockShowsShut = true, .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Snail", "Snail", "Snail", "Coin", "Snail",
            /*  6 */ "LeafPiece", "PuzzlePiece", "PuzzlePiece", "Chisel", "PuzzlePiece",
            /* 11 */ "LeafPiece", "Warm", "Warm", "CluePaper", "Coconut",
            /* 16 */ "Coconut", "Cloth", "Coconut", "Coconut", "PuzzlePiece",
            /* 21 */ "CluePaper", "CluePaper", "PuzzlePiece", "Key"},
        .views = {
            zoom(1, main1).loose(1, puzzle(1)).hideWhen(puzzle(1)),
            zoom(2, main1).clue(puzzle(31)).hideWhen(puzzle(2)),
            zoom(3, main2).dial({2, 5, 6, 3, 4}, puzzle(2), puzzle(31))
                          .holds(2).hintWhen(puzzle(31)).hideWhen(puzzle(2) >= 2),
            zoom(4, main3).loose(3, puzzle(3)).hideWhen(puzzle(3)),
            zoom(5, main2).loose(4, puzzle(4)).hideWhen(puzzle(4)),
            zoom(6, main2).drop(4).holds(5, puzzle(5)).hideWhen(puzzle(5)),
            zoom(7, main1).pieces({1, 2, 3, 5}, puzzle(6)).holds(6).hideWhen(puzzle(6) >= 2),
            zoom(8, main1).clue(puzzle(32)).hideWhen(puzzle(7)),
            zoom(9, main2).clue(puzzle(33)).hideWhen(puzzle(7)),
            zoom(10, main3).clue(puzzle(34)).hideWhen(puzzle(7)),
            zoom(11, main4).clue(puzzle(35)).hideWhen(puzzle(7)),
            zoom(12, main4).clue(puzzle(36)).hideWhen(puzzle(7)),
            zoom(13, main1).keypad({5, {1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5},
                                    puzzle(7), fiveCounts})
                           .holds(7).hintWhen(fiveCounts).hideWhen(puzzle(7) >= 2),
            zoom(14, main1).clue(puzzle(37)).hideWhen(puzzle(8)),
            zoom(15, main2).clue(puzzle(38)).hideWhen(puzzle(8)),
            zoom(16, main3).clue(puzzle(39)).hideWhen(puzzle(8)),
            zoom(17, main3).dial({4, 3, 5}, puzzle(8), puzzle(53))
                           .derives(puzzle(53), puzzle(37) && puzzle(38) && puzzle(39))
                           .holds(8).hintWhen(puzzle(53)).hideWhen(puzzle(8) >= 2),
            zoom(18, main3).loose(9, puzzle(9)).hideWhen(puzzle(9)),
            zoom(19, main3).drop(9).hideWhen(puzzle(10)),
            zoom(20, main1).dial({6, 5, 4, 3, 2}, puzzle(10), hit(9))
                           .holds(10).hintWhen(hit(9)).hideWhen(puzzle(10) >= 2),
            zoom(21, main3).pieces({7, 10, 8}, puzzle(11)).gated({61, puzzle(40)})
                           .holds(11).hideWhen(puzzle(11) >= 2),
            zoom(22, main3).dial({4, 5, 6, 7, 8, 9}, puzzle(12), puzzle(49))
                           .spends({6, 11}).holds(12).hintWhen(puzzle(49)).hideWhen(puzzle(12) >= 2),
            zoom(23, main4).loose(13, puzzle(13)).hideWhen(puzzle(13)),
            zoom(24, main2).pieces({12, 13}, puzzle(14)).holds(14).hideWhen(puzzle(14) >= 2),
            zoom(25, main2).keypad({2, {1, 2, 1, 2, 1, 2, 2, 1}, puzzle(15), puzzle(51)})
                           .spends({14}).holds(15).hintWhen(puzzle(51)).hideWhen(puzzle(15) >= 2),
            zoom(26, main1).loose(16, puzzle(16)).hideWhen(puzzle(16)),
            zoom(27, main2).loose(17, puzzle(17)).hideWhen(puzzle(17)),
            zoom(28, main4).drop(17).hideWhen(puzzle(18)),
            zoom(29, main3).keypad({9, {1, 4, 2, 5, 7, 8, 3, 6, 9}, puzzle(18), hit(17)})
                           .holds(18).hintWhen(hit(17)).hideWhen(puzzle(18) >= 2),
            zoom(30, main4).clue(puzzle(41)).hideWhen(puzzle(19)),
            zoom(31, main2).clue(puzzle(42)).hideWhen(puzzle(19)),
            zoom(32, main4).clue(puzzle(43)).hideWhen(puzzle(19)),
            zoom(33, main4).clue(puzzle(44)).hideWhen(puzzle(19)),
            zoom(34, main3).clue(puzzle(45)).hideWhen(puzzle(19)),
            zoom(35, main1).clue(puzzle(46)).hideWhen(puzzle(19)),
            zoom(36, main3).dial({1, 2, 3, 4, 5, 6}, puzzle(19), puzzle(54))
                           .derives(puzzle(54), puzzle(41) && puzzle(42) && puzzle(43) &&
                                                puzzle(44) && puzzle(45) && puzzle(46))
                           .holds(19).hintWhen(puzzle(54)).hideWhen(puzzle(19) >= 2),
            zoom(37, main3).pieces({15, 16, 18, 19}, puzzle(20)).holds(20).hideWhen(puzzle(20) >= 2),
            zoom(38, main4).loose(21, puzzle(21)).hideWhen(puzzle(21)),
            zoom(39, main2).dial({2, 4, 3}, puzzle(22), puzzle(50))
                           .spends({21}).holds(22).hintWhen(puzzle(50)).hideWhen(puzzle(22) >= 2),
            zoom(40, main4).dial({14, 8, 3, 17}, puzzle(23), puzzle(52))
                           .spends({22}).holds(23).hintWhen(puzzle(52)).hideWhen(puzzle(23) >= 2),
            zoom(41, main2).pieces({20, 23}, puzzle(24)).gated({62, puzzle(47)})
                           .holds(24).hideWhen(puzzle(24) >= 2),
            zoom(42, main4).drop(24).exits(),
            zoom(43, main1).clue(puzzle(48)).hideWhen(puzzle(61)),

            iner(1, {6, 11}).clueInPieces({puzzle(6) >= 2, puzzle(11) >= 2}, puzzle(49)),
            iner(2, {21}).clue(puzzle(50)),
            iner(3, {14}).clue(puzzle(51)),
            iner(4, {22}).clue(puzzle(52)),
        },
        .usedItems = {
            {puzzle(12), {6, 11}},
            {puzzle(22), {21}},
            {puzzle(15), {14}},
            {puzzle(23), {22}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level020
