// Two things of a room never run through each other. Each stands in a spot of its own, and
// spots never overlap; a thing that reaches into another, as a rod ending on a box's top or a box
// pressed into a cabinet, is drawn past its spot. One standing on another's top meets it only at
// its foot.

#include <fmt/core.h>

#include <algorithm>

#include "authoring/level/casting.h"
#include "authoring/level/movie_checks.h"
#include "authoring/look/look_rules.h"
#include "authoring/look/placed.h"

namespace lumora {
namespace {

/// A foot standing on a top, or a shadow at its side, overlaps no more than this either way.
constexpr float CONTACT = 10;
/// And less than this share of the smaller of the two is lost in their margins.
constexpr float SHARE = 0.08f;

}  // namespace

Breaches checkOverlaps(const BuiltLevel& level) {
    LevelOnStage shown(level.movie);
    const Clip& scene = shown.scene;
    const std::vector<View> views = shownViews(level.sheet);
    Breaches found;
    for (int room = 1; room <= level.sheet.rooms; ++room) {
        const std::string label = roomLabel(room);
        if (!scene.gotoAndStop(label)) continue;
        std::vector<std::pair<std::string, Rect>> things;
        for (const View& view : views) {
            if (view.inner || view.room != room || view.clip.empty()) continue;
            if (const auto placed = placedIn(level.movie, scene, view.clip))
                things.emplace_back(view.clip, placed->drawnBounds());
        }
        for (std::size_t a = 0; a < things.size(); ++a) {
            for (std::size_t b = a + 1; b < things.size(); ++b) {
                const Rect over = things[a].second.intersection(things[b].second);
                const float smaller = std::min(area(things[a].second), area(things[b].second));
                if (over.width <= CONTACT || over.height <= CONTACT || area(over) < SHARE * smaller)
                    continue;
                found.push_back({label, things[a].first, 0,
                                 fmt::format("it runs through {}, {:.0f} by {:.0f}",
                                             things[b].first, over.width, over.height)});
            }
        }
    }
    return found;
}

}  // namespace lumora
