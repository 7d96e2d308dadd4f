#include "authoring/boards/first_look.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "authoring/boards/board.h"
#include "authoring/level/level_compiler.h"
#include "authoring/level/scene.h"
#include "levels/levels.h"
#include "platform/raster/camera.h"
#include "puzzles/empty_puzzle.h"
#include "puzzles/rules.h"
#include "source_art.h"

namespace lumora {
namespace {

/// The share of pixels that two pictures of one size differ in, by more than a rounding error.
double differing(const Image& one, const Image& other) {
    int count = 0;
    for (std::size_t at = 0; at < one.pixels.size(); ++at) {
        for (const int shift : {0, 8, 16}) {
            const int a = static_cast<int>(one.pixels[at] >> shift & 255);
            const int b = static_cast<int>(other.pixels[at] >> shift & 255);
            if (std::abs(a - b) > 24) {
                ++count;
                break;
            }
        }
    }
    return static_cast<double>(count) / static_cast<double>(one.pixels.size());
}

// A board that is shot before its set-up shows every piece alike, or the solution itself, and a
// reviewer cannot tell that from a fault. Only the empty puzzle starts as it ends.
TEST(FirstLook, EveryBoardThatIsPlayedStartsUnlikeItsSolution) {
    for (const int level : levelNumbers()) {
        const Theme theme = Theme::load(art(), Scene::load(art(), level).theme);
        for (const MiniPuzzle& puzzle : sheetOf(level).puzzles) {
            if (tablesOf<EmptyPuzzle>(puzzle)) continue;
            MovieBuilder builder;
            const Board drawn = drawBoard({builder, art(), theme}, level, puzzle);
            SymbolBuilder scene;
            scene.add(drawn.clip, fmt::format("puzz{}", puzzle.number));
            const SymbolId top = builder.add(scene);
            const auto movie = std::make_shared<Movie>(std::move(builder).finish(top));
            ManualClock clock;
            Stage stage(clock);
            const OwnedClip root = stage.create(movie, movie->root);
            stage.root().addChild(root);

            ASSERT_TRUE(setUpAsFirstSeen(stage, clock, root, puzzle));
            Camera camera({290, 192});
            const Image start = camera.shoot(stage, BOARD_AREA);
            const Image solved = camera.shoot(movie, drawn.solved, 1, BOARD_AREA);
            EXPECT_GT(differing(start, solved), 0.002)
                << "level " << level << " puzzle " << puzzle.number;
        }
    }
}

// The tool finds the board that the level's scene holds on the puzzle's label.
TEST(FirstLook, SetsUpTheBoardOfACompiledLevel) {
    const int level = 59;
    const Sheet& sheet = sheetOf(level);
    const auto movie =
        std::make_shared<const Movie>(compileLevel(art(), sheet, Scene::load(art(), level)));
    ManualClock clock;
    Stage stage(clock);
    const OwnedClip root = stage.create(movie, movie->root);
    stage.root().addChild(root);
    const Clip scene = root.find("gamecontainer.gameMc");
    scene.gotoAndStop("zoom61");

    Camera camera({290, 192});
    const Image before = camera.shoot(stage, BOARD_AREA);
    ASSERT_TRUE(setUpAsFirstSeen(stage, clock, scene, *sheet.findPuzzle("zoom61")));
    EXPECT_GT(differing(before, camera.shoot(stage, BOARD_AREA)), 0.02);

    scene.gotoAndStop("main1");
    EXPECT_FALSE(setUpAsFirstSeen(stage, clock, scene, *sheet.findPuzzle("zoom61")));
}

}  // namespace
}  // namespace lumora
