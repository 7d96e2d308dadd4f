#include <gtest/gtest.h>

#include <algorithm>

#include "authoring/boards/board.h"
#include "platform/raster/camera.h"
#include "puzzles/rules.h"
#include "puzzles/tile_turning.h"
#include "source_art.h"

namespace lumora {
namespace {

/// Six dials of eight stops, the first driving the second, that all start upright.
MiniPuzzle dials(const Frames& goal) {
    TileStepping tables{.frmarr = Frames(6, 1), .crarr = goal, .lengths = Frames(6, 8)};
    tables.adjarr[0] = {2};
    return {.number = 61, .rules = rulesOf(tables)};
}

/// The board at its first frame, beside its dials: from their right edge to the panel's.
Image besideTheDials(const MiniPuzzle& puzzle) {
    const Theme theme = Theme::load(art(), "clocktower");
    MovieBuilder builder;
    const Board drawn = drawBoard({builder, art(), theme}, 2, puzzle);
    const auto movie = std::make_shared<Movie>(std::move(builder).finish(drawn.clip));
    float right = BOARD_AREA.x;
    for (const Placement& child : (*movie)[drawn.clip].children) {
        if (!child.name.starts_with('i')) continue;
        const std::vector<Point>& outline = (*movie)[std::get<SymbolId>(child.content)].shape;
        const float reach = std::ranges::max(outline, {}, &Point::x).x;
        right = std::max(right, poseAt(child, 1).x + reach);
    }
    const Rect beside{right + 4, BOARD_AREA.y, BOARD_AREA.right() - right - 4, BOARD_AREA.height};
    EXPECT_GT(beside.width, 40) << "the dials leave no room beside them";
    Camera camera({static_cast<int>(beside.width), static_cast<int>(beside.height)});
    return camera.shoot(movie, drawn.clip, 1, beside);
}

// Jewels on the dials' rims read as studs: the board shows, apart from the dials, how they end.
TEST(BoardGoal, DialsShowBesideThemHowTheyMustEnd) {
    const Image one = besideTheDials(dials({1, 3, 5, 7, 2, 4}));
    const Image other = besideTheDials(dials({5, 3, 5, 7, 2, 8}));
    ASSERT_EQ(one.pixels.size(), other.pixels.size());
    EXPECT_TRUE(one.pixels != other.pixels) << "nothing beside the dials tells their goal";
}

}  // namespace
}  // namespace lumora
