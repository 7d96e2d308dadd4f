#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>

#include "authoring/kit/movie_builder.h"
#include "authoring/level/exhibit.h"
#include "authoring/look/look_rules.h"
#include "scene_movie.h"
#include "source_art.h"

namespace lumora {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

/// The crypt's ossuary, where recess1 and recess2 share the top shelf, its foot at 163, and recess3
/// stands on the shelf below. zoom1 looks at a box in recess1, three times closer; zoom2 is a box
/// in recess2, zoom3 one that lies bare in recess3, and zoom4 an item to be taken from recess2.
/// The room draws a heap of skulls on the top shelf beside them.
struct Fixture {
    /// The close-up's camera, from the room to the stage: recess2 and the skulls run from the
    /// middle of the stage to under the inventory.
    static constexpr Pose CAMERA{-465, -154, 3, 3};
    static constexpr const char* SKULLS =
        R"(<g data-decor="crypt-ossuary-skulls"><rect x="342" y="130" width="62" height="32" fill="#ddc"/></g>)";

    MovieBuilder movie;
    /// What the close-up shows beside its box.
    bool showsNeighbour = true;
    bool showsBare = false;
    bool showsItem = true;
    std::string skulls = SKULLS;
    Pose camera = CAMERA;
    /// The spot of the box looked at, furniture that only the room draws, and decor by spot.
    std::string spot = "recess1";
    std::string roomOnly;
    std::map<std::string, std::string> decor;

    SymbolId thing(const char* fill) {
        SymbolBuilder clip;
        clip.add(movie.picture(
            fmt::format(R"(<rect x="5" y="10" width="40" height="40" fill="{}"/>)", fill),
            {5, 10, 40, 40}));
        return movie.add(clip);
    }

    PictureId backdrop(const std::string& furniture, const Pose& through) {
        const std::string markup = R"(<rect width="800" height="480" fill="#543"/>)" + furniture;
        return movie.picture(markup, through.matrix().inverse()->apply(STAGE), true);
    }

    static Pose seenThrough(const Pose& camera, Point at) {
        return {camera.x + at.x * camera.scaleX, camera.y + at.y * camera.scaleY, camera.scaleX,
                camera.scaleY};
    }

    Breaches check(Breaches (*rule)(const BuiltLevel&) = checkNeighbours) {
        const SymbolId looked = thing("#840");
        const SymbolId neighbour = thing("#468");
        const SymbolId bare = thing("#486");
        const SymbolId item = thing("#fc0");
        // Where the boxes stand in the room: their foot on their spot's.
        const Point recess1{230, 113}, recess2{282, 113}, recess3{310, 191};
        SymbolBuilder scene(2);
        scene.label("main1", 1).label("zoom1", 2);
        scene.add(backdrop(SKULLS + roomOnly, {})).on(1);
        scene.add(looked, "zm1_mc").at(recess1.x, recess1.y).on(1);
        scene.add(neighbour, "zm2_mc").at(recess2.x, recess2.y).on(1);
        scene.add(bare).at(recess3.x, recess3.y).on(1);
        scene.add(item, "obj4").at(recess2.x + 20, recess2.y).on(1);

        scene.add(backdrop(skulls, camera)).at(camera).on(2);
        if (showsNeighbour) scene.add(neighbour, "zm2_mc").at(seenThrough(camera, recess2)).on(2);
        if (showsBare) scene.add(bare).at(seenThrough(camera, recess3)).on(2);
        if (showsItem)
            scene.add(item, "obj4").at(seenThrough(camera, {recess2.x + 20, recess2.y})).on(2);
        scene.add(looked, "zm1_mc").at(seenThrough(camera, recess1)).on(2);
        const Movie built = withScene(std::move(movie), scene);

        Sheet sheet{.number = 2, .rooms = 1};
        sheet.views.push_back(zoom(1, main1).oneClick(puzzle(1)));
        sheet.views.push_back(zoom(2, main1).oneClick(puzzle(2)));
        sheet.views.push_back(zoom(3, main1));
        sheet.views.push_back(zoom(4, main1).loose(4, puzzle(4)));
        Scene scenery{.theme = "crypt", .rooms = {{.name = "ossuary", .decor = decor}}};
        scenery.views["zoom1"].spot = spot;
        scenery.views["zoom2"].spot = "recess2";
        scenery.views["zoom3"].spot = "recess3";
        scenery.views["zoom4"].spot = "recess2";
        return rule({built, sheet, scenery, art()});
    }
};

TEST(NeighbourRule, KeepsWhatStandsBesideOnTheSameTop) {
    // Cut before the inventory, at x 395 of the room: the rule asks only that it be there. What
    // stands on another shelf may stay out.
    Fixture level;
    level.skulls = fmt::format(
        R"svg(<defs><clipPath id="cut"><rect width="395" height="480"/></clipPath></defs><g clip-path="url(#cut)">{}</g>)svg",
        Fixture::SKULLS);
    EXPECT_THAT(placesOf(level.check()), IsEmpty());
}

TEST(NeighbourRule, FindsWhatStandsBesideOnTheSameTopLeftOut) {
    struct Case {
        bool neighbour;
        std::string skulls;
        std::vector<std::string> found;
    };
    const std::string faint = fmt::format(R"(<g opacity=".1">{}</g>)", Fixture::SKULLS);
    // Cut wholly away: the skulls start at x 342 of the room.
    const std::string cutAway = fmt::format(
        R"svg(<defs><clipPath id="cut"><rect width="300" height="480"/></clipPath></defs><g clip-path="url(#cut)">{}</g>)svg",
        Fixture::SKULLS);
    for (const Case& test : {Case{false, Fixture::SKULLS, {"zoom1 zm2_mc 0"}},
                             Case{true, "", {"zoom1 crypt-ossuary-skulls 0"}},
                             Case{true, faint, {"zoom1 crypt-ossuary-skulls 0"}},
                             Case{true, cutAway, {"zoom1 crypt-ossuary-skulls 0"}},
                             Case{false, "", {"zoom1 zm2_mc 0", "zoom1 crypt-ossuary-skulls 0"}}}) {
        Fixture level;
        level.showsNeighbour = test.neighbour;
        level.skulls = test.skulls;
        EXPECT_THAT(placesOf(level.check()), ElementsAreArray(test.found)) << test.skulls;
    }
}

TEST(NeighbourRule, FindsAThingToTakeBesideOnTheSameTopLeftOut) {
    Fixture level;
    level.showsItem = false;
    EXPECT_THAT(placesOf(level.check()), ElementsAreArray({"zoom1 obj4 0"}));
}

TEST(NeighbourRule, LeavesOutWhatTheCameraHardlySees) {
    // Moved along the shelf, the camera sees the neighbour and the skulls only under the inventory.
    Fixture level;
    level.camera.x += 330;
    level.showsNeighbour = false;
    level.skulls.clear();
    EXPECT_THAT(placesOf(level.check()), IsEmpty());
}

TEST(NeighbourRule, AsksOnlyForWhatStandsOnTheTop) {
    struct Case {
        const char* what;
        std::string spot;
        std::string roomOnly;
        std::map<std::string, std::string> decor;
        std::vector<std::string> found;
    };
    // On the shelf of recess3, its foot at 241, seen from above; the neighbour, its skulls and a
    // rack or a crate on the floor of that shelf.
    const auto piece = [](const char* name, float top) {
        return fmt::format(
            R"(<g data-decor="{}"><rect x="282" y="{}" width="58" height="{}" fill="#765"/></g>)",
            name, top, 241 - top);
    };
    // Hung on the wall beside the skulls, with its foot where theirs is.
    const std::string plaque =
        R"(<g data-decor="crypt-plaque"><rect x="342" y="100" width="40" height="62" fill="#aa8"/></g>)";
    for (const Case& test : {
             Case{"a rack that carries the shelf above",
                  "recess3",
                  piece("crypt-rack", 150),
                  {},
                  {}},
             Case{"a crate", "recess3", piece("crypt-crate", 170), {}, {"zoom1 crypt-crate 0"}},
             Case{"a plaque on the wall", "recess1", plaque, {{"wall3", "crypt-plaque"}}, {}},
             Case{"a plaque on the shelf",
                  "recess1",
                  plaque,
                  {{"recess2", "crypt-plaque"}},
                  {"zoom1 crypt-plaque 0"}},
         }) {
        Fixture level;
        level.spot = test.spot;
        level.roomOnly = test.roomOnly;
        level.decor = test.decor;
        if (test.spot == "recess3") level.camera.y -= 3 * 78;
        EXPECT_THAT(placesOf(level.check()), ElementsAreArray(test.found)) << test.what;
    }
}

TEST(SurroundingsRule, FindsWhatStandsOrHangsAroundThePropLeftOut) {
    struct Case {
        const char* what;
        bool neighbour;
        bool bare;
        float plaqueX;  // in the room; the camera sees x 155 to 395 of it
        bool plaqueInCloseUp;
        std::vector<std::string> found;
    };
    // Hung on the wall beside the shelves, in wall3: not on the top, so the other rule leaves it.
    const auto plaque = [](float x) {
        return fmt::format(
            R"(<g data-decor="crypt-plaque"><rect x="{}" y="100" width="40" height="62" fill="#aa8"/></g>)",
            x);
    };
    for (const Case& test : {
             Case{"all that the camera sees", true, true, 342, true, {}},
             Case{"the box on the shelf below", true, false, 342, true, {"zoom1 zoom3 0"}},
             Case{"the plaque on the wall", true, true, 342, false, {"zoom1 crypt-plaque 0"}},
             Case{"both", true, false, 342, false, {"zoom1 zoom3 0", "zoom1 crypt-plaque 0"}},
             // That rule's, as is the item, which may stay out.
             Case{"the neighbour on the same top", false, true, 342, true, {}},
             // Nine units of it left of the inventory, the frame may cut it away.
             Case{"a sliver of the plaque", true, true, 392, false, {}},
         }) {
        Fixture level;
        level.showsNeighbour = test.neighbour;
        level.showsBare = test.bare;
        level.roomOnly = plaque(test.plaqueX);
        if (test.plaqueInCloseUp) level.skulls += plaque(test.plaqueX);
        level.decor = {{"wall3", "crypt-plaque"}};
        EXPECT_THAT(placesOf(level.check(checkSurroundings)), ElementsAreArray(test.found))
            << test.what;
    }
}

TEST(SurroundingsRule, LetsACloseUpLeaveOutWhatTheTopBarCoversTheMostOf) {
    // Hung on the wall in wall3, high or low: the camera triples the room and lifts it by 154, so
    // the high one shows on the stage from 0 to 86, under the top bar and in its fade. It is read
    // by what it paints: a faint shadow reaching far below the bar does not bring it out.
    const auto plaque = [](float y, float height, std::string_view shadow = "") {
        return fmt::format(
            R"(<g data-decor="crypt-plaque">{}<rect x="342" y="{}" width="40" height="{}" fill="#aa8"/></g>)",
            shadow, y, height);
    };
    const std::string shadow =
        R"(<ellipse cx="362" cy="100" rx="30" ry="40" fill="#000" fill-opacity="0.25"/>)";
    for (const auto& [markup, found] :
         {std::pair{plaque(40, 40), std::vector<std::string>{}},
          std::pair{plaque(40, 40, shadow), std::vector<std::string>{}},
          std::pair{plaque(100, 62), std::vector<std::string>{"zoom1 crypt-plaque 0"}}}) {
        Fixture level;
        level.showsBare = true;
        level.roomOnly = markup;
        level.decor = {{"wall3", "crypt-plaque"}};
        EXPECT_THAT(placesOf(level.check(checkSurroundings)), ElementsAreArray(found)) << markup;
    }
}

TEST(SurroundingsRule, LetsACloseUpLeaveOutAPieceOfWhichItSeesOnlyAPartUnderTheBars) {
    // A post on the wall in wall3, from the top bar down to 127 on the stage: the bars cover less
    // than half of it. With a crown running off above the stage, that post is all the camera sees
    // of the piece, and a close-up may leave it out rather than show it alone.
    const auto post = [](bool crown) {
        return fmt::format(
            R"(<g data-decor="crypt-plaque">{}<rect x="354" y="50" width="16" height="77" fill="#aa8"/></g>)",
            crown ? R"(<rect x="302" y="0" width="120" height="50" fill="#575"/>)" : "");
    };
    for (const auto& [crown, found] :
         {std::pair{true, std::vector<std::string>{}},
          std::pair{false, std::vector<std::string>{"zoom1 crypt-plaque 0"}}}) {
        Fixture level;
        level.showsBare = true;
        level.roomOnly = post(crown);
        level.decor = {{"wall3", "crypt-plaque"}};
        EXPECT_THAT(placesOf(level.check(checkSurroundings)), ElementsAreArray(found)) << crown;
    }
    // Nor need it show one that paints nothing short of the inventory, though its shadow reaches
    // into the camera's frame: the inventory begins at 395 of the room.
    Fixture level;
    level.showsBare = true;
    level.roomOnly =
        R"(<g data-decor="crypt-plaque"><ellipse cx="396" cy="150" rx="40" ry="24" fill="#000" fill-opacity="0.25"/><rect x="398" y="130" width="16" height="40" fill="#aa8"/></g>)";
    level.decor = {{"wall3", "crypt-plaque"}};
    EXPECT_THAT(placesOf(level.check(checkSurroundings)), testing::IsEmpty());
}

TEST(SurroundingsRule, JudgesAPieceByWhereItsShapesReach) {
    // Two urns marked as one, below the shelves: the camera sees x 155 to 395 of the room, so the
    // pair's box spans its frame while neither urn may be in it.
    const auto pair = [](float second) {
        return fmt::format(
            R"(<g data-decor="crypt-urns"><rect x="20" y="180" width="40" height="50" fill="#776"/><rect x="{}" y="180" width="40" height="50" fill="#776"/></g>)",
            second);
    };
    for (const auto& [second, found] :
         {std::pair{600.f, std::vector<std::string>{}},
          std::pair{300.f, std::vector<std::string>{"zoom1 crypt-urns 0"}}}) {
        Fixture level;
        level.showsBare = true;
        level.roomOnly = pair(second);
        EXPECT_THAT(placesOf(level.check(checkSurroundings)), ElementsAreArray(found)) << second;
    }
}

TEST(SurroundingsRule, AsksOfEveryCloseUpWhatItsCameraSees) {
    // Looked at from the shelf below, through a camera that sees the box on the top shelf on the
    // wall above it whole, below the top bar: a neighbour that is no longer on the same top.
    Fixture level;
    level.spot = "recess3";
    level.camera.y -= 3 * 78 - 100;
    level.showsBare = true;
    level.showsNeighbour = false;
    EXPECT_THAT(placesOf(level.check(checkSurroundings)), ElementsAreArray({"zoom1 zm2_mc 0"}));
}

/// The board of the top shelf under recess1 and recess2, from their foot down.
constexpr const char* SHELF =
    R"(<g data-decor="crypt-ossuary-shelf"><rect x="180" y="163" width="240" height="12" fill="#876"/></g>)";

/// A table under them instead, its apron 24 deep, ending where TOP_FRONT does.
constexpr const char* TABLE =
    R"(<g data-decor="crypt-ossuary-shelf"><rect x="180" y="163" width="240" height="24" fill="#876"/></g>)";

TEST(StandsOnRule, KeepsThePropOnItsTopWithItsFront) {
    for (const char* top : {SHELF, TABLE}) {
        Fixture level;
        level.roomOnly = top;
        level.skulls = std::string(Fixture::SKULLS) + top;
        EXPECT_THAT(placesOf(level.check(checkStandsOn)), IsEmpty()) << top;
    }
}

TEST(StandsOnRule, FindsThePropOnAnotherTop) {
    struct Case {
        const char* what;
        std::string inCloseUp;
        float lower;  ///< how much lower on the stage the camera shows the box's foot
        std::vector<std::string> found;
        std::string top = SHELF;  ///< what the room stands the boxes on
        float aside = 0;          ///< how much further right the camera shows them
    };
    for (const Case& test : {
             Case{"the shelf left out", Fixture::SKULLS, 0, {"zoom1 crypt-ossuary-shelf 0"}},
             // Its foot at 425 of the stage, the shelf's edge under the link icons.
             Case{"the shelf's front under the links",
                  std::string(Fixture::SKULLS) + SHELF,
                  90,
                  {"zoom1 zm1_mc 0"}},
             // A table 24 deep: 72 of the stage in front of the foot, of which the camera sees
             // the first 64, a slice of planks with no edge to tell the table.
             Case{"only a slice of a deep top",
                  std::string(Fixture::SKULLS) + TABLE,
                  37,
                  {"zoom1 zm1_mc 0"},
                  TABLE},
             // The box next to it on the shelf, recess2, runs under the inventory.
             Case{"what shares the top left out",
                  std::string(Fixture::SKULLS) + SHELF,
                  0,
                  {"zoom1 zm2_mc 0"},
                  SHELF,
                  200},
         }) {
        Fixture level;
        level.roomOnly = test.top;
        level.skulls = test.inCloseUp;
        level.camera.y += test.lower;
        level.camera.x += test.aside;
        EXPECT_THAT(placesOf(level.check(checkStandsOn)), ElementsAreArray(test.found))
            << test.what;
    }
}

TEST(NeighbourPartRule, FindsAPartThatTheCutLeavesOut) {
    // A rack on the wall with a box hung low beside it: the camera sees the rack above the link
    // icons and the box beside them, below their top at y 197 of the room.
    constexpr const char* RACK =
        R"(<g data-decor="crypt-rack"><rect x="200" y="120" width="40" height="40" fill="#776"/><rect x="300" y="200" width="30" height="10" fill="#776"/></g>)";
    const std::string aboveTheLinks = fmt::format(
        R"svg(<defs><clipPath id="above"><rect width="800" height="197"/></clipPath></defs><g clip-path="url(#above)">{}</g>)svg",
        RACK);
    for (const auto& [inCloseUp, found] :
         {std::pair{std::string(RACK), std::vector<std::string>{}},
          std::pair{aboveTheLinks, std::vector<std::string>{"zoom1 crypt-rack 0"}},
          // Left out whole, it is for the rule of what stands around.
          std::pair{std::string(), std::vector<std::string>{}}}) {
        Fixture level;
        level.roomOnly = RACK;
        level.skulls = Fixture::SKULLS + inCloseUp;
        EXPECT_THAT(placesOf(level.check(checkNeighbourParts)), ElementsAreArray(found))
            << inCloseUp;
    }
}

}  // namespace
}  // namespace lumora
