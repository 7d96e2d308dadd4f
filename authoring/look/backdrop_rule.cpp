// A close-up's backdrop is the room the player just looked at, through the close-up's camera. What
// stands there is drawn as the room shows it at that moment: the door shut while the room has it
// shut, the bucket on its side once tipped. And a thing of which too little shows to tell its
// state is left out rather than read as another: a rim and a handle read as a bucket standing.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "authoring/level/casting.h"
#include "authoring/level/drawing.h"
#include "authoring/level/framing.h"
#include "authoring/look/look_rules.h"
#include "authoring/look/placed.h"
#include "authoring/look/states.h"

namespace lumora {
namespace {

/// A thing of the room that a close-up's backdrop shows, under its clip's name in both.
struct Neighbour {
    const View* view;
    SymbolId inRoom;
    Matrix roomOnStage;  ///< the room's copy, through the close-up's camera
    SymbolId shown;
    Matrix shownOnStage;
    std::set<int> states;
};

/// A close-up that shows its room behind its prop.
struct Backdrop {
    const View* view;
    int frame;
    int room;
    int roomFrame;
    Matrix camera;  ///< from the room's screen to the close-up's
    std::vector<Neighbour> neighbours;
    /// The clip of the thing looked at, which hides what stands behind it.
    std::optional<std::pair<SymbolId, Matrix>> prop;
};

/// Every close-up of the level with its room behind it, and the things of that room that it shows.
std::vector<Backdrop> backdropsOf(const BuiltLevel& level, const std::vector<View>& views) {
    const Movie& movie = level.movie;
    const Symbol& scene = sceneOf(movie);
    const auto frameOf = [&](const std::string& label) {
        const auto found = std::ranges::find(scene.labels, label, &Label::name);
        return found == scene.labels.end() ? 0 : found->frame;
    };
    std::vector<Backdrop> found;
    for (const View& view : views) {
        const int frame = frameOf(view.label());
        const int roomFrame = frameOf(roomLabel(view.room));
        if (view.inner || frame == 0 || roomFrame == 0 || level.sheet.findPuzzle(view.label()))
            continue;
        const Placement* room = backdropOn(movie, scene, roomFrame);
        const Placement* seen = backdropOn(movie, scene, frame);
        const auto fromRoom = room ? poseAt(*room, roomFrame).matrix().inverse() : std::nullopt;
        if (!seen || !fromRoom) continue;
        Backdrop backdrop{
            &view, frame, view.room, roomFrame, poseAt(*seen, frame).matrix() * *fromRoom, {}};
        for (const View& other : views) {
            if (&other == &view || other.inner || other.room != view.room || other.clip.empty())
                continue;
            const Placement* copy = placedOn(scene, roomFrame, other.clip);
            const Placement* shown = placedOn(scene, frame, other.clip);
            const auto* inRoom = copy ? std::get_if<SymbolId>(&copy->content) : nullptr;
            const auto* drawn = shown ? std::get_if<SymbolId>(&shown->content) : nullptr;
            if (!inRoom || !drawn) continue;
            backdrop.neighbours.push_back(
                {&other, *inRoom, backdrop.camera * poseAt(*copy, roomFrame).matrix(), *drawn,
                 poseAt(*shown, frame).matrix(), statesOf(other, movie[*inRoom].frameCount)});
        }
        if (const Placement* prop = view.clip.empty() ? nullptr : placedOn(scene, frame, view.clip))
            if (const auto* symbol = std::get_if<SymbolId>(&prop->content))
                backdrop.prop.emplace(*symbol, poseAt(*prop, frame).matrix());
        found.push_back(std::move(backdrop));
    }
    return found;
}

/// The squares of a grid, by row then column, that have a solid square within `by` of them.
std::vector<bool> grown(const SolidInk& ink, int by) {
    std::vector<bool> near(ink.at.size(), false);
    for (int y = 0; y < ink.rows; ++y) {
        for (int x = 0; x < ink.columns; ++x) {
            if (!ink.at[static_cast<std::size_t>(y * ink.columns + x)]) continue;
            for (int ny = std::max(0, y - by); ny <= std::min(ink.rows - 1, y + by); ++ny)
                for (int nx = std::max(0, x - by); nx <= std::min(ink.columns - 1, x + by); ++nx)
                    near[static_cast<std::size_t>(ny * ink.columns + nx)] = true;
        }
    }
    return near;
}

/// The middle of a square of the grid.
Point centreOf(const SolidInk& ink, std::size_t cell) {
    const auto x = static_cast<float>(cell % static_cast<std::size_t>(ink.columns));
    const auto y = static_cast<float>(cell / static_cast<std::size_t>(ink.columns));
    return {ink.box.x + (x + 0.5f) * SolidInk::CELL, ink.box.y + (y + 0.5f) * SolidInk::CELL};
}

/// Whether a point lies clear of the chrome and of the fades before it.
bool unfaded(Point at) {
    return std::ranges::any_of(UNFADED, [&](const Rect& box) { return box.contains(at); });
}

/// A neighbour in one state, as the room paints it and as the close-up does, on one grid.
struct Compared {
    SolidInk room;
    SolidInk shown;
};

/// The box of the stage's grid around all that a neighbour draws in its states, in the room and
/// in the close-up, so that its states compare square by square.
Rect gridAround(const Movie& movie, const Neighbour& neighbour) {
    const Rect reach =
        neighbour.roomOnStage.apply(drawnReach(movie, neighbour.inRoom, neighbour.states))
            .united(
                neighbour.shownOnStage.apply(drawnReach(movie, neighbour.shown, neighbour.states)))
            .grown(SolidInk::CELL)
            .intersection(STAGE);
    const float x = std::floor(reach.x / SolidInk::CELL) * SolidInk::CELL;
    const float y = std::floor(reach.y / SolidInk::CELL) * SolidInk::CELL;
    return {x, y, reach.right() - x, reach.bottom() - y};
}

Compared compared(const Movie& movie, const Neighbour& neighbour, int state, const Rect& box) {
    return {solidInk(movie, neighbour.inRoom, state, neighbour.roomOnStage, box),
            solidInk(movie, neighbour.shown, state, neighbour.shownOnStage, box)};
}

/// The squares of `box` that the thing looked at hides in all its states.
std::vector<bool> hiddenByProp(const BuiltLevel& level, const Backdrop& backdrop, const Rect& box) {
    const SolidInk none = solidInk("", box);
    std::vector<bool> hidden(none.at.size(), false);
    if (!backdrop.prop) return hidden;
    const auto& [symbol, onStage] = *backdrop.prop;
    bool first = true;
    for (const int state : statesOf(*backdrop.view, level.movie[symbol].frameCount)) {
        const SolidInk ink = solidInk(level.movie, symbol, state, onStage, box);
        for (std::size_t cell = 0; cell < hidden.size(); ++cell)
            hidden[cell] = ink.at[cell] && (first || hidden[cell]);
        first = false;
    }
    return hidden;
}

int solidCount(const std::vector<bool>& cells) {
    return static_cast<int>(std::ranges::count(cells, true));
}

/// Above this likeness, two states of a thing look the same, give or take a glint.
constexpr float SAME_STATE = 0.9f;
/// Fewer squares than this astray is the rounding of a cut's edge.
constexpr int FEW = 16;
/// A close-up may draw this share of a neighbour where its room's copy does not: its blur.
constexpr float ASTRAY = 0.05f;
/// Of what the room's copy paints clear of the chrome and its fades, a close-up that draws the
/// thing at all draws all but this share.
constexpr float MISSING = 0.25f;
/// Less than this share of what the room paints of a thing that changes, on the stage, and what is
/// drawn cannot tell which state it is in.
constexpr float TOLD = 0.2f;

}  // namespace

Breaches checkBackdropStates(const BuiltLevel& level) {
    const std::vector<View> views = shownViews(level.sheet);
    Breaches found;
    for (const Backdrop& backdrop : backdropsOf(level, views)) {
        for (const Neighbour& neighbour : backdrop.neighbours) {
            const Rect box = gridAround(level.movie, neighbour);
            for (const int state : neighbour.states) {
                const auto [room, shown] = compared(level.movie, neighbour, state, box);
                const std::vector<bool> near = grown(room, 2);
                int astray = 0;
                for (std::size_t cell = 0; cell < shown.at.size(); ++cell)
                    astray += shown.at[cell] && !near[cell] ? 1 : 0;
                if (astray > std::max(FEW, static_cast<int>(ASTRAY * solidCount(shown.at))))
                    found.push_back(
                        {backdrop.view->label(), neighbour.view->clip, state,
                         "draws a neighbour otherwise than its room shows it in this state"});
            }
        }
    }
    return found;
}

Breaches checkBackdropParts(const BuiltLevel& level) {
    const std::vector<View> views = shownViews(level.sheet);
    Breaches found;
    for (const Backdrop& backdrop : backdropsOf(level, views)) {
        for (const Neighbour& neighbour : backdrop.neighbours) {
            std::map<int, Compared> states;
            const Rect box = gridAround(level.movie, neighbour);
            for (const int state : neighbour.states)
                states.emplace(state, compared(level.movie, neighbour, state, box));
            const bool changes = std::ranges::any_of(states, [&](const auto& state) {
                return likeness(states.begin()->second.room, state.second.room) < SAME_STATE;
            });
            for (const auto& [state, ink] : states) {
                const int drawn = solidCount(ink.shown.at);
                if (drawn == 0) continue;
                // What the thing looked at hides of it is not seen in the room either.
                const std::vector<bool> hidden = hiddenByProp(level, backdrop, box);
                const std::vector<bool> near = grown(ink.shown, 1);
                int seen = 0, clear = 0, missing = 0;
                for (std::size_t cell = 0; cell < ink.room.at.size(); ++cell) {
                    if (!ink.room.at[cell] || hidden[cell]) continue;
                    ++seen;
                    if (!unfaded(centreOf(ink.room, cell))) continue;
                    ++clear;
                    missing += near[cell] ? 0 : 1;
                }
                if (missing > std::max(FEW, static_cast<int>(MISSING * static_cast<float>(clear))))
                    found.push_back({backdrop.view->label(), neighbour.view->clip, state,
                                     "draws a part of a neighbour without the rest of it, which "
                                     "the room shows and the camera sees"});
                else if (changes && static_cast<float>(drawn) < TOLD * static_cast<float>(seen))
                    found.push_back({backdrop.view->label(), neighbour.view->clip, state,
                                     "draws too little of a neighbour to tell which state it is "
                                     "in"});
            }
        }
    }
    return found;
}

}  // namespace lumora
