#include <gmock/gmock.h>

#include <ranges>
#include <set>
#include <sstream>

#include "authoring/level/drawing.h"
#include "authoring/level/stand_ins.h"
#include "authoring/side_by_side.h"
#include "level_production.h"
#include "levels/levels.h"
#include "source_art.h"

// A clue torn into pieces that are found one by one: each piece has to carry some of what the
// clue shows, or a player holds a blank scrap, and the pieces have to meet again as one sheet.

namespace lumora {
namespace {

/// What is wrong with a tearing of these clues, in words; empty if nothing.
std::vector<std::string> blanks(const Tearing& tearing, const std::vector<LaidClue>& clues) {
    std::vector<std::string> wrong;
    for (int index = 0; index < tearing.pieces(); ++index) {
        const Rect piece = tearing.piece(index);
        const bool carries = std::ranges::any_of(clues, [&](const LaidClue& clue) {
            return std::ranges::any_of(clue.shown,
                                       [&](const Rect& sign) { return piece.overlaps(sign); });
        });
        if (!carries) wrong.push_back("piece " + std::to_string(index) + " shows no sign");
    }
    // A tear across a sign would leave the sign on one piece and its place mark on another,
    // where the sign is short enough to keep to one row.
    for (std::size_t row = 1; row + 1 < tearing.acrosses.size(); ++row) {
        const float tear = tearing.acrosses[row];
        for (const LaidClue& clue : clues)
            for (const Rect& sign : clue.shown)
                if (sign.y < tear && tear < sign.bottom() &&
                    sign.height < TORN_SHEET.height / tearing.rows())
                    wrong.push_back("the tear across at " + std::to_string(tear) + " parts a sign");
    }
    for (std::size_t clue = 0; clue < clues.size(); ++clue) {
        const auto holding = std::ranges::count_if(
            std::views::iota(0, tearing.pieces()),
            [&](int index) { return tearing.piece(index).overlaps(clues[clue].cell); });
        if (tearing.pieces() > 1 && holding < 2)
            wrong.push_back("clue " + std::to_string(clue) + " lies whole on one piece");
    }
    return wrong;
}

LaidClue signsIn(const Rect& cell, int columns, int rows, std::vector<int> shown = {}) {
    LaidClue clue{cell, {}};
    const float width = cell.width / columns * 0.6f, height = cell.height / rows * 0.6f;
    for (int at = 0; at < columns * rows; ++at) {
        if (!shown.empty() && !std::ranges::count(shown, at)) continue;
        const Point middle{cell.x + cell.width * (at % columns + 0.5f) / columns,
                           cell.y + cell.height * (at / columns + 0.5f) / rows};
        clue.shown.push_back(Rect::around(middle, width, height));
    }
    return clue;
}

TEST(Tearing, EveryPieceCarriesPartOfTheClue) {
    const Rect inside = TORN_SHEET.grown(-8);
    const Rect left{inside.x, inside.y, inside.width / 2, inside.height};
    const Rect right{inside.centre().x, inside.y, inside.width / 2, inside.height};
    // The signs of a clue laid out in two rows, in the middle of its frame.
    const Rect middle = scaled(inside, 0.5f);
    const Rect lower{middle.x, middle.y + 20, middle.width, middle.height};
    const struct {
        const char* what;
        int pieces;
        std::vector<LaidClue> clues;
    } cases[]{
        {"a row of signs", 3, {signsIn(inside, 4, 1)}},
        {"two by two in the middle", 4, {signsIn(middle, 2, 2)}},
        {"two by two, the first row over the middle", 4, {signsIn(lower, 2, 2)}},
        {"two clues side by side", 2, {signsIn(left, 4, 1), signsIn(right, 2, 2)}},
        {"only the last signs shown", 2, {signsIn(inside, 4, 1, {2, 3})}},
    };
    for (const auto& [what, pieces, clues] : cases) {
        SCOPED_TRACE(what);
        const Tearing tearing = tearingFor(pieces, clues);
        EXPECT_EQ(tearing.pieces(), pieces);
        EXPECT_THAT(blanks(tearing, clues), testing::IsEmpty());
    }
    // Where even strips serve, the sheet is torn in even strips.
    EXPECT_EQ(tearingFor(3, {signsIn(inside, 4, 1)}).downs, Tearing::even(3).downs);
    EXPECT_EQ(tearingFor(3, {}).downs, Tearing::even(3).downs);
}

// Torn through a heap, its things read as two counts: the tear goes between the heaps, though
// even strips would carry enough, unless every way tears one. Other signs may be torn through.
TEST(Tearing, TearsRunBetweenSigns) {
    const Rect inside = TORN_SHEET.grown(-8);
    const auto torn = [](const Tearing& tearing, const LaidClue& clue) {
        std::vector<float> through;
        for (std::size_t at = 1; at + 1 < tearing.downs.size(); ++at)
            for (const Rect& sign : clue.shown)
                if (sign.x < tearing.downs[at] && tearing.downs[at] < sign.right())
                    through.push_back(tearing.downs[at]);
        return through;
    };
    LaidClue threeHeaps = signsIn(inside, 3, 1);
    threeHeaps.counted = true;
    const Tearing between = tearingFor(2, {threeHeaps});
    EXPECT_THAT(torn(between, threeHeaps), testing::IsEmpty());
    EXPECT_THAT(blanks(between, {threeHeaps}), testing::IsEmpty());
    // One heap alone is torn, in even strips.
    LaidClue oneHeap = signsIn(inside, 1, 1);
    oneHeap.counted = true;
    EXPECT_EQ(tearingFor(2, {oneHeap}).downs, Tearing::even(2).downs);
    threeHeaps.counted = false;
    EXPECT_EQ(tearingFor(2, {threeHeaps}).downs, Tearing::even(2).downs);
}

/// The corners of an outline, rounded to a tenth.
std::vector<Point> cornersOf(const std::string& outline) {
    std::istringstream numbers(outline.substr(1, outline.size() - 2));
    std::vector<Point> corners;
    for (float x = 0, y = 0; numbers >> x >> y;) corners.push_back({x, y});
    return corners;
}

// Two pieces side by side, or one above the other, follow one tear, so that they close up.
TEST(Tearing, NeighboursMeetAlongOneTear) {
    Tearing uneven;
    uneven.downs = {0, 210, 300};
    for (const Tearing& tearing : {Tearing::even(3), Tearing::even(4, 2), uneven}) {
        for (int one = 0; one < tearing.pieces(); ++one) {
            for (int other = one + 1; other < tearing.pieces(); ++other) {
                const Rect shared =
                    tearing.piece(one).intersection(tearing.piece(other).grown(0.5f));
                if ((shared.width > 1) == (shared.height > 1)) continue;  // not neighbours
                const auto along = [&](int piece) {
                    std::set<std::pair<float, float>> points;
                    for (const Point corner : cornersOf(tornOutline(piece, tearing)))
                        if (shared.grown(6).contains(corner)) points.emplace(corner.x, corner.y);
                    return points;
                };
                SCOPED_TRACE(std::to_string(one) + " and " + std::to_string(other));
                EXPECT_GT(along(one).size(), 2u);
                EXPECT_EQ(along(one), along(other));
            }
        }
    }
}

TEST(Tearing, EveryLevelsPiecesEachCarryPartOfTheirClue) {
    const std::vector<int> levels = levelNumbers();
    // What each level's torn sheets leave blank, by view.
    std::vector<std::vector<std::pair<std::string, std::vector<std::string>>>> found(levels.size());
    std::vector<Job> jobs;
    for (std::size_t i = 0; i < levels.size(); ++i)
        jobs.emplace_back([&, i] {
            const LevelProduction made(art(), levels[i]);
            const Production& production = made.production;
            for (const View& view : production.sheet.views) {
                if (view.cluePieces.empty()) continue;
                const auto clues =
                    production.laidClues(production.cluesIn(view), TORN_SHEET.grown(-8));
                if (clues.empty()) continue;
                found[i].emplace_back(view.label(), blanks(production.tearingOf(view), clues));
            }
        });
    ASSERT_TRUE(runSideBySide(jobs));
    for (std::size_t i = 0; i < levels.size(); ++i)
        for (const auto& [label, blank] : found[i])
            EXPECT_THAT(blank, testing::IsEmpty()) << "level " << levels[i] << " " << label;
}

}  // namespace
}  // namespace lumora
