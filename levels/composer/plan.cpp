/*
 * Grows a level's plan backwards from the exit, as a graph in which nodes give items and items are
 * needed by nodes. Each node added gives an item that is still open, and its own needs become open
 * items in turn. The chapters come first, then the errands that branch off them, and last the
 * leaves, which need nothing and so close the plan. A plan of the wrong size, or one that leaves
 * the player too little choice, is thrown away and another is grown with the next random draws.
 * The play order is worked out forwards, from the nodes without needs.
 */
#include "levels/composer/plan.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace lumora {
namespace {

// Ends the search for a recipe whose size no plan can meet.
constexpr int MOST_ATTEMPTS = 100'000;

// What a node adds to the level's totals. The default is one view with no needs.
struct Cost {
    int views = 1;
    int innerViews = 0;
    int needs = 0;
};

// Has to agree with the views that the composer writes: a wall clue takes one for the lock and one
// for the clue, while a vessel is itself an inner view. Sets and gates fall to the default, as
// their needs are drawn when they are added.
Cost costOf(Obstacle obstacle) {
    switch (obstacle) {
        case Obstacle::WallClue:
            return {2, 0, 0};
        case Obstacle::NoteClue:
            return {1, 1, 1};
        case Obstacle::TornClue:
            return {1, 1, 2};
        case Obstacle::DustyClue:
            return {2, 0, 1};
        case Obstacle::Tool:
            return {1, 0, 1};
        case Obstacle::TwoTools:
            return {1, 0, 2};
        case Obstacle::Vessel:
        case Obstacle::Assembly:
            return {0, 1, 2};
        default:
            return {};
    }
}

bool takesPieces(Obstacle obstacle) {
    return obstacle == Obstacle::Set || obstacle == Obstacle::Gate;
}

class Grower {
public:
    Grower(const Recipe& recipe, Random& random) : recipe_(recipe), random_(random) {}

    std::optional<Plan> attempt() {
        // The exit is node 0 and gives nothing; other code relies on its place.
        add(Obstacle::Tool, std::nullopt);
        growSpine();
        for (const Obstacle obstacle : errands()) {
            if (const auto item = openItem([&](int each) { return suits(obstacle, each); }))
                add(obstacle, item);
        }
        // Has to come before the checks: the test for choice looks up the giver of every item, so
        // none may still be open.
        growLeaves();
        if (!fitsSize() || !leavesAChoice()) return std::nullopt;
        return std::move(plan_);
    }

private:
    int add(Obstacle obstacle, std::optional<int> gives) {
        const int node = static_cast<int>(plan_.nodes.size());
        plan_.nodes.push_back({obstacle});
        if (gives) give(node, *gives);
        int needs = costOf(obstacle).needs;
        // A set takes 2 to 5 pieces, a gate 3 to 5.
        if (takesPieces(obstacle)) needs = random_.between(obstacle == Obstacle::Set ? 2 : 3, 5);
        for (; needs > 0; --needs) {
            // The index is noted before the item is added, when it equals the size of the list.
            // The new item knows its user but has no giver, which is what makes it open.
            plan_.nodes.back().needs.push_back(static_cast<int>(plan_.items.size()));
            plan_.items.push_back({node});
        }
        return node;
    }

    // Records the link on both sides, which must agree. The item must still be open, or two nodes
    // would give it.
    void give(int node, int item) {
        plan_.nodes[node].gives.push_back(item);
        plan_.items[item].giver = node;
    }

    std::optional<int> openItem(const std::function<bool(int)>& wanted) {
        std::vector<int> open;
        for (int item = 0; item < std::ssize(plan_.items); ++item) {
            if (plan_.items[item].giver < 0 && wanted(item)) open.push_back(item);
        }
        return open.empty() ? std::nullopt : std::optional(random_.pick(open));
    }

    /// The collections and the gates, each leading to the next: the chapters of the level.
    void growSpine() {
        // Listed from the exit backwards: two families make gate, set, gate, set.
        std::vector<Obstacle> chapters;
        for (std::size_t gate = 0; gate < recipe_.families.size(); ++gate) {
            chapters.push_back(Obstacle::Gate);
            chapters.push_back(Obstacle::Set);
        }
        // The extra set goes nearest the exit or just behind the first gate.
        if (recipe_.secondSkin())
            chapters.insert(chapters.begin() + random_.between(0, 1), Obstacle::Set);

        if (recipe_.size.items > 35) chapters.push_back(Obstacle::Set);

        int last = 0;
        for (const Obstacle chapter : chapters) {
            // Holds `last` by reference, so after a step in between it picks from that step's
            // needs. Those are all open, since the node has only just been added.
            const auto need = [&] { return random_.pick(plan_.nodes[last].needs); };
            if (random_.oneIn(2))
                last = add(random_.oneIn(2) ? Obstacle::NoteClue : Obstacle::Tool, need());
            last = add(chapter, need());
        }
    }

    std::vector<Obstacle> errands() {
        const int more = recipe_.secondSkin() ? 0 : 1;
        std::vector<Obstacle> list;
        const auto some = [&](Obstacle obstacle, int least, int most) {
            list.insert(list.end(), static_cast<std::size_t>(random_.between(least, most)),
                        obstacle);
        };
        some(Obstacle::Tool, 1, 3);
        some(Obstacle::NoteClue, 1, 2 + more);
        some(Obstacle::TornClue, 0, 1 + more);
        some(Obstacle::DustyClue, 0, 1);
        some(Obstacle::TwoTools, 0, recipe_.difficulty() > 0 ? 1 : 0);
        some(Obstacle::Vessel, 0, 1);
        random_.shuffle(list);
        // Added after the shuffle, so that it comes last: it needs an open tool item other than
        // the exit's, and the other errands may bring one.
        some(Obstacle::Assembly, 0, 1);
        return list;
    }

    bool suits(Obstacle obstacle, int item) const {
        const int user = plan_.items[item].user;
        const Obstacle use = plan_.nodes[user].obstacle;
        // The exit's item is ruled out because the namer calls it a key, which has no halves.
        if (obstacle == Obstacle::Assembly) return use == Obstacle::Tool && user != 0;
        // Only small things fit in a vessel, and a note is not worth a second note.
        if (obstacle == Obstacle::Vessel) return takesPieces(use) || use == Obstacle::NoteClue;
        if (obstacle == use && use == Obstacle::NoteClue) return false;
        // Below a set, a tool and then a note may follow, at depths 1 and 2; a further errand on
        // the note's item is refused.
        return errandDepth(user) < 2;
    }

    /// How many errands lead from the nearest chapter down to the node.
    int errandDepth(int node) const {
        const Plan::Node& at = plan_.nodes[node];
        // The first item given is the one that the node was added for, as shared ones are appended
        // later. It leads to an older node, so the recursion ends at a chapter or at the exit.
        if (takesPieces(at.obstacle) || at.gives.empty()) return 0;
        return 1 + errandDepth(plan_.items[at.gives.front()].user);
    }

    bool dependsOn(int node, int other) const {
        // Items without a giver lead nowhere yet and are passed over.
        return node == other || std::ranges::any_of(plan_.nodes[node].needs, [&](int item) {
                   return plan_.items[item].giver >= 0 && dependsOn(plan_.items[item].giver, other);
               });
    }

    /// Puts the item in with another, where that closes no circle.
    void share(int item) {
        const int user = plan_.items[item].user;
        std::vector<int> hosts;
        // A host gives one item so far, to another user, and needs something itself. Vessels and
        // assemblies, which have no outer view, are ruled out. Nor may the host depend on the
        // item's user, who would then need a thing that lies behind his own obstacle.
        for (int node = 1; node < std::ssize(plan_.nodes); ++node) {
            const Plan::Node& host = plan_.nodes[node];
            if (host.gives.size() == 1 && !host.needs.empty() && costOf(host.obstacle).views > 0 &&
                plan_.items[host.gives.front()].user != user && !dependsOn(node, user))
                hosts.push_back(node);
        }
        // Without a host the item stays open, and a leaf gives it later.
        if (!hosts.empty()) give(random_.pick(hosts), item);
    }

    void growLeaves() {
        const auto any = [](int) { return true; };
        // A shared item costs no view, so this lowers the number of views for the same items.
        for (int shared = random_.between(1, 6); shared > 0; --shared) {
            if (const auto item = openItem(any)) share(*item);
        }
        // Each of these is two views for one item, which is how a level comes to have more views.
        int locks =
            random_.between(1, 3) + std::max(0, recipe_.size.views - recipe_.size.items - 2);
        // Leaves have no needs, so each round closes one item and opens none, and the loop ends.
        for (int leaf = 0; const auto item = openItem(any); ++leaf) {
            // First come the locks: 30 views for 26 items give 2 on top of the 1 to 3 drawn. Of
            // every five places after them, three are loose and two hidden.
            add(locks-- > 0    ? Obstacle::WallClue
                : leaf % 5 < 3 ? Obstacle::Loose
                               : Obstacle::Hiding,
                item);
        }
    }

    bool fitsSize() const {
        // Starts from 0, as a Cost has one view by default.
        Cost sum{.views = 0};
        for (const Plan::Node& node : plan_.nodes) {
            sum.views += costOf(node.obstacle).views;
            sum.innerViews += costOf(node.obstacle).innerViews;
        }
        // An inner count of 0 in the recipe leaves it open, and then 3 or more will do.
        const Recipe::Size& size = recipe_.size;
        return sum.views == size.views && std::ssize(plan_.items) == size.items &&
               (size.innerViews > 0 ? sum.innerViews == size.innerViews : sum.innerViews >= 3);
    }

    /// Whether a player who always does the thing that has waited longest mostly has another.
    bool leavesAChoice() const {
        const std::vector<int> order = plan_.playOrder();
        // Indexed by node, which works because the order holds every node once all items have
        // givers and there is no circle.
        std::vector<bool> done(order.size());
        std::size_t withChoice = 0;
        for (const int next : order) {
            const auto open = std::ranges::count_if(order, [&](int node) {
                return !done[node] && std::ranges::all_of(plan_.nodes[node].needs, [&](int item) {
                    return done[plan_.items[item].giver];
                });
            });
            if (open > 1) ++withChoice;
            done[next] = true;
        }
        // At least two thirds of the steps, in whole numbers: 20 of 30 will do, 19 will not.
        return 3 * withChoice >= 2 * order.size();
    }

    const Recipe& recipe_;
    Random& random_;
    Plan plan_;
};

}  // namespace

Plan Plan::grow(const Recipe& recipe, Random& random) {
    for (int attempt = 0; attempt < MOST_ATTEMPTS; ++attempt) {
        // Each attempt starts with an empty plan but carries on with the same random source; a
        // reset would repeat the failure.
        if (auto plan = Grower(recipe, random).attempt()) return std::move(*plan);
    }
    throw std::invalid_argument("no plan has the size of level " + std::to_string(recipe.level));
}

std::vector<int> Plan::playOrder() const {
    std::vector<int> order;
    std::vector<std::size_t> missing;
    for (const Node& node : nodes) {
        // One entry is added per node, so the size of `missing` is this node's index.
        if (node.needs.empty()) order.push_back(static_cast<int>(missing.size()));
        missing.push_back(node.needs.size());
    }
    // The order doubles as the queue: users whose last need is met are appended while it is read.
    // It goes by index, as appending may move the elements. A node that still lacks an item is
    // left out.
    for (std::size_t next = 0; next < order.size(); ++next) {
        for (const int item : nodes[order[next]].gives) {
            if (--missing[items[item].user] == 0) order.push_back(items[item].user);
        }
    }
    return order;
}

}  // namespace lumora
