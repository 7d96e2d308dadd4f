/*
 * Checks, frame by frame, that parts put into a mechanism stay drawn at their spots and that the
 * signs asking for items go once those are used. Both checks stage the movie for themselves and
 * take each shown view's clip through inEveryCopy, which moves the scene to a label before finding
 * the clip there. The clip's playhead is then stepped, and positions are read from whatever frame
 * it stands on, so a frame must be set before anything is measured. Breaches gather in one list,
 * with the label, path and frame where each was seen.
 */
#include <fmt/core.h>

#include <cmath>
#include <functional>

#include "authoring/level/casting.h"
#include "authoring/level/fitting.h"
#include "authoring/level/item_looks.h"
#include "authoring/level/movie_checks.h"
#include "authoring/look/look_rules.h"
#include "authoring/look/placed.h"

namespace lumora {
namespace {

/// How far from its spot a fitted part's middle may lie, as a share of its larger side.
constexpr float OFF_SPOT = 0.25f;

// A part that holds a picture rather than a symbol has no class and gives an empty string.
std::string classOf(const Movie& movie, const Placement& part) {
    const auto* symbol = std::get_if<SymbolId>(&part.content);
    return symbol ? movie[*symbol].className : "";
}

// An item numbered past the sheet's count has no entry to read, so with 6 items number 7 is told
// as "item 7".
std::string nameOf(const Sheet& sheet, int item) {
    return item <= sheet.itemCount() ? sheet.strInventoryObject[item]
                                     : fmt::format("item {}", item);
}

/// A view's clip in the close-up and, for a zoom view, in its room, where the player sees it from
/// afar.
template <typename Check>
void inEveryCopy(const BuiltLevel& level, const Clip& scene, const View& view, Check check) {
    // An inner view is checked at its own label only; any other is checked at its room's label
    // too. A label the scene can't go to, or one without the clip, is passed over silently.
    std::vector<std::string> labels{view.label()};
    if (!view.inner) labels.push_back(roomLabel(view.room));
    for (const std::string& label : labels) {
        if (!scene.gotoAndStop(label)) continue;
        if (const auto clip = placedIn(level.movie, scene, view.clip)) check(label, *clip);
    }
}

/// Where the spot of this class stands on the stage on the present frame, while it is there.
std::optional<Point> spotAt(const Placed& clip, std::size_t spot) {
    const Placement& marker = clip.parts()[spot];
    const int frame = clip.clip.currentFrame();
    // The frame is tested for life before its pose is read. A faded marker counts as absent, so
    // nothing is asked of the part while its face is out of sight.
    if (!alive(marker, frame) || poseAt(marker, frame).alpha < FADED) return std::nullopt;
    const Pose pose = poseAt(marker, frame);
    return clip.clip.toStage({pose.x, pose.y});
}

// Gives the index of the first part with the stage's spot class, whatever the frame, so callers
// must still ask spotAt whether it is in sight.
std::optional<std::size_t> spotOf(const Placed& clip, int stage) {
    const Movie& movie = *clip.clip.movie();
    for (std::size_t index = 0; index < clip.parts().size(); ++index)
        if (classOf(movie, clip.parts()[index]) == spotClass(stage)) return index;
    return std::nullopt;
}

// Both tests must hold: the spot lies within the part's box grown by SLACK, and near its middle.
// For a part 100 by 40 the middle may be 25 off sideways, but upward the box ends the reach at 20
// plus SLACK.
bool onSpot(const Rect& part, Point spot) {
    const Point middle = part.centre();
    const float off = std::hypot(middle.x - spot.x, middle.y - spot.y);
    return part.grown(SLACK).contains(spot) && off <= OFF_SPOT * std::max(part.width, part.height);
}

/// From `from` on, one of the parts that `isPart` picks is drawn on the spot, as long as the spot
/// itself is in sight: it goes with the face it is on.
void staysOnSpot(const std::string& label, const Placed& clip, int stage, int from,
                 const std::string& name, const std::function<bool(const Placement&)>& isPart,
                 Breaches& found) {
    const auto spot = spotOf(clip, stage);
    // Without a marker there is no place to compare with, so this is told once and no frame is
    // stepped.
    if (!spot) {
        found.push_back({label, clip.path, from,
                         fmt::format("the {} is drawn as a tool that leaves, not fitted", name)});
        return;
    }
    // If `from` lies past the clip's last frame, the loop doesn't run and nothing is told.
    for (int frame = from; frame <= clip.clip.totalFrames(); ++frame) {
        clip.clip.gotoAndStop(frame);
        const auto at = spotAt(clip, *spot);
        if (!at) continue;
        bool shown = false;
        for (std::size_t index = 0; index < clip.parts().size() && !shown; ++index) {
            if (!isPart(clip.parts()[index])) continue;
            const auto drawn = clip.partAt(index);
            shown = drawn && onSpot(*drawn, *at);
        }
        if (shown) continue;
        found.push_back(
            {label, clip.path, frame, fmt::format("the fitted {} is not drawn at its spot", name)});
        // One breach per copy is enough: the first bad frame ends the search.
        return;
    }
}

}  // namespace

Breaches checkFittedParts(const BuiltLevel& level) {
    LevelOnStage shown(level.movie);
    const Clip& scene = shown.scene;
    const Catalogue catalogue(level.art, level.scene.theme);
    const ItemLooks looks = chooseItemLooks(level.art, catalogue, level.sheet, level.scene);
    const Movie& movie = level.movie;
    Breaches found;
    for (const View& view : shownViews(level.sheet)) {
        if (view.clip.empty()) continue;
        if (const auto* drop = std::get_if<Drop>(&view.mechanism)) {
            const auto look = level.scene.views.find(view.label());
            for (std::size_t stage = 0; stage < drop->stages.size(); ++stage) {
                const std::vector<int>& items = drop->stages[stage].items;
                // Stages take their items in turn: with two items, stage indexes 0, 1 and 2 give
                // the first, second and first again. The list must not be empty, as the remainder
                // would divide by zero.
                const int item = items[stage % items.size()];
                // The seals may be fewer than the stages, so the index is tested before it is
                // read; a stage without one counts as no socket.
                const bool socket = look != level.scene.views.end() &&
                                    stage < look->second.seals.size() &&
                                    look->second.seals[stage] == Scene::SOCKET;
                if (!looks.contains(item) ||
                    !staysFitted(*drop, stage, looks.at(item).kind, socket))
                    continue;
                // Stages are indexed from 0 here, but the part and spot classes are numbered from
                // 1.
                const int number = static_cast<int>(stage) + 1;
                const auto isPart = [&](const Placement& part) {
                    return classOf(movie, part) == partClass(number);
                };
                inEveryCopy(level, scene, view, [&](const std::string& label, const Placed& clip) {
                    // The part is looked for only after its seating: a stage at frame 10 is
                    // checked from frame 11 plus SEATING_FRAMES.
                    staysOnSpot(label, clip, number, drop->stages[stage].frame + 1 + SEATING_FRAMES,
                                nameOf(level.sheet, item), isPart, found);
                });
            }
        } else if (const auto* set = std::get_if<PieceSet>(&view.mechanism)) {
            // Every piece is in from the second frame on, where it was put.
            for (std::size_t piece = 0; piece < set->pieces.size(); ++piece) {
                // Pieces are told apart by child name, not by class as the parts of a stage are;
                // their spots are still numbered from 1 in the order of the set.
                const auto isPiece = [&](const Placement& part) {
                    return part.name == set->pieces[piece].child;
                };
                inEveryCopy(level, scene, view, [&](const std::string& label, const Placed& clip) {
                    staysOnSpot(label, clip, static_cast<int>(piece) + 1, 2,
                                nameOf(level.sheet, set->pieces[piece].item), isPiece, found);
                });
            }
        }
    }
    return found;
}

// Each sign is followed by its index among the clip's parts, from the frame after its stage's own
// to the clip's end, and is told at most once per copy.
Breaches checkBadges(const BuiltLevel& level) {
    LevelOnStage shown(level.movie);
    const Clip& scene = shown.scene;
    Breaches found;
    for (const View& view : shownViews(level.sheet)) {
        const auto* drop = std::get_if<Drop>(&view.mechanism);
        if (!drop || view.clip.empty()) continue;
        inEveryCopy(level, scene, view, [&](const std::string& label, const Placed& clip) {
            for (std::size_t index = 0; index < clip.parts().size(); ++index) {
                const int stage = stageOfBadge(classOf(level.movie, clip.parts()[index]));
                if (stage == 0) continue;
                // Zero means the part is no sign, and a number above the count of stages would
                // read past their end below.
                if (stage > std::ssize(drop->stages)) {
                    found.push_back({label, clip.path, 1, "has a sign for a stage it lacks"});
                    continue;
                }
                const Drop::Stage& used = drop->stages[stage - 1];
                for (int frame = used.frame + 1; frame <= clip.clip.totalFrames(); ++frame) {
                    clip.clip.gotoAndStop(frame);
                    if (!clip.partAt(index)) continue;
                    found.push_back({label, clip.path, frame,
                                     fmt::format("still asks for the {} once it is used",
                                                 nameOf(level.sheet, used.items.front()))});
                    break;
                }
            }
        });
    }
    return found;
}

}  // namespace lumora
