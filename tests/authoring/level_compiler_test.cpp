#include "authoring/level/level_compiler.h"
#include "authoring/side_by_side.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "authoring/level/casting.h"
#include "authoring/level/clue_trail.h"
#include "authoring/level/drawing.h"
#include "authoring/level/exhibit.h"
#include "authoring/level/framing.h"
#include "authoring/level/item_looks.h"
#include "authoring/level/movie_checks.h"
#include "authoring/level/room_set.h"
#include "authoring/look/likeness.h"
#include "authoring/look/look_rules.h"
#include "authoring/look/placed.h"
#include "authoring/skins/chrome_regions.h"
#include "every_kind.h"
#include "levels/levels.h"
#include "platform/timeline/movie_file.h"
#include "platform/timeline/renderer.h"
#include "platform/timeline/stage.h"
#include "source_art.h"

namespace lumora {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

Scene sceneOf(const std::string& toml) {
    return Scene::parse("theme = 'manor'\n" + toml, "scene.toml");
}

Sheet sheetWith(std::vector<View> views) {
    return {
        .number = 2, .strInventoryObject = {"", "Key", "No such thing"}, .views = std::move(views)};
}

/// One process for all themes, as reading the icon sets takes longer than compiling a level.
TEST(LevelCompiler, EveryThemeStagesEveryKindOfView) {
    const Names themes = Catalogue::themes(art());
    std::vector<Bytes> files(themes.size());
    std::vector<Job> jobs;
    for (std::size_t i = 0; i < themes.size(); ++i)
        jobs.emplace_back([&, i] {
            files[i] = writeMovie(compileLevel(art(), everyKind(), {.theme = themes[i]}));
        });
    ASSERT_TRUE(runSideBySide(jobs));
    for (std::size_t i = 0; i < themes.size(); ++i) {
        SCOPED_TRACE(themes[i]);
        EXPECT_LE(files[i].size(), 400u * 1024);
        EXPECT_FALSE(std::holds_alternative<MovieError>(readMovie(files[i])));
    }
}

TEST(LevelCompiler, ADraftedSceneGivesTheSameMovie) {
    const Scene open = sceneOf("");
    const Scene draft = castScene(art(), Catalogue(art(), open.theme),
                                  Theme::load(art(), open.theme), everyKind(), open);
    EXPECT_TRUE(
        writeMovie(compileLevel(art(), everyKind(), open)) ==
        writeMovie(compileLevel(art(), everyKind(), Scene::parse(draft.toToml(), "draft"))));
}

TEST(LevelCompiler, ClipsHaveTheFramesThatTheScriptsNeed) {
    const auto movie = std::make_shared<const Movie>(compileLevel(art(), everyKind(), sceneOf("")));
    const ManualClock clock;
    Stage stage(clock);
    const OwnedClip root = stage.create(movie, movie->root);
    const Clip scene = root.find("gamecontainer.gameMc");

    scene.gotoAndStop("zoom1");
    EXPECT_EQ(scene["loadMc1"].totalFrames(), 72);
    EXPECT_EQ(scene.find("zm1_mc.q25").totalFrames(), 2);
    EXPECT_FALSE(scene.find("zm1_mc.obj1")) << "the key can be taken from the shut box";

    scene.gotoAndStop("zoom3");
    EXPECT_GT(scene.find("zm3_mc.q1").totalFrames(), 12);
    EXPECT_TRUE(scene["zm3_mc"].gotoAndStop("a1"));

    scene.gotoAndStop("iner3");
    EXPECT_FALSE(scene.find("in3_mc.i2").visible());
    scene["in3_mc"].gotoAndStop(3);
    EXPECT_TRUE(scene.find("in3_mc.i2").visible());

    scene.gotoAndStop("zoom6");
    const int frames = scene["zm6_mc"].totalFrames();
    EXPECT_GT(frames, 22);
    scene.gotoAndStop("main2");
    EXPECT_EQ(scene["zm6_mc"].totalFrames(), frames);
    scene.gotoAndStop("main3");
    EXPECT_TRUE(scene.find("zm8_mc.eye"));
}

TEST(LevelCompiler, PlacedPiecesRideTheirPanelThroughTheOpening) {
    // A tambour that rolls up, a picture that swings aside, and a casket whose body stays put.
    Sheet sheet = sheetWith({zoom(4, main1).pieces({1, 2}, puzzle(1))});
    sheet.strInventoryObject.back() = "Gear";
    for (const char* prop : {"manor-bureau", "manor-painting", "manor-casket"}) {
        SCOPED_TRACE(prop);
        const auto movie = std::make_shared<const Movie>(
            compileLevel(art(), sheet, sceneOf(fmt::format("views.4.prop = '{}'", prop))));
        const ManualClock clock;
        Stage stage(clock);
        const OwnedClip root = stage.create(movie, movie->root);
        const Clip scene = root.find("gamecontainer.gameMc");
        scene.gotoAndStop("zoom4");
        const Clip view = scene["zm4_mc"];
        ASSERT_GT(view.totalFrames(), 20);
        for (int frame = 2; frame <= view.totalFrames(); ++frame) {
            view.gotoAndStop(frame);
            for (const char* piece : {"i1", "i2"}) {
                const Clip placed = view[piece];
                ASSERT_TRUE(placed) << piece << " is gone on frame " << frame;
                EXPECT_TRUE(placed.visible()) << piece << " on frame " << frame;
                EXPECT_GT(placed.pose().alpha, 0.9f) << piece << " on frame " << frame;
            }
        }
    }
}

TEST(LevelCompiler, PlacedPiecesGoOnceTheirFrontTurnsAway) {
    // A pedestal's front swings wide on its hinge until its back is in sight.
    Sheet sheet = sheetWith({zoom(4, main1).pieces({1, 2}, puzzle(1))});
    sheet.strInventoryObject.back() = "Gear";
    const auto movie = std::make_shared<const Movie>(
        compileLevel(art(), sheet, sceneOf("views.4.prop = 'pedestal'")));
    const ManualClock clock;
    Stage stage(clock);
    const OwnedClip root = stage.create(movie, movie->root);
    const Clip scene = root.find("gamecontainer.gameMc");
    scene.gotoAndStop("zoom4");
    const Clip view = scene["zm4_mc"];
    int shown = 0;
    for (int frame = 2; frame <= view.totalFrames(); ++frame) {
        view.gotoAndStop(frame);
        const Clip placed = view["i1"];
        if (!placed || !placed.visible() || placed.pose().alpha == 0) continue;
        ++shown;
        EXPECT_GT(placed.pose().scaleX, 0) << "seen through the front's back on frame " << frame;
    }
    EXPECT_GT(shown, 4);
    view.gotoAndStop(view.totalFrames());
    const Clip last = view["i1"];
    EXPECT_TRUE(!last || !last.visible() || last.pose().alpha == 0);
}

TEST(LevelCompiler, WhatABottleHoldsIsSeenThroughItsGlassWhereItIsFreed) {
    // Inner view 4 frees item 16 when its drop works.
    for (const auto& [prop, seen] : {std::pair{"bottle", true}, {"hand-box", false}}) {
        SCOPED_TRACE(prop);
        const auto movie = std::make_shared<const Movie>(compileLevel(
            art(), everyKind(), sceneOf(fmt::format("inner.4 = {{ prop = '{}' }}", prop))));
        const ManualClock clock;
        Stage stage(clock);
        const OwnedClip root = stage.create(movie, movie->root);
        const Clip scene = root.find("gamecontainer.gameMc");
        scene.gotoAndStop("iner4");
        const auto view = placedIn(*movie, scene, "in4_mc");
        ASSERT_TRUE(view);
        const auto& parts = view->parts();
        const int last = view->clip.totalFrames();
        const auto freed = std::ranges::find_if(
            parts, [&](const Placement& part) { return part.name == "obj16"; });
        ASSERT_NE(freed, parts.end());
        const Pose there = poseAt(*freed, last);
        // Shut, a picture stands where the thing will be, and goes once the thing is there.
        const auto inside = std::ranges::count_if(parts, [&](const Placement& part) {
            const Pose pose = poseAt(part, 1);
            return part.name.empty() && alive(part, 1) && !alive(part, last) && pose.alpha > 0.9f &&
                   std::abs(pose.x - there.x) < 0.01f && std::abs(pose.y - there.y) < 0.01f &&
                   std::abs(pose.scaleX - there.scaleX) < 0.001f;
        });
        EXPECT_EQ(inside, seen ? 1 : 0);
    }
}

TEST(LevelCompiler, RefusalsNameTheLevelAndTheView) {
    const View lock = zoom(4, main1).dial({9, 3}, puzzle(1));
    const struct {
        View view;
        std::string scene;
        std::string why;
    } cases[]{
        {zoom(4, main1).loose(2, puzzle(1)), "", "has no picture"},
        {zoom(4, main1).dial({1, 2}, puzzle(1), puzzle(30)), "", "drawn nowhere"},
        {zoom(4, main1).keypad({3, {1, 4}, puzzle(1)}), "", "key or position that is not there"},
        {zoom(4, main1).pieces({1}, puzzle(1)).gated({61, puzzle(2)}), "", "mini-puzzle"},
        {zoom(4, main1).loose(1, puzzle(1), "box.obj1"), "", "box.obj1 is missing"},
        {lock, "views.4.spot = 'nowhere'", "no spot nowhere"},
        {lock, "views.4.prop = 'nothing'", "no prop nothing"},
        {lock, "views.4 = { spot = 'door', prop = 'wall-safe' }", "cannot be put"},
        {lock, "views.4.style = 'arrows'", "cannot tell this answer"},
    };
    for (const auto& refused : cases) {
        EXPECT_THAT([&] { compileLevel(art(), sheetWith({refused.view}), sceneOf(refused.scene)); },
                    ThrowsMessage<AuthoringError>(
                        AllOf(HasSubstr("level 2: zoom4"), HasSubstr(refused.why))));
    }
    EXPECT_THAT([] { sceneOf("views.4.porp = 'chest'"); },
                ThrowsMessage<AuthoringError>(HasSubstr("porp")));
}

TEST(LevelCompiler, SmallAndCoveredHotspotsAreRefused) {
    const Sheet sheet = sheetWith({zoom(1, main1), zoom(2, main1)});
    Movie movie = compileLevel(art(), sheet, sceneOf(""));
    std::vector<Placement*> hotspots;
    for (Symbol& symbol : movie.symbols) {
        for (Placement& child : symbol.children) {
            if (sheet.findView(child.name)) hotspots.push_back(&child);
        }
    }
    ASSERT_EQ(hotspots.size(), 2u);
    const auto check = [&] { checkMovie(movie, sheet); };

    hotspots[1]->keys = hotspots[0]->keys;
    EXPECT_THAT(check, ThrowsMessage<AuthoringError>(HasSubstr("is covered by zoom")));
    for (Placement* hotspot : hotspots) hotspot->keys[0].pose.scaleX = 0.1f;
    EXPECT_THAT(check, ThrowsMessage<AuthoringError>(HasSubstr("too small")));
}

/// The room art's furniture behind a close-up of `scene`'s first view: the least opacity of each
/// piece, where it shows unfaded on the stage, and which pieces are kept for the prop to stand on.
struct Backdrop {
    std::map<std::string, float> least;
    /// Where each of its shapes shows, as a piece cut to both sides of the link icons is drawn
    /// twice, each time clipped to one side.
    std::map<std::string, std::vector<Rect>> seen;
    std::set<std::string> held;

    /// Whether `piece` stays out of `region`, past the antialiasing.
    bool clear(const std::string& piece, const Rect& region) {
        return std::ranges::all_of(seen[piece], [&](const Rect& shown) {
            const Rect under = shown.intersection(region);
            return under.empty() || std::min(under.width, under.height) <= 1;
        });
    }
};

Backdrop backdropIn(const Movie& movie, const std::string& view) {
    const Symbol& stage = lumora::sceneOf(movie);
    const auto label = std::ranges::find(stage.labels, view, &Label::name);
    EXPECT_NE(label, stage.labels.end());
    if (label == stage.labels.end()) return {};
    // The room behind is the first picture of the close-up's own frame.
    const auto backdrop = std::ranges::find_if(stage.children, [&](const Placement& placement) {
        return placement.firstFrame == label->frame && placement.lastFrame == label->frame &&
               std::holds_alternative<PictureId>(placement.content);
    });
    EXPECT_NE(backdrop, stage.children.end());
    if (backdrop == stage.children.end()) return {};
    const Picture& picture = movie[std::get<PictureId>(backdrop->content)];
    const Matrix toStage = poseAt(*backdrop, label->frame).matrix();
    Backdrop found;
    for (const Stroke& stroke : strokesOf(movie.documents[picture.document])) {
        if (stroke.marks.empty()) continue;
        const std::string& piece = stroke.marks.front();
        if (stroke.held) found.held.insert(piece);
        found.least[piece] =
            std::min(found.least.try_emplace(piece, 1.f).first->second, stroke.opacity);
        const Rect shown = toStage.apply(stroke.shown.intersection(picture.bounds));
        if (stroke.opacity > 0.13f && !shown.empty()) found.seen[piece].push_back(shown);
    }
    return found;
}

Backdrop backdropOf(const std::string& scene) {
    return backdropIn(
        compileLevel(art(), sheetWith({zoom(1, main1)}), Scene::parse(scene, "scene.toml")),
        "zoom1");
}

// Behind a close-up, the furniture under the thing looked at stays whole down to the floor, or the
// thing would float before a bare wall, but fades before the top bar and the inventory column; what
// only spreads behind it, as the gong's glow and posts behind the tansu, is cut before the chrome
// like the rest.
TEST(LevelCompiler, KeepsWholeBehindACloseUpOnlyWhatItsThingStandsOn) {
    Backdrop hall = backdropOf(
        "theme = 'temple'\nrooms = ['gonghall']\nviews.1 = { spot = 'top1', prop = 'jewel-box' }");
    ASSERT_TRUE(hall.least.contains("temple-gonghall-tansu"));
    EXPECT_GT(hall.least["temple-gonghall-tansu"], 0.3f);
    EXPECT_EQ(hall.held, std::set<std::string>{"temple-gonghall-tansu"});
    ASSERT_TRUE(hall.seen.contains("temple-gong"));
    EXPECT_FALSE(hall.seen["temple-gong"].empty());
    for (const ChromeRegion& region : CHROME)
        EXPECT_TRUE(hall.clear("temple-gong", region.box)) << region.name;
    // Drawn whole, the tansu would run into the column, and the bookcase's upper shelves under the
    // top bar.
    EXPECT_TRUE(hall.clear("temple-gonghall-tansu", INVENTORY));
    Backdrop library = backdropOf(
        "theme = 'observatory'\nrooms = ['library']\n"
        "views.1 = { spot = 'top3', prop = 'jewel-box' }");
    EXPECT_EQ(library.held, std::set<std::string>{"observatory-library-bookcase"});
    EXPECT_FALSE(library.seen["observatory-library-bookcase"].empty());
    EXPECT_TRUE(library.clear("observatory-library-bookcase", TOP_BAR));
}

// A close-up leaves out a piece of the room that the top bar covers the most of, rather than cut it
// to a foot with nothing above it: behind the potting shed's cold frame, the wall shelf's board
// runs behind the buttons, and cut before them it left two brackets hanging in the air. The table
// beside it stays, cut at the inventory's column.
TEST(LevelCompiler, ACloseUpLeavesOutWhatTheTopBarCoversTheMostOf) {
    Backdrop shed = backdropOf(
        "theme = 'greenhouse'\nrooms = ['potting-shed:mirrored']\n"
        "views.1 = { spot = 'floor1', prop = 'greenhouse-cold-frame' }");
    EXPECT_FALSE(shed.seen.contains("greenhouse-potting-shed-shelf"));
    EXPECT_FALSE(shed.seen["greenhouse-potting-shed-table"].empty());
    // Nor is a piece of which the camera sees only its foot, and the bars the most of that, cut
    // to the foot: behind the dresser, the table's pots run off above the stage and its top
    // under the coins, which left a leg standing on its own.
    Backdrop dresser = backdropOf(
        "theme = 'greenhouse'\nrooms = ['potting-shed']\n"
        "views.1 = { spot = 'floor2', prop = 'dresser' }");
    EXPECT_FALSE(dresser.least.contains("greenhouse-potting-shed-table"));
    // What hangs on the wall shows its hem instead, which reads as itself: beside the urn on the
    // kitchen's sill, the curtain's lower corner stays below the bar.
    Backdrop urn = backdropOf(
        "theme = 'cottage'\nrooms = ['kitchen']\nviews.1 = { spot = 'top6', prop = 'urn' }");
    EXPECT_TRUE(urn.least.contains("cottage-kitchen-curtains"));
    // Nor is what the link icons cover at the stage's foot a foot: the rug's edge beside the
    // basket reads as the rug.
    Backdrop basket = backdropOf(
        "theme = 'cottage'\nrooms = ['bedroom']\n"
        "views.1 = { spot = 'floor3', prop = 'covered-basket' }");
    EXPECT_TRUE(basket.least.contains("cottage-rag-rug"));
    // A piece of which the camera sees only what lies in the top bar's fade goes too: in level 3,
    // behind the pen on the hall's console, the shelf above runs behind the buttons and left its
    // bracket as a dark block in the fade.
    Backdrop console = backdropIn(compileLevel(art(), sheetOf(3), Scene::load(art(), 3)), "zoom3");
    EXPECT_FALSE(console.least.empty());
    EXPECT_FALSE(console.least.contains("manor-hall-shelf"));
    // What stands on a piece holds it up only where the camera sees it: in level 22, behind the
    // jewel box, the clock on the workshop's wall shelf is above the stage, and the shelf's
    // brackets hung below the bar holding nothing.
    Backdrop desk = backdropIn(compileLevel(art(), sheetOf(22), Scene::load(art(), 22)), "zoom3");
    EXPECT_FALSE(desk.least.empty());
    EXPECT_FALSE(desk.least.contains("clocktower-workshop-wall-shelf"));
}

// A close-up shows what stands around its prop as the room does, though it runs under the chrome:
// the room's copy under its name, out of focus and dimmed, behind the prop and taking no press.
TEST(LevelCompiler, ACloseUpShowsWhatStandsAroundItsPropBehindIt) {
    // In the library, the mirror on the desk beside the urn runs under the top bar in the urn's
    // close-up.
    const Movie movie = compileLevel(art(), sheetOf(2), Scene::load(art(), 2));
    const Symbol& stage = lumora::sceneOf(movie);
    const auto label = std::ranges::find(stage.labels, "zoom11", &Label::name);
    ASSERT_NE(label, stage.labels.end());
    const auto onFrame = [&](const std::string& name) {
        return std::ranges::find_if(stage.children, [&](const Placement& placement) {
            return placement.name == name && placement.firstFrame == label->frame &&
                   placement.lastFrame == label->frame;
        });
    };
    const auto neighbour = onFrame("zm15_mc");
    const auto prop = onFrame("zm11_mc");
    ASSERT_NE(neighbour, stage.children.end());
    ASSERT_NE(prop, stage.children.end());
    EXPECT_LT(neighbour, prop);
    EXPECT_FALSE(neighbour->takesInput);
    EXPECT_LT(poseAt(*neighbour, label->frame).alpha, 1);
    // It runs under the chrome there, so it is the cut copy, clear of it.
    const Rect shown = poseAt(*neighbour, label->frame)
                           .matrix()
                           .apply(drawnReach(movie, std::get<SymbolId>(neighbour->content)));
    for (const ChromeRegion& region : CHROME) {
        const Rect under = shown.intersection(region.box);
        EXPECT_TRUE(under.empty() || std::min(under.width, under.height) <= 1) << region.name;
    }
}

// What stands in a niche of the building shows in a close-up beside it, cut before the chrome
// however little is left, or the niche would stand bare behind the prop as the room never shows
// it: in level 12, the chest's close-up shows the card lying in the cistern's niche, under the
// name of what is to be taken there, though what lies on the floor to be taken stays out of it.
TEST(LevelCompiler, ACloseUpShowsWhatStandsInANicheBesideIt) {
    const Movie movie = compileLevel(art(), sheetOf(12), Scene::load(art(), 12));
    const Symbol& stage = lumora::sceneOf(movie);
    const auto label = std::ranges::find(stage.labels, "zoom23", &Label::name);
    ASSERT_NE(label, stage.labels.end());
    const auto card = std::ranges::find_if(stage.children, [&](const Placement& placement) {
        return placement.name == "obj2" && placement.firstFrame == label->frame &&
               placement.lastFrame == label->frame;
    });
    ASSERT_NE(card, stage.children.end());
    EXPECT_FALSE(card->takesInput);
}

// What lies to be taken on another top than the prop's shows in its close-up too, under its own
// name (the play scripts take it away), but not as a sliver cut by the chrome: in level 14, of
// the red book on the stand beside the chest, the inventory's fade left a red stick.
TEST(LevelCompiler, ACloseUpShowsWhatLiesOnAnotherTopOnlyWhereMostOfItIsClear) {
    const auto objectsOn = [](const Movie& movie, const std::string& screen) {
        const Symbol& stage = lumora::sceneOf(movie);
        const auto label = std::ranges::find(stage.labels, screen, &Label::name);
        EXPECT_NE(label, stage.labels.end());
        std::set<std::string> names;
        for (const Placement& placement : stage.children) {
            if (label != stage.labels.end() && placement.firstFrame == label->frame &&
                placement.lastFrame == label->frame && placement.name.starts_with("obj")) {
                EXPECT_FALSE(placement.takesInput) << placement.name;
                names.insert(placement.name);
            }
        }
        return names;
    };
    EXPECT_THAT(objectsOn(compileLevel(art(), sheetOf(47), Scene::load(art(), 47)), "zoom32"),
                testing::Contains("obj2"));
    EXPECT_THAT(objectsOn(compileLevel(art(), sheetOf(14), Scene::load(art(), 14)), "zoom15"),
                testing::IsEmpty());
}

// A thing cut beside a close-up's prop keeps the part that moves as it opens, shut as the room
// shows it: in level 24, the locker beside the safe has a door that turns edge on when open, and
// the cloche beside the puzzle piece a dome that lifts under the top bar.
TEST(LevelCompiler, ACutNeighbourKeepsThePartThatOpens) {
    const Movie movie = compileLevel(art(), sheetOf(24), Scene::load(art(), 24));
    const Symbol& stage = lumora::sceneOf(movie);
    const auto onScreen = [&](const std::string& screen, const std::string& name) {
        const auto label = std::ranges::find(stage.labels, screen, &Label::name);
        const auto found = std::ranges::find_if(stage.children, [&](const Placement& placement) {
            return label != stage.labels.end() && placement.name == name &&
                   alive(placement, label->frame);
        });
        return found == stage.children.end() ? nullptr : &*found;
    };
    // The pictures of a clip that move between its first and last frames, where it draws them on
    // its first, on the stage.
    const auto moving = [&](const Placement& clip, const Matrix& toStage) {
        const Symbol& symbol = movie[std::get<SymbolId>(clip.content)];
        std::vector<Rect> found;
        for (const Placement& part : symbol.children) {
            const auto* picture = std::get_if<PictureId>(&part.content);
            if (!picture || !part.visible || !alive(part, 1) || poseAt(part, 1).alpha <= 0 ||
                poseAt(part, 1) == poseAt(part, symbol.frameCount))
                continue;
            found.push_back((toStage * poseAt(part, 1).matrix()).apply(movie[*picture].bounds));
        }
        return found;
    };
    for (const auto& [room, screen, clip] :
         {std::tuple{"main3", "zoom9", "zm16_mc"}, std::tuple{"main3", "zoom10", "zm14_mc"}}) {
        const Placement* inRoom = onScreen(room, clip);
        const Placement* beside = onScreen(screen, clip);
        ASSERT_TRUE(inRoom && beside) << screen << " " << clip;
        const int frame = std::ranges::find(stage.labels, screen, &Label::name)->frame;
        const Matrix toStage = poseAt(*beside, frame).matrix();
        // Where the room's copy has its moving part on the stage clear of the chrome's fades, the
        // close-up's copy draws one too.
        const Rect clear{0, TOP_BAR.height + 44, INVENTORY.x - 44, 200};
        bool seen = false;
        for (const Rect& part : moving(*inRoom, toStage)) {
            const Rect there = part.intersection(clear);
            if (there.empty() || std::min(there.width, there.height) < 24) continue;
            seen = true;
            const Point middle = there.centre();
            EXPECT_TRUE(std::ranges::any_of(
                moving(*beside, toStage), [&](const Rect& kept) { return kept.contains(middle); }))
                << screen << " " << clip;
        }
        EXPECT_TRUE(seen) << screen << " " << clip;
    }
}

// A thing on a top beside a close-up's prop, dimmed at the top's end before the inventory, shows
// as dimmed as the top in a state that paints where its others do not: in level 33, the cloche
// shut on its stand beside the letterbox, whose stand showed swept bare. A bucket tipped over
// lies where it stood, and dimmed would read as standing: in level 73, the chest's close-up
// leaves it out once tipped.
TEST(LevelCompiler, ACloseUpDimsAThingOnATopAsItsTop) {
    // How much the close-up's copy of a thing draws on one of its frames, at least a quarter
    // opaque.
    const auto drawnOn = [](const Movie& movie, const std::string& screen, const std::string& clip,
                            int frame) {
        const Symbol& stage = lumora::sceneOf(movie);
        const auto label = std::ranges::find(stage.labels, screen, &Label::name);
        const auto found = std::ranges::find_if(stage.children, [&](const Placement& placement) {
            return label != stage.labels.end() && placement.name == clip &&
                   alive(placement, label->frame);
        });
        if (found == stage.children.end()) return std::ptrdiff_t{-1};
        const SolidInk ink = solidInk(movie, std::get<SymbolId>(found->content), frame,
                                      poseAt(*found, label->frame).matrix(), STAGE);
        return std::ranges::count_if(ink.opacity,
                                     [](std::uint8_t opacity) { return opacity >= 64; });
    };
    const Movie theatre = compileLevel(art(), sheetOf(33), Scene::load(art(), 33));
    EXPECT_GT(drawnOn(theatre, "zoom28", "zm13_mc", 1), 100);
    EXPECT_GT(drawnOn(theatre, "zoom28", "zm13_mc", 29), 100);
    const Movie cave = compileLevel(art(), sheetOf(73), Scene::load(art(), 73));
    EXPECT_GT(drawnOn(cave, "zoom3", "zm8_mc", 1), 100);
    EXPECT_EQ(drawnOn(cave, "zoom3", "zm8_mc", 29), 0);
}

/// Where the card pinned up beside a view's prop is drawn on the stage, on the frame of the scene
/// and the last frame of the view's clip, and which card it is.
std::optional<std::pair<SymbolId, Pose>> pinnedCard(const Movie& movie, const std::string& screen,
                                                    const std::string& clip) {
    const Symbol& stage = lumora::sceneOf(movie);
    const auto label = std::ranges::find(stage.labels, screen, &Label::name);
    if (label == stage.labels.end()) return std::nullopt;
    for (const Placement& placed : stage.children) {
        if (placed.name != clip || !alive(placed, label->frame)) continue;
        const Symbol& exhibit = movie[std::get<SymbolId>(placed.content)];
        for (const Placement& child : exhibit.children) {
            const auto* card = std::get_if<SymbolId>(&child.content);
            if (card && movie[*card].className == CARD_CLASS)
                return std::pair{
                    *card, within(poseAt(placed, label->frame), poseAt(child, exhibit.frameCount))};
        }
    }
    return std::nullopt;
}

TEST(LevelCompiler, ACardPinnedBesideAPropHangsInItsRoomAsInItsCloseUp) {
    // In the potting shed, the seedling's clue is pinned up beside its pot once it has bloomed.
    const Movie movie = compileLevel(art(), sheetOf(59), Scene::load(art(), 59));
    const auto inRoom = pinnedCard(movie, "main3", "zm5_mc");
    const auto inCloseUp = pinnedCard(movie, "zoom5", "zm5_mc");
    ASSERT_TRUE(inRoom);
    ASSERT_TRUE(inCloseUp);
    EXPECT_EQ(inRoom->first, inCloseUp->first);
    const Rect card = drawnReach(movie, inCloseUp->first);
    const Rect small = inRoom->second.matrix().apply(card);
    const Rect large = inCloseUp->second.matrix().apply(card);
    EXPECT_GT(inRoom->second.alpha, 0.99f);
    EXPECT_TRUE(offChrome(small)) << small.x << " " << small.y;
    EXPECT_TRUE(offChrome(large)) << large.x << " " << large.y;
    // Small in the room, and large enough in the close-up to be read.
    EXPECT_LT(small.width, 70);
    EXPECT_GT(large.width, 200);
}

/// What the stage draws, picture by picture, and where.
struct Drawn final : Renderer {
    void picture(const std::shared_ptr<const Movie>&, PictureId picture, const Matrix& matrix,
                 float alpha) override {
        if (alpha > 0.05f) pictures.emplace_back(picture, matrix);
    }
    void text(const Text&, const Matrix&, float) override {}
    void beginMask(const Rect&) override {}
    void endMask() override {}
    void beginFilter(const Filter&) override {}
    void endFilter() override {}

    bool holds(const std::pair<PictureId, Matrix>& one) const {
        return std::ranges::any_of(pictures, [&](const auto& other) {
            const Matrix& a = one.second;
            const Matrix& b = other.second;
            return other.first == one.first && std::abs(a.tx - b.tx) < 0.5f &&
                   std::abs(a.ty - b.ty) < 0.5f && std::abs(a.a - b.a) < 0.01f &&
                   std::abs(a.d - b.d) < 0.01f;
        });
    }
    /// What this draws that `less` does not.
    std::vector<std::pair<PictureId, Matrix>> beyond(const Drawn& less) const {
        std::vector<std::pair<PictureId, Matrix>> more;
        for (const auto& one : pictures) {
            if (!less.holds(one)) more.push_back(one);
        }
        return more;
    }

    std::vector<std::pair<PictureId, Matrix>> pictures;
};

// Players took an ending over the bare walls for a broken room. It stands over the room that the
// way out is in, as it is left: its things worked, its door open, and nothing left lying there.
TEST(LevelCompiler, TheEndingStandsOverTheRoomOfTheWayOutAsItIsLeft) {
    const Sheet sheet = everyKind();
    const auto movie = std::make_shared<const Movie>(compileLevel(art(), sheet, sceneOf("")));
    const ManualClock clock;
    Stage stage(clock);
    const OwnedClip root = stage.create(movie, movie->root);
    stage.root().addChild(root);
    const Clip scene = root.find("gamecontainer.gameMc");
    const auto exit =
        std::ranges::find_if(sheet.views, [](const View& view) { return view.exit != Exit::None; });
    ASSERT_NE(exit, sheet.views.end());
    const auto drawn = [&] {
        Drawn pictures;
        stage.draw(pictures);
        return pictures;
    };

    scene.gotoAndStop(roomLabel(exit->room));
    const Drawn room = drawn();
    std::vector<Clip> things;
    std::vector<Clip> objects;
    for (const View& view : sheet.views) {
        if (view.inner || view.room != exit->room) continue;
        const Clip holder = view.clip.empty() ? scene : scene[view.clip];
        if (!view.clip.empty()) {
            things.push_back(holder);
            holder.gotoAndStop(holder.totalFrames());
        }
        for (const Object& object : view.objects) {
            if (const Clip lying = holder.find(object.child)) objects.push_back(lying);
        }
    }
    ASSERT_FALSE(objects.empty()) << "the fixture leaves something to take in the exit's room";
    const Drawn worked = drawn();
    for (const Clip& object : objects) object.hide();
    const Drawn taken = drawn();
    for (const Clip& thing : things) thing.hide();
    const Drawn bare = drawn();

    scene.gotoAndStop("cong");
    const Drawn ending = drawn();
    ASSERT_FALSE(ending.pictures.empty());
    EXPECT_EQ(ending.pictures.front(), room.pictures.front()) << "the room's own picture";
    const auto left = taken.beyond(bare);
    EXPECT_FALSE(left.empty());
    for (const auto& thing : left) EXPECT_TRUE(ending.holds(thing)) << "a thing of the room";
    const auto lying = worked.beyond(taken);
    EXPECT_FALSE(lying.empty());
    for (const auto& object : lying)
        EXPECT_FALSE(ending.holds(object)) << "something taken long ago";
    for (const auto& one : ending.pictures) EXPECT_TRUE(taken.holds(one)) << "not in the room";
}

TEST(ItemLooks, OnlyLookalikesThatGoToDifferentPlacesAreDyed) {
    const Scene scene = sceneOf("items.2 = ':red'");
    const ItemLooks looks =
        chooseItemLooks(art(), Catalogue(art(), scene.theme), everyKind(), scene);
    EXPECT_EQ(looks.at(2).dye, "red");
    EXPECT_EQ(std::set({looks.at(1).dye, looks.at(2).dye, looks.at(16).dye}).size(), 3u);
    EXPECT_EQ(looks.at(10).dye, "") << "both eyes go into one shared-list drop";
    EXPECT_EQ(looks.at(11).dye, "");
}

/// Where a lock's clue is drawn, as "view part/parts", with "open" if it waits for that.
Names placesOf(const ClueTrail& trail, const std::string& lock) {
    Names places;
    for (const auto& [view, clues] : trail) {
        for (const Clue& clue : clues) {
            if (clue.lock != lock) continue;
            places.push_back(view + " " + std::to_string(clue.part + 1) + "/" +
                             std::to_string(clue.parts) + (clue.whenOpen ? " open" : ""));
        }
    }
    return places;
}

TEST(ClueTrail, LeadsToWhereTheFlagsAreEarned) {
    const ClueTrail trail = traceClues(everyKind(), {});
    EXPECT_EQ(placesOf(trail, "zoom1"), Names{"zoom2 1/1"});
    EXPECT_EQ(placesOf(trail, "zoom3"), (Names{"zoom4 1/2 open", "zoom5 2/2 open"}));
    EXPECT_EQ(placesOf(trail, "zoom7"), Names{"zoom7 1/1"});
    EXPECT_EQ(placesOf(trail, "zoom10"), Names{"iner1 1/1 open"});
    EXPECT_EQ(placesOf(trail, "zoom12"), Names{"iner5 1/1 open"});
    EXPECT_EQ(placesOf(traceClues(everyKind(), sceneOf("views.1.clueIn = 'zoom5'")), "zoom1"),
              Names{"zoom5 1/1 open"});
}

TEST(ClueTrail, FollowsItemsAndGivesAlternativesTheSamePart) {
    const Sheet sheet =
        sheetWith({zoom(1, main1).keypad({2, {1, 2}, puzzle(1), puzzle(2) >= 2 && puzzle(3)}),
                   zoom(2, main1).oneClick(puzzle(2)).holds(1), iner(1, {1}),
                   zoom(3, main1).clue(puzzle(3)), zoom(4, main1).clue(puzzle(3))});
    EXPECT_EQ(placesOf(traceClues(sheet, {}), "zoom1"),
              (Names{"iner1 1/2", "zoom3 2/2", "zoom4 2/2"}));
}

TEST(ClueTrail, ViewsThatMustAllBeSeenEachShowTheirShare) {
    const Condition allSeen = puzzle(2) && puzzle(3) && puzzle(4);
    const Sheet sheet = sheetWith({zoom(1, main1).dial({1, 2, 3}, puzzle(1), puzzle(9)),
                                   zoom(2, main1).clue(puzzle(2)).clue(puzzle(9), allSeen),
                                   zoom(3, main1).clue(puzzle(3)).clue(puzzle(9), allSeen),
                                   zoom(4, main1).clue(puzzle(4)).clue(puzzle(9), allSeen)});
    EXPECT_EQ(placesOf(traceClues(sheet, {}), "zoom1"),
              (Names{"zoom2 1/3", "zoom3 2/3", "zoom4 3/3"}));
    // One view that shows the clue once something else is done shows all of it.
    const Sheet gated =
        sheetWith({zoom(1, main1).dial({1, 2, 3}, puzzle(1), puzzle(9)),
                   zoom(2, main1).oneClick(puzzle(5)), zoom(3, main1).clue(puzzle(9), puzzle(5))});
    EXPECT_EQ(placesOf(traceClues(gated, {}), "zoom1"), Names{"zoom3 1/1"});
}

TEST(ClueTrail, ThePartsTogetherShowTheWholeAnswer) {
    for (int length = 1; length <= 10; ++length) {
        for (int parts = 1; parts <= 6; ++parts) {
            std::set<int> positions;
            std::set<int> useful;
            for (int cell = 0; cell < length * parts; ++cell) {
                if (!Clue{.part = cell / length, .parts = parts}.shows(cell % length, length))
                    continue;
                positions.insert(cell % length);
                useful.insert(cell / length);
            }
            EXPECT_EQ(std::ssize(positions), length) << parts << " parts";
            EXPECT_EQ(std::ssize(useful), parts) << length << " positions";
        }
    }
}

}  // namespace
}  // namespace lumora
