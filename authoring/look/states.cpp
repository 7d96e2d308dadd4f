#include "authoring/look/states.h"

#include <algorithm>

#include "authoring/level/framing.h"

namespace lumora {
namespace {

/// Above this likeness, two states of a thing look the same.
constexpr float SAME = 0.9f;
/// Less of a thing that changes than this clear of the chrome and of the fades before it, and
/// what the camera sees of it in that state is a part that cannot tell it.
constexpr float TOLD = 0.25f;
/// The most that a piece cut before the chrome fades over.
constexpr float FADE = 44;
/// The boxes clear of the chrome, less the fades before it.
constexpr Rect UNFADED[]{
    {CLEAR[0].x, CLEAR[0].y + FADE, CLEAR[0].width - FADE, CLEAR[0].height - 2 * FADE},
    {CLEAR[1].x + FADE, CLEAR[1].y + FADE, CLEAR[1].width - 2 * FADE, CLEAR[1].height - FADE}};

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

StatesSeen statesSeen(const Movie& movie, const View& view, SymbolId clip, const Matrix& toStage) {
    StatesSeen seen;
    for (const int state : statesOf(view, movie[clip].frameCount))
        seen.ink.emplace(state, solidInk(movie, clip, state, toStage, STAGE));
    return seen;
}

bool tooLittleToTell(const StatesSeen& states) {
    return states.changes() && std::ranges::all_of(states.ink, [](const auto& state) {
               return shareWithin(state.second, UNFADED) < TOLD;
           });
}

}  // namespace lumora
