/*
 * Works out from the flags and the items held what each view of a sheet still offers. nextSteps
 * makes one short-lived Visit per view, and addSteps first tests whether the view can be entered,
 * then collects the flags that entering would set, and then looks at the mechanism, the gate or
 * the objects, in that order. Derived flags live in the Visit alone: they count in its own
 * conditions, but neither the stored flags nor the other views see them.
 */
#include "tests/playtest/next_steps.h"

#include <algorithm>
#include <set>

namespace lumora {
namespace {

/// The state of a game as one view will find it.
class Visit {
public:
    Visit(const Sheet& sheet, const View& view, const std::function<int(const Flag&)>& stored,
          const std::vector<int>& items)
        : sheet_(sheet), view_(view), stored_(stored), items_(items) {}

    void addSteps(std::vector<Step>& steps) {
        // Runs before any rule is derived, so the way in depends on stored flags and held items
        // alone.
        if (!reachable()) return;
        const auto add = [&](Step::Kind kind, int item = 0) {
            steps.push_back({kind, &view_, item});
        };
        const std::size_t before = steps.size();

        derive(view_.onEntry);
        // An unsolved mechanism hides the gate and the objects behind it: until its flag is set,
        // the view offers just Work and Drop.
        if (view_.hasMechanism() && !startsByItself(view_.mechanism) &&
            value(solvedFlag(view_.mechanism)) == 0) {
            derive(view_.onStart);
            if (workable()) add(Step::Kind::Work);
            for (const int item : items_) {
                if (accepts(item)) add(Step::Kind::Drop, item);
            }
        } else if (view_.gate && value(puzzle(view_.gate->puzzle)) == 0) {
            const Flag& clue = sheet_.findPuzzle(zoomLabel(view_.gate->puzzle))->clue;
            if (!clue || holds(clue)) add(Step::Kind::Solve);
        } else {
            // The gate's flag goes first, so that the onStop rules and the objects can depend on
            // it.
            if (view_.gate) derive({{view_.gate->flag, {}}});
            derive(view_.onStop);
            for (const Object& object : view_.objects) {
                // With takenAt at 2, an object is still offered at flag values 0 and 1. A full
                // inventory offers no Take.
                if (value(object.flag) < object.takenAt && holds(object.when) &&
                    items_.size() < SLOT_COUNT)
                    add(Step::Kind::Take, object.item);
            }
            if (view_.exit != Exit::None) add(Step::Kind::Look);
        }
        // Entering counts as a step of its own when it sets a flag and nothing else was added for
        // this view.
        if (steps.size() == before && !derived_.empty()) add(Step::Kind::Look);
    }

private:
    int value(const Flag& flag) const { return derived_.contains(flag) ? 1 : stored_(flag); }

    bool holds(const Condition& condition) const {
        return condition.holds([this](const Flag& flag) { return value(flag); });
    }

    // One pass in the order given: a rule can build on flags set by earlier rules, but not on
    // those of later ones.
    void derive(const std::vector<Derivation>& rules) {
        for (const Derivation& rule : rules) {
            if (value(rule.flag) == 0 && holds(rule.when)) derived_.insert(rule.flag);
        }
    }

    bool reachable() const {
        if (view_.inner) return std::ranges::find_first_of(items_, view_.openers) != items_.end();
        return std::ranges::none_of(view_.hotspotHiddenWhen,
                                    [this](const Condition& when) { return holds(when); });
    }

    // A PieceSet or a Drop ends up false here, as these advance by items and are judged by
    // accepts.
    bool workable() const {
        const Mechanism& kind = view_.mechanism;
        if (const auto* lock = std::get_if<DialLock>(&kind))
            return !lock->clue || holds(lock->clue);
        if (const auto* pad = std::get_if<Keypad>(&kind)) return holds(pad->needs);
        if (const auto* reveal = std::get_if<Reveal>(&kind)) return holds(reveal->assembled);
        return std::holds_alternative<OneClick>(kind);
    }

    bool accepts(int item) const {
        if (const auto* set = std::get_if<PieceSet>(&view_.mechanism)) {
            return std::ranges::any_of(set->pieces, [&](const PieceSet::Piece& piece) {
                return piece.item == item && !holds(piece.flag);
            });
        }
        const auto* drop = std::get_if<Drop>(&view_.mechanism);
        if (!drop) return false;
        // Stages go in order, so an item for the third is refused while the second is open.
        const auto open = std::ranges::find_if(
            drop->stages, [&](const Drop::Stage& stage) { return !holds(stage.flag); });
        return holds(open->needs) && std::ranges::count(open->items, item) > 0;
    }

    const Sheet& sheet_;
    const View& view_;
    const std::function<int(const Flag&)>& stored_;
    const std::vector<int>& items_;
    std::set<Flag> derived_;
};

}  // namespace

std::vector<Step> nextSteps(const Sheet& sheet, const std::function<int(const Flag&)>& value,
                            const std::vector<int>& items) {
    std::vector<Step> steps;
    // Steps keep pointers to these views, so the sheet must outlive the result.
    for (const View& view : sheet.views) Visit(sheet, view, value, items).addSteps(steps);
    return steps;
}

}  // namespace lumora
