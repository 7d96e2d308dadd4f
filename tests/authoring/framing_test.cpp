#include <gmock/gmock.h>

#include "authoring/level/casting.h"
#include "authoring/level/exhibit.h"
#include "authoring/level/framing.h"
#include "authoring/level/stand_ins.h"
#include "authoring/look/chrome_regions.h"
#include "authoring/skins/level_chrome.h"
#include "level_production.h"
#include "levels/levels.h"

namespace lumora {
namespace {

const ArtLibrary& art() {
    static const ArtLibrary library(LUMORA_SOURCE_DIR);
    return library;
}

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

}  // namespace
}  // namespace lumora
