#include <fmt/core.h>
#include <gmock/gmock.h>

#include <optional>

#include "authoring/kit/movie_builder.h"
#include "authoring/kit/theme.h"
#include "authoring/level/catalogue.h"
#include "authoring/level/exhibit.h"
#include "authoring/level/framing.h"
#include "authoring/level/level_compiler.h"
#include "authoring/look/look_rules.h"
#include "authoring/side_by_side.h"
#include "every_kind.h"
#include "scene_movie.h"
#include "source_art.h"

namespace lumora {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr int FRAMES = 10;

Names breachesOf(const Movie& movie, const Sheet& sheet, const Scene& scene) {
    return placesOf(checkHolders({movie, sheet, scene, art()}));
}

/// The bureau's opening spans 22 to 138 across and 33 to 59 down, in the clip of zoom1 as on
/// the stage. A token 20 by 20 stands in it, and a bar 138 by `barHeight` is drawn before or
/// after it, as the tambour's rail and its handle. Behind it a back 138 by 40 may open out from
/// nothing, rising from its foot as a lid's or growing down from its top as a drawer's floor.
struct HolderMovie {
    Point token{80, 49};
    std::optional<float> barTop;  ///< none: no bar
    float barHeight = 7;
    bool barInFront = true;
    std::optional<float> backBottom;  ///< none: no back
    bool backRises = true;

    Movie movie() const {
        MovieBuilder movie;
        const auto box = [&](float width, float height) {
            const Rect bounds = Rect::around({}, width, height);
            return movie.picture(fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}"/>)",
                                             bounds.x, bounds.y, width, height),
                                 bounds);
        };
        SymbolBuilder clip(FRAMES);
        clip.label("a1", 2);
        const auto bar = [&] {
            if (barTop) clip.add(box(138, barHeight)).at(80, *barTop + barHeight / 2).inert();
        };
        if (backBottom) {
            const float shutAt = backRises ? *backBottom : *backBottom - 40;
            clip.add(box(138, 40))
                .key(1, {80, shutAt, 1, 0}, Ease::Linear)
                .key(FRAMES, {80, *backBottom - 20}, Ease::Linear)
                .inert();
        }
        if (!barInFront) bar();
        clip.add(box(20, 20), "obj9").at(token.x, token.y);
        if (barInFront) bar();

        SymbolBuilder scene(2);
        scene.label("main1", 1).label("zoom1", 2);
        scene.add(movie.add(clip), "zm1_mc").on(2);
        return withScene(std::move(movie), scene);
    }
};

TEST(HolderRule, FindsWhatStandsOutOfItsOpeningOrUnderItsFront) {
    const struct {
        const char* what;
        HolderMovie holder;
        Names found;
    } cases[]{
        {"it stands in the opening", {}, {}},
        {"its top stands a little over the rim", {.token = {80, 40}}, {}},
        {"it stands up out of the opening", {.token = {80, 30}}, {"zoom1 zm1_mc.obj9 10"}},
        {"it sinks through the floor of the opening",
         {.token = {80, 58}},
         {"zoom1 zm1_mc.obj9 10"}},
        {"it stands out past the side", {.token = {20, 49}}, {"zoom1 zm1_mc.obj9 10"}},
        {"the rail and its handle are drawn across its top",
         {.barTop = 36},
         {"zoom1 zm1_mc.obj9 10"}},
        {"the rail has risen clear of it", {.barTop = 24}, {}},
        {"the rail is drawn behind it", {.barTop = 36, .barInFront = false}, {}},
        {"the rim of the front covers its foot", {.barTop = 52}, {}},
        {"the front covers it whole, as a door shut over it", {.barTop = 30, .barHeight = 32}, {}},
        {"its top shows over the lid's back risen behind the opening",
         {.token = {80, 40}, .backBottom = 33},
         {}},
        {"it stands up before the lid's back, which reaches down over the opening",
         {.backBottom = 55},
         {"zoom1 zm1_mc.obj9 10"}},
        {"a drawer's floor opens out downward under it",
         {.backBottom = 55, .backRises = false},
         {}},
        {"the inside of a bucket tipped over opens out round it", {.backBottom = 70}, {}},
    };
    const Sheet sheet{.number = 2,
                      .strInventoryObject = {"", "", "", "", "", "", "", "", "", "Emblem"},
                      .views = {zoom(1, main1).oneClick(puzzle(1)).holds(9)}};
    const Scene scene =
        Scene::parse("theme = 'manor'\n[views]\n1 = { prop = 'manor-bureau' }", "scene.toml");
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        EXPECT_THAT(breachesOf(example.holder.movie(), sheet, scene),
                    ElementsAreArray(example.found));
    }
}

/// Where a sheet is still pinned up inside the holder, and whether it has gone by the end.
struct Pinned {
    Rect box;
    bool goes = false;
};

/// A card held up in the bureau's close-up, and maybe a front drawn over its foot afterwards, and
/// the mark of a sheet pinned up behind it.
Movie cardMovie(const Rect& card, std::optional<Rect> front, std::optional<Pinned> pinned = {}) {
    MovieBuilder movie;
    const auto box = [&](const Rect& bounds) {
        return movie.picture(fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}"/>)",
                                         bounds.x, bounds.y, bounds.width, bounds.height),
                             bounds);
    };
    SymbolBuilder sheet;
    sheet.className(HELD_CARD_CLASS).add(box(card));
    SymbolBuilder clip(FRAMES);
    clip.label("a1", 2);
    if (pinned) {
        auto mark = clip.add(movie.add(SymbolBuilder().className(SHEET_CLASS).shape(pinned->box)));
        if (pinned->goes)
            mark.key(1, {}, Ease::Linear).key(FRAMES, {0, 0, 1, 1, 0, 0}, Ease::Linear);
        mark.inert();
    }
    clip.add(movie.add(sheet)).inert();
    if (front) clip.add(box(*front)).inert();
    SymbolBuilder scene(2);
    scene.label("main1", 1).label("zoom1", 2);
    scene.add(movie.add(clip), "zm1_mc").on(2);
    return withScene(std::move(movie), scene);
}

TEST(HolderRule, FindsACardThatDoesNotTakeThePlaceOfWhatItCameFrom) {
    const Sheet sheet{.number = 2, .views = {zoom(1, main1).oneClick(puzzle(1))}};
    const Scene scene =
        Scene::parse("theme = 'manor'\n[views]\n1 = { prop = 'manor-bureau' }", "scene.toml");
    const Prop bureau = Catalogue(art(), "manor").prop("manor-bureau");
    const Rect opening = openingOf(art(), Theme::load(art(), "manor").materials, bureau);
    ASSERT_FALSE(opening.empty());
    const Rect within = opening.grown(-2);
    // Standing up out of the opening, its lower half still in it.
    const Rect standing{within.x, opening.y - opening.height, within.width, opening.height * 1.5f};
    const Rect rim{opening.x - 4, opening.bottom() - opening.height * 0.6f, opening.width + 8,
                   opening.height};
    // A sheet pinned up inside, behind where the card comes out, and one pinned clear of it.
    const Rect behind{within.x + 10, within.y, within.width - 20, within.height * 0.6f};
    const Rect clear{opening.x - 60, opening.y - 80, 40, 30};
    const struct {
        const char* what;
        Rect card;
        std::optional<Rect> front;
        std::optional<Pinned> pinned;
        Names found;
    } cases[]{
        // Out of a holder, it stands in the opening that held it.
        {"it fills the opening", within, {}, {}, {}},
        {"it has grown over the holder", opening.grown(12), {}, {}, {"zoom1 zm1_mc.card0 10"}},
        {"it reaches past the side",
         {within.x + 20, within.y, within.width, within.height},
         {},
         {},
         {"zoom1 zm1_mc.card0 10"}},
        {"it stands up in a mouth, its foot behind the front", standing, rim, {}, {}},
        {"it stands up with nothing in front of its foot",
         standing,
         {},
         {},
         {"zoom1 zm1_mc.card0 10"}},
        // From behind a sheet pinned up inside, it takes the sheet's place; over it, the sheet's
        // edge and pin would show as a second paper.
        {"it lies over the sheet still pinned up behind it",
         within,
         {},
         Pinned{behind},
         {"zoom1 zm1_mc.card1 10"}},
        {"the sheet has gone as it came out", within, {}, Pinned{behind, true}, {}},
        {"the sheet is pinned up clear of it", within, {}, Pinned{clear}, {}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        EXPECT_THAT(
            breachesOf(cardMovie(example.card, example.front, example.pinned), sheet, scene),
            ElementsAreArray(example.found));
    }
}

TEST(HolderRule, CompiledHoldersKeepIt) {
    // Views 3, 7 and 10 hold what their locks keep, 4 what its drop frees.
    const Sheet sheet = everyKind();
    const std::vector<std::pair<std::string, std::string>> props{
        {"manor", "manor-bureau"}, {"temple", "temple-altar"},     {"manor", "locker"},
        {"manor", "folded-rug"},   {"manor", "seedling-pot"},      {"manor", "chest"},
        {"manor", "mini-drawers"}, {"manor", "book-stack"},        {"manor", "dresser"},
        {"manor", "crate"},        {"manor", "stone-coffer"},      {"icecave", "icecave-casket"},
        {"mine", "mine-lunchtin"}, {"temple", "temple-lacquerbox"}};
    std::vector<Names> found(props.size());
    std::vector<Job> jobs;
    for (std::size_t i = 0; i < props.size(); ++i)
        jobs.emplace_back([&, i] {
            const auto& [theme, prop] = props[i];
            const Scene scene = Scene::parse(
                fmt::format("theme = '{0}'\n[views]\n3 = {{ prop = '{1}' }}\n4 = {{ prop = '{1}' "
                            "}}\n7 = {{ prop = '{1}' }}\n10 = {{ prop = '{1}' }}",
                            theme, prop),
                "scene.toml");
            found[i] = breachesOf(compileLevel(art(), sheet, scene), sheet, scene);
        });
    ASSERT_TRUE(runSideBySide(jobs));
    for (std::size_t i = 0; i < props.size(); ++i)
        EXPECT_THAT(found[i], IsEmpty()) << props[i].second;
}

}  // namespace
}  // namespace lumora
