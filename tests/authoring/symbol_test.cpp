#include <gmock/gmock.h>

#include <filesystem>

#include "authoring/kit/theme.h"
#include "platform/raster/camera.h"
#include "source_art.h"

// A theme's symbols stand on wheels, keys, tiles and clues, each in a cell a finger wide. Two
// pictures side by side in one icon, such as a lantern beside a robed figure, read there as two
// symbols. Parts that nearly touch read as one thing, and pass.

namespace lumora {
namespace {

constexpr int SIDE = 64;
/// How far apart, in pixels of `SIDE`, two parts of a symbol may lie and still read as one.
constexpr int REACH = 4;
/// A part with less than this share of the ink is a speck or a spark, not a picture.
constexpr double SPECK = 0.04;

/// The share of the ink in each group of parts that lie within `REACH` of each other.
std::vector<double> partsOf(const Image& image) {
    std::vector<bool> ink(SIDE * SIDE);
    int total = 0;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            ink[y * SIDE + x] = (image.at(x, y) & 0xff) > 100;
            total += ink[y * SIDE + x];
        }
    }
    std::vector<bool> near(ink.size());
    for (int at = 0; at < SIDE * SIDE; ++at) {
        if (!ink[at]) continue;
        for (int dy = -REACH; dy <= REACH; ++dy) {
            for (int dx = -REACH; dx <= REACH; ++dx) {
                const int x = at % SIDE + dx, y = at / SIDE + dy;
                if (dx * dx + dy * dy <= REACH * REACH && x >= 0 && y >= 0 && x < SIDE && y < SIDE)
                    near[y * SIDE + x] = true;
            }
        }
    }
    std::vector<bool> seen(ink.size());
    std::vector<double> parts;
    for (int start = 0; start < SIDE * SIDE; ++start) {
        if (!near[start] || seen[start]) continue;
        int size = 0;
        std::vector<int> stack{start};
        seen[start] = true;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            size += ink[at];
            for (const int next : {at - 1, at + 1, at - SIDE, at + SIDE}) {
                // Left of the first pixel lies outside the image, though -1 / SIDE is row 0.
                const bool beside =
                    next >= 0 &&
                    (next == at - 1 || next == at + 1 ? next / SIDE == at / SIDE : true);
                if (beside && next < SIDE * SIDE && near[next] && !seen[next]) {
                    seen[next] = true;
                    stack.push_back(next);
                }
            }
        }
        if (size > SPECK * total) parts.push_back(static_cast<double>(size) / total);
    }
    return parts;
}

std::vector<double> partsOf(const Theme& theme, const std::string& symbol) {
    MovieBuilder builder;
    const Studio studio{builder, art(), theme};
    const Rect cell{0, 0, 100, 100};
    SymbolBuilder drawn;
    drawn.add(studio.picture(icon(symbol, cell, "#fff"), cell));
    const SymbolId id = builder.add(drawn);
    Camera camera({SIDE, SIDE});
    return partsOf(camera.shoot(std::make_shared<const Movie>(builder.movie()), id, 1, cell));
}

TEST(Symbols, EachIsOnePicture) {
    for (const auto& folder : std::filesystem::directory_iterator(art().path("assets/themes"))) {
        const Theme theme = Theme::load(art(), folder.path().filename().string());
        for (const std::string& symbol : theme.symbols)
            EXPECT_THAT(partsOf(theme, symbol), testing::SizeIs(1)) << theme.name << ": " << symbol;
    }
}

TEST(Symbols, TwoPicturesSideBySideAreFound) {
    const Theme theme = Theme::load(art(), "temple");
    EXPECT_THAT(partsOf(theme, "game/paper-lantern"), testing::SizeIs(testing::Gt(1)));
    // Parts that nearly touch make one picture: a pair of fish, a strand of DNA.
    EXPECT_THAT(partsOf(theme, "game/circling-fish"), testing::SizeIs(1));
    EXPECT_THAT(partsOf(theme, "game/dna1"), testing::SizeIs(1));
}

}  // namespace
}  // namespace lumora
