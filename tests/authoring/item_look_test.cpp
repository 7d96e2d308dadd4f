#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "authoring/level/casting.h"
#include "authoring/level/drawing.h"
#include "authoring/level/exhibit.h"
#include "authoring/level/framing.h"
#include "authoring/level/production.h"
#include "authoring/level/stand_ins.h"
#include "authoring/side_by_side.h"
#include "authoring/skins/level_chrome.h"
#include "level_production.h"
#include "levels/levels.h"
#include "platform/raster/camera.h"
#include "source_art.h"

// Every picture of an item comes from `ItemLook::picture`: the slot, the flight, the object where
// it lies and the views where it is used. These tests hold the inner views and the made items to
// that same drawing in every level.

namespace lumora {
namespace {

/// How far two drawings of one strip may differ, cell by cell, from 0 to 255: soft edges and
/// resampling stay well below it, another drawing on the same paper does not.
constexpr float LIKE = 6;

/// What an inner view holds is the item as its slot shows it: the item's own prop, with what
/// shows through its glass, or the item.
std::vector<std::string> strangeInnerViews(const Production& production) {
    std::vector<std::string> strange;
    for (const View& view : production.sheet.views) {
        if (!view.inner || view.openers.empty() || !view.cluePieces.empty()) continue;
        const Prop prop = propOf(production, view);
        const ItemLook& look = production.items.at(view.openers.front());
        const std::string picture = look.picture(art());
        const bool itself = std::ranges::any_of(prop.parts, [&](const Prop::Part& part) {
            return part.markup.find(picture) != std::string::npos;
        });
        // Its glass shows what it holds, as the view does before it is broken.
        if (!itself && picture.find(prop.still(look.inside)) == std::string::npos)
            strange.push_back(view.label() + " holds " + prop.name);
        if (prop.seenThrough && !view.objects.empty() && look.inside.empty())
            strange.push_back(view.label() + " shows what its " + prop.name +
                              " holds, which its slot does not");
    }
    return strange;
}

std::size_t dyesIn(const std::string& picture) {
    std::size_t count = 0;
    for (auto at = picture.find("url(#dye-"); at != std::string::npos;
         at = picture.find("url(#dye-", at + 1))
        ++count;
    return count;
}

/// An item made in an inner view whose catalogue entry joins parts shows those very parts, both
/// where they are dropped on it in turn and where they are laid together as pieces.
std::vector<std::string> madeWithoutTheirParts(const Production& production) {
    std::vector<std::string> strange;
    for (const View& view : production.sheet.views) {
        if (!view.inner) continue;
        std::vector<int> parts = view.openers;
        for (const auto& stage : wantedItems(view))
            parts.insert(parts.end(), stage.begin(), stage.end());
        for (const Object& object : view.objects) {
            const ItemLook& made = production.items.at(object.item);
            const std::string picture = made.picture(art());
            std::size_t partDyes = 0;
            bool whole = !made.kind.joins.empty();
            for (const Join& join : made.kind.joins) {
                const auto part = std::ranges::find_if(parts, [&](int item) {
                    return production.items.at(item).kind.name == join.part;
                });
                if (part == parts.end()) {
                    whole = false;
                    break;
                }
                const std::string own = production.items.at(*part).picture(art());
                partDyes += dyesIn(own);
                if (picture.find(own) == std::string::npos)
                    strange.push_back(view.label() + ": " + made.kind.name + " lacks " + join.part);
            }
            // A dye of its own over the parts would wash out their colours.
            if (whole && dyesIn(picture) != partDyes)
                strange.push_back(view.label() + ": " + made.kind.name + " is dyed over its parts");
        }
    }
    return strange;
}

TEST(ItemLook, EveryLevelDrawsEachItemFromOneDrawing) {
    const std::vector<int> levels = levelNumbers();
    std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> found(levels.size());
    std::vector<Job> jobs;
    for (std::size_t i = 0; i < levels.size(); ++i)
        jobs.emplace_back([&, i] {
            const LevelProduction made(art(), levels[i]);
            found[i] = {strangeInnerViews(made.production), madeWithoutTheirParts(made.production)};
        });
    ASSERT_TRUE(runSideBySide(jobs));
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(levels[i]));
        EXPECT_THAT(found[i].first, testing::IsEmpty());
        EXPECT_THAT(found[i].second, testing::IsEmpty());
    }
}

/// A picture shrunk to a few cells of average colour, from the box around what is painted on the
/// black of the camera: two drawings of one thing at any size and place give nearly equal cells.
using Cells = std::vector<std::array<float, 3>>;

Cells cellsOf(const Image& image) {
    constexpr int COLUMNS = 8;
    constexpr int ROWS = 12;
    int left = image.size.width, top = image.size.height, right = -1, bottom = -1;
    for (int y = 0; y < image.size.height; ++y) {
        for (int x = 0; x < image.size.width; ++x) {
            if ((image.at(x, y) & 0xffffff) == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    Cells cells(COLUMNS * ROWS);
    if (right < left) return cells;
    std::vector<int> counts(cells.size());
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const std::size_t cell = (y - top) * ROWS / (bottom - top + 1) * COLUMNS +
                                     (x - left) * COLUMNS / (right - left + 1);
            for (int channel = 0; channel < 3; ++channel)
                cells[cell][channel] += image.at(x, y) >> (16 - 8 * channel) & 255;
            ++counts[cell];
        }
    }
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
        for (float& channel : cells[cell]) channel /= std::max(counts[cell], 1);
    return cells;
}

/// The mean difference of two pictures' cells, from 0 to 255.
float unlikeness(const Cells& one, const Cells& other) {
    float sum = 0;
    for (std::size_t cell = 0; cell < one.size(); ++cell)
        for (int channel = 0; channel < 3; ++channel)
            sum += std::abs(one[cell][channel] - other[cell][channel]);
    return sum / (3 * one.size());
}

/// Where each child of the view's clip, or of the view itself when it has none, stands once the
/// view has played: its name, what it shows and where.
std::vector<SceneChild> childrenOnceDone(const MovieBuilder& builder, const Exhibit& exhibit,
                                         const std::vector<SceneChild>& loose) {
    if (!loose.empty()) return loose;
    const Symbol& clip = builder.movie()[exhibit.inView];
    std::vector<SceneChild> children;
    for (const Placement& child : clip.children) {
        const auto* symbol = std::get_if<SymbolId>(&child.content);
        if (!child.name.empty() && symbol)
            children.push_back({child.name, *symbol, poseAt(child, clip.frameCount)});
    }
    return children;
}

/// Whether the symbol draws this picture, at any depth.
bool draws(const Movie& movie, SymbolId symbol, PictureId picture) {
    return std::ranges::any_of(movie[symbol].children, [&](const Placement& child) {
        const auto* inner = std::get_if<SymbolId>(&child.content);
        const auto* own = std::get_if<PictureId>(&child.content);
        return (own && *own == picture) || (inner && draws(movie, *inner, picture));
    });
}

/// A sheet torn into pieces is made of the pieces found, paper or a leaf, a coin or a skull: each
/// one, in its slot and where it lies, shows the strip that it is of the joined sheet, and the
/// view joins those very strips.
std::vector<std::string> piecesUnlikeTheirStrips(LevelProduction& made) {
    const Production& production = made.production;
    std::vector<std::string> strange;
    struct Shot {
        std::string what;
        SymbolId symbol;
        Rect view;
    };
    std::vector<std::pair<Shot, Shot>> pairs;
    for (const View& view : production.sheet.views) {
        if (!piecesCarryStrips(view)) continue;
        const Prop prop = propOf(production, view);
        const Exhibit exhibit =
            buildExhibit(production, view, prop, frameView(production, view, prop, std::nullopt));
        const auto children = childrenOnceDone(made.builder, exhibit, exhibit.loosePieces);
        const int count = static_cast<int>(view.cluePieces.size());
        const Tearing& tearing = production.tearingOf(view);
        for (int index = 0; index < count; ++index) {
            const int item = view.openers[index];
            const std::string what =
                fmt::format("{} piece {} (item {})", view.label(), index, item);
            const auto strip =
                std::ranges::find(children, view.cluePieces[index].child, &SceneChild::name);
            if (strip == children.end()) {
                strange.push_back(what + " is not in the view");
                continue;
            }
            if (strip->pose != Pose{}) strange.push_back(what + " is not joined in its place");
            const PictureId slot = production.itemPicture(item);
            pairs.push_back({{what, strip->symbol, tearing.piece(index).grown(30)},
                             {what, made.builder.still(slot), ITEM_BOX}});
            // Where it lies it is its slot's drawing.
            for (const View& place : production.sheet.views) {
                const auto lying = std::ranges::find(place.objects, item, &Object::item);
                if (lying == place.objects.end()) continue;
                const Prop ground = propOf(production, place);
                const Exhibit there = buildExhibit(
                    production, place, ground, frameView(production, place, ground, std::nullopt));
                const auto objects = childrenOnceDone(made.builder, there, there.looseObjects);
                const auto object = std::ranges::find(objects, lying->child, &SceneChild::name);
                if (object == objects.end() || !draws(made.builder.movie(), object->symbol, slot))
                    strange.push_back(what + " lies in " + place.label() + " unlike its slot");
            }
        }
    }
    if (pairs.empty()) return strange;
    const auto movie = std::make_shared<const Movie>(made.builder.movie());
    const auto shoot = [&](const Shot& shot) {
        const float scale = 4;
        Camera camera({static_cast<int>(shot.view.width * scale),
                       static_cast<int>(shot.view.height * scale)});
        return cellsOf(camera.shoot(movie, shot.symbol, 1, shot.view));
    };
    for (const auto& [strip, slot] : pairs) {
        if (const float unlike = unlikeness(shoot(strip), shoot(slot)); unlike > LIKE)
            strange.push_back(
                fmt::format("{} differs from its strip by {:.1f}", strip.what, unlike));
    }
    return strange;
}

// A level at a time, so that the levels are shot side by side.
class TornSheets : public testing::TestWithParam<int> {};

TEST_P(TornSheets, ThePiecesAreTheSheetsStrips) {
    LevelProduction made(art(), GetParam());
    EXPECT_THAT(piecesUnlikeTheirStrips(made), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, TornSheets, testing::ValuesIn(levelNumbers()),
                         testing::PrintToStringParamName());

TEST(ItemLook, ADyedItemMeasuresAsLargeAsItsPlainSelf) {
    // The dye is a filter, and the item lies about the origin: measured wrongly, the view that
    // shows it enlarged draws only a corner of it.
    const Catalogue catalogue(art(), "manor");
    const std::string materials = Theme::load(art(), "manor").materials;
    for (const char* name : {"chisel-blade", "key", "cotton"}) {
        SCOPED_TRACE(name);
        const ItemKind& kind = *catalogue.findItem(name);
        const Rect plain = inkOf(art(), materials, ItemLook{kind, ""}.picture(art()));
        const Rect dyed = inkOf(art(), materials, ItemLook{kind, "red"}.picture(art()));
        EXPECT_NEAR(dyed.x, plain.x, 1.5);
        EXPECT_NEAR(dyed.y, plain.y, 1.5);
        EXPECT_NEAR(dyed.right(), plain.right(), 1.5);
        EXPECT_NEAR(dyed.bottom(), plain.bottom(), 1.5);
    }
}

TEST(ItemLook, ALongPartOnTheSlantLiesAlongAWideSeat) {
    // A fuse is drawn on the slant, its box square: fitted by its box it sat askew in its holder.
    const Rect seat{100, 200, 90, 30};
    struct Case {
        float turned;  ///< how the bar is drawn, in degrees
        bool laid;     ///< whether it is turned to lie along the seat
    };
    for (const Case& example : {Case{45, true}, Case{-45, true}, Case{30, true}, Case{-62, true},
                                Case{0, false}, Case{90, false}, Case{8, false}}) {
        SCOPED_TRACE(example.turned);
        const std::string bar = fmt::format(
            R"svg(<rect x="-40" y="-8" width="80" height="16" transform="translate(50 50) rotate({})"/>)svg",
            example.turned);
        const auto pose = laidFlat(bar, inkOf(bar), seat);
        ASSERT_EQ(pose.has_value(), example.laid);
        if (!pose) continue;
        const double turn = example.turned * std::numbers::pi / 180;
        const auto end = [&](float along) {
            return pose->matrix().apply(Point{50 + along * static_cast<float>(std::cos(turn)),
                                              50 + along * static_cast<float>(std::sin(turn))});
        };
        const Point left = end(-40), right = end(40);
        EXPECT_NEAR(left.y, right.y, 2) << "level";
        EXPECT_NEAR(std::abs(right.x - left.x), seat.width, 8) << "as long as the seat";
        EXPECT_NEAR((left.x + right.x) / 2, seat.centre().x, 2);
        EXPECT_NEAR((left.y + right.y) / 2, seat.centre().y, 2);
    }
    // A square has no long side to lay along anything.
    const std::string square =
        R"svg(<rect x="-20" y="-20" width="40" height="40" transform="translate(50 50) rotate(45)"/>)svg";
    EXPECT_FALSE(laidFlat(square, inkOf(square), seat));
}

TEST(ItemLook, ADyeMarkedOnAnItemLeavesTheRestItsOwnColour) {
    // Blue cotton is blue fluff on a brown husk, not a blue plant.
    const Catalogue catalogue(art(), "laboratory");
    const std::string cotton = ItemLook{*catalogue.findItem("cotton"), "blue"}.picture(art());
    const auto dyed = cotton.find("filter=\"url(#dye-blue)\"");
    ASSERT_NE(dyed, std::string::npos);
    EXPECT_LT(cotton.find("url(#cotton-stem)"), dyed);
    // An item that marks nothing is dyed whole.
    const std::string key = ItemLook{*catalogue.findItem("key"), "blue"}.picture(art());
    EXPECT_LT(key.find("filter=\"url(#dye-blue)\""), std::min(key.find("<path"), key.find("<use")));
}

TEST(ItemLook, ADyeReachesTheInnerView) {
    const Catalogue catalogue(art(), "manor");
    ItemLook look{*catalogue.findItem("book"), "blue"};
    const Prop& book = catalogue.prop("book");
    const Prop blue = dressed(book, look, book.box);
    EXPECT_NE(blue.still(), book.still());
    EXPECT_THAT(blue.defs, testing::HasSubstr("dye-blue"));
    // Only the cover is dyed: the pages stay as pale as the clue on them.
    EXPECT_EQ(blue.parts.front().markup, book.parts.front().markup);

    // Paper is sealed in place of being dyed, and keeps its seal as it is read, on a sheet that
    // unfolds too.
    look = {*catalogue.findItem("paper"), "red"};
    const Prop& paper = catalogue.prop("paper");
    const Prop sealed = dressed(paper, look, paper.box);
    ASSERT_EQ(sealed.parts.size(), paper.parts.size() + 1);
    EXPECT_EQ(sealed.parts.back().motion.at(1).alpha, 1);
    EXPECT_EQ(sealed.parts.front().markup, paper.parts.front().markup);
    EXPECT_EQ(dressed(paper, {look.kind, ""}, paper.box).still(), paper.still());
    const Prop& folded = catalogue.prop("folded-paper");
    const Prop unfolded = dressed(folded, look, folded.box);
    EXPECT_EQ(unfolded.parts.back().motion.at(1).alpha, 1);
    EXPECT_NE(unfolded.parts.back().motion.at(0), unfolded.parts.back().motion.at(1));
}

const View& viewOf(const Production& production, const std::string& label) {
    return *std::ranges::find(production.sheet.views, label, &View::label);
}

// A tin found bare and opened under a screwed plate looked like two things.
TEST(ItemLook, AHeldItemWearsTheSealsOfItsViewWhereverItIsDrawn) {
    for (const auto& [level, label] : {std::pair{77, "iner1"}, {107, "iner2"}}) {
        SCOPED_TRACE("level " + std::to_string(level) + " " + label);
        const LevelProduction made(art(), level);
        const Production& production = made.production;
        const View& view = viewOf(production, label);
        const Names& seals = production.scene.views.at(view.label()).seals;
        ASSERT_FALSE(seals.empty());
        const Prop& seal = production.catalogue.seal(seals.front());
        const std::string picture = production.items.at(view.openers.front()).picture(art());
        EXPECT_NE(picture.find(seal.parts.front().markup), std::string::npos);
    }
}

// A dyed sheet that is read as it lies used to lose its seal the moment its view opened.
TEST(ItemLook, ASealedSheetKeepsItsSealBesideTheClue) {
    const LevelProduction made(art(), 56);
    const Production& production = made.production;
    const View& view = viewOf(production, "iner1");
    const ItemLook& look = production.items.at(view.openers.front());
    ASSERT_FALSE(look.dye.empty());
    const Prop prop = propOf(production, view);
    ASSERT_TRUE(prop.surface);
    const Prop::Part& seal = prop.parts.back();
    EXPECT_EQ(seal.motion.at(1).alpha, 1);
    const Point middle = inkOf(production.studio, seal.markup).centre();
    EXPECT_FALSE(prop.surface->box.contains(middle));
}

}  // namespace
}  // namespace lumora
