#include <gmock/gmock.h>

#include "authoring/level/casting.h"
#include "authoring/level/exhibit.h"
#include "authoring/level/framing.h"
#include "authoring/level/stand_ins.h"
#include "authoring/look/chrome_regions.h"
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

}  // namespace
}  // namespace lumora
