/*
 * Builds the table of views, items and conditions for one level, chained together by shared
 * numbers. An item's number is its place in strInventoryObject, whose empty first entry makes the
 * count start at 1, so reordering the names breaks the views that hold, drop or spend them.
 * Progress passes through flags: zoom 1 gives item 1, which zoom 2 takes for item 2; iner 1 on
 * that item sets puzzlein(1), which the dial of zoom 3 names as its condition and hint. Where a
 * view holds two items, the second has its own flag, as puzzle(27) in zoom 15, and hiding waits
 * for both.
 */
#include "controller/sheet.h"

namespace lumora::level093 {

// The scissors cut three flowers, which give the head of an axe. Four puzzle pieces give the knife
// for the bamboo, four fruits a teddy bear, and three teddy bears the way out.
Sheet sheet() {
    // Zooms 4, 5 and 6 all take item 3, so it may be spent only once the three drops are done.
    // Each drop has its own flag, because a shared one would mark all three flowers as cut at the
    // first. With hit(3) and hit(28) set but hit(29) not, allCut is false and the scissors stay
    // for zoom 6, whichever order the player takes. Flags 28 and 29 lie just past the last item,
    // 27, so they match no item number; an item added at the end of the list would take 28. The
    // three views must share this same condition, or one could use the scissors up early.
    const Condition allCut = hit(3) && hit(28) && hit(29);
    // clang-format off
    return {
        .number = 93,
        .saveFile = "g34orrin93.conf",
        .rooms = 3,
        .options = {.offlineNoticeHook = true, .silentRoomHint = true, .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Key", "Clue", "Scissor", "Flower", "Flower",
            /*  6 */ "Flower", "Axe Piece", "Axe Stick", "Clue", "Puzzle Piece",
            /* 11 */ "Clue", "Puzzle Piece", "Puzzle Piece", "Puzzle Piece", "Knife",
            /* 16 */ "Clue Paper", "Bamboo", "Clue Paper", "Fruit", "Crowbar",
            /* 21 */ "Fruit", "Fruit", "Teddy Bear", "Teddy Bear", "Teddy Bear",
            /* 26 */ "Axe", "Fruit"},
        .views = {
            zoom(1, main1).oneClick(puzzle(1)).holds(1).hideWhen(puzzle(1) >= 2),
            zoom(2, main1).drop(1).holds(2, puzzle(2)).hideWhen(puzzle(2) >= 1),
            zoom(3, main2).dial({2, 1, 4, 5, 3}, puzzle(3), puzzlein(1))
                          .spends({2}).holds(3).hintWhen(puzzlein(1)).hideWhen(puzzle(3) >= 2),
            zoom(4, main1).with(dropOf(3, hit(3), true)).spends({3}, allCut)
                          .holds(4, puzzle(4)).hideWhen(puzzle(4) >= 1),
            zoom(5, main2).with(dropOf(3, hit(28), true)).spends({3}, allCut)
                          .holds(5, puzzle(5)).hideWhen(puzzle(5) >= 1),
            zoom(6, main3).with(dropOf(3, hit(29), true)).spends({3}, allCut)
                          .holds(6, puzzle(6)).hideWhen(puzzle(6) >= 1),
            zoom(7, main3).pieces({4, 5, 6}, puzzle(7))
                          .holds(7).hideWhen(puzzle(7) >= 2),
            zoom(8, main1).loose(8, puzzle(8)).hideWhen(puzzle(8) >= 1),
            zoom(9, main2).drop(26).holds(9, puzzle(9)).hideWhen(puzzle(9) >= 1),
            zoom(10, main1).keypad({2, {1, 2, 2, 1, 2, 1, 2}, puzzle(10), puzzlein(3)})
                           .spends({9}).holds(10).hintWhen(puzzlein(3)).hideWhen(puzzle(10) >= 2),
            zoom(11, main1).loose(11, puzzle(11)).hideWhen(puzzle(11) >= 1),
            zoom(12, main2).dial({4, 5, 2, 3}, puzzle(12), puzzlein(4))
                           .spends({11}).holds(12).hintWhen(puzzlein(4)).hideWhen(puzzle(12) >= 2),
            zoom(13, main3).oneClick(puzzle(13)).holds(13).hideWhen(puzzle(13) >= 2),
            zoom(14, main1).loose(14, puzzle(14)).hideWhen(puzzle(14) >= 1),
            zoom(15, main3).pieces({10, 12, 13, 14}, puzzle(15))
                           .gated({.puzzle = 61, .flag = puzzle(51), .fullInRoom = true})
                           .holds(15).holds(16, puzzle(27)).hideWhen(puzzle(15) >= 2 && puzzle(27)),
            zoom(16, main2).loose(17, puzzle(16)).hideWhen(puzzle(16) >= 1),
            zoom(17, main1).loose(18, puzzle(17)).hideWhen(puzzle(17) >= 1),
            zoom(18, main2).keypad({9, {1, 2, 3, 5, 7, 8, 9}, puzzle(18), puzzlein(6)})
                           .spends({16, 18}).holds(19).hintWhen(puzzlein(6))
                           .hideWhen(puzzle(18) >= 2),
            zoom(19, main2).loose(20, puzzle(19)).hideWhen(puzzle(19) >= 1),
            zoom(20, main3).drop(20).holds(21, puzzle(20)).hideWhen(puzzle(20) >= 1),
            zoom(21, main3).loose(22, puzzle(21)).hideWhen(puzzle(21) >= 1),
            zoom(22, main1).pieces({19, 21, 22, 27}, puzzle(22))
                           .holds(23).hideWhen(puzzle(22) >= 2),
            zoom(23, main3).clue(puzzle(23)).hideWhen(puzzle(24) >= 1),
            zoom(24, main2).keypad({2, {1, 1, 2, 2, 2, 1}, puzzle(24), puzzle(23)})
                           .holds(24).hintWhen(puzzle(23)).hideWhen(puzzle(24) >= 2),
            zoom(25, main2).loose(25, puzzle(25)).hideWhen(puzzle(25) >= 1),
            zoom(26, main3).pieces({23, 24, 25}, puzzle(26)).exits(),

            iner(1, {2}).oneClick(puzzlein(1)),
            iner(2, {7}).drop(8).holds(26, puzzlein(2)),
            iner(3, {9}).oneClick(puzzlein(3)),
            iner(4, {11}).clue(puzzlein(4)),
            iner(5, {17}).drop(15).holds(27, puzzlein(5)),
            iner(6, {16, 18}).inClip("in6_mc").clueInPieces({puzzle(27), puzzle(17)}, puzzlein(6)),
        },
        .usedItems = {
            {puzzlein(2), {7}},
            {puzzlein(5), {17}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level093
