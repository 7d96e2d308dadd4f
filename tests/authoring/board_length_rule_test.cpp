#include <gmock/gmock.h>

#include "authoring/look/look_rules.h"
#include "puzzles/token_move.h"
#include "scene_movie.h"
#include "source_art.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int EMPTY = 3;

/// Two kinds of token on a board of three by three whose lowest row is left empty, from a start
/// that takes so many moves at best.
MiniPuzzle tokenBoard(const Frames& start) {
    const TokenMove tables{.mode = TokenMove::Mode::B,
                           .empty = EMPTY,
                           .frmarr = start,
                           .crctArr = {1, 1, 1, 2, 2, 2, EMPTY, EMPTY, EMPTY},
                           .adjarr = gridNeighbours(3, 3),
                           .shape = {.columns = 3}};
    return {.number = 62, .rules = rulesOf(tables)};
}

// Three moves.
const Frames NEAR{1, 1, EMPTY, 2, 2, 1, EMPTY, 2, EMPTY};
// The rows of tokens the wrong way round: seventeen moves.
const Frames FAR{2, 2, 2, EMPTY, EMPTY, EMPTY, 1, 1, 1};

Names breachesOf(int level, const MiniPuzzle& puzzle) {
    Sheet sheet;
    sheet.number = level;
    sheet.puzzles = {puzzle};
    MovieBuilder movie;
    return placesOf(
        checkBoardLengths({withScene(std::move(movie), SymbolBuilder()), sheet, {}, art()}));
}

TEST(BoardLengthRule, FindsAComposedBoardThatTakesMoreMovesThanTheLine) {
    EXPECT_THAT(breachesOf(34, tokenBoard(FAR)), ElementsAre("zoom62 puzz62 0"));
    EXPECT_THAT(breachesOf(34, tokenBoard(NEAR)), IsEmpty());
    // A board written for a level of its own keeps its length.
    EXPECT_THAT(breachesOf(3, tokenBoard(FAR)), IsEmpty());
}

}  // namespace
}  // namespace lumora
