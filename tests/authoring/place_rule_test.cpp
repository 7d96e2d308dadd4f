#include <stdlib.h>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <ranges>

#include "authoring/kit/movie_builder.h"
#include "authoring/level/casting.h"
#include "authoring/look/likeness.h"
#include "authoring/look/look_rules.h"
#include "every_kind.h"
#include "scene_movie.h"
#include "source_art.h"

namespace lumora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

Sheet twoRooms(std::vector<View> views = {}) {
    return {.number = 2, .rooms = 2, .strInventoryObject = {""}, .views = std::move(views)};
}

Breaches placeOf(const Sheet& sheet, const Scene& scene, const ArtLibrary& library = art()) {
    const Movie movie;
    return checkPlace({movie, sheet, scene, library});
}

/// The breaches as the check prints them, which read better than their fields in a failure.
Names told(const Breaches& breaches) {
    Names lines;
    for (const Breach& breach : breaches) lines.push_back(describe(2, breach));
    return lines;
}

Scene crypt(std::map<std::string, std::string> decor1, std::map<std::string, std::string> decor2) {
    return {.theme = "crypt",
            .rooms = {{"ossuary", false, std::move(decor1)}, {"chapel", false, std::move(decor2)}}};
}

TEST(PlaceRule, FindsDecorAndPropsThatStandInTwoRooms) {
    const Sheet sheet = twoRooms({zoom(1, main1), zoom(2, main2), zoom(3, main2)});
    Scene scene = crypt({{"wall1", "crypt-banner"}}, {{"wall2", "crypt-banner"}});
    scene.views["zoom1"].prop = "chest";
    scene.views["zoom2"].prop = "chest";
    scene.views["zoom3"].prop = "none";
    EXPECT_THAT(
        placeOf(sheet, scene),
        ElementsAre(AllOf(Field(&Breach::label, "main2"),
                          Field(&Breach::what, HasSubstr("crypt-banner as decor in wall2"))),
                    AllOf(Field(&Breach::label, "main2"),
                          Field(&Breach::what, HasSubstr("chest playing zoom2")))));
}

TEST(PlaceRule, KeepsALevelWhereEachThingStandsOnce) {
    const Sheet sheet = twoRooms({zoom(1, main1), zoom(2, main2)});
    // Twice in one room is a pair, not a set.
    Scene scene = crypt({{"wall1", "crypt-banner"}, {"wall2", "crypt-shield"}},
                        {{"wall2", "crypt-wreath"}, {"wall3", "none"}, {"wall4", "none"}});
    scene.views["zoom1"].prop = "chest";
    scene.views["zoom2"].prop = "cabinet";
    EXPECT_THAT(told(placeOf(sheet, scene)), IsEmpty());
}

TEST(PlaceRule, CountsADecorPropAsWhatItShows) {
    // The pot of sunflowers is a sunflower too.
    const Scene scene = crypt({{"floor1", "greenhouse-sunflowers"}}, {{"wall1", "noto/sunflower"}});
    EXPECT_THAT(placeOf(twoRooms(), scene),
                ElementsAre(AllOf(Field(&Breach::label, "main2"),
                                  Field(&Breach::what, HasSubstr("noto/sunflower as decor")))));
    EXPECT_THAT(placeOf(twoRooms(),
                        crypt({{"floor1", "greenhouse-sunflowers"}}, {{"wall1", "noto/tulip"}})),
                IsEmpty());
}

TEST(PlaceRule, CountsAViewsPropAsWhatItShows) {
    // A tied sack to cut open and a heap of sacks as decor are sacks in two rooms, as a lectern
    // is the open book it holds.
    const struct {
        std::string prop, decor;
        bool clash;
    } cases[] = {{"tied-sack", "ship-sacks", true},
                 {"covered-basket", "noto/basket", true},
                 {"covered-basket", "cottage-apples", true},
                 {"lectern", "open-book", true},
                 {"tied-sack", "noto/basket", false}};
    for (const auto& [prop, decor, clash] : cases) {
        SCOPED_TRACE(prop + " and " + decor);
        Scene scene = crypt({}, {{"floor1", decor}});
        scene.views["zoom1"].prop = prop;
        const Breaches found = placeOf(twoRooms({zoom(1, main1)}), scene);
        if (clash) {
            EXPECT_THAT(found, ElementsAre(AllOf(Field(&Breach::label, "main2"),
                                                 Field(&Breach::what, HasSubstr(decor)))));
        } else {
            EXPECT_THAT(told(found), IsEmpty());
        }
    }
}

/// Whatever the theme, casting fills the rooms without repeating a thing, by name or by drawing.
TEST(PlaceRule, CastingPutsNothingInTwoRoomsInAnyTheme) {
    for (const std::string& theme : Catalogue::themes(art())) {
        SCOPED_TRACE(theme);
        const Scene scene = castScene(art(), Catalogue(art(), theme), Theme::load(art(), theme),
                                      everyKind(), {.theme = theme});
        std::size_t decor = 0;
        for (const Scene::Room& room : scene.rooms) decor += room.decor.size();
        EXPECT_GT(decor, 10u);
        EXPECT_THAT(told(placeOf(everyKind(), scene)), IsEmpty());
    }
}

/// Decor that would pass for an item the level has is left out: a test tube beside the syringes
/// that a canister wants reads as one more of them.
TEST(PlaceRule, CastingLeavesOutDecorThatPassesForAnItem) {
    const Catalogue catalogue(art(), "laboratory");
    const Theme theme = Theme::load(art(), "laboratory");
    const auto tubesCast = [&](const std::string& item) {
        Sheet sheet = everyKind();
        sheet.strInventoryObject.back() = item;
        int tubes = 0;
        for (int seed = 0; seed < 24; ++seed) {
            const Scene scene =
                castScene(art(), catalogue, theme, sheet, {.theme = "laboratory", .seed = seed});
            for (const Scene::Room& room : scene.rooms)
                tubes += static_cast<int>(std::ranges::count(room.decor | std::views::values,
                                                             std::string("noto/test-tube")));
        }
        return tubes;
    };
    EXPECT_GT(tubesCast("Bottle"), 0);
    EXPECT_EQ(tubesCast("Syringe"), 0);
}

/// Two pictures of a few shapes each, in a room's units.
std::vector<Stroke> drawing(const std::string& markup) {
    return strokesOf(markup);
}

/// A hanging lamp: a shade, its chain and a rim, the same wherever it hangs.
std::string lamp(const std::string& place, const char* colour = "#2c7a6c") {
    return fmt::format(
        R"(<g transform="{}"><path d="M0 0q4-14 20-16v-7h12v7q16 2 20 16q-26 6-52 0z" fill="{}"/>)"
        R"(<path d="M26-23v-30M22-53h8" stroke="#222"/>)"
        R"(<path d="M2 1q24 8 48 0q-2 6-6 7q-18 5-36 0q-4-1-6-7z" fill="#ddd"/>)"
        R"(<circle cx="26" cy="-56" r="3"/></g>)",
        place, colour);
}

/// A plinth of three tiers seen a little from the right, `wide` across, as the rooms draw them:
/// each tier a side, a top and a front, all with a texture over them, and a lit and a dark edge.
std::string plinth(float x, float wide) {
    std::string markup;
    float y = 300;
    for (const float share : {1.f, 0.84f, 1.f}) {
        const float width = wide * share, left = x + (wide - width) / 2;
        const float height = share < 1 ? 44 : 9;
        for (const char* paint : {"#777", "url(#speck)"}) {
            markup += fmt::format(
                R"(<path d="M{0} {1}l-20-20v{2}l20 20z" fill="{3}"/><path d="M{0} {1}l-20-20h{4})"
                R"(l20 20z" fill="{3}"/><rect x="{0}" y="{1}" width="{4}" height="{2}" )"
                R"(fill="{3}"/>)",
                left, y, height, paint, width);
        }
        markup += fmt::format(R"(<path d="M{0} {1}h{2}" stroke="#fff"/><path d="M{0} {3}h{2}" )"
                              R"(stroke="#000"/>)",
                              left, y + 0.5f, width, y + height);
        y += height;
    }
    return markup;
}

TEST(Likeness, FindsADrawingMovedScaledMirroredOrRecoloured) {
    const std::vector<Stroke> room = drawing(lamp("translate(100 100)"));
    const struct {
        std::string other;
        std::size_t copies;
    } cases[] = {
        {lamp("translate(480 60)", "#a04040"), 1},
        {lamp("translate(300 200) scale(1.6)"), 1},
        {lamp("translate(300 200) scale(-0.7 0.7)"), 1},
        // The lamp of the building, which every room has, may hang anywhere.
        {"<g data-building=\"lamp\">" + lamp("translate(480 60)") + "</g>", 0},
        // A shade of other proportions and one of the lamp's shapes are no lamp.
        {lamp("translate(300 200) scale(1.6 1)"), 0},
        {R"(<path d="M300 200q4-14 20-16v-7h12v7q16 2 20 16q-26 6-52 0z"/>)", 0},
    };
    for (const auto& [other, copies] : cases) {
        SCOPED_TRACE(other);
        EXPECT_THAT(likenesses(room, drawing(other)), SizeIs(copies));
    }
}

/// The lamp drawn again by another hand: a shade of straight sides, a rim of other curves.
std::string redrawnLamp(const std::string& place, const char* colour = "#2c7a6c") {
    return fmt::format(
        R"svg(<g transform="{}"><path d="M0 0l3-8 17-8v-7h12v7l17 8 3 8q-26 7-52 0z" fill="{}"/>)svg"
        R"svg(<path d="M26-23v-30M22-53h8" stroke="#222"/>)svg"
        R"svg(<path d="M2 1c16 5 32 5 48 0c-1 4-3 6-6 7c-12 3-24 3-36 0c-3-1-5-3-6-7z" fill="#ddd"/>)svg"
        R"svg(<circle cx="26" cy="-56" r="3"/></g>)svg",
        place, colour);
}

/// A wall shelf: a board on two brackets of their own make, and its shadow.
std::string shelf(float x, float length, bool iron) {
    const std::string bracket = iron ? "l-10 0v4l8 0-8 16h4z" : "h-12q0 14 12 20z";
    std::string markup =
        fmt::format(R"svg(<rect x="{0}" y="200" width="{1}" height="6" fill="#864"/>)svg"
                    R"svg(<rect x="{0}" y="200" width="{1}" height="6" fill="url(#grain)"/>)svg"
                    R"svg(<path d="M{0} 206.5h{1}" stroke="#000"/>)svg",
                    x, length);
    for (const float at : {x + 14, x + length - 2})
        markup += fmt::format(R"svg(<path d="M{} 206{}" fill="{}"/>)svg", at, bracket,
                              iron ? "#333" : "#753");
    return markup;
}

/// A counter `panels` long: a top, a front and a row of sunk panels, each lit on one edge.
std::string counter(float x, int panels) {
    const float wide = 12 + 54.f * float(panels);
    std::string markup = fmt::format(
        R"svg(<path d="M{0} 300l8-14h{1}l8 14z" fill="#c7c6d0"/><rect x="{0}" y="300" )svg"
        R"svg(width="{2}" height="50" fill="#34487c"/><rect x="{0}" y="300" width="{2}" )svg"
        R"svg(height="50" fill="url(#speck)"/>)svg",
        x, wide - 16, wide);
    for (int panel = 0; panel < panels; ++panel) {
        const float left = x + 7 + 54.f * float(panel);
        markup += fmt::format(
            R"svg(<rect x="{0}" y="310" width="48" height="29" rx="1" opacity="0.13"/>)svg"
            R"svg(<path d="M{0} 339V310h48" stroke="#000"/><rect x="{1}" y="314" width="40" )svg"
            R"svg(height="21" rx="1" fill="#fff" opacity="0.08"/>)svg",
            left, left + 4);
    }
    return markup;
}

/// A low cupboard: its shadow, a moulded top, and a front of one door or of a dozen drawers.
std::string cupboard(float x, bool drawers) {
    std::string markup = fmt::format(
        R"svg(<ellipse cx="{0}" cy="380" rx="70" ry="8"/><path d="M{1} 300l6-8h{2}l6 8z" fill="#a85"/>)svg"
        R"svg(<path d="M{1} 300l6-8h{2}l6 8z" fill="url(#grain)"/><rect x="{1}" y="300" )svg"
        R"svg(width="{3}" height="8" fill="#864"/><path d="M{1} 300.5h{3}" stroke="#fff"/>)svg"
        R"svg(<path d="M{4} 308q4 6 0 10h{5}q-4-4 0-10" fill="#753"/>)svg",
        x + 60, x, 108, 120, x + 4, 112);
    if (!drawers)
        return markup +
               fmt::format(R"svg(<rect x="{}" y="318" width="112" height="56"/>)svg", x + 4);
    for (int drawer = 0; drawer < 12; ++drawer) {
        const float left = x + 6 + drawer % 4 * 28, top = 320 + drawer / 4 * 18;
        markup +=
            fmt::format(R"svg(<rect x="{}" y="{}" width="24" height="15" rx="2"/>)svg", left, top);
        markup += fmt::format(R"svg(<circle cx="{}" cy="{}" r="2"/>)svg", left + 12, top + 7);
    }
    return markup;
}

TEST(Likeness, FindsAPieceStretchedOrRedrawnWhenAskedButNotOneOfOtherMake) {
    const std::vector<Stroke> room = drawing(lamp("translate(100 100)"));
    const struct {
        std::string other;
        std::size_t copies;
    } cases[] = {
        {lamp("translate(300 200) scale(1.6 1)"), 1},
        {lamp("translate(300 200) scale(1 1.5)", "#a04040"), 1},
        {redrawnLamp("translate(480 60)"), 1},
        {redrawnLamp("translate(300 200) scale(-1.3 1)", "#a04040"), 1},
        // A cone of a shade with the same rim and chain is another lamp.
        {R"svg(<g transform="translate(300 200)"><path d="M0 0l26-23 26 23z"/>)svg"
         R"svg(<path d="M26-23v-30M22-53h8" stroke="#222"/>)svg"
         R"svg(<path d="M2 1q24 8 48 0q-2 6-6 7q-18 5-36 0q-4-1-6-7z"/><circle cx="26" cy="-56" )svg"
         R"svg(r="3"/></g>)svg",
         0},
        {"<g data-building=\"lamp\">" + redrawnLamp("translate(480 60)") + "</g>", 0},
    };
    for (const auto& [other, copies] : cases) {
        SCOPED_TRACE(other);
        EXPECT_THAT(likenesses(room, drawing(other), {.redrawn = true}), SizeIs(copies));
        // Without asking, only copies in the same proportions count, as they always have.
        EXPECT_THAT(likenesses(room, drawing(other)), IsEmpty());
    }
    // A counter made longer keeps its panels' size and has more of them.
    EXPECT_THAT(likenesses(drawing(counter(100, 3)), drawing(counter(380, 4)), {.redrawn = true}),
                SizeIs(1));
    // Panelling that runs past the stage's edge is a side wall's, and every room has one.
    EXPECT_THAT(likenesses(drawing(counter(100, 3)), drawing(counter(680, 4)), {.redrawn = true}),
                IsEmpty());
    // Shelves are long and thin whatever their make: the brackets tell.
    EXPECT_THAT(likenesses(drawing(shelf(100, 120, false)), drawing(shelf(400, 200, true)),
                           {.redrawn = true}),
                IsEmpty());
    // Nor are boards in a row a piece, however they are drawn.
    std::string boards, moved;
    for (int row = 0; row < 16; ++row) {
        boards +=
            fmt::format(R"svg(<rect x="400" y="{}" width="120" height="8"/>)svg", 40 + 10 * row);
        moved +=
            fmt::format(R"svg(<rect x="60" y="{}" width="150" height="9"/>)svg", 90 + 11 * row);
    }
    EXPECT_THAT(likenesses(drawing(boards), drawing(moved), {.redrawn = true}), IsEmpty());
}

TEST(Likeness, FindsFurnitureMadeWiderButNotBoardsOrATopOnAnotherBody) {
    const std::vector<Stroke> room = drawing(plinth(100, 100));
    const auto stretched = likenesses(room, drawing(plinth(500, 130)));
    ASSERT_THAT(stretched, SizeIs(1));
    EXPECT_FALSE(stretched.front().exact);
    // Props are drawn from one kit of boards and frames, and a plinth's likeness between two of
    // them is a kit's.
    EXPECT_THAT(likenesses(room, drawing(plinth(500, 130)), {.ofRoom = false}), IsEmpty());
    // Boards in a row are no piece of furniture, and a cupboard's top on a chest of drawers is a
    // chest: most of what stands there is not the cupboard.
    std::string boards, moved;
    for (int row = 0; row < 16; ++row) {
        boards += fmt::format(R"(<rect x="400" y="{}" width="120" height="8"/>)", 40 + 10 * row);
        moved += fmt::format(R"(<rect x="60" y="{}" width="120" height="8"/>)", 90 + 10 * row);
    }
    EXPECT_THAT(likenesses(drawing(boards), drawing(moved)), IsEmpty());
    EXPECT_THAT(likenesses(drawing(cupboard(100, false)), drawing(cupboard(400, false))),
                SizeIs(1));
    EXPECT_THAT(likenesses(drawing(cupboard(100, false)), drawing(cupboard(400, true))), IsEmpty());
}

TEST(Likeness, LeavesOutWhatAShutCupboardHides) {
    // The inside of a chest, drawn first and covered by its front, is no part of its look.
    std::vector<Stroke> chest = drawing(
        lamp("translate(20 70)") + R"(<rect x="0" y="0" width="100" height="90" fill="#864"/>)");
    dropHidden(chest);
    EXPECT_THAT(chest, SizeIs(1));
    EXPECT_THAT(likenesses(chest, drawing(lamp("translate(300 100)"))), IsEmpty());
}

/// A project of its own: rooms of one theme, its decor, and props, written for each test.
class MarkedRooms : public testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        fs::create_directories(root_ / "assets/themes/hut/rooms");
        fs::create_directories(root_ / "assets/props");
        fs::create_symlink(fs::path(LUMORA_SOURCE_DIR) / "node_modules", root_ / "node_modules");
        room("day", R"(<g data-decor="stool"/><g data-sky="day"/>)");
        room("night", R"(<g data-decor="stool"/><g data-sky="night"/>)");
        room("bare", R"(<g data-sky="day"/>)");
        std::ofstream(root_ / "assets/themes/hut/theme.toml")
            << "[decor]\nfloor = [\"churn\", \"noto/cow-face\"]\n";
        prop("churn", "0 0 56 77", R"(<g id="body">)" + std::string(CHURN) + "</g>");
        library_ = std::make_unique<ArtLibrary>(root_);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    void room(const std::string& name, const std::string& markup) const {
        std::ofstream(root_ / ("assets/themes/hut/rooms/" + name + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 800 480">)" << markup
            << R"(<rect class="spot" id="floor1" data-kind="floor" x="80" y="300" width="120" )"
            << R"(height="120"/></svg>)";
    }

    void prop(const std::string& name, const std::string& box, const std::string& parts) const {
        std::ofstream(root_ / ("assets/props/" + name + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")" << box
            << R"(" data-mount="floor" data-use="open">)" << parts << "</svg>";
    }

    /// A milk churn: a body with a neck and shoulders, a lid and a band.
    static constexpr const char* CHURN =
        R"(<path d="M6 77q-6-30 2-44l10-12v-12q0-5 10-5t10 5v12l10 12q8 14 2 44z" fill="#ccd"/>)"
        R"(<path d="M16 4q12-8 24 0q-12 4-24 0z" fill="#889"/>)"
        R"(<path d="M4 52q24 8 48 0"/><path d="M20 14q8-8 16 0"/>)";

    Breaches check(const std::string& first, const std::string& second, const Scene::Look& one = {},
                   const Scene::Look& other = {}) const {
        Scene scene{.theme = "hut", .rooms = {{first}, {second}}};
        if (!one.prop.empty()) scene.views["zoom1"] = one;
        if (!other.prop.empty()) scene.views["zoom2"] = other;
        return placeOf(twoRooms({zoom(1, main1), zoom(2, main2)}), scene, *library_);
    }

    // A folder of its own: tests of this suite run side by side.
    std::filesystem::path root_ = [] {
        std::string pattern = std::filesystem::temp_directory_path() / "place-rule-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        return std::filesystem::path(pattern);
    }();
    std::unique_ptr<ArtLibrary> library_;
};

TEST_F(MarkedRooms, FindTheFurnitureThatTheRoomPicturesRepeatAndSkiesAtTwoTimes) {
    EXPECT_THAT(check("day", "night"),
                ElementsAre(Field(&Breach::what, HasSubstr("stool drawn in the room night")),
                            AllOf(Field(&Breach::label, "main2"),
                                  Field(&Breach::what, HasSubstr("at night")))));
    EXPECT_THAT(told(check("day", "bare")), IsEmpty());
}

TEST_F(MarkedRooms, FindTheDecorThatARoomDrawsWithoutItsMark) {
    // A copy in a definition counts where it is used, larger and in other colours, and a bare icon
    // is the thing itself.
    room("barn",
         std::string(R"(<defs><g id="can" fill="#a33">)") + CHURN +
             R"svg(</g></defs><use href="#can" transform="translate(300 200) scale(1.5)"/>)svg"
             R"(<use href="icon:noto/cow-face"/>)");
    room("dairy", std::string(R"(<g data-decor="churn">)") + CHURN +
                      R"(</g><use href="icon:noto/cow-face" data-decor="noto/cow-face"/>)");
    // One outline of the churn, like a band on a barrel, is not the churn.
    room("cellar", R"(<path d="M4 52q24 8 48 0"/>)");
    EXPECT_THAT(check("bare", "barn"),
                ElementsAre(AllOf(Field(&Breach::label, "main2"),
                                  Field(&Breach::what, HasSubstr("barn draws churn"))),
                            Field(&Breach::what, HasSubstr("barn draws noto/cow-face"))));
    EXPECT_THAT(told(check("dairy", "cellar")), IsEmpty());
}

TEST_F(MarkedRooms, FindADrawingThatTwoRoomsShowWhereverAndHoweverLarge) {
    room("boiler", lamp("translate(462 88)"));
    room("still", lamp("translate(120 100) scale(0.8)", "#a04040"));
    room("cellar", R"(<g data-building="lamp">)" + lamp("translate(120 100)") + "</g>");
    room("vault", plinth(400, 90));
    room("crypt", plinth(100, 120));
    EXPECT_THAT(check("boiler", "still"),
                ElementsAre(AllOf(Field(&Breach::label, "main2"),
                                  Field(&Breach::what, HasSubstr("the room still draws at 120 ")),
                                  Field(&Breach::what, HasSubstr("the room boiler in main1")))));
    EXPECT_THAT(check("vault", "crypt"),
                ElementsAre(Field(&Breach::what, HasSubstr("in other proportions"))));
    // The building's lamp may hang in every room.
    EXPECT_THAT(told(check("boiler", "cellar")), IsEmpty());
}

TEST_F(MarkedRooms, FindAPieceStretchedOrRedrawnInAnotherRoom) {
    room("boiler", lamp("translate(462 88)") + counter(100, 3));
    const struct {
        std::string name, markup, what;
    } cases[] = {
        {"stretched", lamp("translate(120 100) scale(1.6 1)", "#a04040"), "at 120 "},
        {"redrawn", redrawnLamp("translate(300 60) scale(0.9)"), "at 300 "},
        {"longer", counter(300, 5), "at 300 286"},
        // Another lamp on the same chain and rim, and shelves on brackets of two makes.
        {"cone",
         R"svg(<g transform="translate(120 100)"><path d="M0 0l26-23 26 23z"/>)svg"
         R"svg(<path d="M26-23v-30M22-53h8" stroke="#222"/><path d="M2 1q24 8 48 0q-2 6-6 7)svg"
         R"svg(q-18 5-36 0q-4-1-6-7z"/><circle cx="26" cy="-56" r="3"/></g>)svg" +
             shelf(400, 160, true),
         ""},
    };
    for (const auto& [name, markup, what] : cases) {
        SCOPED_TRACE(name);
        room(name, markup);
        const Breaches found = check("boiler", name);
        if (what.empty()) {
            EXPECT_THAT(told(found), IsEmpty());
        } else {
            EXPECT_THAT(found,
                        ElementsAre(AllOf(
                            Field(&Breach::label, "main2"),
                            Field(&Breach::what, HasSubstr("the room " + name + " draws " + what)),
                            Field(&Breach::what, HasSubstr("in other proportions")))));
        }
    }
}

TEST_F(MarkedRooms, FindAnOrnamentThatTwoPropsShare) {
    // A pair of gears on a door and on a box, where two boxes that share a plain frame are two.
    const std::string gears =
        R"svg(<g transform="translate(10 10) scale(1.4)"><path d="M30 8l3-7 6 1v7l7 4 6-4 4 5-4 )svg"
        R"svg(6 3 6 7 1 1 6-7 2-1 7 5 5-3 5-6-1-5 4 1 7-6 3-4-6-7 1-3 7-6-1v-7l-7-4z" fill="#c93"/>)svg"
        R"svg(<circle cx="36" cy="30" r="6" fill="#642"/></g>)svg";
    const std::string frame =
        R"(<rect x="4" y="40" width="92" height="56" fill="#753"/><rect x="10" y="46" )"
        R"(width="80" height="44" fill="#864"/><path d="M10 90V46h80" stroke="#fff"/>)"
        R"(<path d="M10 90h80V46" stroke="#000"/><rect x="40" y="60" width="20" height="8"/>)";
    prop("geared-door", "0 0 100 200",
         R"(<g id="leaf"><rect width="100" height="200"/>)" + gears + "</g>");
    prop("geared-box", "0 0 100 100", R"(<g id="body">)" + frame + gears + "</g>");
    prop("plain-box", "0 0 100 100", R"(<g id="body">)" + frame + "</g>");
    prop("plain-chest", "0 0 120 100", R"(<g id="body">)" + frame + "</g>");
    const auto standing = [](const char* name) {
        return Scene::Look{.spot = "floor1", .prop = name};
    };
    EXPECT_THAT(check("bare", "bare", standing("geared-door"), standing("geared-box")),
                ElementsAre(AllOf(Field(&Breach::what, HasSubstr("geared-box playing zoom2")),
                                  Field(&Breach::what, HasSubstr("geared-door playing zoom1")))));
    EXPECT_THAT(told(check("bare", "bare", standing("plain-box"), standing("plain-chest"))),
                IsEmpty());
}

/// A level whose boards show the pictures named.
Breaches boardsShowing(const Names& pictures) {
    MovieBuilder movie;
    SymbolBuilder scene(2);
    scene.label("zoom61", 1).label("zoom62", 2);
    Sheet sheet = twoRooms();
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const int number = 61 + static_cast<int>(index);
        SymbolBuilder tile;
        tile.add(
            movie.picture(fmt::format(R"(<g data-picture="{}"><rect width="60" height="60"/></g>)",
                                      pictures[index]),
                          {0, 0, 60, 60}));
        SymbolBuilder board;
        board.add(movie.add(tile), "i1");
        board.add(
            movie.picture(R"(<rect width="400" height="300" fill="#432"/>)", {0, 0, 400, 300}));
        scene.add(movie.add(board), "puzz" + std::to_string(number));
        sheet.puzzles.push_back({.number = number});
    }
    const Movie built = withScene(std::move(movie), scene);
    const Scene scenery{.theme = "crypt", .rooms = {{"ossuary"}, {"chapel"}}};
    return checkPlace({built, sheet, scenery, art()});
}

TEST(PlaceRule, FindsTwoBoardsThatRestoreOnePicture) {
    EXPECT_THAT(boardsShowing({"crypt", "crypt"}),
                ElementsAre(AllOf(Field(&Breach::label, "zoom62"), Field(&Breach::clip, "puzz62"),
                                  Field(&Breach::what, HasSubstr("picture crypt that puzz61")))));
    EXPECT_THAT(told(boardsShowing({"crypt", "tomb"})), IsEmpty());
}

TEST(PlaceRule, ASecondBoardRestoresAPictureOfItsOwnPlace) {
    for (const auto& folder : std::filesystem::directory_iterator(art().path("assets/themes"))) {
        const std::string name = folder.path().filename().string();
        const Theme theme = Theme::load(art(), name);
        ASSERT_GE(theme.pictures.size(), 2u) << name;
        EXPECT_THAT(theme.pictures[1], HasSubstr("data-picture=\"" + name + "-picture\"")) << name;
        // Its marks differ from the cover's, so the rule tells the two boards apart.
        EXPECT_THAT(theme.pictures[0], HasSubstr("data-picture=\"" + name + "\"")) << name;
    }
}

}  // namespace
}  // namespace lumora
