#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "authoring/level/casting.h"
#include "authoring/level/drawing.h"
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

/// A marker of a grip, an aim or a seal, where it stands on the stage on the clip's present frame.
struct Mark {
    Rect box;
    std::string what;
};

std::optional<Mark> markAt(const Placed& clip, const Placement& part) {
    const auto* symbol = std::get_if<SymbolId>(&part.content);
    const int frame = clip.clip.currentFrame();
    if (!symbol || !alive(part, frame) || poseAt(part, frame).alpha < FADED) return std::nullopt;
    const Symbol& marker = (*clip.clip.movie())[*symbol];
    const std::string what = marker.className == GRIP_CLASS   ? "a part drawn to be pressed"
                             : marker.className == AIM_CLASS  ? "where its item is used"
                             : marker.className == SEAL_CLASS ? "a lock's plate or seal"
                                                              : "";
    if (what.empty()) return std::nullopt;
    return Mark{
        onStage(clip.clip, poseAt(part, frame).matrix().apply(Rect::enclosing(marker.shape))),
        what};
}

/// A tag of the clip in sight on its present frame: the item it shows, and where it stands.
struct Tag {
    std::size_t index;
    int item;
    Rect box;
};

/// The least share of a tag that its prop's drawing lies under: a tag reaching past the prop's
/// outline stands half on the wall or in the air, and reads as nobody's.
constexpr float ON_PROP = 0.95f;

/// A tag lies beside what it opens, wholly on its prop: over a grip, a keyhole, a screw or a
/// wick it hides what the player is to work on, over a lock's plate or another tag it reads as
/// theirs, hanging over the prop's outline as nobody's, and under a control it is lost.
void misplacedTags(const Sheet& sheet, const View& view, const Placed& clip, Breaches& found) {
    const Movie& movie = *clip.clip.movie();
    std::vector<Mark> marks;
    std::vector<Tag> tags;
    for (std::size_t index = 0; index < clip.parts().size(); ++index) {
        const Placement& part = clip.parts()[index];
        if (const auto mark = markAt(clip, part)) marks.push_back(*mark);
        const int item = itemShown(movie, part);
        const auto box = stageOfBadge(classOf(movie, part)) ? clip.partAt(index) : std::nullopt;
        if (item && box) tags.push_back({index, item, *box});
    }
    const auto breach = [&](const std::string& what) {
        found.push_back({view.label(), clip.path, 1, what});
    };
    const auto overlap = [](const Rect& one, const Rect& other) -> std::optional<Rect> {
        const Rect over = one.intersection(other);
        if (over.empty() || std::min(over.width, over.height) <= SLACK) return std::nullopt;
        return over;
    };
    for (std::size_t one = 0; one < tags.size(); ++one) {
        const Tag& tag = tags[one];
        const std::string name = nameOf(sheet, tag.item);
        for (const Mark& mark : marks)
            if (const auto over = overlap(tag.box, mark.box))
                breach(fmt::format("the tag of the {} lies over {}, {:.0f} by {:.0f} of it", name,
                                   mark.what, over->width, over->height));
        for (std::size_t other = one + 1; other < tags.size(); ++other)
            if (const auto over = overlap(tag.box, tags[other].box))
                breach(fmt::format("the tags of the {} and the {} overlap, {:.0f} by {:.0f}", name,
                                   nameOf(sheet, tags[other].item), over->width, over->height));
        for (const Rect& control : controlsOver(view))
            if (const auto over = overlap(tag.box, control))
                breach(fmt::format("the tag of the {} lies under a control, {:.0f} by {:.0f}", name,
                                   over->width, over->height));
        // Its rim and shadow round off; what matters is the tile's body. A tag wholly beside a
        // prop that has no room for it, as a heap of leaves that is all aim, is still its own.
        const float share = shareDrawn(
            clip,
            [&](std::size_t index) {
                return std::ranges::none_of(tags,
                                            [&](const Tag& tag) { return tag.index == index; });
            },
            tag.box.grown(-SolidInk::CELL));
        if (share > 1 - ON_PROP && share < ON_PROP)
            breach(fmt::format("the tag of the {} hangs over its prop's edge, {:.0f}% of it off",
                               name, 100 * (1 - share)));
    }
}

}  // namespace

int itemShown(const Movie& movie, const Placement& sign) {
    const auto* symbol = std::get_if<SymbolId>(&sign.content);
    if (!symbol) return 0;
    for (const Placement& child : movie[*symbol].children)
        if (const int item = itemOfSign(classOf(movie, child))) return item;
    return 0;
}

float shareDrawn(const Placed& clip, const std::function<bool(std::size_t)>& counts,
                 const Rect& box) {
    const Movie& movie = *clip.clip.movie();
    const int frame = clip.clip.currentFrame();
    std::string drawn;
    for (std::size_t index = 0; index < clip.parts().size(); ++index) {
        const Placement& part = clip.parts()[index];
        if (!counts(index) || !alive(part, frame) || !part.visible ||
            poseAt(part, frame).alpha < FADED)
            continue;
        const Matrix at = stageMatrixOf(clip.clip) * poseAt(part, frame).matrix();
        drawn += fmt::format(R"svg(<g transform="matrix({} {} {} {} {} {})">{}</g>)svg", at.a, at.b,
                             at.c, at.d, at.tx, at.ty,
                             contentOf(movie, part, fmt::format("drawn{}", index)));
    }
    const SolidInk solid = solidInk(drawn, box);
    if (solid.at.empty()) return 1;
    return static_cast<float>(std::ranges::count(solid.at, true)) /
           static_cast<float>(solid.at.size());
}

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
        misplacedTags(level.sheet, view, *clip, found);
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
