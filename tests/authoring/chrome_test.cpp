#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "authoring/level/level_compiler.h"
#include "authoring/level/movie_checks.h"
#include "authoring/level/scene.h"
#include "authoring/skins/level_chrome.h"
#include "levels/levels.h"
#include "platform/raster/camera.h"
#include "source_art.h"

namespace lumora {
namespace {

/// Where two pictures of one size differ.
std::vector<bool> changed(const Image& one, const Image& other) {
    std::vector<bool> mask(one.pixels.size());
    for (std::size_t at = 0; at < mask.size(); ++at) mask[at] = one.pixels[at] != other.pixels[at];
    return mask;
}

// The plus that earns coins stands beside the balance, however large it grows, in both skins and
// on every screen that shows the coins. With LUMORA_SHOTS set to a folder, the row is saved there.
TEST(TopRow, ThePlusLeavesTheBalanceUncovered) {
    for (const int level : {1, 59}) {
        LevelOnStage shown(std::make_shared<const Movie>(
            compileLevel(art(), sheetOf(level), Scene::load(art(), level))));
        Stage& stage = shown.stage;
        const Clip& scene = shown.scene;

        for (const char* label : {"start", "main1", "zoom61"}) {
            scene.gotoAndStop(label);
            const Clip digits = scene["txtCoins"];
            const Clip plus = scene["earnbtn"];
            ASSERT_TRUE(digits && plus) << label;
            // Four pixels a unit, over the row's right half.
            constexpr Rect ROW{400, 0, 320, 56};
            Camera camera({1280, 224});
            digits.setText("");
            const Image bare = camera.shoot(stage, ROW);
            plus.hide();
            const Image withoutPlus = camera.shoot(stage, ROW);
            digits.setText("99999");
            const Image balance = camera.shoot(stage, ROW);
            plus.show();
            if (const char* folder = std::getenv("LUMORA_SHOTS"))
                camera.shoot(stage, ROW)
                    .savePng(fmt::format("{}/top-row-{}-{}.png", folder, level, label));

            // The plus lies to the right; its shadow counts, and a finger needs a little room.
            const std::vector<bool> plusPixels = changed(bare, withoutPlus);
            const std::vector<bool> digitPixels = changed(withoutPlus, balance);
            int plusLeft = 1280;
            int digitsRight = 0;
            int top = 224;
            int bottom = 0;
            for (std::size_t at = 0; at < digitPixels.size(); ++at) {
                const int column = static_cast<int>(at % 1280);
                const int row = static_cast<int>(at / 1280);
                if (plusPixels[at]) plusLeft = std::min(plusLeft, column);
                if (!digitPixels[at]) continue;
                digitsRight = std::max(digitsRight, column);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
            EXPECT_GE(plusLeft - digitsRight, 12) << "level " << level << " " << label;
            // Digits shrunk to fit would be hard to read: at least 11 units tall.
            EXPECT_GE(bottom - top, 44) << "level " << level << " " << label;
        }
    }
}

// The game writes the balance into both coin texts of a puzzle screen. Whatever a screen shows in
// text is large enough to read.
TEST(TopRow, PuzzleScreensShowNoTextTooSmallToRead) {
    for (const int level : {1, 59}) {
        LevelOnStage shown(std::make_shared<const Movie>(
            compileLevel(art(), sheetOf(level), Scene::load(art(), level))));
        const Clip& scene = shown.scene;
        for (const char* label : {"zoom61", "zoom62"}) {
            scene.gotoAndStop(label);
            for (const char* field : {"txtCoins", "txtCoins1"}) scene[field].setText("120");
            for (const Clip& child : scene.children()) {
                if (!child.shown() || child.text().empty()) continue;
                EXPECT_GE(child.bounds().height, 12)
                    << "level " << level << " " << label << " " << child.name();
            }
        }
    }
}

// A room hint's mark stands on its spot and pulses within the play area, large where there is room
// and smaller near the chrome, in both skins.
TEST(HintMarks, PulseWithinThePlayAreaOnTheirSpots) {
    const Rect spots[]{
        {300, 200, 120, 90},  // in the open
        {200, 56, 80, 60},    // under the top bar
        {10, 380, 60, 56},    // in the corner by the link icons
        {640, 300, 58, 120},  // by the inventory
        {360, 60, 44, 44},    // the smallest, near the top
    };
    for (const int level : {1, 59}) {
        const Theme theme = Theme::load(art(), Scene::load(art(), level).theme);
        MovieBuilder builder;
        SymbolBuilder scene(LevelChrome::FIRST_PLAY_FRAME);
        LevelChrome chrome({builder, art(), theme}, sheetOf(level), scene);
        const SymbolId marker = chrome.hintMarker();
        SymbolBuilder room;
        for (const Rect& spot : spots) room.add(marker, "hzoom").at(hintMarkerPose(spot));
        const SymbolId top = builder.add(room);
        const auto movie = std::make_shared<const Movie>(std::move(builder).finish(top));
        ManualClock clock;
        Stage stage(clock);
        const OwnedClip root = stage.create(movie, movie->root);
        stage.root().addChild(root);

        std::size_t at = 0;
        for (const Clip& mark : root.children()) {
            const Rect& spot = spots[at++];
            EXPECT_TRUE(spot.contains(mark.position())) << "level " << level << " spot " << at;
            const Clip pulse = mark["mc"];
            float widest = 0;
            for (int frame = 1; frame <= pulse.totalFrames(); ++frame) {
                pulse.gotoAndStop(frame);
                const Rect box = pulse.bounds();
                widest = std::max(widest, box.width);
                EXPECT_TRUE(PLAY_AREA.grown(0.5F).contains({box.x, box.y}) &&
                            PLAY_AREA.grown(0.5F).contains({box.right(), box.bottom()}))
                    << "level " << level << " spot " << at << " frame " << frame;
            }
            // In the open it is large, and even the smallest is larger than a fingertip.
            EXPECT_GE(widest, at == 1 ? 96 : 52) << "level " << level << " spot " << at;
        }
    }
}

}  // namespace
}  // namespace lumora
