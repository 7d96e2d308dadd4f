/*
 * Names a plan's items by going through its nodes and naming what each one needs. Obstacles with
 * special demands draw first from a shared pool of tools, then the exit's item becomes a key, and
 * then the remaining nodes follow in plan order. A tool that is drawn takes all others of its job
 * out of the pool, while the other names are dealt from shuffled decks and may come round again.
 */
#include "levels/composer/naming.h"

#include <algorithm>
#include <stdexcept>

namespace lumora {
namespace {

/// Deals a list out in a random order, and then again.
class Deck {
public:
    Deck(std::vector<std::string_view> names, Random& random) : names_(std::move(names)) {
        random.shuffle(names_);
    }
    // With seven names, the eighth deal repeats the first. The list must not be empty, since the
    // index is a remainder by its size.
    std::string_view deal() { return names_[next_++ % names_.size()]; }

private:
    std::vector<std::string_view> names_;
    std::size_t next_ = 0;
};

class Namer {
public:
    Namer(const Plan& plan, const ItemSet& set, Random& random)
        : plan_(plan),
          random_(random),
          tools_(set.tools),
          collectibles_(set.collectibles, random),
          writings_(set.writings, random),
          notes_(set.notes, random),
          things_(plan.items.size()) {
        // A search takes the first tool that suits, so this shuffle is what makes the choice
        // random.
        random.shuffle(tools_);
    }

    std::vector<Thing> run() && {
        // Those that few tools suit choose first.
        for (const Obstacle obstacle :
             {Obstacle::Assembly, Obstacle::Vessel, Obstacle::DustyClue, Obstacle::TwoTools}) {
            for (const Plan::Node& node : plan_.nodes) {
                if (node.obstacle == obstacle) nameNeeds(node);
            }
        }
        // The first node is the exit, a plain tool obstacle. With its item named here, the next
        // loop passes it by and draws no tool for it.
        things_[plan_.nodes.front().needs.front()] = {"Key"};
        for (const Plan::Node& node : plan_.nodes) {
            // A name already there comes from an earlier pass, or from an assembly, which also
            // names the tool that it gives. Naming the node again would use up another job.
            if (!node.needs.empty() && things_[node.needs.front()].name.empty()) nameNeeds(node);
        }
        return std::move(things_);
    }

private:
    template <class Suits>
    Tool takeTool(Suits suits) {
        const auto found = std::ranges::find_if(tools_, suits);
        if (found == tools_.end()) throw std::invalid_argument("the item set has too few tools");
        // A copy, as the erasing below shifts the elements that `found` points into.
        const Tool tool = *found;
        std::erase_if(tools_, [&](const Tool& other) { return other.job == tool.job; });
        return tool;
    }

    void nameAll(const Plan::Node& node, std::string_view name) {
        for (const int item : node.needs) things_[item] = {name};
    }

    void nameNeeds(const Plan::Node& node) {
        // With a single need, both references are to the same item. They hold because the list has
        // its full size from the start.
        Thing& first = things_[node.needs.front()];
        Thing& last = things_[node.needs.back()];
        switch (node.obstacle) {
            case Obstacle::Assembly: {
                const Tool tool = takeTool([](const Tool& each) { return !each.head.empty(); });
                things_[node.gives.front()] = {tool.name, tool.target};
                first = {tool.head};
                last = {tool.handle};
                break;
            }
            case Obstacle::Vessel: {
                const Tool tool =
                    takeTool([](const Tool& each) { return !vesselFor(each.job).empty(); });
                // The tool's target is dropped: the vessel is what it works on.
                first = {vesselFor(tool.job)};
                last = {tool.name};
                break;
            }
            case Obstacle::DustyClue: {
                const Tool tool = takeTool([](const Tool& each) { return uncovers(each.job); });
                first = {tool.name, tool.job == Job::Reveal ? "faded-plaque" : "dusty-mirror"};
                break;
            }
            case Obstacle::Tool: {
                const Tool tool = takeTool([](const Tool& each) { return !uncovers(each.job); });
                first = {tool.name, tool.target};
                break;
            }
            case Obstacle::TwoTools:
                // Something lies over a lock, and then the lock wants its key.
                first = {takeTool([](const Tool& each) { return clearsTheWay(each.job); }).name};
                last = {"Key"};
                break;
            case Obstacle::NoteClue:
                first = random_.oneIn(3) ? Thing{notes_.deal()} : Thing{writings_.deal(), {}, true};
                break;
            case Obstacle::TornClue:
                return nameAll(node, "Clue Piece");
            case Obstacle::Gate:
                // Plans grow from the exit backwards, so the first gate met is the one nearest the
                // exit. All the pieces of one gate share a name.
                return nameAll(node, gates_++ == 0 ? "Puzzle Piece" : collectibles_.deal());
            default:
                return nameAll(node, collectibles_.deal());
        }
    }

    const Plan& plan_;
    Random& random_;
    std::vector<Tool> tools_;
    // The decks shuffle as they are built, in the order of these fields, so moving one changes the
    // names that a seed yields.
    Deck collectibles_;
    Deck writings_;
    Deck notes_;
    std::vector<Thing> things_;
    int gates_ = 0;
};

}  // namespace

std::vector<Thing> nameItems(const Plan& plan, const ItemSet& set, Random& random) {
    return Namer(plan, set, random).run();
}

}  // namespace lumora
