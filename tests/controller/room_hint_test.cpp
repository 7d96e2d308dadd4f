#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/playtest/level_player.h"

namespace lumora {
namespace {

constexpr float PIXELS_PER_UNIT = 2;  // the player's pictures are 1600 by 960
constexpr float SQUARE = 60;          // around a mark at its full size, in stage units

/// The share of pixels in the square of that side around `centre` that differ between the two
/// pictures.
double changedAround(const Image& one, const Image& other, Point centre, float side) {
    const int half = static_cast<int>(side * PIXELS_PER_UNIT / 2);
    const int cx = static_cast<int>(centre.x * PIXELS_PER_UNIT);
    const int cy = static_cast<int>(centre.y * PIXELS_PER_UNIT);
    int changed = 0;
    int all = 0;
    for (int y = std::max(cy - half, 0); y < std::min(cy + half, one.size.height); ++y) {
        for (int x = std::max(cx - half, 0); x < std::min(cx + half, one.size.width); ++x) {
            ++all;
            const std::uint32_t a = one.at(x, y);
            const std::uint32_t b = other.at(x, y);
            for (const int shift : {0, 8, 16}) {
                if (std::abs(static_cast<int>(a >> shift & 255) -
                             static_cast<int>(b >> shift & 255)) > 20) {
                    ++changed;
                    break;
                }
            }
        }
    }
    return all == 0 ? 0 : static_cast<double>(changed) / all;
}

// The room hint shows for one second only. In that second each mark covers most of the ground
// around its spot, and it moves, so that a glance catches it; then it is gone. One level of each
// theme, in either skin. With LUMORA_SHOTS set, the moments are saved there.
TEST(RoomHint, MarksEachOpenSpotLargeAndMovingForOneSecond) {
    for (const int number : {1, 2, 3, 4, 5, 6, 7, 59, 60, 65, 66, 67, 68, 75}) {
        LevelPlayer level(number, [number](Player& player) { player.presetOpenLevel(number); });
        const Clip scene = level.player().scene();
        const Image before = level.shoot();
        level.player().tap(level.need("hint_btn"));
        level.player().wait(std::chrono::milliseconds(100));
        const Image early = level.shoot();
        level.player().wait(std::chrono::milliseconds(200));
        const Image later = level.shoot();
        level.player().wait(std::chrono::milliseconds(800));
        const Image after = level.shoot();
        if (const char* folder = std::getenv("LUMORA_SHOTS")) {
            early.savePng(fmt::format("{}/room-hint-{}-early.png", folder, number));
            later.savePng(fmt::format("{}/room-hint-{}-later.png", folder, number));
        }

        int marks = 0;
        for (int spot = 1; spot <= 100; ++spot) {
            const Clip hotspot = scene.child("zoom", spot);
            const Clip marker = scene.child("hzoom", spot);
            if (!hotspot || !marker || !hotspot.visible()) continue;
            ++marks;
            // Marks near the chrome are smaller.
            const Point centre = marker.position();
            const float side = SQUARE * marker.pose().scaleX;
            const std::string where = fmt::format("level {} hzoom{}", number, spot);
            EXPECT_GT(changedAround(before, early, centre, side), 0.6) << where;
            EXPECT_GT(changedAround(early, later, centre, side), 0.2) << where;
            EXPECT_LT(changedAround(before, after, centre, side), 0.01) << where;
        }
        EXPECT_GT(marks, 0) << "level " << number;
    }
}

}  // namespace
}  // namespace lumora
