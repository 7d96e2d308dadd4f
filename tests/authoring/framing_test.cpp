#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>

#include "authoring/level/casting.h"
#include "authoring/level/drawing.h"
#include "authoring/level/exhibit.h"
#include "authoring/level/framing.h"
#include "authoring/level/plate.h"
#include "authoring/level/stand_ins.h"
#include "authoring/skins/chrome_regions.h"
#include "authoring/skins/level_chrome.h"
#include "level_production.h"
#include "levels/levels.h"
#include "source_art.h"

namespace lumora {
namespace {

/// One view of a built level, framed as the compiler frames it with no room behind.
struct FramedView {
    FramedView(int level, const std::string& label)
        : made(art(), level),
          production(made.production),
          view(*std::ranges::find(production.sheet.views, label, &View::label)),
          prop(propOf(production, view)),
          framing(frameView(production, view, prop, std::nullopt)) {}

    const LevelProduction made;
    const Production& production;
    const View& view;
    const Prop prop;
    const Framing framing;
};

// Objects keep a finger's size on the stage whatever the cavity, so the framing has to measure
// them where the exhibit really puts them; these levels have close-ups whose objects stood out of
// a shallow cavity onto the link icons.
TEST(Framing, KeepsObjectsWhereTheyAreDrawnOffTheChrome) {
    for (const int level : {1, 5, 18, 30, 45}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const LevelProduction made(art(), level);
        const Production& production = made.production;
        int checked = 0;
        for (const View& view : production.sheet.views) {
            if (view.objects.empty() || view.clip.empty()) continue;
            SCOPED_TRACE(view.label());
            const Prop prop = propOf(production, view);
            if (!prop.cavity) continue;
            const Framing framing = frameView(production, view, prop, std::nullopt);
            const Exhibit exhibit = buildExhibit(production, view, prop, framing);
            const Rect reach = objectsReach(production, view, prop, framing).grown(0.5f);
            const Movie& movie = made.builder.movie();
            const Symbol& clip = movie[exhibit.inView];
            for (const Object& object : view.objects) {
                const auto child = std::ranges::find(clip.children, object.child, &Placement::name);
                ASSERT_NE(child, clip.children.end()) << object.child;
                const Rect drawn =
                    poseAt(*child, clip.frameCount)
                        .matrix()
                        .apply(drawnReach(movie, std::get<SymbolId>(child->content)));
                EXPECT_GE(drawn.x, reach.x) << object.child;
                EXPECT_GE(drawn.y, reach.y) << object.child;
                EXPECT_LE(drawn.right(), reach.right()) << object.child;
                EXPECT_LE(drawn.bottom(), reach.bottom()) << object.child;
                ++checked;
            }
            const Rect seen = framing.camera.matrix().apply(reach.grown(-1));
            for (const Rect& chrome : {TOP_BAR, BOTTOM_ROW, INVENTORY})
                EXPECT_FALSE(seen.overlaps(chrome)) << seen.y << " " << seen.bottom();
        }
        EXPECT_GT(checked, 0);
    }
}

// A tool's strokes are drawn at a fixed size on the stage, so stepping back never makes room for
// them; a held bottle and its opener used to end up at half their size for nothing.
TEST(Framing, KeepsAHeldItemLargeWhileAToolWorksOnIt) {
    for (const auto& [level, label] : {std::pair{59, "iner1"}, {87, "iner3"}, {105, "iner3"}}) {
        SCOPED_TRACE("level " + std::to_string(level) + " " + label);
        const FramedView framed(level, label);
        EXPECT_GE(framed.framing.camera.scaleX * ITEM_BOX.height, 160);
    }
}

// A keypad's long plate outgrew the door of a wardrobe, a locker and a mummy's case and stood out
// past the prop's sides; laid out narrower it keeps within the door, its keys as large as before.
TEST(Framing, KeepsALockPlateWithinANarrowDoor) {
    for (const auto& [level, label] :
         {std::pair{38, "zoom27"}, {42, "zoom5"}, {47, "zoom24"}, {71, "zoom19"}}) {
        SCOPED_TRACE("level " + std::to_string(level) + " " + label);
        const FramedView framed(level, label);
        const auto& [made, production, view, prop, framing] = framed;
        const Matrix camera = framing.camera.matrix();
        const Plate plate(production.codes.at(label));
        const Pose pose = plate.on(camera.apply(prop.face->box), framing.area);
        const Rect drawn = pose.matrix().apply(plate.box());
        // The door is the smallest part that holds the face.
        Rect door = prop.box;
        for (const Prop::Part& part : prop.parts) {
            const Rect ink = inkOf(production.studio, prop.defs + part.markup);
            if (ink.contains({prop.face->box.x, prop.face->box.y}) &&
                ink.contains({prop.face->box.right(), prop.face->box.bottom()}) &&
                ink.width * ink.height < door.width * door.height)
                door = ink;
        }
        door = camera.apply(door);
        EXPECT_GE(drawn.x, door.x - 0.5f);
        EXPECT_LE(drawn.right(), door.right() + 0.5f);
        EXPECT_GE(pose.scaleX, Plate::LEAST_SCALE - 0.001f);
    }
}

// The pieces set in a roll-top's slats or in an ice slab's panel used to be squashed flat with the
// front as it wound up or sank; they slide along with it at their own size and go out of sight
// into the drum or under the sill.
TEST(Framing, SlidesWhatARollingFrontCarriesAtItsOwnSize) {
    for (const auto& [level, label] : {std::pair{22, "zoom26"}, {54, "zoom32"}}) {
        SCOPED_TRACE("level " + std::to_string(level) + " " + label);
        const FramedView framed(level, label);
        const auto& [made, production, view, prop, framing] = framed;
        ASSERT_TRUE(prop.face->rolls);
        const auto* set = std::get_if<PieceSet>(&view.mechanism);
        ASSERT_NE(set, nullptr);
        const Exhibit exhibit = buildExhibit(production, view, prop, framing);
        const Symbol& clip = made.builder.movie()[exhibit.inView];
        for (const auto& piece : set->pieces) {
            const auto mounted = std::ranges::find_if(clip.children, [&](const Placement& child) {
                return child.name == piece.child && child.firstFrame == 2;
            });
            ASSERT_NE(mounted, clip.children.end()) << piece.child;
            const Pose shut = poseAt(*mounted, 2);
            float travel = 0;
            for (int frame = 2; frame <= clip.frameCount; ++frame) {
                const Pose now = poseAt(*mounted, frame);
                if (now.alpha < 0.01f) continue;
                EXPECT_NEAR(now.scaleX, shut.scaleX, 1e-4f) << frame;
                EXPECT_NEAR(now.scaleY, shut.scaleY, 1e-4f) << frame;
                if (now.alpha > 0.5f) travel = std::max(travel, std::abs(now.y - shut.y));
            }
            // It is seen to start on its way, and is not left hanging on the last sliver of the
            // front.
            EXPECT_GT(travel * shut.scaleY, 0.5f) << piece.child;
            EXPECT_TRUE(mounted->lastFrame < clip.frameCount ||
                        poseAt(*mounted, clip.frameCount).alpha < 0.01f)
                << piece.child;
        }
    }
}

// A bare item that carries a clue shows it beside itself, where the item stays in sight.
TEST(Framing, ShowsTheClueOfABareItemBesideIt) {
    const FramedView framed(28, "iner1");
    const auto& [made, production, view, prop, framing] = framed;
    EXPECT_TRUE(framing.cards.empty());
    ASSERT_FALSE(framing.onSurface.empty());
    const Matrix camera = framing.camera.matrix();
    EXPECT_FALSE(camera.apply(prop.surface->box).overlaps(camera.apply(ITEM_BOX)));
}

// What an opening brings out stays in sight beside the clue it earns: level 59's flower used to
// bloom under a card laid over its pot.
TEST(Framing, LaysTheCardBesideWhatTheOpeningBringsOut) {
    const FramedView framed(59, "zoom5");
    const auto& [made, production, view, prop, framing] = framed;
    ASSERT_TRUE(growsOut(prop));
    ASSERT_EQ(framing.cards.size(), 1u);
    EXPECT_TRUE(framing.cards.front().whenOpen);
    const Rect flower = framing.camera.matrix().apply(prop.cavity->box);
    EXPECT_FALSE(framing.cards.front().box.overlaps(flower));
    // A chest's lid folding back brings nothing new out.
    EXPECT_FALSE(growsOut(production.catalogue.prop("chest")));
}

// A part held bare waits where it lies in the item made of it, so that the made item grows out of
// it at the part's own size; the axe head used to fill the view and shrink to half once joined.
TEST(Framing, HoldsAPartWhereItLiesInWhatIsMadeOfIt) {
    for (const auto& [level, label] : {std::pair{65, "iner3"}, {15, "iner2"}}) {
        SCOPED_TRACE("level " + std::to_string(level) + " " + label);
        const LevelProduction made(art(), level);
        const Production& production = made.production;
        const View& view =
            *std::ranges::find(production.sheet.views, std::string(label), &View::label);
        ASSERT_EQ(view.objects.size(), 1u);
        const Prop prop = propOf(production, view);
        const Studio& studio = production.studio;
        const ItemLook& part = production.items.at(view.openers.front());
        const Rect held =
            prop.parts.at(1).motion.at(0).matrix().apply(inkOf(studio, part.picture(studio.art)));
        const Rect whole =
            inkOf(studio, production.items.at(view.objects.front().item).picture(studio.art));
        EXPECT_LT(held.width * held.height, 0.7f * whole.width * whole.height);
        // Where the exhibit stands the made item, its foot on the ground.
        const Rect madeAt = whole.intersection(ITEM_BOX);
        const float sink = ITEM_BOX.bottom() - madeAt.bottom() + 3;
        const Rect stood{madeAt.x, madeAt.y + sink, madeAt.width, madeAt.height};
        EXPECT_GE(held.x, stood.x - 2);
        EXPECT_GE(held.y, stood.y - 2);
        EXPECT_LE(held.right(), stood.right() + 2);
        EXPECT_LE(held.bottom(), stood.bottom() + 2);
    }
}

// A close-up of an exit shows the door large, with its opening and the key's stroke on the free
// stage. The key's reach used to touch the free stage's edge and count as crossing it, which drew
// the camera back to room scale.
TEST(Framing, FramesAnExitAtTheDoorsScale) {
    for (const int level : {21, 22, 24, 92}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const LevelProduction made(art(), level);
        const Production& production = made.production;
        int checked = 0;
        for (const View& view : production.sheet.views) {
            if (view.inner) continue;
            const Prop prop = propOf(production, view);
            if (!prop.is("exit")) continue;
            SCOPED_TRACE(view.label());
            const Framing framing = frameView(production, view, prop, std::nullopt);
            const Rect door = framing.camera.matrix().apply(prop.box);
            EXPECT_GT(door.height, 0.85f * PLAY_AREA.height);
            EXPECT_GE(door.y, TOP_BAR.bottom());
            EXPECT_LE(door.bottom(), BOTTOM_ROW.y);
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
}

// A tall prop keeps its top off the buttons and its drawers off the link row.
TEST(Framing, KeepsATallPropsBodyOnTheFreeStage) {
    for (const int level : {20, 96, 100, 108}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const LevelProduction made(art(), level);
        const Production& production = made.production;
        int checked = 0;
        for (const View& view : production.sheet.views) {
            if (view.inner) continue;
            const Prop prop = propOf(production, view);
            if (prop.parts.empty() || prop.box.height < 1.4f * prop.box.width) continue;
            SCOPED_TRACE(view.label() + " " + prop.name);
            const Framing framing = frameView(production, view, prop, std::nullopt);
            const Rect body = framing.camera.matrix().apply(prop.box);
            EXPECT_GE(body.y, TOP_BAR.bottom());
            EXPECT_LE(body.bottom(), BOTTOM_ROW.y);
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
}

// A small thing in a large room is seen at most seven times closer, so the close-up still shows
// what it stands on.
TEST(Framing, ComesNoCloserThanSevenTimesTheRoom) {
    const LevelProduction made(art(), 25);
    const Production& production = made.production;
    for (const View& view : production.sheet.views) {
        if (view.inner || view.clip.empty()) continue;
        SCOPED_TRACE(view.label());
        const Prop prop = propOf(production, view);
        // The room around the prop, forty props wide.
        const float width = 40 * std::max(prop.box.width, prop.box.height);
        const Rect room = Rect::around(prop.box.centre(), width, width * 0.6f);
        const Framing framing = frameView(production, view, prop, room);
        EXPECT_LE(framing.camera.scaleX * room.width / STAGE.width, 7.01f);
    }
}

// Broken off a wall high in a room, the pieces drop out of sight: the close-up stays as close as
// for a wall that nothing falls from (level 9's zoom21 once widened to show them falling).
TEST(Framing, DoesNotWidenToFollowWhatFallsOutOfSight) {
    const FramedView broken(9, "zoom21");
    Prop whole = broken.prop;
    int falling = 0;
    for (Prop::Part& part : whole.parts) {
        if (!part.falls) continue;
        part.motion = {};
        ++falling;
    }
    ASSERT_GT(falling, 0);
    const Framing framing = frameView(broken.production, broken.view, whole, std::nullopt);
    EXPECT_NEAR(broken.framing.camera.scaleY, framing.camera.scaleY, 0.02f * framing.camera.scaleY);
}

// A held thing breaks into halves round what it held only where that is another thing: a flask
// broken round the potion made in it, or a stick round itself lit, showed the halves and a whole
// one between them.
TEST(Framing, BreaksAHeldThingOnlyRoundAnotherThing) {
    const struct {
        int level;
        const char* label;
        bool breaks;
    } cases[]{
        {59, "iner1", false}, {101, "iner5", false}, {11, "iner4", true}, {105, "iner3", true}};
    for (const auto& example : cases) {
        SCOPED_TRACE(fmt::format("level {} {}", example.level, example.label));
        const FramedView held(example.level, example.label);
        const bool halves = std::ranges::any_of(held.prop.parts, [](const Prop::Part& part) {
            return part.markup.find("leftHalf") != std::string::npos;
        });
        EXPECT_EQ(halves, example.breaks);
    }
}

// Split down the middle, a jar showed two halves that each had a whole lid, and read as two
// narrower jars: its top stays whole on one half only.
TEST(Framing, BreaksAHeldThingWithItsTopOnOneHalf) {
    const FramedView jar(94, "iner1");
    std::map<std::string, Rect> halves;
    for (const Prop::Part& part : jar.prop.parts)
        for (const char* side : {"leftHalf", "rightHalf"})
            if (part.markup.find(side) != std::string::npos)
                halves[side] = inkOf(jar.production.studio, jar.prop.defs + part.markup);
    ASSERT_EQ(halves.size(), 2u);
    const Rect whole = halves["leftHalf"].united(halves["rightHalf"]);
    EXPECT_NEAR(halves["leftHalf"].y, whole.y, 1);
    EXPECT_GT(halves["rightHalf"].y, whole.y + 0.15f * whole.height);
}

// A door's back and edge come into sight as the door swings: counted as something coming out of
// the niche, they set its card aside on the wall, where it hid the niche's own card.
TEST(Framing, KeepsACardBehindADoorInItsOpening) {
    const FramedView niche(86, "zoom14");
    ASSERT_FALSE(niche.framing.cards.empty());
    const Rect opening = niche.framing.camera.matrix().apply(openingOf(
        niche.production.studio.art, niche.production.studio.theme.materials, niche.prop));
    for (const Framing::Card& card : niche.framing.cards) {
        EXPECT_FALSE(card.aside);
        EXPECT_TRUE(opening.grown(1).contains({card.box.x, card.box.y}));
        EXPECT_TRUE(opening.grown(1).contains({card.box.right(), card.box.bottom()}));
    }
}

// Players could not read a path of numbered dots on a tall keypad, nor the little numbers under
// counted things; these levels drew their clues smallest, and 3, 49, 56 and 59 hold theirs up in
// the opening they come out of. Every mark of every clue shown on a surface or a card is at least
// as large as a player needs to read it at a glance.
TEST(Framing, ShowsEveryClueLargeEnoughToRead) {
    for (const int level : {3, 7, 14, 19, 29, 40, 49, 55, 56, 59, 97}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const LevelProduction made(art(), level);
        const Production& production = made.production;
        int clues = 0;
        for (const View& view : production.sheet.views) {
            if (view.clip.empty()) continue;
            SCOPED_TRACE(view.label());
            const Prop prop = propOf(production, view);
            const Framing framing = frameView(production, view, prop, std::nullopt);
            if (!framing.onSurface.empty() && prop.surface) {
                const Rect seen = framing.camera.matrix().apply(
                    prop.surface->motion.at(1).matrix().apply(prop.surface->box));
                EXPECT_GE(production.legibilityOf(framing.onSurface, seen), 1) << "on the prop";
                ++clues;
            }
            for (const Framing::Card& card : framing.cards) {
                EXPECT_GE(production.legibilityOf(card.clues, card.box.grown(-8)), 1) << "card";
                ++clues;
            }
        }
        EXPECT_GT(clues, 0);
    }
}

}  // namespace
}  // namespace lumora
