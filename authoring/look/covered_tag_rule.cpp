#include <fmt/core.h>

#include "authoring/level/casting.h"
#include "authoring/level/drawing.h"
#include "authoring/level/fitting.h"
#include "authoring/level/movie_checks.h"
#include "authoring/look/look_rules.h"

namespace lumora {
namespace {

/// The share of a tag that may lie under what is drawn after it: its rounded rim's corners.
constexpr float HIDDEN = 0.04f;

std::string classOf(const Movie& movie, const Placement& part) {
    const auto* symbol = std::get_if<SymbolId>(&part.content);
    return symbol ? movie[*symbol].className : "";
}

}  // namespace

Breaches checkCoveredTags(const BuiltLevel& level) {
    LevelOnStage shown(level.movie);
    const Clip& scene = shown.scene;
    const Movie& movie = level.movie;
    Breaches found;
    for (const View& view : shownViews(level.sheet)) {
        if (!std::holds_alternative<Drop>(view.mechanism) || view.clip.empty() ||
            !scene.gotoAndStop(view.label()))
            continue;
        const auto clip = placedIn(movie, scene, view.clip);
        if (!clip) continue;
        // Shut, as the player first finds it and reads its tags.
        clip->clip.gotoAndStop(1);
        const auto isTag = [&](std::size_t index) {
            const Placement& part = clip->parts()[index];
            return stageOfBadge(classOf(movie, part)) && itemShown(movie, part);
        };
        for (std::size_t index = 0; index < clip->parts().size(); ++index) {
            const auto box = clip->partAt(index);
            if (!box || !isTag(index)) continue;
            // Another tag over it is the sign rule's to find.
            const float hidden = shareDrawn(
                *clip, [&](std::size_t other) { return other > index && !isTag(other); },
                box->grown(-SolidInk::CELL / 2));
            if (hidden <= HIDDEN) continue;
            const int item = itemShown(movie, clip->parts()[index]);
            found.push_back(
                {view.label(), clip->path, 1,
                 fmt::format(
                     "the tag of the {} lies behind a part of its prop, {:.0f}% of it hidden",
                     item <= level.sheet.itemCount() ? level.sheet.strInventoryObject[item]
                                                     : fmt::format("item {}", item),
                     100 * hidden)});
        }
    }
    return found;
}

}  // namespace lumora
