/*
 * Tells which opening covers the lid rule reports as cut loose, left in the air or shrunk to
 * nothing, and which it lets pass. The hand-built cases turn a shut pose and an open pose into a
 * small movie, which breachesOf hands to checkLids together with a sheet and a scene. What comes
 * back is cut down to strings of view, clip and frame, compared in full and in order, so an empty
 * list means that nothing may be reported. The sheet must name the view and puzzle that the movie
 * draws, and the scene may name the prop, which can change the verdict on the same movement. One
 * test asks a Motion directly whether it swings, and the last compiles whole levels with many
 * props and expects no findings.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "authoring/kit/movie_builder.h"
#include "authoring/level/exhibit.h"
#include "authoring/level/level_compiler.h"
#include "authoring/level/prop.h"
#include "authoring/look/look_rules.h"
#include "authoring/side_by_side.h"
#include "every_kind.h"
#include "scene_movie.h"
#include "source_art.h"

namespace lumora {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

// The expected frames below hang on this number, since a linear move from frame 1 takes FRAMES - 1
// = 9 steps. A lift of 80 is 8.9 a step, so another length would move the frame at which a breach
// is first met.
constexpr int FRAMES = 10;

/// A box 200 by 100 about (400, 300) in the clip of zoom1, and a lid 200 by 40 that sits on it
/// shut, turning about the middle of its lower edge, or a door that turns about its left edge.
struct LidMovie {
    // Centre of the lid, whose lower edge is at 230 + 20 = 250, the top edge of the box (300 -
    // 50). The cases name these fields in designated initialisers, so their order here must match
    // the order used there.
    Pose shut{400, 230};
    // The same as `shut` by default, so a case that sets neither has a lid that stays put.
    Pose open{400, 230};
    bool hinged = true;  ///< the lid says where it turns
    const char* kind = LID_CLASS;
    // In the lid's own units from its centre, so it moves and scales with the lid. It stays still
    // in the clip only if the pose makes up for the scale: at y 248 and scale 0.1 it is at 248 +
    // 20 * 0.1 = 250, as when shut.
    Point hinge{0, 20};
    bool back = false;    ///< the lid's back rises behind the rim as it folds away
    int folded = FRAMES;  ///< the frame by which the lid is open
    int rises = 1;        ///< the frame from which its back rises
    int passes = 0;       ///< the frame at which it passes `via` on its way, if any
    // Read only when `passes` is above 0; that frame must then lie between 1 and `folded`.
    Pose via{};

    // Builds from the inside out, as each symbol has to be added to the movie before another can
    // place it: lid, then clip, then scene. The builder is moved out at the end, so nothing may
    // draw with it after that.
    Movie movie() const {
        MovieBuilder movie;
        // Draws about its own origin, so a pose gives the middle of the box and half its height
        // reaches each way.
        const auto box = [&](float width, float height) {
            const Rect bounds = Rect::around({}, width, height);
            return movie.picture(fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}"/>)",
                                             bounds.x, bounds.y, width, height),
                                 bounds);
        };
        SymbolBuilder lid;
        lid.className(kind).add(box(200, 40));
        // The hinge is an empty symbol known by its class alone. Placed inside the lid, it follows
        // every pose of the lid; left out, the lid says nothing of where it turns.
        if (hinged) lid.add(movie.add(SymbolBuilder().className(HINGE_CLASS))).at(hinge);
        SymbolBuilder clip(FRAMES);
        clip.label("a1", 2);
        clip.add(box(200, 100)).at(400, 300).inert();
        if (back) {
            auto rising = clip.add(box(200, 40));
            // The back starts flat on the rim at y 250 and ends 40 high about y 230, so its lower
            // edge keeps to 250 all the while.
            rising.key(1, {400, 250, 1, 0}, Ease::Linear);
            // A second key with the same pose holds the back flat until `rises`. With `rises` at 1
            // it would only key frame 1 again. With 7, the back is still flat on frame 7 and a
            // third of its height on frame 8.
            if (rises > 1) rising.key(rises, {400, 250, 1, 0}, Ease::Linear);
            rising.key(FRAMES, {400, 230}, Ease::Linear).inert();
        }
        auto folding = clip.add(movie.add(lid));
        folding.key(1, shut, Ease::Linear);
        if (passes > 0) folding.key(passes, via, Ease::Linear);
        folding.key(folded, open, Ease::Linear);
        // Holds the open pose to the end when the lid is done early; when `folded` is the last
        // frame, that key is already there.
        if (folded < FRAMES) folding.key(FRAMES, open, Ease::Linear);
        folding.inert();

        SymbolBuilder scene(2);
        scene.label("main1", 1).label("zoom1", 2);
        // The clip is on the zoom's frame only, so each expected place begins with zoom1 and none
        // with main1.
        scene.add(movie.add(clip), "zm1_mc").on(2);
        return withScene(std::move(movie), scene);
    }
};

// Keeps only where each breach is, so the cases don't depend on how a finding is worded.
Names breachesOf(const Movie& movie, const Sheet& sheet, const Scene& scene) {
    return placesOf(checkLids({movie, sheet, scene, art()}));
}

// The lids that fold on their hinge keep it at y 250 on each frame, because y and scale both
// change evenly: flipped over, 270 - 20 = 250. The one that turns over the box keeps its hinge
// still too, but at 150 + 20 = 170, which is 80 above the rim, and is reported from frame 2.
TEST(LidRule, FindsALidClearOfItsBox) {
    // A lid that vanishes needs a back to take its place. Fading from frame 1 to 10, its alpha is
    // 5/9 on frame 5 and 4/9 on frame 6, where it is reported. Folded by frame 5 with a back that
    // rises only from 7, it is reported at 5; folded by 6 with a back that rises from 5, it
    // passes.
    const struct {
        const char* what;
        LidMovie lid;
        Names found;
    } cases[]{
        {"it folds back on its hinge", {.open = {400, 248, 1, 0.1f}}, {}},
        {"it is lifted off", {.open = {400, 150}}, {"zoom1 zm1_mc 2"}},
        {"it is set down beside the box", {.open = {560, 330}}, {}},
        {"it is set down over the box's front", {.open = {400, 300}}, {"zoom1 zm1_mc 10"}},
        {"it leans on the box's side", {.open = {520, 320}}, {}},
        {"it fades while it rises", {.open = {400, 150, 1, 1, 0, 0}}, {"zoom1 zm1_mc 2"}},
        {"it turns on a hinge over the box, not on it",
         {.shut = {400, 150}, .open = {400, 168, 1, 0.1f}},
         {"zoom1 zm1_mc 2"}},
        {"it folds where it sat, saying nothing of a hinge",
         {.open = {400, 248, 1, 0.1f}, .hinged = false},
         {}},
        {"it shrinks to nothing on its hinge", {.open = {400, 250, 1, 0}}, {"zoom1 zm1_mc 10"}},
        {"it fades where it sat", {.open = {400, 230, 1, 1, 0, 0}}, {"zoom1 zm1_mc 6"}},
        {"it folds away as its back rises behind the rim",
         {.open = {400, 250, 1, 0}, .back = true},
         {}},
        {"it folds away, and only then its back rises",
         {.open = {400, 250, 1, 0}, .back = true, .folded = 5, .rises = 7},
         {"zoom1 zm1_mc 5"}},
        {"its back starts to rise before it has folded away",
         {.open = {400, 250, 1, 0}, .back = true, .folded = 6, .rises = 5},
         {}},
        {"it flips over on its hinge, edge on for a moment", {.open = {400, 270, 1, -1}}, {}},
    };
    const Sheet sheet{.number = 2, .views = {zoom(1, main1).oneClick(puzzle(1))}};
    const Scene scene = Scene::parse("theme = 'manor'", "scene.toml");
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        EXPECT_THAT(breachesOf(example.lid.movie(), sheet, scene), ElementsAreArray(example.found));
    }
}

TEST(LidRule, LetsALidBeLiftedALittleOnlyOnItsWay) {
    // A stone lid sunk 20 into the box's mouth, so that lifted 6 or 12 it still touches the box;
    // it may rise a fifth of its height, 8, before it is set down beside the box.
    const auto lifted = [](Pose via, Pose open) {
        // `via` is met on frame 5, four steps from the start. A rise of 12 is thus 6 on frame 3
        // and 9 on frame 4, the first above the 8 allowed, while a rise of 6 never gets there.
        return LidMovie{.shut = {400, 250}, .open = open, .passes = 5, .via = via};
    };
    // The last case rises by only 6 but ends so, and is reported on the final frame: the allowance
    // is for the way, not for where the lid is left.
    const struct {
        const char* what;
        LidMovie lid;
        Names found;
    } cases[]{
        {"it is lifted a little and set down beside the box", lifted({480, 244}, {560, 330}), {}},
        {"it is lifted higher than that on its way",
         lifted({480, 238}, {560, 330}),
         {"zoom1 zm1_mc 4"}},
        {"it is lifted a little and left so",
         {.shut = {400, 250}, .open = {480, 244}},
         {"zoom1 zm1_mc 10"}},
    };
    const Sheet sheet{.number = 2, .views = {zoom(1, main1).oneClick(puzzle(1))}};
    const Scene scene = Scene::parse("theme = 'manor'", "scene.toml");
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        EXPECT_THAT(breachesOf(example.lid.movie(), sheet, scene), ElementsAreArray(example.found));
    }
}

TEST(LidRule, FindsADoorThatLeavesItsHinge) {
    // The door covers the box's middle, and turns about its left edge at x 300.
    const auto door = [](Pose open) {
        // With the hinge 100 left of the middle, an open pose keeps it at x 300 if x - 100 *
        // scaleX is 300: 314 - 14, or 286 + 14 when turned past it. At x 470 and scale 0.14 the
        // hinge has slid to 456.
        return LidMovie{.shut = {400, 300}, .open = open, .kind = LEAF_CLASS, .hinge = {-100, 0}};
    };
    // What is left to see of an open door counts as well as its hinge. A tenth of the width, 20
    // units, passes, while 0.04 of it, 8 units, is reported on the last frame even with the hinge
    // in place. A blind of ROLL_CLASS may shrink to that same 0.04, but not to nothing.
    const struct {
        const char* what;
        LidMovie door;
        Names found;
    } cases[]{
        {"it swings aside on its hinge", door({314, 300, 0.14f, 1}), {}},
        {"it swings out past its hinge", door({286, 300, -0.14f, 1}), {}},
        {"it is lifted off", door({400, 150}), {"zoom1 zm1_mc 2"}},
        {"it slides off its hinge as it narrows", door({470, 300, 0.14f, 1}), {"zoom1 zm1_mc 2"}},
        {"it narrows to nothing", door({300, 300, 0, 1}), {"zoom1 zm1_mc 10"}},
        {"it narrows to a sliver at its hinge", door({304, 300, 0.04f, 1}), {"zoom1 zm1_mc 10"}},
        {"it swings past its hinge to a sliver", door({296, 300, -0.04f, 1}), {"zoom1 zm1_mc 10"}},
        {"it swings wide and fades with no back to show",
         door({258, 300, -0.42f, 1, 0, 0}),
         {"zoom1 zm1_mc 10"}},
        {"it folds down to a sliver on a hinge along its foot",
         {.shut = {400, 300},
          .open = {400, 319.2f, 1, 0.04f},
          .kind = LEAF_CLASS,
          .hinge = {0, 20}},
         {"zoom1 zm1_mc 10"}},
        {"it shows a strip of a tenth of it", door({310, 300, 0.1f, 1}), {}},
        {"a blind rolls up into its drum",
         {.shut = {400, 300},
          .open = {400, 281.2f, 1, 0.04f},
          .kind = ROLL_CLASS,
          .hinge = {0, -20}},
         {}},
        {"a blind rolls up into nothing",
         {.shut = {400, 300}, .open = {400, 280, 1, 0}, .kind = ROLL_CLASS, .hinge = {0, -20}},
         {"zoom1 zm1_mc 10"}},
    };
    const Sheet sheet{.number = 2, .views = {zoom(1, main1).oneClick(puzzle(1))}};
    const Scene scene = Scene::parse("theme = 'manor'", "scene.toml");
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        EXPECT_THAT(breachesOf(example.door.movie(), sheet, scene),
                    ElementsAreArray(example.found));
    }
}

TEST(LidRule, FindsWhatIsLiftedOffTheBoxAndLeftInTheAir) {
    // No lid: a pile that sits on the box, as books over a hollow one.
    const auto pile = [](Pose shut, Pose open) {
        // Without a class or a hinge the pile isn't known as a lid, so it is judged by where it
        // ends: the lift to y 150 is reported on frame 10, where a lid's is on frame 2.
        return LidMovie{.shut = shut, .open = open, .hinged = false, .kind = ""};
    };
    // Raised by 10, the pile's lower edge ends at 240, clear of the box's top at 250. The picture
    // pushed up to y 260 still covers 240 to 280 and so overlaps the box. Size matters too: at 0.8
    // the lifted pile still counts as left in the air, at 0.3 as gone.
    const struct {
        const char* what;
        LidMovie pile;
        Names found;
    } cases[]{
        {"it is lifted off", pile({400, 230}, {400, 150}), {"zoom1 zm1_mc 10"}},
        {"it is raised a little", pile({400, 230}, {400, 220}), {"zoom1 zm1_mc 10"}},
        {"it is lifted off, a little smaller",
         pile({400, 230}, {400, 150, 0.8f, 0.84f}),
         {"zoom1 zm1_mc 10"}},
        {"it is set down beside the box", pile({400, 230}, {560, 330}), {}},
        {"it slides along the box", pile({400, 230}, {440, 230}), {}},
        {"it is pushed up the box it lies on, as a picture on a wall",
         pile({400, 300}, {400, 260}),
         {}},
        {"it shrinks away as it rises", pile({400, 230}, {400, 150, 0.3f, 0.3f}), {}},
    };
    const Sheet sheet{.number = 2, .views = {zoom(1, main1).oneClick(puzzle(1))}};
    const Scene scene = Scene::parse("theme = 'manor'", "scene.toml");
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        EXPECT_THAT(breachesOf(example.pile.movie(), sheet, scene),
                    ElementsAreArray(example.found));
    }
}

/// A thing 140 by 140 standing at (400, 300) in the clip of zoom1, on a floor at y 370, as a
/// bucket turned over what it hides.
Movie standingMovie(Pose open) {
    MovieBuilder movie;
    const Rect bounds = Rect::around({}, 140, 140);
    const PictureId thing =
        movie.picture(R"(<rect x="-70" y="-70" width="140" height="140"/>)", bounds);
    SymbolBuilder clip(FRAMES);
    clip.label("a1", 2);
    // The picture goes in bare, with no class or hinge, so the prop that the scene names has to
    // tell what it is.
    clip.add(thing).key(1, {400, 300}, Ease::Linear).key(FRAMES, open, Ease::Linear).inert();
    SymbolBuilder scene(2);
    scene.label("main1", 1).label("zoom1", 2);
    scene.add(movie.add(clip), "zm1_mc").on(2);
    return withScene(std::move(movie), scene);
}

TEST(LidRule, FindsWhatIsLiftedOffTheFloorAndLeftInTheAir) {
    // Lifted by 50, the bucket is 11.1 off the floor on frame 3 and 16.7 on frame 4, where it is
    // reported. Tipped by 90 degrees about y 300, it still reaches down to 370, being square. The
    // rug keeps its upper edge instead: 251 - 70 * 0.3 = 230, where it began.
    const struct {
        const char* what;
        const char* prop;
        Pose open;
        Names found;
        const char* spot = nullptr;  ///< in the hall, where one is named
    } cases[]{
        {"it tips onto its side on the floor", "upturned-bucket", {470, 300, 1, 1, 90}, {}},
        {"it slides aside along the floor", "upturned-bucket", {560, 300}, {}},
        {"it is lifted and left in the air", "upturned-bucket", {400, 250}, {"zoom1 zm1_mc 4"}},
        {"it is tipped over and left above the floor",
         "upturned-bucket",
         {480, 260, 0.74f, 0.74f, 98},
         {"zoom1 zm1_mc 7"}},
        {"it is drawn back along the floor, as a rug rolled up",
         "upturned-bucket",
         {400, 251, 1, 0.3f},
         {}},
        {"it hangs on a wall and is pushed up it", "tilting-picture", {400, 250}, {}},
        // On the hall's plinth nothing is known to bear it past the width the bucket stood in.
        {"it tips onto its side off the plinth, its middle past the edge",
         "upturned-bucket",
         {490, 300, 1, 1, 90},
         {"zoom1 zm1_mc 10"},
         "plinth"},
        {"it tips back and lies on the plinth where it stood",
         "upturned-bucket",
         {400, 330, 0.9f, 0.5f},
         {},
         "plinth"},
        {"it tips onto its side on the hall's floor",
         "upturned-bucket",
         {490, 300, 1, 1, 90},
         {},
         "floor1"},
    };
    const Sheet sheet{.number = 2, .views = {zoom(1, main1).oneClick(puzzle(1))}};
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        const std::string spot =
            example.spot ? fmt::format(", spot = '{}'", example.spot) : std::string();
        // The scene is parsed for each case, since the prop and the spot decide the verdict: the
        // same lift to y 250 is a breach for the bucket and none for the picture. A spot also
        // needs its room listed, as in: rooms = ['hall'], then 1 = { prop = 'upturned-bucket',
        // spot = 'plinth' }.
        const Scene scene =
            Scene::parse(fmt::format("theme = 'manor'\n{}[views]\n1 = {{ prop = '{}'{} }}",
                                     example.spot ? "rooms = ['hall']\n" : "", example.prop, spot),
                         "scene.toml");
        EXPECT_THAT(breachesOf(standingMovie(example.open), sheet, scene),
                    ElementsAreArray(example.found));
    }
}

// Poses left out keep their defaults, so each case sets only what changes. A swing narrows one way
// from full size; starting narrow, or changing in both directions, is none. A fade rules it out at
// scale 0.3 but not at -0.42, where the front has turned past its hinge.
TEST(LidRule, TellsWhatSwingsOpen) {
    const struct {
        const char* what;
        Motion motion;
        bool swings;
    } cases[]{
        {"a door narrowing on its hinge", {.open = {.scaleX = 0.14f}}, true},
        {"a door turning out past its hinge", {.open = {.scaleX = -0.3f}}, true},
        {"a flap folding down", {.open = {.scaleY = 0.12f}}, true},
        {"a sheet unrolling", {.shut = {.scaleX = 0.1f}}, false},
        {"a back that rises as its lid folds", {.shut = {.scaleY = 0}}, false},
        {"a cover fading", {.open = {.alpha = 0}}, false},
        {"a front swung wide, fading as its back comes up",
         {.open = {.scaleX = -0.42f, .alpha = 0}},
         true},
        {"a cover narrowing as it fades", {.open = {.scaleX = 0.3f, .alpha = 0}}, false},
        {"a ring swelling as it fades",
         {.open = {.scaleX = 1.5f, .scaleY = 1.5f, .alpha = 0}},
         false},
        {"a rug rolled up both ways", {.open = {.scaleX = 0.76f, .scaleY = 0}}, false},
        {"a drawer sliding out", {.open = {.x = 56}}, false},
    };
    for (const auto& example : cases)
        EXPECT_EQ(example.motion.swings(), example.swings) << example.what;
}

TEST(LidRule, CompiledLidsKeepIt) {
    // Views 3, 7 and 10 hold what their locks keep, 4 what its drop frees.
    const Sheet sheet = everyKind();
    const std::vector<std::string> props{"stone-coffer",
                                         "barrel",
                                         "chest",
                                         "temple-lacquerbox",
                                         "mine-lunchtin",
                                         "icecave-casket",
                                         "crypt-sarcophagus",
                                         "cottage-cupboard",
                                         "ship-deadlight",
                                         "cabinet",
                                         "target-board",
                                         "book-stack",
                                         "niche",
                                         "pedestal",
                                         "offering-statue",
                                         "letterbox"};
    // Sized before the jobs are made, so that each job writes to an element of its own and the
    // vector never grows under them.
    std::vector<Names> found(props.size());
    std::vector<Job> jobs;
    for (std::size_t i = 0; i < props.size(); ++i)
        jobs.emplace_back([&, i] {
            const Scene scene = Scene::parse(
                fmt::format("theme = 'manor'\n[views]\n3 = {{ prop = '{0}' }}\n4 = {{ prop = "
                            "'{0}' }}\n7 = {{ prop = '{0}' }}\n10 = {{ prop = '{0}' }}",
                            props[i]),
                "scene.toml");
            found[i] = breachesOf(compileLevel(art(), sheet, scene), sheet, scene);
        });
    // Stops the test if the run fails, so that results which were never filled in aren't read as
    // empty and taken for a pass.
    ASSERT_TRUE(runSideBySide(jobs));
    for (std::size_t i = 0; i < props.size(); ++i) EXPECT_THAT(found[i], IsEmpty()) << props[i];
}

}  // namespace
}  // namespace lumora
