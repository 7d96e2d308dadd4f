#include "levels/composer/composer.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "levels/composer/codes.h"
#include "levels/composer/naming.h"
#include "levels/composer/scrambles.h"
#include "levels/written_levels.h"

// Every draw from the random source is a statement of its own, or stands in braces: the order in
// which a call's arguments are worked out differs between compilers.

namespace lumora {
namespace {

/// Writes a plan down as the rows of a sheet, in an order of play.
class SheetWriter {
public:
    explicit SheetWriter(const Recipe& recipe)
        : recipe_(recipe),
          random_(recipe.seed * 1000 + static_cast<std::uint64_t>(recipe.level)),
          plan_(Plan::grow(recipe, random_)),
          things_(nameItems(plan_, itemSet(recipe.itemSet), random_)),
          numbers_(plan_.items.size()),
          taken_(plan_.items.size()),
          viewsInRoom_(static_cast<std::size_t>(recipe.rooms())),
          lockVariety_(random_.between(0, 5)),
          chainItem_(recipe.chain.item) {
        for (const WrittenPuzzle& written : writtenPuzzles()) {
            if (written.level != recipe.level) continue;
            MiniPuzzle puzzle = written.make();
            if (puzzle.returnView != 0) pinnedViews_.insert(puzzle.returnView);
            written_.emplace(puzzle.number, std::move(puzzle));
        }
    }

    Composition write() && {
        sheet_.number = recipe_.level;
        sheet_.saveFile = "g" + std::to_string(90 + recipe_.edition) + "orrin" +
                          std::to_string(recipe_.level) + ".conf";
        sheet_.rooms = recipe_.rooms();
        sheet_.options = recipe_.options;
        sheet_.strInventoryObject = {""};
        for (const int node : plan_.playOrder()) writeNode(plan_.nodes[node]);
        if (chainStep_ <= recipe_.chain.flags)
            throw std::logic_error("the steps that follow on from item " +
                                   std::to_string(recipe_.chain.item) + " of level " +
                                   std::to_string(recipe_.level) + " end before its flags do");
        return {std::move(sheet_), std::move(props_)};
    }

private:
    Flag newFlag() {
        // 61 to 63 are the mini-puzzles' own.
        flags_ = flags_ == 60 ? 64 : flags_ + 1;
        return puzzle(flags_);
    }

    /// The flag of the mechanism of the node being written. A step of the chain is known by the
    /// chain's flag instead, and what it holds by the flag that it would have had, so that every
    /// other flag keeps its number and the chain's stays at 1 once the step is done.
    Flag mechanismFlag() {
        Flag drawn = newFlag();
        if (!stepFlag_) return drawn;
        heldFlag_ = std::move(drawn);
        return std::exchange(stepFlag_, {});
    }

    /// A view in one of the emptiest rooms, and if possible not in the given one.
    View newZoom(int notIn = 0) {
        std::vector<int> rooms;
        const int fewest = std::ranges::min(viewsInRoom_);
        for (int slack = 0; rooms.empty(); ++slack) {
            for (int room = 1; room <= sheet_.rooms; ++room) {
                if (room != notIn && viewsInRoom_[room - 1] <= fewest + slack)
                    rooms.push_back(room);
            }
        }
        const int room = random_.pick(rooms);
        ++viewsInRoom_[room - 1];
        do ++zooms_;
        while (pinnedViews_.contains(zooms_));
        return zoom(zooms_, static_cast<Room>(room));
    }

    /// The next mini-puzzle, as its level wrote it, if it did.
    const MiniPuzzle* writtenPuzzle() const {
        const auto found = written_.find(61 + static_cast<int>(sheet_.puzzles.size()));
        return found == written_.end() ? nullptr : &found->second;
    }

    /// A written puzzle may name the view that leads to it and the room that its back button
    /// takes the player to.
    View gateZoom() {
        const MiniPuzzle* written = writtenPuzzle();
        if (!written || written->returnView == 0) return newZoom();
        if (written->returnView > recipe_.size.views)
            throw std::logic_error("a puzzle's view is beyond the level's views");
        ++viewsInRoom_[written->backRoom - 1];
        return zoom(written->returnView, static_cast<Room>(written->backRoom));
    }

    View newInner(std::vector<int> openers) { return iner(++inners_, std::move(openers)); }

    std::vector<int> needsOf(const Plan::Node& node) const {
        std::vector<int> items;
        for (const int item : node.needs) items.push_back(numbers_[item]);
        return items;
    }

    void writeNode(const Plan::Node& node) {
        const std::vector<int> needs = needsOf(node);
        const bool step = chainStep_ <= recipe_.chain.flags &&
                          std::ranges::find(needs, chainItem_) != needs.end();
        if (step) stepFlag_ = hit(recipe_.chain.item, chainStep_);
        View view = viewFor(node);
        // A drop is known by the flag of its item, which no other step draws: the chain's takes
        // its place.
        if (auto* drop = std::get_if<Drop>(&view.mechanism); drop && stepFlag_)
            drop->stages.back().flag = std::exchange(stepFlag_, {});
        if (stepFlag_) throw std::logic_error("a step of a chain has no mechanism");
        Condition emptied;
        for (const int item : node.gives) {
            numbers_[item] = static_cast<int>(sheet_.strInventoryObject.size());
            sheet_.strInventoryObject.emplace_back(things_[item].name);
            const bool sharesFlag = view.objects.empty() && view.hasMechanism() &&
                                    !std::holds_alternative<Drop>(view.mechanism);
            if (!sharesFlag) {
                view.holds(numbers_[item], newFlag());
            } else if (heldFlag_) {
                view.holds(numbers_[item], std::exchange(heldFlag_, {}));
            } else {
                view.holds(numbers_[item]);
            }
            taken_[item] = view.objects.back().flag >= view.objects.back().takenAt;
            emptied = emptied && taken_[item];
        }
        heldFlag_ = {};
        if (step) {
            chainItem_ = node.gives.empty() ? 0 : numbers_[node.gives.front()];
            ++chainStep_;
        }
        if (node.gives.empty()) {
            view.exits();
        } else if (view.inner) {
            sheet_.usedItems.push_back({emptied, view.openers});
        } else {
            view.hideWhen(emptied);
        }
        sheet_.views.push_back(std::move(view));
    }

    View viewFor(const Plan::Node& node) {
        const std::vector<int> needs = needsOf(node);
        if (node.obstacle == Obstacle::Vessel || node.obstacle == Obstacle::Assembly)
            return newInner({needs.front()}).drop(needs.back());

        View view = node.obstacle == Obstacle::Gate ? gateZoom() : newZoom();
        switch (node.obstacle) {
            case Obstacle::Loose:
                return view;
            case Obstacle::Hiding:
                return view.oneClick(mechanismFlag());
            case Obstacle::Tool:
                return useTool(view, node);
            case Obstacle::TwoTools:
                return view.with(fixedOrderDrop(needs, {1, 30}));
            case Obstacle::Set:
                return view.pieces(needs, mechanismFlag());
            case Obstacle::Gate:
                return addGate(view.pieces(needs, mechanismFlag()));
            default:
                return addLock(view, node);
        }
    }

    View& useTool(View& view, const Plan::Node& node) {
        const Thing& tool = things_[node.needs.front()];
        if (!tool.target.empty()) props_[view.label()] = tool.target;
        return view.drop(numbers_[node.needs.front()]);
    }

    View& addGate(View& view) {
        const std::size_t index = sheet_.puzzles.size();
        const int number = 61 + static_cast<int>(index);
        const MiniPuzzle* written = writtenPuzzle();
        MiniPuzzle puzzle =
            written ? *written
                    : MiniPuzzle{.number = number,
                                 .rules = scrambledBoard(recipe_.families[index],
                                                         recipe_.difficulty(), random_)};
        puzzle.backRoom = view.room;
        puzzle.returnView = view.number;
        sheet_.puzzles.push_back(std::move(puzzle));
        return view.gated({number, newFlag()});
    }

    View& addLock(View& view, const Plan::Node& node) {
        const Flag opened = mechanismFlag();
        const Flag clue = addClue(node, view.room, opened);
        view.with(inventLock(lockVariety_++, recipe_.difficulty(), opened, clue, random_))
            .hintWhen(clue);
        if (node.obstacle == Obstacle::NoteClue || node.obstacle == Obstacle::TornClue)
            view.spends(needsOf(node));
        return view;
    }

    /// Writes the view that shows a lock's clue, and returns the flag that seeing it sets.
    Flag addClue(const Plan::Node& node, int lockRoom, const Flag& opened) {
        const bool inRoom =
            node.obstacle == Obstacle::WallClue || node.obstacle == Obstacle::DustyClue;
        View view = inRoom ? newZoom(lockRoom).hideWhen(opened) : newInner(needsOf(node));
        Flag seen = inRoom ? newFlag() : puzzlein(view.number);
        if (node.obstacle == Obstacle::DustyClue) {
            seen = solvedFlag(useTool(view, node).mechanism);
        } else if (node.obstacle == Obstacle::TornClue) {
            view.clueInPieces({taken_[node.needs.front()], taken_[node.needs.back()]}, seen);
        } else if (node.obstacle == Obstacle::NoteClue &&
                   things_[node.needs.front()].opensAtAClick) {
            view.oneClick(seen);
        } else {
            view.clue(seen);
        }
        sheet_.views.push_back(std::move(view));
        return seen;
    }

    const Recipe& recipe_;
    Random random_;
    Plan plan_;
    std::vector<Thing> things_;
    std::vector<int> numbers_;      // of the plan's items
    std::vector<Condition> taken_;  // likewise
    std::vector<int> viewsInRoom_;
    int lockVariety_;
    int chainItem_;      // that the next step of the chain takes
    int chainStep_ = 1;  // likewise
    Flag stepFlag_;      // for the mechanism of the node being written
    Flag heldFlag_;      // for what that mechanism holds
    int flags_ = 0;
    int zooms_ = 0;
    int inners_ = 0;
    std::map<int, MiniPuzzle> written_;  // by number
    std::set<int> pinnedViews_;          // their gates, which no other view may take
    Sheet sheet_;
    std::map<std::string, std::string> props_;
};

}  // namespace

Composition compose(const Recipe& recipe) {
    return SheetWriter(recipe).write();
}

}  // namespace lumora
