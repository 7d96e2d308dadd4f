#pragma once

#include <algorithm>
#include <optional>
#include <queue>
#include <ranges>
#include <stdexcept>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace lumora {

/// Thrown by a solver whose tables cannot be won, or not within its patience.
struct Unsolvable : std::runtime_error {
    Unsolvable() : runtime_error("found no way to win this puzzle") {}
};

/// Hashes a state by its bytes: a number, a struct without padding, or a vector or string of those.
/// Any other state has a `hash()` of its own.
struct StateHash {
    template <class State>
    std::size_t operator()(const State& state) const {
        if constexpr (requires { state.hash(); })
            return state.hash();
        else if constexpr (std::ranges::contiguous_range<State>)
            return bytes(state.data(), state.size());
        else
            return bytes(&state, 1);
    }

private:
    template <class T>
    static std::size_t bytes(const T* first, std::size_t count) {
        static_assert(std::has_unique_object_representations_v<T>);
        return std::hash<std::string_view>()(
            {reinterpret_cast<const char*>(first), count * sizeof(T)});
    }
};

/// The moves from `start` to a state whose `estimate` is 0; throws `Unsolvable`.
///
/// `expand(state, reach)` calls `reach(move, next)` for every legal move. States are tried in the
/// order of their moves so far plus their estimate, so an estimate of 1 for all that is unsolved
/// finds a shortest way, and a generous one finds some way fast.
template <class Move, class State, class Expand, class Estimate>
std::vector<Move> search(State start, Expand expand, Estimate estimate,
                         std::size_t patience = 2'000'000) {
    struct Step {
        const State* state;
        std::size_t from;
        Move move;
        int depth;
    };
    using Ranked = std::pair<int, std::size_t>;

    if (estimate(start) == 0) return {};
    std::unordered_set<State, StateHash> seen;
    std::vector<Step> steps{{&*seen.insert(std::move(start)).first, 0, {}, 0}};
    std::priority_queue<Ranked, std::vector<Ranked>, std::greater<>> open;
    std::optional<std::size_t> won;

    for (open.push({0, 0}); !won;) {
        if (open.empty() || steps.size() > patience) throw Unsolvable();
        const std::size_t from = open.top().second;
        open.pop();
        const int depth = steps[from].depth + 1;
        expand(*steps[from].state, [&](const Move& move, State next) {
            const auto [state, isNew] = seen.insert(std::move(next));
            if (!isNew) return;
            const int left = estimate(*state);
            if (left == 0) won = steps.size();
            open.push({depth + left, steps.size()});
            steps.push_back({&*state, from, move, depth});
        });
    }

    std::vector<Move> moves;
    for (std::size_t at = *won; at != 0; at = steps[at].from) moves.push_back(steps[at].move);
    std::ranges::reverse(moves);
    return moves;
}

}  // namespace lumora
