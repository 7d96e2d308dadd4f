/*
 * Checks that checkSigns reports a sealed view whose tag does not show the item that opens it, or
 * whose tag lies where it should not. The first three tests describe a small movie in a SealMovie,
 * which also yields the matching sheet and scene. breachesOf hands these to the rule and returns
 * the breaches as text, so a table row pairs an example with the places to be reported. The last
 * test runs the same rule on compiled levels and expects no breach.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "authoring/kit/movie_builder.h"
#include "authoring/level/casting.h"
#include "authoring/level/fitting.h"
#include "authoring/level/grips.h"
#include "authoring/level/level_compiler.h"
#include "authoring/look/look_rules.h"
#include "every_kind.h"
#include "scene_movie.h"
#include "source_art.h"

namespace lumora {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr int FRAMES = 12;

/// Item 1 is used in zoom1, on the seal that the scene names; item 2 lies in zoom2.
struct SealMovie {
    const char* seal = "chimes";
    const char* item = "Horn";
    const char* other = "Snowflake";
    bool badge = false;    ///< a sign for the stage, from frame 1
    int signs = 0;         ///< the item that the sign says it shows; 0 for none
    float badgeAlpha = 1;  ///< how much of the sign is seen
    int badgeStage = 1;
    const char* mark = nullptr;  ///< the class of a marker of the view, from frame 1
    Rect markBox{};
    Point tagAt{520, 330};                ///< the sign's upper left; it is 40 square
    std::optional<Point> secondTag = {};  ///< another tag of the horn, from frame 1

    // Slot 0 stays empty so that item numbers match their slots: `item` is 1, which drop(1) uses,
    // and `other` is 2, which holds(2) places.
    Sheet sheet() const {
        Sheet sheet{.number = 2, .strInventoryObject = {"", item, other}};
        sheet.views.push_back(zoom(1, main1).drop(1));
        sheet.views.push_back(zoom(2, main1).holds(2));
        return sheet;
    }

    // The seal's name reaches the rule only through this scene, as movie() draws the same
    // rectangle whatever the seal is.
    Scene scene() const {
        return Scene::parse(
            fmt::format("theme = 'manor'\n[views]\n1 = {{ prop = 'toolbox', seal = '{}' }}", seal),
            "scene.toml");
    }

    // Builds one clip, the prop with its tags and marker, and shows it in both main1 and zoom1.
    // Tags and marker last for frame 1 alone, before the label a1 on frame 2; it is the frame that
    // the expected breaches name.
    Movie movie() const {
        MovieBuilder movie;
        SymbolBuilder clip(FRAMES);
        clip.label("a1", 2);
        clip.add(movie.picture(R"(<rect x="200" y="100" width="400" height="300"/>)",
                               {200, 100, 400, 300}))
            .inert();
        // Both tags take their stage and alpha from the same fields, so a case cannot make just
        // one of them faint.
        const auto addTag = [&](Point at, int shows) {
            SymbolBuilder sign;
            sign.className(badgeClass(badgeStage))
                .add(
                    movie.picture(R"(<rect width="40" height="40" fill="#333"/>)", {0, 0, 40, 40}));
            // This child draws nothing; its class alone tells which item is shown. With 0 the tag
            // is a bare square that names no item.
            if (shows > 0) sign.add(movie.add(SymbolBuilder().className(signClass(shows))));
            clip.add(movie.add(sign))
                .at(Pose{at.x, at.y, 1, 1, 0, badgeAlpha})
                .during(1, 1)
                .inert();
        };
        if (badge) addTag(tagAt, signs);
        // Does not depend on `badge`, and names item 1 whatever `signs` says.
        if (secondTag) addTag(*secondTag, 1);
        if (mark) {
            SymbolBuilder marker;
            marker.className(mark).shape(markBox);
            clip.add(movie.add(marker)).during(1, 1).inert();
        }
        const SymbolId mechanism = movie.add(clip);
        SymbolBuilder scene(2);
        scene.label("main1", 1).label("zoom1", 2);
        // Placed at the origin, so that positions in the clip are stage positions too. The cases
        // about the back button and the top bar rely on it.
        scene.add(mechanism, "zm1_mc").at(0, 0).on(1);
        scene.add(mechanism, "zm1_mc").at(0, 0).on(2);
        return withScene(std::move(movie), scene);
    }
};

Names breachesOf(const SealMovie& example) {
    const Scene scene = example.scene();
    const Sheet sheet = example.sheet();
    const Movie movie = example.movie();
    return placesOf(checkSigns({movie, sheet, scene, art()}));
}

TEST(SignRule, FindsSealsThatDoNotShowTheirItem) {
    // The text gives label, clip and frame but no reason, so a case cannot tell which part of the
    // rule reported it.
    const Names bare{"zoom1 zm1_mc 1"};
    // The three oil rows belong together: a tag that names no item passes while the Oil Can has no
    // rival, fails once Lamp Oil is the other item, and passes again when `signs` is 1.
    const struct {
        const char* what;
        SealMovie example;
        Names found;
    } cases[]{
        {"music notes alone do not say horn", {}, bare},
        {"a tag with the horn on it", {.badge = true, .signs = 1}, {}},
        {"a tag with another item on it", {.badge = true, .signs = 2}, bare},
        {"a tag too faint to see", {.badge = true, .signs = 1, .badgeAlpha = 0.2f}, bare},
        {"a tag for another stage", {.badge = true, .signs = 1, .badgeStage = 2}, bare},
        {"the seal's own drop of oil, where nothing else oils",
         {.seal = "rusty-bolt", .item = "Oil Can", .badge = true},
         {}},
        {"the seal's own drop of oil, where the lamp oil would seem to do as well",
         {.seal = "rusty-bolt", .item = "Oil Can", .other = "Lamp Oil", .badge = true},
         bare},
        {"the oil can named, beside the lamp oil",
         {.seal = "rusty-bolt", .item = "Oil Can", .other = "Lamp Oil", .badge = true, .signs = 1},
         {}},
        {"a socket is the item's own hollow", {.seal = "socket"}, {}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        EXPECT_THAT(breachesOf(example.example), ElementsAreArray(example.found));
    }
}

TEST(SignRule, FindsTagsOverWhatTheyOpen) {
    // The tag covers 520..560 by 330..370.
    const Names over{"zoom1 zm1_mc 1"};
    // The box {540, 340, 30, 20} spans 540..570 by 340..360 and shares 20 by 20 with the tag. The
    // one at 559.5 shares a strip only half a pixel wide, which must still pass.
    const struct {
        const char* what;
        const char* mark;
        Rect box;
        Names found;
    } cases[]{
        {"beside the keyhole", AIM_CLASS, {470, 330, 40, 40}, {}},
        {"over the keyhole", AIM_CLASS, {540, 340, 30, 20}, over},
        {"over a handle", GRIP_CLASS, {500, 360, 30, 30}, over},
        {"touching the keyhole's edge only", AIM_CLASS, {559.5f, 330, 30, 40}, {}},
        {"beside a handle", GRIP_CLASS, {520, 380, 40, 20}, {}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        EXPECT_THAT(
            breachesOf({.badge = true, .signs = 1, .mark = example.mark, .markBox = example.box}),
            ElementsAreArray(example.found));
    }
}

TEST(SignRule, FindsTagsAwayFromTheirPlace) {
    // The prop is drawn over 200..600 by 100..400.
    const Names found{"zoom1 zm1_mc 1"};
    // Spans 400..500, which leaves 20 clear before the default tag at 520. A tag at x 580 ends at
    // 620, 20 past the prop's edge; one at y 80 ends at 120, with the prop's top at 100 through
    // its middle.
    const Rect padlock{400, 300, 100, 100};
    // A second tag at 540, 345 shares 20 by 25 with the first, and the pair counts as one breach;
    // at 470 it ends 10 short. The tag at 340, 420 must be reported twice, hence the same text two
    // times.
    const struct {
        const char* what;
        SealMovie example;
        Names found;
    } cases[]{
        {"on the prop beside its padlock", {.mark = SEAL_CLASS, .markBox = padlock}, {}},
        {"over the corner of the padlock's plate",
         {.mark = SEAL_CLASS, .markBox = {500, 320, 40, 40}},
         found},
        {"a seal's tag hanging past the prop's edge",
         {.mark = SEAL_CLASS, .markBox = padlock, .tagAt = {580, 330}},
         found},
        {"a seal's tag half off the prop's top",
         {.mark = SEAL_CLASS, .markBox = padlock, .tagAt = {250, 80}},
         found},
        {"the tag of a prop that is all aim, wholly beside it", {.tagAt = {610, 330}}, {}},
        {"over another tag", {.secondTag = Point{540, 345}}, found},
        {"beside another tag", {.secondTag = Point{470, 330}}, {}},
        {"under the back button, in the row of links", {.tagAt = {340, 420}}, {found[0], found[0]}},
        {"under the top bar", {.tagAt = {520, 20}}, found},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        // A copy, as the table is const. Each row gets a visible tag with the right item, so a
        // breach here can only come from where the tag lies.
        SealMovie movie = example.example;
        movie.badge = true;
        movie.signs = 1;
        EXPECT_THAT(breachesOf(movie), ElementsAreArray(example.found));
    }
}

TEST(SignRule, CompiledDropsKeepIt) {
    const Sheet sheet = everyKind();
    for (const char* theme : {"manor", "ship"}) {
        const Scene scene = Scene::parse(fmt::format("theme = '{}'", theme), "scene.toml");
        // The bare scene names no seals, so the rule is given this cast one, while compileLevel
        // gets the bare scene. The check holds only if both settle on the same seals.
        const Scene cast =
            castScene(art(), Catalogue(art(), theme), Theme::load(art(), theme), sheet, scene);
        // Some of its drops work on seals or on the prop itself, not only on sockets.
        ASSERT_TRUE(std::ranges::any_of(cast.views, [](const auto& view) {
            // A socket passes without a tag, so a cast of sockets alone would let the check below
            // succeed without testing a single sign.
            return std::ranges::any_of(
                view.second.seals, [](const std::string& seal) { return seal != Scene::SOCKET; });
        })) << theme;
        const Movie movie = compileLevel(art(), sheet, scene);
        EXPECT_THAT(placesOf(checkSigns({movie, sheet, cast, art()})), IsEmpty()) << theme;
    }
}

}  // namespace
}  // namespace lumora
