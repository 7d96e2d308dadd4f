/*
 * Checks the path from recorded pictures to pixels, and the SVG, text and cache code beside it.
 * The Sprites cases place pictures in a recorder, take the sprites with finish and either inspect
 * them or have a Painter draw them over a plain image. A recorder that has been finished is
 * started again before it is used for the next picture. The other cases rasterise markup or text
 * into small images and examine the pixels, mostly through their alpha.
 */
#include <stdlib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/raster/painter.h"
#include "platform/raster/sprite_recorder.h"
#include "platform/raster/svg_raster.h"
#include "platform/raster/text_raster.h"

namespace lumora {
namespace {

constexpr std::uint32_t RED = 0xffff0000;

struct Sprites : testing::Test {
    static constexpr PixelSize SCREEN{1013, 577};  // no whole number of pixels to the unit
    static constexpr PictureId TILE{0};
    static constexpr PictureId ROOM{1};

    Sprites() { recorder.start(SCREEN); }

    // The movie is looked up at the time of the call, so a case can put a changed one in its place
    // and go on using this.
    void place(PictureId picture, const Pose& pose) {
        recorder.picture(movie, picture, pose.matrix(), pose.alpha);
    }

    Image painted() {
        Image image(SCREEN, SOLID);
        Painter(0).paint(recorder.finish(), image);
        return image;
    }

    // The red rectangle reaches beyond the bounds of both pictures, so a picture is red right up
    // to its edges. The tile is 40 units square around its own origin, and the room fills the
    // stage.
    std::shared_ptr<const Movie> movie = std::make_shared<Movie>(
        Movie{.documents = {R"(<rect x="-99" y="-99" width="999" height="999" fill="red"/>)"},
              .pictures = {{.bounds = {-20, -20, 40, 40}}, {.bounds = STAGE, .opaque = true}}});
    SpriteRecorder recorder;
};

TEST_F(Sprites, TilesMeetWithoutSeamsHoweverTheyAreTurned) {
    // Tile centres lie 40 units apart and neighbours differ by a quarter turn: 90 degrees at (20,
    // 20) and 180 at (60, 20). The count takes exact red, so one blended pixel along a join is
    // enough to fail.
    for (float y = 20; y < STAGE.height; y += 40)
        for (float x = 20; x < STAGE.width; x += 40)
            place(TILE, {.x = x, .y = y, .rotation = (x + y) / 40 * 90});
    EXPECT_EQ(std::ranges::count(painted().pixels, RED), SCREEN.area());
}

TEST_F(Sprites, OnlyWhatIsOnStageOfAHugePictureIsRasterised) {
    // At twenty times its size the room would take about four hundred screens of pixels if it were
    // rasterised whole. The limit below is three.
    const Pose close{.x = -7000, .y = -3000, .scaleX = 20, .scaleY = 20};
    place(ROOM, close);
    std::size_t area = 0;
    for (const Sprite& sprite : recorder.finish()) area += sprite.recipe.key.size.area();
    EXPECT_LT(area, 3 * SCREEN.area());

    recorder.start(SCREEN);
    place(ROOM, close);
    EXPECT_EQ(std::ranges::count(painted().pixels, RED), SCREEN.area());
}

TEST_F(Sprites, AShrunkPictureHasFewerPixelsButCoversTheSame) {
    Movie soft = *movie;
    soft.pictures[1].shrink = 4;
    movie = std::make_shared<Movie>(std::move(soft));
    place(ROOM, {});
    // On a screen larger than the stage it is drawn as on the stage, or it would be sharper.
    const std::vector<Sprite> sprites = recorder.finish();
    ASSERT_EQ(sprites.size(), 1);
    // Four times 200 by 120 is the stage's 800 by 480, not the larger screen. On the 400 by 240
    // screen below, the screen's own size is divided instead, which gives 100 by 60.
    EXPECT_EQ(sprites[0].recipe.key.size, (PixelSize{200, 120}));
    EXPECT_EQ(sprites[0].visible, wholeOf(SCREEN));

    recorder.start(SCREEN);
    place(ROOM, {});
    EXPECT_EQ(std::ranges::count(painted().pixels, RED), SCREEN.area());

    constexpr PixelSize SMALL{400, 240};
    recorder.start(SMALL);
    place(ROOM, {});
    const std::vector<Sprite> small = recorder.finish();
    ASSERT_EQ(small.size(), 1);
    EXPECT_EQ(small[0].recipe.key.size, (PixelSize{100, 60}));
    EXPECT_EQ(small[0].visible, wholeOf(SMALL));
}

TEST_F(Sprites, OnlyASolidPictureHidesWhatIsUnderIt) {
    place(TILE, {.x = 50, .y = 50});
    place(ROOM, {});
    place(TILE, {.x = 50, .y = 50});
    place(ROOM, {.alpha = 0.5});
    std::vector<Sprite> sprites = recorder.finish();
    dropCovered(sprites);
    // The opaque room hides the first tile, which is dropped. The half-transparent room on top
    // hides nothing, so the second tile stays.
    ASSERT_EQ(sprites.size(), 3);
    EXPECT_TRUE(sprites.front().solid);

    recorder.start(SCREEN);
    // The first room is covered by one shifted 400 to the left and one shifted 400 to the right.
    // Neither does it alone, so covers have to be added up.
    for (const float x : {0.0F, -400.0F, 400.0F}) place(ROOM, {.x = x});
    sprites = recorder.finish();
    dropCovered(sprites);
    EXPECT_EQ(sprites.size(), 2) << "two halves hide the whole";
}

TEST_F(Sprites, GlowsShineOnTheirOwnSideOfTheEdgeAndMasksCutThem) {
    const auto glowing = [this](Filter::Kind kind) {
        // With this second argument, places can be read as pixels: the tile's left edge is at 100
        // - 20 = 80, and the mask cuts the tile at 100.
        recorder.start(SCREEN, wholeOf(SCREEN));
        recorder.beginMask({0, 0, 100, 200});
        recorder.beginFilter({.kind = kind, .color = 0x0000ff});
        place(TILE, {.x = 100, .y = 100});
        recorder.endFilter();
        recorder.endMask();
        return painted();
    };
    const Image outer = glowing(Filter::Kind::OuterGlow);
    // The low byte is blue, which the red tile lacks, so a high value there can only be the glow.
    EXPECT_GT(outer.at(79, 100) & 255, 128);
    EXPECT_EQ(outer.at(80, 100), RED);
    EXPECT_EQ(outer.at(100, 79), SOLID);
    const Image inner = glowing(Filter::Kind::InnerGlow);
    EXPECT_EQ(inner.at(79, 100), SOLID);
    EXPECT_GT(inner.at(80, 100) & 255, 128);
    EXPECT_EQ(inner.at(99, 100), RED) << "the mask's edge is not the picture's";
}

TEST(Svg, ReadsNoFileAndSurvivesBrokenMarkup) {
    std::string folder = std::filesystem::temp_directory_path() / "raster-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    const std::string file = folder + "/outside.png";
    // The picture really exists, so a reader that followed the link would leave red at (4, 4)
    // instead of a clear pixel.
    Image({4, 4}, RED).savePng(file);
    for (const std::string& markup :
         {R"(<image width="9" height="9" xlink:href="file://)" + file + R"("/>)",
          std::string("<g")})
        EXPECT_EQ(rasteriseSvg(markup, {0, 0, 9, 9}, {9, 9}).at(4, 4), 0);
    std::filesystem::remove_all(folder);
}

TEST(Texts, EveryScriptShrinksIntoItsBox) {
    const Rect box{100, 100, 90, 24};
    for (const char* words :
         {"Fortsetzungsmöglichkeiten", "متابعة اللعبة من حيث توقفت",
          "ゲームを続けますか、最初から始めますか", "Συνέχεια του παιχνιδιού"}) {
        const Image image =
            rasteriseText({.text = words, .box = box, .size = 40}, {0, 0, 300, 300}, {300, 300});
        Rect ink;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x)
                if (image.at(x, y)) ink = ink.united({float(x), float(y), 1, 1});
        // All ink must lie in the box, give or take one pixel at the edges. The width check after
        // it keeps text that has shrunk to almost nothing from passing.
        EXPECT_EQ(ink.intersection(box.grown(1)), ink) << words;
        EXPECT_GT(ink.width, box.width / 3) << words;
    }
}

// Far from the stage's corner, or in a small window on it, no letter is lost.
TEST(Texts, AreWholeWhereverTheyStand) {
    // In path data an M starts a new contour, and each of the eleven letters has at least one. A
    // lost letter therefore lowers the count.
    const auto letters = [](const std::string& outline) {
        return std::ranges::count(outline, 'M');
    };
    const Text near{.text = "Fortsetzung", .box = {0, 0, 300, 40}, .size = 20};
    Text far = near;
    far.box = {600, 400, 300, 40};
    EXPECT_EQ(letters(textOutline(far)), letters(textOutline(near)));
    EXPECT_GT(letters(textOutline(near)), 10);
    const auto inked = [](const Image& image) {
        return std::ranges::count_if(image.pixels, [](std::uint32_t pixel) { return pixel >> 24; });
    };
    EXPECT_EQ(inked(rasteriseText(far, far.box, {300, 40})),
              inked(rasteriseText(near, near.box, {300, 40})));
}

// The title draws the languages' names from their outlines, which must cover what the text would.
TEST(Texts, OutlinesLieWhereTheTextIsDrawn) {
    const Rect window{0, 0, 300, 100};
    for (const char* words : {"Nederlands", "العربية", "日本語"}) {
        const Text text{.text = words, .box = {20, 20, 120, 40}, .size = 30, .color = 0xff0000};
        const Image drawn = rasteriseText(text, window, {300, 100});
        const Image outlined = rasteriseSvg(
            R"(<path fill="#f00" d=")" + textOutline(text) + R"("/>)", window, {300, 100});
        int inked = 0;
        int differing = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 300; ++x) {
                const int alpha = int(drawn.at(x, y) >> 24);
                inked += alpha > 128;
                // Only a clear difference in alpha counts, more than 96 of 255, so that small
                // differences in smoothing pass. With 2000 inked pixels, fewer than 100 may
                // differ.
                differing += std::abs(alpha - int(outlined.at(x, y) >> 24)) > 96;
            }
        }
        EXPECT_GT(inked, 200) << words;
        EXPECT_LT(differing, inked / 20) << words;
    }
}

TEST(RasterCache, DropsTheLeastRecentlyUsedAndLendsANearSize) {
    RasterCache<char> cache;
    cache.insert({1, {10, 10}}, 'a');
    cache.insert({2, {10, 10}}, 'b');
    cache.insert({1, {40, 40}}, 'c');
    // The 40 by 40 entry is lent for 12 by 12, although 10 by 10 is closer in size. For 9 by 9 the
    // smaller entry will do, and for 40 by 90 there is none.
    EXPECT_EQ(*cache.findNear({1, {12, 12}}), 'c');
    EXPECT_EQ(*cache.findNear({1, {9, 9}}), 'a');
    EXPECT_FALSE(cache.findNear({1, {40, 90}}));
    // One byte too many forces something out. Entry 2 is the one that has not been looked up since
    // it was inserted, while findNear has just used both others.
    cache.trim(cache.bytes() - 1);
    EXPECT_FALSE(cache.find({2, {10, 10}}));
    EXPECT_TRUE(cache.find({1, {10, 10}}));

    // Only the 40 by 40 entry is looked up after the mark, so the lookups made by the checks above
    // do not save the small one.
    const std::uint64_t mark = cache.uses();
    cache.find({1, {40, 40}});
    cache.dropUnusedSince(mark);
    EXPECT_FALSE(cache.find({1, {10, 10}}));
    EXPECT_EQ(cache.bytes(), (PixelSize{40, 40}.bytes()));
}

}  // namespace
}  // namespace lumora
