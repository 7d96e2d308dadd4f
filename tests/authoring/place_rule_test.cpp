#include <stdlib.h>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "authoring/level/casting.h"
#include "authoring/look/look_rules.h"
#include "every_kind.h"

namespace lumora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

const ArtLibrary& art() {
    static const ArtLibrary library(LUMORA_SOURCE_DIR);
    return library;
}

Sheet twoRooms(std::vector<View> views = {}) {
    return {.number = 2, .rooms = 2, .strInventoryObject = {""}, .views = std::move(views)};
}

Breaches placeOf(const Sheet& sheet, const Scene& scene, const ArtLibrary& library = art()) {
    const Movie movie;
    return checkPlace({movie, sheet, scene, library});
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
    EXPECT_THAT(placeOf(sheet, scene), IsEmpty());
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
    // A tied sack to cut open and a heap of sacks as decor are sacks in two rooms.
    const struct {
        std::string prop, decor;
        bool clash;
    } cases[] = {{"tied-sack", "ship-sacks", true},
                 {"covered-basket", "noto/basket", true},
                 {"covered-basket", "cottage-apples", true},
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
            EXPECT_THAT(found, IsEmpty());
        }
    }
}

/// A project of two rooms that draw the same stool, one by day and one by night.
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
        std::ofstream(root_ / "assets/props/churn.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 56 77">)" << CHURN
            << "</svg>";
        library_ = std::make_unique<ArtLibrary>(root_);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    void room(const std::string& name, const std::string& markup) const {
        std::ofstream(root_ / ("assets/themes/hut/rooms/" + name + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 800 480">)" << markup
            << "</svg>";
    }

    static constexpr const char* CHURN =
        R"(<path d="M-22 0v-44l10-16v-10h24v10l10 16V0z"/><path d="M-22-42h44M-22-7h44M0 0"/>)";

    Breaches check(const std::string& first, const std::string& second) const {
        return placeOf(twoRooms(), {.theme = "hut", .rooms = {{first}, {second}}}, *library_);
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
    EXPECT_THAT(check("day", "bare"), IsEmpty());
}

TEST_F(MarkedRooms, FindTheDecorThatARoomDrawsWithoutItsMark) {
    // A copy in a definition counts where it is used, and a bare icon is the thing itself.
    room("barn", std::string("<defs><g id=\"can\">") + CHURN +
                     R"(</g></defs><use href="#can"/><use href="icon:noto/cow-face"/>)");
    room("dairy", std::string(R"(<g data-decor="churn">)") + CHURN +
                      R"(</g><use href="icon:noto/cow-face" data-decor="noto/cow-face"/>)");
    // One outline of the churn, like a band on a barrel, is not the churn.
    room("cellar", R"(<path d="M-22-42h44M-22-7h44M0 0"/>)");
    EXPECT_THAT(check("bare", "barn"),
                ElementsAre(AllOf(Field(&Breach::label, "main2"),
                                  Field(&Breach::what, HasSubstr("barn draws churn"))),
                            Field(&Breach::what, HasSubstr("barn draws noto/cow-face"))));
    EXPECT_THAT(check("dairy", "cellar"), IsEmpty());
}

TEST_F(MarkedRooms, FindADrawingThatTwoRoomsHangInDifferentPlaces) {
    const auto lamp = [](int x, const char* colour) {
        return fmt::format(
            R"(<circle cx="{}" cy="88" r="7"/><path d="M{} 87q4-14 20-16v-7h12v7q16 2 20 16z" fill="{}"/>)",
            x + 26, x, colour);
    };
    room("boiler", lamp(462, "#2c7a6c"));
    room("still", lamp(120, "#a04040"));
    // The same beam and floor in the same place are the building's, as is a marked lamp's own mark.
    room("cellar",
         lamp(462, "#2c7a6c") + R"(<g data-decor="still-lamp">)" + lamp(120, "#a04040") + "</g>");
    // Boards of one size are too plain to be one thing.
    room(
        "shed",
        R"(<rect x="10" y="10" width="96" height="8"/><rect x="10" y="30" width="96" height="8"/>)");
    room(
        "barn",
        R"(<rect x="70" y="40" width="96" height="8"/><rect x="70" y="60" width="96" height="8"/>)");
    EXPECT_THAT(check("boiler", "still"),
                ElementsAre(AllOf(Field(&Breach::label, "main2"),
                                  Field(&Breach::what, HasSubstr("still draws at 146 88")))));
    EXPECT_THAT(check("boiler", "cellar"), IsEmpty());
    EXPECT_THAT(check("shed", "barn"), IsEmpty());
}

/// Whatever the theme, casting fills the rooms without repeating a thing.
TEST(PlaceRule, CastingPutsNothingInTwoRoomsInAnyTheme) {
    for (const std::string& theme : Catalogue::themes(art())) {
        SCOPED_TRACE(theme);
        const Scene scene = castScene(art(), Catalogue(art(), theme), Theme::load(art(), theme),
                                      everyKind(), {.theme = theme});
        std::size_t decor = 0;
        for (const Scene::Room& room : scene.rooms) decor += room.decor.size();
        EXPECT_GT(decor, 10u);
        EXPECT_THAT(placeOf(everyKind(), scene), IsEmpty());
    }
}

}  // namespace
}  // namespace lumora
