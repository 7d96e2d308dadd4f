/*
 * Checks the rules on what a drop leaves in sight: a fitted part must settle on its spot and stay,
 * and the sign asking for it must go once the item is used. DropMovie describes one small
 * mechanism and builds from it both a sheet and a matching movie; breachesOf runs the two checkers
 * on the pair and returns the places they report. The table test varies that mechanism one fault
 * at a time, while the last test runs the same checkers over the level from everyKind, compiled in
 * two themes.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "authoring/kit/movie_builder.h"
#include "authoring/level/fitting.h"
#include "authoring/level/level_compiler.h"
#include "authoring/look/look_rules.h"
#include "every_kind.h"
#include "scene_movie.h"
#include "source_art.h"

namespace lumora {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

// The length of the mechanism's clip, so a part or sign drawn up to here is never taken away.
constexpr int FRAMES = 20;
constexpr Point SPOT{400, 240};

/// One drop in zoom1, seen in its room main1 too: the drop waits on frame 1 and plays on.
struct DropMovie {
    // With every field at its default the movie keeps the rules, so a case names only what it
    // changes.
    const char* item = "Wheel";
    bool spotDrawn = true;
    int partFrom = 2;       ///< the part is drawn from here, and settles until frame 9
    int partTo = FRAMES;    ///< and up to here
    float partOff = 0;      ///< how far right of its spot it comes to rest
    int badgeTo = 0;        ///< the sign that asks for the item shows up to here
    bool pieceSet = false;  ///< in place of the drop, a set of one piece named as the sheet says

    // The empty first name makes `item` number 1, the number that the drop, the spot, the part and
    // the badge all use.
    Sheet sheet() const {
        Sheet sheet{.number = 2, .strInventoryObject = {"", item}};
        View view = zoom(1, main1);
        if (pieceSet)
            view.pieces({1}, puzzle(1));
        else
            view.drop(1);
        sheet.views.push_back(view);
        return sheet;
    }

    Movie movie() const {
        MovieBuilder movie;
        // Drawn around the origin, so that a placement at SPOT puts the wheel's centre there.
        const PictureId wheel = movie.picture(
            R"(<rect x="-30" y="-30" width="60" height="60" fill="#a00"/>)", {-30, -30, 60, 60});
        SymbolBuilder clip(FRAMES);
        clip.label("a1", 2);
        clip.add(movie.picture(R"(<rect x="200" y="100" width="400" height="300"/>)",
                               {200, 100, 400, 300}))
            .inert();
        // The symbol has no picture of its own; its class name and position alone mark the spot.
        if (spotDrawn) clip.add(movie.add(SymbolBuilder().className(spotClass(1)))).at(SPOT);
        if (badgeTo > 0) {
            SymbolBuilder badge;
            badge.className(badgeClass(1)).add(wheel);
            // With badgeTo at 1 the sign is gone on frame 2, where the drop starts to play.
            clip.add(movie.add(badge)).at(460, 300).during(1, badgeTo).inert();
        }
        if (partTo >= partFrom) {
            SymbolBuilder part;
            part.className(partClass(1)).add(wheel);
            const SymbolId symbol = movie.add(part);
            // A piece is placed under the child name from the sheet; a drop's part gets no name
            // and is told by its class.
            auto placed = pieceSet ? clip.add(symbol, pieceName()) : clip.add(symbol);
            placed.inert().during(partFrom, partTo);
            // A piece is simply there; a part comes down onto its spot.
            if (!pieceSet) placed.key(partFrom, {SPOT.x, SPOT.y - 24, 1.5f, 1.5f}, Ease::Linear);
            // The last key may not lie past the part's last frame: a partTo of 6 puts it on 6,
            // while 14 or 20 leaves it on 9.
            placed.key(std::min(partTo, 9), {SPOT.x + partOff, SPOT.y}, Ease::Linear);
        }
        const SymbolId mechanism = movie.add(clip);
        SymbolBuilder scene(2);
        scene.label("main1", 1).label("zoom1", 2);
        // One symbol stands in both the room and the close-up, so a single fault is reported
        // twice, once for each label.
        scene.add(mechanism, "zm1_mc").at(0, 0).on(1);
        scene.add(mechanism, "zm1_mc").at(0, 0).on(2);
        return withScene(std::move(movie), scene);
    }

    // Works only with pieceSet on, since std::get throws when the view holds another mechanism. It
    // returns a copy, as the sheet it reads from is a temporary.
    std::string pieceName() const {
        return std::get<PieceSet>(sheet().views[0].mechanism).pieces[0].child;
    }
};

Names breachesOf(const DropMovie& example) {
    const Scene scene = Scene::parse("theme = 'manor'", "scene.toml");
    const Sheet sheet = example.sheet();
    const Movie movie = example.movie();
    Breaches found = checkFittedParts({movie, sheet, scene, art()});
    Breaches badges = checkBadges({movie, sheet, scene, art()});
    // Fitting breaches come before badge breaches, and the table compares in order.
    found.insert(found.end(), badges.begin(), badges.end());
    return placesOf(found);
}

TEST(FittedRule, SortsItemsByWhatTheyAre) {
    const Catalogue catalogue(art(), "manor");
    for (const char* part : {"wheel", "battery", "fuse", "crank", "gear"}) {
        ASSERT_NE(catalogue.findItem(part), nullptr) << part;
        EXPECT_EQ(useOf(*catalogue.findItem(part)), Use::Part) << part;
    }
    for (const char* tool :
         {"crowbar", "knife", "hammer", "scissors", "oil-can", "key", "coin", "lens", "bottle"}) {
        ASSERT_NE(catalogue.findItem(tool), nullptr) << tool;
        EXPECT_EQ(useOf(*catalogue.findItem(tool)), Use::Tool) << tool;
    }
    // One that the drop hands back is no part of what it is put to, nor is one that it takes again.
    const ItemKind& wheel = *catalogue.findItem("wheel");
    EXPECT_TRUE(staysFitted(dropOf(1, puzzle(1)), 0, wheel, false));
    EXPECT_FALSE(staysFitted(dropOf(1, puzzle(1), true), 0, wheel, false));
    // A drop that takes the item back does not keep it fitted, even with the last argument true,
    // which on the next line is enough for a knife.
    EXPECT_FALSE(staysFitted(returningDrop(1), 0, wheel, true));
    EXPECT_TRUE(staysFitted(dropOf(1, puzzle(1)), 0, *catalogue.findItem("knife"), true));
}

TEST(FittedRule, FindsPartsThatLeaveOrStrayAndSignsThatStay) {
    // Each expected place reads as label, clip and first bad frame. A wheel drawn up to frame 14
    // is missed on 15; one resting 40 to the right is caught on 10, just after its time to settle
    // ends on 9.
    const struct {
        const char* what;
        DropMovie example;
        Names found;
    } cases[]{
        {"the wheel settles on its spot and stays", {}, {}},
        {"the wheel fades as a tool would", {.partTo = 14}, {"zoom1 zm1_mc 15", "main1 zm1_mc 15"}},
        {"the wheel is drawn as a tool, with no spot",
         {.spotDrawn = false, .partTo = 14},
         {"zoom1 zm1_mc 10", "main1 zm1_mc 10"}},
        {"the wheel comes to rest beside its spot",
         {.partOff = 40},
         {"zoom1 zm1_mc 10", "main1 zm1_mc 10"}},
        {"a knife may do its work and go", {.item = "Knife", .spotDrawn = false, .partTo = 14}, {}},
        {"a piece stays in its slot", {.pieceSet = true}, {}},
        {"a piece that is gone again",
         {.partTo = 6, .pieceSet = true},
         {"zoom1 zm1_mc 7", "main1 zm1_mc 7"}},
        {"the sign goes as the item is used", {.badgeTo = 1}, {}},
        {"the sign stays once the item is used",
         {.badgeTo = FRAMES},
         {"zoom1 zm1_mc 2", "main1 zm1_mc 2"}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        EXPECT_THAT(breachesOf(example.example), ElementsAreArray(example.found));
    }
}

TEST(FittedRule, CompiledDropsKeepIt) {
    const Sheet sheet = everyKind();
    // The theme decides which art the compiler draws with, so the same sheet is compiled and
    // checked once for each.
    for (const char* theme : {"manor", "ship"}) {
        const Scene scene = Scene::parse(fmt::format("theme = '{}'", theme), "scene.toml");
        const Movie movie = compileLevel(art(), sheet, scene);
        EXPECT_THAT(placesOf(checkFittedParts({movie, sheet, scene, art()})), IsEmpty()) << theme;
        EXPECT_THAT(placesOf(checkBadges({movie, sheet, scene, art()})), IsEmpty()) << theme;
    }
}

}  // namespace
}  // namespace lumora
