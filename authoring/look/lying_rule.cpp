#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "authoring/level/casting.h"
#include "authoring/level/fitting.h"
#include "authoring/level/movie_checks.h"
#include "authoring/look/look_rules.h"
#include "authoring/look/placed.h"

namespace lumora {
namespace {

/// The share of its height by which a thing's foot may sink into the top it lies on.
constexpr float SUNK_IN = 0.3f;
/// The share of its width that stands over what it lies on.
constexpr float BORNE = 0.5f;
/// Below this share of its size a thing is taken for gone.
constexpr float SHRUNK = 0.25f;
/// Smaller than this, in square stage units, a child draws nothing worth looking at.
constexpr float SPECK = 16;

bool moves(const Placement& part) {
    return std::ranges::any_of(part.keys, [&](const Key& key) {
        Pose pose = key.pose;
        pose.alpha = part.keys.front().pose.alpha;
        return pose != part.keys.front().pose;
    });
}

/// A sign of what the prop asks for, which goes once that is used.
bool isSign(const Movie& movie, const Placement& part) {
    const auto* symbol = std::get_if<SymbolId>(&part.content);
    return symbol && stageOfBadge(movie[*symbol].className) > 0;
}

void checkLyingOf(const std::string& label, const Placed& mechanism, Breaches& found) {
    const Movie& movie = *mechanism.clip.movie();
    const auto& parts = mechanism.parts();
    const int frames = mechanism.clip.totalFrames();
    if (frames < 2) return;
    mechanism.clip.gotoAndStop(1);
    std::vector<std::optional<Rect>> shut(parts.size());
    for (std::size_t index = 0; index < parts.size(); ++index)
        if (const auto box = mechanism.partAt(index); box && area(*box) >= SPECK) shut[index] = box;
    mechanism.clip.gotoAndStop(frames);
    for (std::size_t lying = 1; lying < parts.size(); ++lying) {
        if (!shut[lying] || isSign(movie, parts[lying])) continue;
        const Rect& thing = *shut[lying];
        const auto now = mechanism.partAt(lying);
        if (now && area(*now) >= SHRUNK * area(thing)) continue;
        // It lay on the top of a part drawn before it that moves as the prop opens, standing up
        // over it, rather than on the part's face, as a plate on a door.
        const auto liesOn = [&](std::size_t under) {
            if (!shut[under] || !moves(parts[under])) return false;
            const Rect& bed = *shut[under];
            return thing.intersection(bed.grown(SLACK)).width >= BORNE * thing.width &&
                   thing.centre().y <= bed.y && thing.bottom() >= bed.y - SLACK &&
                   thing.bottom() <= bed.y + SUNK_IN * std::min(thing.height, bed.height);
        };
        // What stands up in front of another part is carried by that one, as a plate by the
        // slats of a shutter that it rides into the drum.
        const auto carriedBy = [&](std::size_t under) {
            const Rect above{thing.x, thing.y, thing.width,
                             std::max(0.f, shut[under]->y - thing.y)};
            return std::ranges::any_of(std::views::iota(std::size_t{0}, lying), [&](auto other) {
                return other != under && shut[other] &&
                       area(shut[other]->intersection(above)) > 0.5f * area(above);
            });
        };
        for (std::size_t under = 0; under < lying; ++under) {
            if (!liesOn(under) || carriedBy(under)) continue;
            const std::string where = parts[lying].name.empty()
                                          ? mechanism.path
                                          : mechanism.path + "." + parts[lying].name;
            found.push_back({label, where, frames, "what lay on it vanishes as it opens"});
            break;
        }
    }
}

}  // namespace

Breaches checkLyingOn(const BuiltLevel& level) {
    LevelOnStage shown(level.movie);
    const Clip& scene = shown.scene;
    Breaches found;
    for (const View& view : shownViews(level.sheet)) {
        if (!view.hasMechanism() || view.clip.empty() || !scene.gotoAndStop(view.label())) continue;
        // The room's copy is the same clip seen from afar.
        if (const auto mechanism = placedIn(level.movie, scene, view.clip))
            checkLyingOf(view.label(), *mechanism, found);
    }
    return found;
}

}  // namespace lumora
