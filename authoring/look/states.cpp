#include "authoring/look/states.h"

#include <algorithm>
#include <array>

#include "authoring/level/framing.h"
#include "authoring/look/placed.h"

namespace lumora {
namespace {

/// Above this likeness, two states of a thing look the same.
constexpr float SAME = 0.9f;

}  // namespace

std::set<int> statesOf(const View& view, int frameCount) {
    return view.hasMechanism() ? framesShownInRoom(view, frameCount) : std::set<int>{1};
}

float shareWithin(const SolidInk& ink, std::span<const Rect> boxes) {
    int clear = 0, all = 0;
    for (int y = 0; y < ink.rows; ++y) {
        for (int x = 0; x < ink.columns; ++x) {
            if (!ink.at[static_cast<std::size_t>(y * ink.columns + x)]) continue;
            const Point centre{ink.box.x + (static_cast<float>(x) + 0.5f) * SolidInk::CELL,
                               ink.box.y + (static_cast<float>(y) + 0.5f) * SolidInk::CELL};
            if (!STAGE.contains(centre)) continue;
            ++all;
            clear +=
                std::ranges::any_of(boxes, [&](const Rect& box) { return box.contains(centre); })
                    ? 1
                    : 0;
        }
    }
    return all == 0 ? 0 : static_cast<float>(clear) / static_cast<float>(all);
}

bool StatesSeen::changes() const {
    return ink.size() > 1 && std::ranges::any_of(ink, [&](const auto& state) {
               return likeness(ink.begin()->second, state.second) < SAME;
           });
}

std::vector<bool> hiddenBy(const Movie& movie, const View& view, const Symbol& scene, int frame) {
    std::vector<bool> hidden;
    const Placement* prop = view.clip.empty() ? nullptr : placedOn(scene, frame, view.clip);
    const auto* symbol = prop ? std::get_if<SymbolId>(&prop->content) : nullptr;
    if (!symbol) return hidden;
    const Matrix onStage = poseAt(*prop, frame).matrix();
    for (const int state : statesOf(view, movie[*symbol].frameCount)) {
        const SolidInk ink = solidInk(movie, *symbol, state, onStage, STAGE);
        if (hidden.empty()) hidden.assign(ink.at.size(), true);
        for (std::size_t cell = 0; cell < hidden.size(); ++cell)
            hidden[cell] = hidden[cell] && ink.at[cell];
    }
    return hidden;
}

StatesSeen statesSeen(const Movie& movie, const View& view, SymbolId clip, const Matrix& toStage) {
    StatesSeen seen;
    for (const int state : statesOf(view, movie[clip].frameCount))
        seen.ink.emplace(state, solidInk(movie, clip, state, toStage, STAGE));
    return seen;
}

namespace {

/// Of a thing that changes, less than this share of it clear of the chrome and of the fades
/// before it, and what the camera sees of it in that state cannot tell it.
constexpr float TOLD = 0.25f;
/// More than this share of what the camera sees of a thing lost to a box, and it is not held.
constexpr float LOST = 0.2f;

/// Whether no one box clear of the chrome holds what the camera sees of a thing in a state: cut to
/// either, a part of it would stand there without the rest.
bool heldByNoOneBox(const SolidInk& ink, const std::vector<bool>& hidden) {
    int seen = 0;
    std::array<int, 2> lost{};
    ink.forEachSeen(hidden, [&](Point centre) {
        const std::array<bool, 2> in{UNFADED[0].contains(centre), UNFADED[1].contains(centre)};
        if (!in[0] && !in[1]) return;
        ++seen;
        for (std::size_t box = 0; box < 2; ++box) lost[box] += in[box] ? 0 : 1;
    });
    return seen > 0 && static_cast<float>(std::ranges::min(lost)) >
                           std::max(16.f, LOST * static_cast<float>(seen));
}

}  // namespace

bool mostlyUnderTheBars(const SolidInk& ink, const Matrix& toStage, const std::vector<bool>& hidden,
                        float share) {
    int seen = 0, lost = 0;
    ink.forEachSeen(hidden, [&](Point square) {
        const Point centre = toStage.apply(square);
        if (!STAGE.contains(centre) || centre.x >= UNFADED[0].right()) return;
        ++seen;
        lost += underTheBars(centre) ? 1 : 0;
    });
    return lost > 0 && static_cast<float>(lost) > share * static_cast<float>(seen);
}

bool onlyAPartSeen(const SolidInk& ink, const Matrix& toStage, float share) {
    int painted = 0, seen = 0, lost = 0, left = 0;
    ink.forEachSeen({}, [&](Point square) {
        ++painted;
        const Point centre = toStage.apply(square);
        if (!STAGE.contains(centre) || centre.x >= INVENTORY.x) return;
        ++seen;
        lost += underTheBars(centre) ? 1 : 0;
        left += std::ranges::any_of(UNFADED, [&](const Rect& box) { return box.contains(centre); })
                    ? 1
                    : 0;
    });
    // Of a piece that paints nothing on the stage short of the inventory, there is nothing to show.
    if (seen == 0) return painted > 0;
    return static_cast<float>(seen) < PART_ON_STAGE * static_cast<float>(painted) &&
           static_cast<float>(lost) > share * static_cast<float>(seen) &&
           static_cast<float>(left) * SolidInk::CELL * SolidInk::CELL < SMALL_PART_LEFT;
}

bool mayBeLeftOut(const StatesSeen& states, const std::vector<bool>& hidden) {
    const bool changes = states.changes();
    return !states.ink.empty() && std::ranges::all_of(states.ink, [&](const auto& state) {
        return (changes && shareWithin(state.second, UNFADED) < TOLD) ||
               heldByNoOneBox(state.second, hidden) || mostlyUnderTheBars(state.second, {}, hidden);
    });
}

}  // namespace lumora
