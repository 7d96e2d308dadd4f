// What a close-up shows beside its prop must be in the state that the room shows: the room's copy
// itself, under the name by which the controller drives both. A still of a thing that opens, fills
// or is taken would go on showing it as it was at the start. And it must plainly be no part of what
// is worked there: out of focus and dimmed, and what lies about to be taken takes no press there.
// Nor does the close-up pin up a card beside the prop that the room lacks.

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "authoring/level/casting.h"
#include "authoring/level/exhibit.h"
#include "authoring/look/look_rules.h"

namespace lumora {
namespace {

/// Documents by their markup, as two pictures of one drawing may have been stored apart.
class Drawings {
public:
    explicit Drawings(const Movie& movie) : movie_(movie) {
        for (std::uint32_t index = 0; index < movie.documents.size(); ++index)
            first_.try_emplace(movie.documents[index], index);
    }

    std::uint32_t of(PictureId picture) const {
        return first_.at(movie_.documents[movie_[picture].document]);
    }

    /// Every drawing under the content, or only what a script or a frame of its own may change.
    void collect(const std::variant<PictureId, SymbolId, Text>& content, bool changing,
                 std::set<std::uint32_t>& found, bool onlyChanging) const {
        if (const auto* picture = std::get_if<PictureId>(&content)) {
            if (changing || !onlyChanging) found.insert(of(*picture));
            return;
        }
        const auto* id = std::get_if<SymbolId>(&content);
        if (!id) return;
        const Symbol& symbol = movie_[*id];
        for (const Placement& child : symbol.children) {
            const bool moves = std::ranges::any_of(
                child.keys, [&](const Key& key) { return !(key.pose == child.keys.front().pose); });
            const bool comesOrGoes = child.firstFrame > 1 || child.lastFrame < symbol.frameCount ||
                                     !child.visible || !child.name.empty();
            collect(child.content, changing || moves || comesOrGoes, found, onlyChanging);
        }
    }

private:
    const Movie& movie_;
    std::unordered_map<std::string_view, std::uint32_t> first_;
};

/// The named clips within a symbol, with the frames they live on and their own frame count.
std::vector<std::string> statesOf(const Movie& movie, SymbolId id, const std::string& path = {}) {
    const Symbol& symbol = movie[id];
    std::vector<std::string> states{fmt::format("{} of {}", path, symbol.frameCount)};
    for (const Placement& child : symbol.children) {
        const auto* inner = std::get_if<SymbolId>(&child.content);
        if (child.name.empty() || !inner) continue;
        const std::string at = path + "." + child.name;
        states.push_back(fmt::format("{} on {} to {}", at, child.firstFrame, child.lastFrame));
        for (std::string& state : statesOf(movie, *inner, at)) states.push_back(std::move(state));
    }
    return states;
}

/// The cards pinned up beside a prop that the content draws.
void cardsIn(const Movie& movie, const std::variant<PictureId, SymbolId, Text>& content,
             std::set<SymbolId>& found) {
    const auto* id = std::get_if<SymbolId>(&content);
    if (!id) return;
    if (movie[*id].className == CARD_CLASS) found.insert(*id);
    for (const Placement& child : movie[*id].children) cardsIn(movie, child.content, found);
}

}  // namespace

Breaches checkBeside(const BuiltLevel& level) {
    const Movie& movie = level.movie;
    const Symbol& scene = sceneOf(movie);
    const Drawings drawings(movie);
    const auto frameOf = [&](const std::string& label) {
        const auto found = std::ranges::find(scene.labels, label, &Label::name);
        return found == scene.labels.end() ? 0 : found->frame;
    };
    // Items and the chrome's pictures are drawn on every screen; they tell nothing apart.
    std::set<std::uint32_t> everywhere;
    for (const Placement& placement : scene.children) {
        if (placement.firstFrame != placement.lastFrame)
            drawings.collect(placement.content, false, everywhere, false);
    }

    Breaches found;
    const std::vector<View> views = shownViews(level.sheet);
    for (int room = 1; room <= level.sheet.rooms; ++room) {
        const int roomFrame = frameOf(roomLabel(room));
        if (roomFrame == 0) continue;
        // The room's copies, by name, and which thing each drawing that changes belongs to.
        std::map<std::string, const Placement*, std::less<>> copies;
        std::map<std::uint32_t, std::string> changing;
        std::set<std::string, std::less<>> toTake;
        for (const View& view : views) {
            if (view.inner || view.room != room) continue;
            std::vector<std::string> names;
            if (!view.clip.empty()) names.push_back(view.clip);
            // Objects that lie bare are gone once taken.
            for (const Object& object : view.objects) {
                if (view.clip.empty()) names.push_back(object.child);
            }
            if (!view.hasMechanism() && !view.objects.empty())
                toTake.insert(names.begin(), names.end());
            for (const std::string& name : names) {
                const Placement* copy = placedOn(scene, roomFrame, name);
                if (!copy) continue;
                copies.emplace(name, copy);
                std::set<std::uint32_t> drawn;
                drawings.collect(copy->content, name != view.clip, drawn, true);
                for (const std::uint32_t drawing : drawn) {
                    if (!everywhere.contains(drawing)) changing.emplace(drawing, name);
                }
            }
        }

        for (const View& view : views) {
            const int frame = frameOf(view.label());
            if (view.inner || view.room != room || frame == 0) continue;
            // A card pinned up beside the prop belongs to the place: the room shows it as well.
            const auto roomCopy = copies.find(view.clip);
            const Placement* closeUp = placedOn(scene, frame, view.clip);
            if (!view.clip.empty() && closeUp) {
                std::set<SymbolId> shown;
                std::set<SymbolId> there;
                cardsIn(movie, closeUp->content, shown);
                if (roomCopy != copies.end()) cardsIn(movie, roomCopy->second->content, there);
                if (std::ranges::any_of(shown,
                                        [&](SymbolId card) { return !there.contains(card); }))
                    found.push_back({view.label(), view.clip, 0,
                                     "shows a card pinned beside it that the room does not show"});
            }
            std::set<std::string, std::less<>> own{view.clip, "lock1", "loadMc1"};
            for (const Object& object : view.objects) own.insert(object.child);
            for (const CluePiece& piece : view.cluePieces) own.insert(piece.child);
            for (const Placement& placement : scene.children) {
                if (placement.firstFrame != frame || placement.lastFrame != frame ||
                    (!placement.name.empty() && own.contains(placement.name)))
                    continue;
                // Beside on its top it may lie, as the room has it, but it is taken in its own
                // view.
                if (toTake.contains(placement.name) && placement.takesInput) {
                    found.push_back(
                        {view.label(), placement.name, 0,
                         "lies there to be taken, which only its own view lets one do"});
                    continue;
                }
                const auto copy = copies.find(placement.name);
                if (copy != copies.end() && inFocus(movie, placement.content))
                    found.push_back({view.label(), placement.name, 0,
                                     "is as sharp as the thing looked at, and seems to be worked "
                                     "here"});
                if (copy != copies.end() && poseAt(placement, frame).alpha >= 1)
                    found.push_back({view.label(), placement.name, 0,
                                     "is as bright as the thing looked at, and seems to be worked "
                                     "here"});
                if (copy != copies.end()) {
                    const auto* shown = std::get_if<SymbolId>(&placement.content);
                    const auto* there = std::get_if<SymbolId>(&copy->second->content);
                    if (!shown || !there || statesOf(movie, *shown) != statesOf(movie, *there))
                        found.push_back({view.label(), placement.name, 0,
                                         "does not go through the states of the room's copy"});
                    continue;
                }
                std::set<std::uint32_t> drawn;
                drawings.collect(placement.content, false, drawn, false);
                for (const std::uint32_t drawing : drawn) {
                    const auto of = changing.find(drawing);
                    if (of == changing.end()) continue;
                    found.push_back({view.label(), placement.name, 0,
                                     fmt::format("shows {} as a still picture, which stays as it "
                                                 "was at the start while the room's copy changes",
                                                 of->second)});
                    break;
                }
            }
        }
    }
    return found;
}

}  // namespace lumora
