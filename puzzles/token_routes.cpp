#include "puzzles/token_routes.h"

#include <bit>
#include <set>

#include "puzzles/search.h"

// The goal is filled one cell at a time, from the dead ends inwards, and a filled cell is closed.
// While one token is on its way the others are only obstacles. They can be shuffled freely within
// a region, so the search need only tell positions apart by the number of holes in each region.

namespace lumora {
namespace {

using CellSet = std::uint64_t;

constexpr CellSet only(int cell) {
    return CellSet{1} << cell;
}

int firstOf(CellSet cells) {
    return std::countr_zero(cells);
}

Cells listed(CellSet cells) {
    Cells list;
    for (; cells != 0; cells &= cells - 1) list.push_back(firstOf(cells));
    return list;
}

class Graph {
public:
    explicit Graph(const TokenMove& rules) : links_(rules.frmarr.size() + 1) {
        const Cells cells = inOrder(std::ssize(rules.frmarr));
        for (const int from : cells) {
            for (const int to : cells) {
                if (to != from && rules.joins(from, to)) links_[from] |= only(to);
            }
        }
    }

    CellSet around(CellSet cells) const {
        CellSet near = 0;
        for (; cells != 0; cells &= cells - 1) near |= links_[firstOf(cells)];
        return near;
    }

    /// The cells that are 0, 1, 2… steps from the start, going only over open ones.
    std::vector<CellSet> waves(CellSet start, CellSet open) const {
        std::vector<CellSet> found;
        for (CellSet wave = start; wave != 0; wave = open != 0 ? around(wave) & open : 0) {
            found.push_back(wave);
            open &= ~wave;
        }
        return found;
    }

    /// A shortest way from the first wave to one of the ends; none if they are out of reach.
    Cells way(const std::vector<CellSet>& waves, CellSet ends) const {
        auto wave = std::ranges::find_if(waves, [&](CellSet cells) { return cells & ends; });
        if (wave == waves.end()) return {};
        Cells cells{firstOf(*wave & ends)};
        while (wave != waves.begin()) cells.push_back(firstOf(*--wave & links_[cells.back()]));
        std::ranges::reverse(cells);
        return cells;
    }

    /// The connected parts of the open cells.
    std::vector<CellSet> parts(CellSet open) const {
        std::vector<CellSet> found;
        for (; open != 0; open &= ~found.back()) {
            CellSet part = 0;
            for (const CellSet wave : waves(only(firstOf(open)), open)) part |= wave;
            found.push_back(part);
        }
        return found;
    }

    /// Each neighbour of a cell by itself, then the parts that lie beyond them.
    std::vector<CellSet> regionsAbout(int cell, CellSet open) const {
        std::vector<CellSet> regions = parts(open & ~links_[cell] & ~only(cell));
        for (const int next : listed(links_[cell] & open)) regions.push_back(only(next));
        return regions;
    }

private:
    std::vector<CellSet> links_;
};

int stepsTo(const std::vector<CellSet>& waves, CellSet cells) {
    const auto wave = std::ranges::find_if(waves, [&](CellSet some) { return some & cells; });
    return wave == waves.end() ? OUT_OF_REACH : static_cast<int>(wave - waves.begin());
}

struct Journey {
    CellSet token = 0;
    CellSet holes = 0;
    bool operator==(const Journey&) const = default;
};

/// The shoves that bring a token to the target. A shove along a way empties its first cell and
/// fills its last.
std::vector<Cells> shovesFor(const Graph& graph, CellSet open, Journey start, int target) {
    std::vector<std::vector<CellSet>> regionsByCell(64);
    const auto regionsOf = [&](const Journey& now) -> const std::vector<CellSet>& {
        std::vector<CellSet>& regions = regionsByCell[firstOf(now.token)];
        if (regions.empty()) regions = graph.regionsAbout(firstOf(now.token), open);
        return regions;
    };
    std::unordered_set<std::string> seen;
    const auto isNew = [&](const Journey& now) {
        std::string key(1, static_cast<char>(firstOf(now.token)));
        for (const CellSet region : regionsOf(now))
            key += static_cast<char>(std::popcount(region & now.holes));
        return seen.insert(std::move(key)).second;
    };
    const auto expand = [&](const Journey& now, auto reach) {
        for (const int next : listed(graph.around(now.token) & now.holes)) {
            const Journey then{only(next), now.holes ^ only(next) ^ now.token};
            if (isNew(then)) reach({firstOf(now.token), next}, then);
        }
        for (const CellSet source : regionsOf(now)) {
            const std::vector<CellSet> waves = graph.waves(source & ~now.holes, open & ~now.token);
            for (const CellSet sink : regionsOf(now)) {
                if (sink == source || !(sink & now.holes)) continue;
                const Cells way = graph.way(waves, sink & now.holes);
                if (way.empty()) continue;
                const Journey then{now.token, now.holes ^ only(way.front()) ^ only(way.back())};
                if (isNew(then)) reach(way, then);
            }
        }
    };
    const std::vector<CellSet> fromTarget = graph.waves(only(target), open);
    const auto estimate = [&](const Journey& now) {
        const int steps = stepsTo(fromTarget, now.token);
        if (steps == 0) return 0;
        const bool blocked = !(fromTarget[steps - 1] & graph.around(now.token) & now.holes);
        return 3 * steps + 2 * blocked;
    };
    return search<Cells>(start, expand, estimate);
}

class Router {
public:
    explicit Router(const TokenMove& rules) : rules_(rules), graph_(rules), frames_(rules.frmarr) {}

    std::vector<TokenStep> run() && {
        const CellSet all = only(std::ssize(frames_) + 1) - 2;
        if (!fill(all)) throw Unsolvable();
        // A token that is shoved about may win by chance, and the puzzle ends there.
        Frames frames = rules_.frmarr;
        auto end = steps_.begin();
        for (; !meets(frames, rules_.crctArr); ++end) frames = turned(frames, {end->from, end->to});
        return {steps_.begin(), end};
    }

private:
    static CellSet showing(const Frames& frames, int frame, CellSet among) {
        CellSet cells = 0;
        for (const int cell : listed(among)) {
            if (frames[cell - 1] == frame) cells |= only(cell);
        }
        return cells;
    }

    CellSet wantingTokens(CellSet open) const {
        return open & ~showing(rules_.crctArr, rules_.empty, open) &
               ~showing(rules_.crctArr, ANY_FRAME, open);
    }

    /// Whether each part of the open cells holds the tokens that it asks for.
    bool supplied(CellSet open) const {
        for (const CellSet part : graph_.parts(open)) {
            std::multiset<int> held;
            for (const int cell : listed(part)) held.insert(frames_[cell - 1]);
            for (const int cell : listed(wantingTokens(part))) {
                if (!held.extract(rules_.crctArr[cell - 1])) return false;
            }
        }
        return true;
    }

    /// Cells that cut nothing off come first, and of those the farthest from the cells left free.
    Cells fillingOrder(CellSet open) const {
        const CellSet wanting = wantingTokens(open);
        const std::vector<CellSet> fromFree = graph_.waves(open & ~wanting, open);
        std::vector<std::tuple<std::size_t, int, int>> ranked;
        for (const int cell : listed(wanting)) {
            ranked.emplace_back(graph_.parts(open & ~only(cell)).size(),
                                -stepsTo(fromFree, only(cell)), cell);
        }
        std::ranges::sort(ranked);
        Cells cells;
        for (const auto& [parts, nearness, cell] : ranked) cells.push_back(cell);
        return cells;
    }

    /// Fills the open cells, and takes a choice back when it leads nowhere.
    bool fill(CellSet open) {
        if (meets(frames_, rules_.crctArr)) return true;
        if (--patience_ < 0) return false;
        const Frames before = frames_;
        const std::size_t made = steps_.size();
        for (const int target : fillingOrder(open)) {
            const CellSet rest = open & ~only(target);
            if (bring(target, open) && supplied(rest) && fill(rest)) return true;
            if (patience_ < 0) return false;
            frames_ = before;
            steps_.resize(made);
        }
        return false;
    }

    /// Brings the nearest token of the right kind that can get there.
    bool bring(int target, CellSet open) {
        const CellSet fitting = showing(frames_, rules_.crctArr[target - 1], open);
        const CellSet holes = showing(frames_, rules_.empty, open);
        for (const CellSet wave : graph_.waves(only(target), open)) {
            for (const int source : listed(wave & fitting)) {
                try {
                    for (const Cells& way : shovesFor(graph_, open, {only(source), holes}, target))
                        shove(way);
                    return true;
                } catch (const Unsolvable&) {
                    continue;
                }
            }
        }
        return false;
    }

    /// Each token on the way moves up to where the one before it stood.
    void shove(const Cells& way) {
        std::size_t end = way.size() - 1;
        for (std::size_t start = end; start-- > 0;) {
            if (frames_[way[start] - 1] == rules_.empty) continue;
            for (std::size_t at = start; at < end; ++at) step(way[at], way[at + 1]);
            end = start;
        }
    }

    void step(int from, int to) {
        std::swap(frames_[from - 1], frames_[to - 1]);
        steps_.push_back({from, to});
    }

    const TokenMove& rules_;
    Graph graph_;
    Frames frames_;
    std::vector<TokenStep> steps_;
    int patience_ = 5000;
};

/// Every goal that makes the sum with the tokens on the board, each as a goal of frames.
std::set<Frames> sumsOf(const TokenMove& rules) {
    std::multiset<int> tokens(rules.frmarr.begin(), rules.frmarr.end());
    tokens.erase(rules.empty);
    std::set<Frames> goals;
    Frames goal = rules.crctArr;
    const auto place = [&](auto& self, std::size_t index, int total) -> void {
        if (index == rules.sum->cells.size()) {
            if (total == rules.sum->total) goals.insert(goal);
            return;
        }
        for (const int token : std::set(tokens.begin(), tokens.end())) {
            tokens.erase(tokens.find(token));
            goal[rules.sum->cells[index] - 1] = token;
            self(self, index + 1, total + token);
            tokens.insert(token);
        }
    };
    place(place, 0, 0);
    return goals;
}

/// The first steps of the route that win.
std::vector<TokenStep> upToTheWin(const TokenMove& rules, std::vector<TokenStep> steps) {
    Frames frames = rules.frmarr;
    auto end = steps.begin();
    for (; end != steps.end() && !rules.won(frames); ++end)
        frames = turned(frames, {end->from, end->to});
    steps.erase(end, steps.end());
    return steps;
}

}  // namespace

std::vector<TokenStep> routeTokens(const TokenMove& rules) {
    if (!rules.sum) return Router(rules).run();
    // A sum can be made in several ways, and the shortest way to any of them is taken.
    std::optional<std::vector<TokenStep>> best;
    for (const Frames& goal : sumsOf(rules)) {
        TokenMove aimed = rules;
        aimed.sum.reset();
        aimed.crctArr = goal;
        try {
            std::vector<TokenStep> steps = upToTheWin(rules, Router(aimed).run());
            if (!best || steps.size() < best->size()) best = std::move(steps);
        } catch (const Unsolvable&) {
            continue;
        }
    }
    if (!best) throw Unsolvable();
    return *best;
}

}  // namespace lumora
