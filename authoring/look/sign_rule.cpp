#include <fmt/core.h>

#include <algorithm>

#include "authoring/level/casting.h"
#include "authoring/level/fitting.h"
#include "authoring/level/grips.h"
#include "authoring/level/item_looks.h"
#include "authoring/level/movie_checks.h"
#include "authoring/look/look_rules.h"
#include "authoring/look/placed.h"

namespace lumora {
namespace {

std::string classOf(const Movie& movie, const Placement& part) {
    const auto* symbol = std::get_if<SymbolId>(&part.content);
    return symbol ? movie[*symbol].className : "";
}

std::string nameOf(const Sheet& sheet, int item) {
    return item <= sheet.itemCount() ? sheet.strInventoryObject[item]
                                     : fmt::format("item {}", item);
}

/// The item that a sign's clip says it shows; 0 where it names none, as a seal's own sign of what
/// it wants.
int itemShown(const Movie& movie, const Placement& sign) {
    const auto* symbol = std::get_if<SymbolId>(&sign.content);
    if (!symbol) return 0;
    for (const Placement& child : movie[*symbol].children)
        if (const int item = itemOfSign(classOf(movie, child))) return item;
    return 0;
}

/// Whether the level holds another item, of another look, that would seem to work on `target`:
/// then only a picture of the item itself tells which one it wants.
bool othersFit(const Prop& target, int item, const ItemLooks& looks) {
    const ItemLook& wanted = looks.at(item);
    if (!wanted.dye.empty() || includes(target.wants, "reveal")) return true;
    return std::ranges::any_of(looks, [&](const auto& other) {
        return other.first != item && other.second.kind.name != wanted.kind.name &&
               shareAny(target.wants, other.second.kind.verbs);
    });
}

/// A marker of a grip or of an aim, where it stands on the stage on the clip's present frame.
struct Mark {
    Rect box;
    bool grip = false;
};

std::optional<Mark> markAt(const Placed& clip, const Placement& part) {
    const auto* symbol = std::get_if<SymbolId>(&part.content);
    const int frame = clip.clip.currentFrame();
    if (!symbol || !alive(part, frame) || poseAt(part, frame).alpha < FADED) return std::nullopt;
    const Symbol& marker = (*clip.clip.movie())[*symbol];
    if (marker.className != GRIP_CLASS && marker.className != AIM_CLASS) return std::nullopt;
    return Mark{
        onStage(clip.clip, poseAt(part, frame).matrix().apply(Rect::enclosing(marker.shape))),
        marker.className == GRIP_CLASS};
}

/// A tag lies beside what it opens: over a grip, a keyhole, a screw or a wick it hides what the
/// player is to work on.
void tagsOverMarks(const Sheet& sheet, const View& view, const Placed& clip, Breaches& found) {
    const Movie& movie = *clip.clip.movie();
    std::vector<Mark> marks;
    for (const Placement& part : clip.parts())
        if (const auto mark = markAt(clip, part)) marks.push_back(*mark);
    for (std::size_t index = 0; index < clip.parts().size(); ++index) {
        const Placement& part = clip.parts()[index];
        const int item = itemShown(movie, part);
        const auto tag = stageOfBadge(classOf(movie, part)) ? clip.partAt(index) : std::nullopt;
        if (!item || !tag) continue;
        for (const Mark& mark : marks) {
            const Rect over = tag->intersection(mark.box);
            if (over.empty() || std::min(over.width, over.height) <= SLACK) continue;
            found.push_back(
                {view.label(), clip.path, 1,
                 fmt::format("the tag of the {} lies over {}, {:.0f} by {:.0f} of it",
                             nameOf(sheet, item),
                             mark.grip ? "a part drawn to be pressed" : "where its item is used",
                             over.width, over.height)});
        }
    }
}

}  // namespace

Breaches checkSigns(const BuiltLevel& level) {
    LevelOnStage shown(level.movie);
    const Clip& scene = shown.scene;
    const Catalogue catalogue(level.art, level.scene.theme);
    const ItemLooks looks = chooseItemLooks(level.art, catalogue, level.sheet, level.scene);
    const Movie& movie = level.movie;
    Breaches found;
    for (const View& view : shownViews(level.sheet)) {
        const auto* drop = std::get_if<Drop>(&view.mechanism);
        const auto look = level.scene.views.find(view.label());
        if (!drop || view.clip.empty() || look == level.scene.views.end() ||
            !scene.gotoAndStop(view.label()))
            continue;
        const auto clip = placedIn(movie, scene, view.clip);
        if (!clip) continue;
        // Shut, as the player first finds it.
        clip->clip.gotoAndStop(1);
        tagsOverMarks(level.sheet, view, *clip, found);
        const Names& seals = look->second.seals;
        for (std::size_t stage = 0; stage < drop->stages.size(); ++stage) {
            const std::string seal = stage < seals.size() ? seals[stage] : Scene::NONE;
            // A socket is a hollow in the item's own shape.
            if (seal == Scene::SOCKET) continue;
            const std::string& propName = look->second.prop;
            const Prop* target = seal != Scene::NONE ? &catalogue.seal(seal)
                                 : propName.empty() || propName == Scene::NONE
                                     ? nullptr
                                     : &catalogue.prop(propName);
            const std::vector<int>& items = drop->stages[stage].items;
            const int item = items[stage % items.size()];
            if (!looks.contains(item)) continue;
            const int number = static_cast<int>(stage) + 1;
            // Where no other item would do, the target's own sign of what it wants is enough.
            const bool named =
                drop->stages.size() > 1 || !target || othersFit(*target, item, looks);
            bool sign = false;
            for (std::size_t index = 0; index < clip->parts().size() && !sign; ++index) {
                const Placement& part = clip->parts()[index];
                if (stageOfBadge(classOf(movie, part)) != number || !clip->partAt(index)) continue;
                const int shown = itemShown(movie, part);
                sign = shown == item || (!named && shown == 0);
            }
            if (sign) continue;
            const std::string what =
                target ? "the " + (seal != Scene::NONE ? seal : propName) : "the place it is used";
            found.push_back({view.label(), clip->path, 1,
                             fmt::format("{} shows no sign of the {} that opens it", what,
                                         nameOf(level.sheet, item))});
        }
    }
    return found;
}

}  // namespace lumora
