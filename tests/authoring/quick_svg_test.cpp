#include "authoring/kit/quick_svg.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "authoring/kit/theme.h"
#include "platform/raster/svg_raster.h"

namespace lumora {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Difference {
    double mean = 0;  ///< per channel, of 255
    double largest = 0;
};

/// Between the averages of 4 by 4 pixels, as librsvg blurs a pattern that is turned or scaled.
Difference between(const Image& one, const Image& other) {
    constexpr int BLOCK = 4;
    Difference difference;
    int blocks = 0;
    for (int top = 0; top + BLOCK <= one.size.height; top += BLOCK) {
        for (int left = 0; left + BLOCK <= one.size.width; left += BLOCK, ++blocks) {
            for (int shift = 0; shift < 32; shift += 8) {
                double sum = 0;
                for (int y = top; y < top + BLOCK; ++y) {
                    for (int x = left; x < left + BLOCK; ++x) {
                        sum += static_cast<int>((one.at(x, y) >> shift) & 0xff) -
                               static_cast<int>((other.at(x, y) >> shift) & 0xff);
                    }
                }
                const double step = std::abs(sum) / (BLOCK * BLOCK);
                difference.mean += step / 4;
                difference.largest = std::max(difference.largest, step);
            }
        }
    }
    difference.mean /= blocks;
    return difference;
}

constexpr Rect CLOSE_UP{330, 190, 120, 72};

/// Compares the two drawings in each window.
void expectLooksTheSame(const std::string& markup, const std::string& quick,
                        std::initializer_list<Rect> windows = {STAGE, CLOSE_UP}) {
    for (const Rect& window : windows) {
        const PixelSize size{400, 240};
        const Difference difference =
            between(rasteriseSvg(markup, window, size), rasteriseSvg(quick, window, size));
        EXPECT_LT(difference.mean, 1) << quick;
        EXPECT_LT(difference.largest, 32) << quick;
    }
}

const std::string SPECKS =
    R"svg(<defs><pattern id="speck" width="30" height="20" patternUnits="userSpaceOnUse">)svg"
    R"svg(<path d="M4 4l6 2M20 12l5 -3" stroke="#000" stroke-width="2" opacity=".4"/>)svg"
    R"svg(<circle cx="15" cy="8" r="3" fill="#fff"/></pattern>)svg"
    R"svg(<pattern id="grain" width="24" height="12" patternUnits="userSpaceOnUse")svg"
    R"svg( patternTransform="rotate(30)"><path d="M0 3q6-2 12 0t12 0" stroke="#420" fill="none"/>)svg"
    R"svg(</pattern></defs>)svg";

TEST(QuickSvg, PatternFillsBecomeTilesThatLookTheSame) {
    const std::vector<std::string> cases{
        // a stroke stays on the shape, above the tiles
        R"svg(<rect x="100" y="50" width="500" height="300" fill="url(#speck)" stroke="#a00" stroke-width="6"/>)svg",
        // the shape's own transform, and a turned pattern
        R"svg(<path d="M50 400C150 100 400 50 700 300s-200 150-300 100a80 60 0 0 1-100 0z" fill="url(#grain)" transform="translate(20 -10) scale(1.1 .9)"/>)svg",
        // a stroke and a line cap around the shape must not reach the pattern's drawing
        R"svg(<g stroke="#0a0" stroke-width="9" stroke-linecap="round"><circle cx="400" cy="240" r="200" fill="url(#speck)"/></g>)svg",
        // opacities of the paint and of the whole shape
        R"svg(<ellipse cx="380" cy="230" rx="300" ry="150" fill="url(#speck)" fill-opacity=".6" opacity=".5" stroke="#00f" stroke-width="8"/>)svg",
        // rows drawn as copies of the first, and an even-odd outline
        R"svg(<path d="M0 0H800V480H0zM200 100H600V380H200z" fill="url(#grain)" fill-rule="evenodd"/>)svg",
        R"svg(<g fill-rule="evenodd"><polygon points="10,10 790,10 400,470 20,300 700,300" fill="url(#speck)"/></g>)svg",
    };
    for (const std::string& shape : cases) {
        const std::string markup =
            SPECKS + R"svg(<rect width="800" height="480" fill="#c96"/>)svg" + shape;
        const std::string quick = quickToDraw(markup);
        EXPECT_THAT(quick, Not(HasSubstr("url(#speck)")));
        EXPECT_THAT(quick, Not(HasSubstr("url(#grain)")));
        expectLooksTheSame(markup, quick);
    }
}

TEST(QuickSvg, OpacityMovesIntoALonePaint) {
    const std::vector<std::pair<std::string, bool>> cases{
        {R"svg(<path d="M10 10L700 400M10 400L700 10" fill="none" stroke="#000" stroke-width="30" opacity=".5"/>)svg",
         true},
        {R"svg(<g fill-opacity=".5"><rect x="40" y="40" width="600" height="300" fill="#036" opacity=".5"/></g>)svg",
         true},
        {R"svg(<rect x="40" y="40" width="600" height="300" fill="#036" stroke="#fff" stroke-width="20" opacity=".5"/>)svg",
         false},
        {R"svg(<g opacity=".5"><rect width="500" height="300"/><rect x="100" y="100" width="500" height="300"/></g>)svg",
         false},
    };
    for (const auto& [shape, folds] : cases) {
        const std::string markup = R"svg(<rect width="800" height="480" fill="#c96"/>)svg" + shape;
        const std::string quick = quickToDraw(markup);
        EXPECT_EQ(quick.find(" opacity=") == std::string::npos, folds) << quick;
        expectLooksTheSame(markup, quick);
    }
}

TEST(QuickSvg, WhatItCannotRewriteStaysAsItWas) {
    const std::vector<std::string> cases{
        // a pattern in the units of its shape's box
        R"svg(<defs><pattern id="p" width=".2" height=".2"><rect width="5" height="5"/></pattern></defs><rect width="80" height="40" fill="url(#p)"/>)svg",
        // a filtered shape, and one whose size is in percentages
        R"svg(<defs><pattern id="p" width="9" height="9" patternUnits="userSpaceOnUse"><rect width="5" height="5"/></pattern><filter id="f"><feGaussianBlur stdDeviation="2"/></filter></defs><rect width="80" height="40" fill="url(#p)" filter="url(#f)"/><rect width="50%" height="40" fill="url(#p)"/>)svg",
        "<text x=\"10\" y=\"20\">Fish &amp; chips</text>",
    };
    for (const std::string& markup : cases) {
        const std::string quick = quickToDraw(markup);
        EXPECT_THAT(quick, HasSubstr(markup.substr(markup.rfind('<', markup.size() - 3))));
        expectLooksTheSame(markup, quick);
    }
    EXPECT_EQ(quickToDraw("<rect"), "<rect");
}

/// Every room of every theme, as the compiler hands it on. Only the whole room, as librsvg loses
/// parts of some patterns in a close-up.
TEST(QuickSvg, TheRoomsLookTheSame) {
    const ArtLibrary art(LUMORA_SOURCE_DIR);
    for (const auto& folder : std::filesystem::directory_iterator(art.path("assets/themes"))) {
        const Theme theme = Theme::load(art, folder.path().filename());
        for (const auto& room : std::filesystem::directory_iterator(folder.path() / "rooms")) {
            SCOPED_TRACE(room.path().string());
            const std::string file = std::filesystem::relative(room.path(), art.path("")).string();
            std::string markup = art.readMarkup(file);
            markup = art.withIcons(definitionsFor(markup, theme.materials) + markup);
            expectLooksTheSame(markup, quickToDraw(markup), {STAGE});
        }
    }
}

}  // namespace
}  // namespace lumora
