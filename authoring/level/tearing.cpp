#include "authoring/level/tearing.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace lumora {
namespace {

float area(const Rect& box) {
    return box.empty() ? 0 : box.width * box.height;
}

/// A share of its fair part of the signs, below which a piece reads as blank paper.
constexpr float LEAST_SIGNS = 0.3f;
/// A share of a clue, below which a piece holds none of it.
constexpr float LEAST_OF_CLUE = 0.12f;
/// No strip narrower than this share of the sheet, or it would be a sliver.
constexpr float NARROWEST = 0.2f;

bool carriesEnough(const Tearing& tearing, const std::vector<LaidClue>& clues) {
    const int pieces = tearing.pieces();
    float signs = 0;
    for (const LaidClue& clue : clues)
        for (const Rect& sign : clue.shown) signs += area(sign);
    for (int index = 0; index < pieces; ++index) {
        const Rect piece = tearing.piece(index);
        if (piece.width < NARROWEST * TORN_SHEET.width) return false;
        float carried = 0;
        for (const LaidClue& clue : clues)
            for (const Rect& sign : clue.shown) carried += area(piece.intersection(sign));
        if (carried < LEAST_SIGNS * signs / pieces) return false;
    }
    // Pieces of which each holds a clue of its own would not look like one sheet.
    for (const LaidClue& clue : clues) {
        int holding = 0;
        for (int index = 0; index < pieces; ++index)
            holding += area(tearing.piece(index).intersection(clue.cell)) >=
                       LEAST_OF_CLUE * area(clue.cell);
        if (pieces > 1 && holding < 2) return false;
    }
    return true;
}

/// Whether a tear inside the sheet runs through a heap: it would split one group of things into
/// two, which read as two counts.
bool tearsAHeap(const Tearing& tearing, const std::vector<LaidClue>& clues) {
    const auto through = [](float line, float from, float to) {
        return line > from + 0.5f && line < to - 0.5f;
    };
    for (const LaidClue& clue : clues) {
        if (!clue.counted) continue;
        for (const Rect& sign : clue.shown) {
            for (std::size_t at = 1; at + 1 < tearing.downs.size(); ++at)
                if (through(tearing.downs[at], sign.x, sign.right())) return true;
            for (std::size_t at = 1; at + 1 < tearing.acrosses.size(); ++at)
                if (through(tearing.acrosses[at], sign.y, sign.bottom())) return true;
        }
    }
    return false;
}

/// Tear lines that run through the gaps between these spans of signs, as near to `count` even
/// shares of the run from `from` to `to` as the gaps allow, the ends included.
std::optional<std::vector<float>> tearsInGaps(std::vector<std::pair<float, float>> spans, int count,
                                              float from, float to) {
    std::ranges::sort(spans);
    std::vector<float> gaps;
    for (std::size_t at = 0; at < spans.size();) {
        float right = spans[at].second;
        std::size_t next = at + 1;
        while (next < spans.size() && spans[next].first <= right)
            right = std::max(right, spans[next++].second);
        if (next < spans.size()) gaps.push_back((right + spans[next].first) / 2);
        at = next;
    }
    if (std::ssize(gaps) < count - 1) return std::nullopt;
    std::vector<float> tears{from};
    for (int tear = 1; tear < count; ++tear) {
        const float even = from + (to - from) * tear / count;
        const auto nearest = std::ranges::min_element(
            gaps, {}, [&](float gap) { return gap <= tears.back() ? 1e9f : std::abs(gap - even); });
        if (*nearest <= tears.back()) return std::nullopt;
        tears.push_back(*nearest);
    }
    tears.push_back(to);
    return tears;
}

std::vector<std::pair<float, float>> spansOf(const std::vector<LaidClue>& clues, bool across) {
    std::vector<std::pair<float, float>> spans;
    for (const LaidClue& clue : clues)
        for (const Rect& sign : clue.shown)
            spans.emplace_back(across ? sign.y : sign.x, across ? sign.bottom() : sign.right());
    return spans;
}

/// Strips torn in the gaps between the signs, as near to even as the gaps allow.
std::optional<Tearing> tornBetweenSigns(int pieces, const std::vector<LaidClue>& clues) {
    auto downs = tearsInGaps(spansOf(clues, false), pieces, TORN_SHEET.x, TORN_SHEET.right());
    if (!downs) return std::nullopt;
    Tearing tearing;
    tearing.downs = std::move(*downs);
    return tearing;
}

/// Rows of strips. A tear across a sign would part it from its place mark and leave each on
/// another piece, so the tears across keep to the gaps between rows of signs where there are any.
Tearing rowsBetweenSigns(int pieces, int rows, const std::vector<LaidClue>& clues) {
    Tearing grid = Tearing::even(pieces, rows);
    if (auto acrosses = tearsInGaps(spansOf(clues, true), rows, TORN_SHEET.y, TORN_SHEET.bottom()))
        grid.acrosses = std::move(*acrosses);
    return grid;
}

}  // namespace

Tearing Tearing::even(int pieces, int rows) {
    Tearing tearing;
    const int columns = pieces / rows;
    tearing.downs.clear();
    tearing.acrosses.clear();
    for (int tear = 0; tear <= columns; ++tear)
        tearing.downs.push_back(TORN_SHEET.x + TORN_SHEET.width * tear / columns);
    for (int tear = 0; tear <= rows; ++tear)
        tearing.acrosses.push_back(TORN_SHEET.y + TORN_SHEET.height * tear / rows);
    return tearing;
}

Rect Tearing::piece(int index) const {
    const int column = index % columns(), row = index / columns();
    return {downs[column], acrosses[row], downs[column + 1] - downs[column],
            acrosses[row + 1] - acrosses[row]};
}

Point Tearing::misplaced(int index) const {
    const Rect own = piece(index);
    if (rows() > 1) {
        const Rect other = piece(pieces() - 1 - index);
        return {other.x, other.y};
    }
    // Strips reversed, each at its own width.
    float x = downs.front();
    for (int later = pieces() - 1; later > index; --later) x += piece(later).width;
    return {x, own.y};
}

Tearing tearingFor(int pieces, const std::vector<LaidClue>& clues) {
    const Tearing strips = Tearing::even(pieces);
    const bool anySigns =
        std::ranges::any_of(clues, [](const LaidClue& clue) { return !clue.shown.empty(); });
    if (pieces < 2 || !anySigns) return strips;
    const bool evenWill = carriesEnough(strips, clues);
    if (evenWill && !tearsAHeap(strips, clues)) return strips;
    if (const auto between = tornBetweenSigns(pieces, clues);
        between && carriesEnough(*between, clues))
        return *between;
    // Where every way tears some heap, even strips still do best.
    if (evenWill) return strips;
    for (int rows = 2; rows <= pieces; ++rows) {
        if (pieces % rows) continue;
        const Tearing grid = rowsBetweenSigns(pieces, rows, clues);
        if (carriesEnough(grid, clues)) return grid;
    }
    return strips;
}

}  // namespace lumora
