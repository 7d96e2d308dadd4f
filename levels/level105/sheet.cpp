#include "controller/sheet.h"

namespace lumora::level105 {

// Four puzzle pieces give the horn with a key in it. That key, an ant, a shoe and a dial lock each
// yield a symbol; the four symbols lead to four more pieces, and those to the key of the door.
Sheet sheet() {
    // clang-format off
    return {
        .number = 105,
        .saveFile = "g34orrin105.conf",
        .options = {.photoProfile = true, .closeSoundsTwice = true},
        .strInventoryObject = {"",
            /*  1 */ "Metal Stick", "Clue Piece", "CrowBar", "Clue Piece", "Puzzle Piece",
            /*  6 */ "Glass Piece", "Puzzle Piece", "Screw Driver", "Puzzle Piece", "Puzzle Piece",
            /* 11 */ "Horn", "Symbol", "Chisel", "Wood Piece", "Clue",
            /* 16 */ "Magic Water", "Ant", "Symbol", "Shoe", "Kinfe",
            /* 21 */ "Clue", "Symbol", "Puzzle Piece", "Clue Piece", "Clue Piece",
            /* 26 */ "Puzzle Piece", "Hammer", "Puzzle Piece", "Puzzle Piece", "Key",
            /* 31 */ "Key", "Wood Scrap", "Wood Scrap", "Wood Scrap", "Magic Water",
            /* 36 */ "Symbol"},
        .views = {
            zoom(1, main1).loose(1, puzzle(1)).hideWhen(puzzle(1) >= 1),
            zoom(2, main4).drop(1).holds(2, puzzle(2)).hideWhen(puzzle(2) >= 1),
            zoom(3, main4).loose(3, puzzle(3)).hideWhen(puzzle(3) >= 1),
            zoom(4, main3).drop(3).holds(4, puzzle(4)).hideWhen(puzzle(4) >= 1),
            zoom(5, main2).dial({9, 3, 7, 4, 6}, puzzle(5), puzzlein(10))
                          .spends({2, 4}).holds(5).hintWhen(puzzlein(10)).hideWhen(puzzle(5) >= 2),
            zoom(6, main1).inClip("zm6_mc").loose(6, puzzle(6)).hideWhen(puzzle(6) >= 1),
            zoom(7, main3).drop(6).hideWhen(puzzle(8) >= 1),
            zoom(8, main1).dial({4, 5, 6, 3, 2}, puzzle(8), hit(6))
                          .holds(7).holds(8, puzzle(30)).hintWhen(hit(6))
                          .hideWhen(puzzle(8) >= 2 && puzzle(30)),
            zoom(9, main4).drop(8).holds(9, puzzle(9)).hideWhen(puzzle(9) >= 1),
            zoom(10, main3).loose(10, puzzle(10)).hideWhen(puzzle(10) >= 1),
            zoom(11, main4).pieces({5, 7, 9, 10}, puzzle(11))
                           .gated({.puzzle = 61, .flag = puzzle(51), .fullInRoom = true})
                           .holds(11).hideWhen(puzzle(11) >= 2),
            zoom(12, main2).drop(31).holds(12, puzzle(12)).hideWhen(puzzle(12) >= 1),
            zoom(13, main4).loose(13, puzzle(13)).hideWhen(puzzle(13) >= 1),
            zoom(14, main1).loose(14, puzzle(14)).hideWhen(puzzle(14) >= 1),
            zoom(15, main3).pieces({32, 33, 34}, puzzle(15))
                           .holds(15).hideWhen(puzzle(15) >= 2),
            zoom(16, main1).dial({4, 2, 7, 6, 8}, puzzle(16), puzzlein(4))
                           .spends({15}).holds(16).hintWhen(puzzlein(4)).hideWhen(puzzle(16) >= 2),
            zoom(17, main2).drop(35).holds(17, puzzle(17)).hideWhen(puzzle(17) >= 1),
            zoom(18, main2).drop(17).holds(18, puzzle(18)).hideWhen(puzzle(18) >= 1),
            zoom(19, main3).loose(19, puzzle(19)).hideWhen(puzzle(19) >= 1),
            zoom(20, main4).loose(20, puzzle(20)).hideWhen(puzzle(20) >= 1),
            zoom(21, main4).drop(20).holds(21, puzzle(21)).hideWhen(puzzle(21) >= 1),
            zoom(22, main3).dial({5, 4, 3, 2, 1}, puzzle(22), puzzlein(7))
                           .spends({21}).holds(22).hintWhen(puzzlein(7)).hideWhen(puzzle(22) >= 2),
            zoom(23, main4).pieces({12, 18, 22, 36}, puzzle(23))
                           .holds(23).holds(24, puzzle(31)).hideWhen(puzzle(23) >= 2 && puzzle(31)),
            zoom(24, main4).loose(25, puzzle(24)).hideWhen(puzzle(24) >= 1),
            zoom(25, main1).keypad({2, {1, 1, 2, 2, 2, 1, 1, 2, 2, 1, 2, 1, 2, 1, 1, 2},
                                    puzzle(25), puzzlein(8)})
                           .spends({24, 25}).holds(26).holds(27, puzzle(32)).hintWhen(puzzlein(8))
                           .hideWhen(puzzle(25) >= 2 && puzzle(32)),
            zoom(26, main3).drop(27).holds(28, puzzle(26)).hideWhen(puzzle(26) >= 1),
            zoom(27, main4).loose(29, puzzle(27)).hideWhen(puzzle(27) >= 1),
            zoom(28, main3).pieces({23, 26, 28, 29}, puzzle(28))
                           .gated({.puzzle = 62, .flag = puzzle(52), .fullInRoom = true})
                           .holds(30).hideWhen(puzzle(28) >= 2),
            zoom(29, main2).drop(30).exits(),

            iner(1, {2, 4}).clueInPieces({puzzle(2), puzzle(4)}, puzzlein(1))
                           .with(Reveal{puzzlein(1), puzzlein(10), true}),
            iner(2, {11}).oneClick(puzzlein(2)).holds(31),
            iner(3, {14}).drop(13)
                         .holds(32, puzzlein(3)).holds(33, puzzle(39)).holds(34, puzzle(40)),
            iner(4, {15}).oneClick(puzzlein(4)),
            iner(5, {16}).oneClick(puzzlein(5)).holds(35),
            iner(6, {19}).oneClick(puzzlein(6)).holds(36),
            iner(7, {21}).oneClick(puzzlein(7)),
            iner(8, {24, 25}).inClip("in8_mc").clueInPieces({puzzle(31), puzzle(24)}, puzzlein(8)),
        },
        .usedItems = {
            {puzzlein(2) >= 2, {11}},
            {puzzlein(3) && puzzle(39) && puzzle(40), {14}},
            {puzzlein(5) >= 2, {16}},
            {puzzlein(6) >= 2, {19}},
        },
    };
    // clang-format on
}

}  // namespace lumora::level105
