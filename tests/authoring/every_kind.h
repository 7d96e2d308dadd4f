/*
 * Builds, afresh on each call, a hand-written sheet of seventeen views: twelve zooms spread over
 * four rooms, then five inner views. Each inner view is opened by items that other views give out,
 * and every item from 1 to 18 is handed out once, by a `holds` or a `loose`. The name list starts
 * with an empty entry, so an item's number is its index in it: item 3 is the hammer. Conditions
 * tie the views together too, as puzzle(31) goes both to zoom1's keypad and to zoom2's clue.
 */
#pragma once

#include "controller/sheet.h"

namespace lumora {

/// A level with every kind of view, each at its most awkward.
inline Sheet everyKind() {
    // It has to be filled before the return, as the sheet is one nested initializer with no room
    // for a loop.
    std::vector<int> longSequence;
    // Gives 36 presses that begin 1, 3, 7, 6 and stay between 1 and 21, within the 25 passed to
    // the keypad.
    for (int press = 0; press < 36; ++press)
        longSequence.push_back(press * press % 7 + press % 19 + 1);
    // clang-format off
    return {
        .number = 2,
        .saveFile = "every-kind.conf",
        .options = {.openedLockShowsShut = true},
        .strInventoryObject = {"",
            /*  1 */ "Key", "Key", "Hammer", "Bone", "Bone",
            /*  6 */ "Skull", "CluePiece", "CluePiece", "CluePiece", "Eye",
            /* 11 */ "Eye", "Book", "Skull", "Symbol", "Scroll",
            /* 16 */ "Key", "PuzzlePiece", "Bottle"},
        .views = {
            zoom(1, main1).keypad({25, longSequence, puzzle(1), puzzle(31)}).holds(1).hintWhen(),
            zoom(2, main1).clue(puzzle(31)).loose(3, puzzle(2)),
            zoom(3, main1).dial({12, 3, 7, 1, 9, 4, 11, 2, 6, 5}, puzzle(3), puzzle(32))
                          .derives(puzzle(32), hit(1) && puzzle(5)).holds(2).hintWhen(),
            zoom(4, main1).drop(1).holds(4, puzzle(4)).hintWhen(),
            zoom(5, main2).oneClick(puzzle(5)),
            zoom(6, main2).with(fixedOrderDrop({3, 2, 4}, {1, 20, 22}))
                          .holds(5, puzzle(6)).holds(6, puzzle(7)).holds(7, puzzle(8)).holds(8, puzzle(9)),
            zoom(7, main2).dial({3, 8, 5, 2}, puzzle(10)).holds(9),
            zoom(8, main3).inClip("zm8_mc").loose(10, puzzle(11)).loose(11, puzzle(12), "eye"),
            zoom(9, main3).with(sharedListDrop({10, 11}, {1, 15})).holds(12, puzzle(13)),
            zoom(10, main3).dial({2, 5, 3, 1, 4}, puzzle(14), puzzle(34)).holds(13).hintWhen(),
            zoom(11, main4).loose(18, puzzle(18)),
            zoom(12, main4).dial({9, 4, 7}, puzzle(19), puzzle(20)).hintWhen().exits(),

            iner(1, {7, 8, 9}).clueInPieces({puzzle(8), puzzle(9), puzzle(10) >= 2}, puzzle(33))
                              .with(Reveal{puzzle(33), puzzle(34), true}),
            iner(2, {12}).keypad({4, {1, 3, 2, 4, 4, 1, 2}, puzzle(15)}).holds(14),
            iner(3, {13}).pieces({5, 14}, puzzle(16)).holds(15),
            iner(4, {15}).drop(6).holds(16, puzzle(17)),
            iner(5, {18}).drop(16).holds(17, puzzle(20)),
        },
    };
    // clang-format on
}

}  // namespace lumora
