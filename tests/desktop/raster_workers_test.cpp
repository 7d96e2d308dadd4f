/*
 * Checks that a picture rasterised by the workers equals, pixel for pixel, the one a single
 * Painter makes in one go.
 */
#include "platform/desktop/raster_workers.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(RasterWorkers, BandsJoinUpToTheWholePictureWhateverElseIsWishedFor) {
    const auto stripes = std::make_shared<const std::string>(
        R"(<path d="M0 0V999" stroke="red" stroke-width="999" stroke-dasharray="7"/>)");
    const auto recipe = [&](std::uint64_t subject) {
        return RasterRecipe{{subject, {2000, 1006}}, {10, 20, 400, 503}, stripes};
    };
    const Image whole = Painter(0).rasterise(recipe(0));
    RasterWorkers workers([] {});
    for (std::uint64_t round = 0; round < 10; ++round) {
        // The picture needed now is wished for between two others and then demanded twice, so
        // overlapping orders must still yield one whole picture.
        workers.wish({recipe(round + 1), recipe(round), recipe(round + 50)});
        workers.makeNow({recipe(round), recipe(round)});
        EXPECT_TRUE(workers.takeFinished().at(recipe(round).key).pixels == whole.pixels);
    }
}

}  // namespace
}  // namespace lumora
