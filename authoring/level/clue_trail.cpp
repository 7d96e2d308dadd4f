#include "authoring/level/clue_trail.h"

#include <algorithm>
#include <set>

namespace lumora {
namespace {

/// Whether the flag is set by opening the view's mechanism or by what can only follow that.
bool followsOpening(const View& view, const Flag& flag) {
    if (!view.hasMechanism()) return false;
    // A prop shows nothing of its inside until the last stage of a drop has been passed.
    const auto* drop = std::get_if<Drop>(&view.mechanism);
    if (drop && std::ranges::count(drop->stages, flag, &Drop::Stage::flag)) return true;
    return solvedFlag(view.mechanism) == flag ||
           (view.gate && (view.gate->flag == flag || puzzle(view.gate->puzzle) == flag)) ||
           std::ranges::count(view.onStop, flag, &Derivation::flag) ||
           std::ranges::count(view.objects, flag, &Object::flag);
}

/// Whether the flag is set by one of the pieces that the view takes.
bool marksStep(const View& view, const Flag& flag) {
    const auto* set = std::get_if<PieceSet>(&view.mechanism);
    return set && std::ranges::count(set->pieces, flag, &PieceSet::Piece::flag);
}

/// Whether the view is one of several to be seen: it earns, on every visit, a flag that the
/// condition waits for together with others.
bool oneOfSeveral(const View& view, const Condition& condition) {
    if (condition.tests.size() < 2) return false;
    return std::ranges::any_of(view.onEntry, [&](const Derivation& own) {
        return own.when.tests.empty() &&
               std::ranges::count(condition.tests, own.flag, &Condition::Test::flag);
    });
}

/// Collects the views that earn what one lock waits for.
class Tracer {
public:
    struct Source {
        const View* view;
        bool whenOpen;
        std::string reason;  ///< views that earn the same flag show the same part
    };

    Tracer(const Sheet& sheet, std::string lock) : sheet_(sheet), lock_(std::move(lock)) {}

    void follow(const Condition& condition) {
        for (const Condition::Test& test : condition.tests) {
            if (test.value > 0 && seen_.insert(test.flag).second) follow(test.flag, test.value);
        }
    }

    void add(const View& view, bool whenOpen, const std::string& reason) {
        whenOpen = whenOpen && view.hasMechanism() && view.label() != lock_;
        const auto known = std::ranges::find(sources_, &view, &Source::view);
        if (known == sources_.end()) {
            sources_.push_back({&view, whenOpen, reason});
        } else {
            known->whenOpen |= whenOpen;
        }
    }

    const std::vector<Source>& sources() const { return sources_; }

private:
    void follow(const Flag& flag, int value) {
        bool earned = false;
        for (const View& view : sheet_.views) earned |= followIn(view, flag, value);
        if (earned) return;
        for (const MiniPuzzle& row : sheet_.puzzles) {
            const View* view = sheet_.findView(zoomLabel(row.returnView));
            if (view && puzzle(row.number) == flag) return add(*view, false, flag.name);
        }
        throw AuthoringError(lock_ + ": its clue is drawn nowhere, for no view earns " + flag.name);
    }

    bool followIn(const View& view, const Flag& flag, int value) {
        const auto object = std::ranges::find(view.objects, flag, &Object::flag);
        if (object != view.objects.end() && object->takenAt <= value) {
            // The clue travels with an item that can be looked at.
            const View* closeup = sheet_.innerViewOf(object->item);
            const bool readable =
                closeup && (!closeup->hasMechanism() || !closeup->cluePieces.empty());
            add(readable ? *closeup : view, true, flag.name);
            return true;
        }
        if (followsOpening(view, flag) || marksStep(view, flag)) {
            add(view, followsOpening(view, flag), flag.name);
            return true;
        }
        bool earned = false;
        for (const auto* derivations : {&view.onEntry, &view.onStart, &view.onStop}) {
            for (const Derivation& derivation : *derivations) {
                if (derivation.flag != flag) continue;
                earned = true;
                // A view that only shows the clue holds all of it, unless it is one of several
                // that must all be seen: then each holds its share.
                const bool onlyShows = !view.hasMechanism() && view.objects.empty() &&
                                       !oneOfSeveral(view, derivation.when);
                if (derivation.when.tests.empty() || onlyShows || !view.cluePieces.empty()) {
                    add(view, false, flag.name);
                } else {
                    follow(derivation.when);
                }
            }
        }
        return earned;
    }

    const Sheet& sheet_;
    std::string lock_;
    std::set<Flag> seen_;
    std::vector<Source> sources_;
};

void trace(ClueTrail& trail, const Sheet& sheet, const Scene& scene, const std::string& lock,
           const Condition& needs) {
    Tracer tracer(sheet, lock);
    if (const auto look = scene.views.find(lock); look != scene.views.end()) {
        for (const std::string& label : look->second.clueIn) {
            const View* view = sheet.findView(label);
            if (!view)
                throw AuthoringError(lock + ": its clue is drawn nowhere, for there is no " +
                                     label);
            tracer.add(*view, true, label);
        }
    }
    if (tracer.sources().empty()) tracer.follow(needs);
    if (const View* own = sheet.findView(lock); own && tracer.sources().empty())
        tracer.add(*own, false, lock);

    std::map<std::string, int> parts;
    for (const auto& source : tracer.sources())
        parts.try_emplace(source.reason, static_cast<int>(parts.size()));
    for (const auto& [view, whenOpen, reason] : tracer.sources())
        trail[view->label()].push_back(
            {lock, parts[reason], static_cast<int>(parts.size()), whenOpen});
}

Condition whenGiven(const Flag& flag) {
    return flag ? Condition(flag) : Condition();
}

}  // namespace

bool Clue::shows(int position, int length) const {
    if (parts > length) return position == part % length;
    return position * parts / length == part;
}

ClueTrail traceClues(const Sheet& sheet, const Scene& scene) {
    ClueTrail trail;
    for (const View& view : sheet.views) {
        if (const auto* dial = std::get_if<DialLock>(&view.mechanism))
            trace(trail, sheet, scene, view.label(), whenGiven(dial->clue));
        if (const auto* keypad = std::get_if<Keypad>(&view.mechanism))
            trace(trail, sheet, scene, view.label(), keypad->needs);
    }
    for (const MiniPuzzle& row : sheet.puzzles) {
        // A puzzle that waits only for its own gate has nothing to be told beforehand.
        const View* gate = sheet.findView(zoomLabel(row.returnView));
        if (row.clue && !(gate && solvedFlag(gate->mechanism) == row.clue))
            trace(trail, sheet, scene, zoomLabel(row.number), row.clue);
    }
    return trail;
}

}  // namespace lumora
