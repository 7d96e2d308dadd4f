/*
 * Completes a scene for a level's sheet: whatever the scene leaves blank is chosen, and what it
 * gives is mostly kept. Rooms come first, because their pictures supply the spots; then given
 * spots are reserved, each view gets its prop, seals and style, and decor fills what is left. The
 * steps share a count of how often each name was used and a set of taken spots, which steer later
 * choices away from earlier ones. Dice are seeded from the level, the scene and the name of the
 * choice, so the same input gives the same scene.
 */
#include "authoring/level/casting.h"

#include <algorithm>
#include <set>

#include "authoring/level/clue_trail.h"
#include "authoring/level/code.h"
#include "authoring/level/item_looks.h"
#include "authoring/level/prop_choice.h"
#include "authoring/level/room_set.h"
#include "puzzles/empty_puzzle.h"

namespace lumora {
namespace {

/// Each choice has dice of its own, so that tuning one view seldom changes another.
Random diceFor(const Sheet& sheet, const Scene& scene, std::string_view choice) {
    // A new Random is made on each call, so asking twice with the same text repeats the same
    // rolls. Callers put a view's label or a room's name into the text to get different ones.
    std::uint64_t seed = sheet.number * 1009 + scene.seed;
    for (const char letter : choice) seed = seed * 131 + letter;
    return Random(seed);
}

// Works on the caller's scene by reference and is meant for a single run. In a look, an empty prop
// is still to be chosen, while NONE is a decision to show no prop.
class Casting {
public:
    Casting(const ArtLibrary& art, const Catalogue& catalogue, const Theme& theme,
            const Sheet& sheet, Scene& scene)
        : art_(art),
          catalogue_(catalogue),
          theme_(theme),
          sheet_(sheet),
          scene_(scene),
          views_(shownViews(sheet)),
          items_(chooseItemLooks(art, catalogue, sheet, scene)),
          trail_(traceClues(sheet, scene)) {}

    // The order matters: reserving spots needs the loaded rooms, and decor must know every prop
    // that was placed.
    void run() {
        if (scene_.mood.empty()) scene_.mood = dice("mood").pick(moods());
        chooseRooms();
        reserveWhatIsGiven();
        // Those with the fewest choices come first.
        std::ranges::stable_sort(views_, {}, [&](const View& view) {
            // Exits choose first, then views with a given prop, loose ones, those with a code, and
            // the rest. The sort is stable, so equals keep the sheet's order.
            if (view.exit != Exit::None) return 0;
            if (!scene_.views[view.label()].prop.empty()) return 1;
            return roleOf(view).loose() ? 2 : Code::of(view) ? 3 : 4;
        });
        for (const View& view : views_) {
            blaming(view.label(), [&] {
                Scene::Look& look = scene_.views[view.label()];
                // Pieces of a clue lie bare, so this overrules even a prop that the scene gave.
                if (!view.cluePieces.empty()) look.prop = Scene::NONE;
                view.inner ? chooseCloseup(view, look) : choosePlace(view, look);
                // Seals depend on what the chosen prop takes, so they follow it.
                chooseSeals(view, look);
                chooseStyle(view, look);
            });
        }
        chooseDecor();
    }

private:
    Random dice(std::string_view choice) const { return diceFor(sheet_, scene_, choice); }

    /// One of the options that the level has used least.
    std::string fresh(Names options, std::string_view choice) {
        // min returns the first of equals, so the shuffle decides ties: with uses of 2, 0 and 0,
        // either of the last two may win. The options must not be empty.
        dice(choice).shuffle(options);
        std::string chosen =
            std::ranges::min(options, {}, [&](const auto& name) { return used_[name]; });
        ++used_[chosen];
        return chosen;
    }

    // A drop is judged by the first item of its last stage, so it needs at least one stage and
    // each stage at least one item.
    Role roleOf(const View& view) const {
        Role role{view, trail_.contains(view.label()) || sheet_.findPuzzle(view.label())};
        if (const auto* drop = std::get_if<Drop>(&view.mechanism))
            role.verbs = items_.at(drop->stages.back().items.front()).kind.verbs;
        return role;
    }

    /// The theme's rooms in which none of the props given for this one is out of place.
    Names roomsThatSuit(int number) const {
        // At this point the scene holds only the looks it came with, as no view has been cast yet.
        Names given;
        for (const View& view : views_) {
            const auto look = scene_.views.find(view.label());
            if (!view.inner && view.room == number && look != scene_.views.end())
                given.push_back(look->second.prop);
        }
        Names rooms = catalogue_.rooms();
        std::erase_if(rooms, [&](const std::string& name) {
            return shareAny(RoomArt::load(art_, theme_.name, name).shunned, given);
        });
        return rooms;
    }

    // Picks a room picture for each number and loads its art, which everything after this looks up
    // by number.
    void chooseRooms() {
        scene_.rooms.resize(sheet_.rooms);
        // Given names are counted before any choice, so a blank room avoids them even when they
        // belong to a later number.
        for (const Scene::Room& room : scene_.rooms) ++used_[room.name];
        std::map<int, Names> options;
        std::vector<int> numbers;
        for (int number = 1; number <= sheet_.rooms; ++number) {
            options[number] = roomsThatSuit(number);
            numbers.push_back(number);
        }
        // If room 1 has five options and room 2 only one, room 2 chooses first, and room 1 cannot
        // take its only option away.
        std::ranges::stable_sort(numbers, {}, [&](int number) { return options[number].size(); });
        for (const int number : numbers) {
            Scene::Room& room = scene_.rooms[number - 1];
            if (room.name.empty()) {
                Names unused = options[number];
                std::erase_if(unused, [&](const std::string& name) { return used_[name] > 0; });
                // When no suitable room is unused, the least used of the whole catalogue is taken
                // instead.
                room.name = fresh(unused.empty() ? catalogue_.rooms() : unused, roomLabel(number));
                room.mirrored = dice(room.name).oneIn(2);
            }
            rooms_[number] = RoomArt::load(art_, theme_.name, room.name);
            for (const auto& [spot, decor] : room.decor)
                blaming(roomLabel(number), [&, &spot = spot] { take(number, spot); });
        }
    }

    // Claims a spot that the scene names itself, and throws if the room lacks it or something else
    // has claimed it.
    void take(int room, const std::string& spot) {
        if (!rooms_.at(room).findSpot(spot))
            throw AuthoringError("the room " + rooms_.at(room).name + " has no spot " + spot);
        if (!taken_.emplace(room, spot).second)
            throw AuthoringError("the spot " + spot + " is used twice");
    }

    // Runs before any view is placed, so that a view free to choose cannot settle in a spot meant
    // for another. A label that matches no view throws.
    void reserveWhatIsGiven() {
        for (const auto& [label, look] : scene_.views) {
            const auto view = std::ranges::find(views_, label, &View::label);
            if (view == views_.end()) throw AuthoringError(label + ": the sheet has no such view");
            if (!look.spot.empty() && !view->inner)
                blaming(label, [&, &spot = look.spot] { take(view->room, spot); });
            // Given props and styles count as used too, which makes fresh choices prefer others.
            ++used_[look.prop];
            ++used_[look.style];
        }
    }

    /// How well a view without a prop, which is loose objects or a torn sheet, lies in a spot.
    static float bareScore(const View& view, const Spot& spot) {
        // A torn sheet does best on a wall, loose objects on a top or else on the floor.
        if (!view.cluePieces.empty()) return spot.kind == "wall" ? 10 : 0;
        return spot.kind == "top"     ? 12
               : spot.kind == "floor" ? 9
               : spot.kind == "door"  ? -20
                                      : 2 * UNSUITABLE;
    }

    // Rates how well a prop sits in a spot, as an amount to add to its merit for the view.
    static float spotScore(const Prop& prop, const Spot& spot) {
        // Confusing a wall with a standing place costs most. A floor prop on a top passes this
        // test and pays only half of UNSUITABLE below.
        if ((spot.kind == "wall") != prop.fits("wall") && !prop.fits(spot.kind))
            return 4 * UNSUITABLE;
        const Rect placed = spot.fit(prop.box).matrix().apply(prop.box);
        // The share of the spot's box that the fitted prop covers: half of it earns 2.5 points,
        // all of it 5.
        const float filled = placed.width * placed.height / (spot.box.width * spot.box.height);
        return 5 * filled + (prop.fits(spot.kind) ? 0 : UNSUITABLE / 2);
    }

    /// A prop and what it shows besides: a sack, a heap of sacks and a tied sack are one kind.
    Names familyOf(const std::string& name) const {
        // Kept after the first request, since weighing props asks for the same families again and
        // again.
        const auto [found, isNew] = kin_.try_emplace(name);
        if (isNew) {
            found->second = kinOf(art_, name);
            // The name itself joins its kin, so two views with the very same prop match as well.
            found->second.push_back(name);
        }
        return found->second;
    }

    bool standsElsewhere(const std::string& prop, int room) const {
        const Names family = familyOf(prop);
        // What a room picture draws is there already, beside this spot as much as elsewhere.
        for (const auto& [number, art] : rooms_) {
            if (shareAny(art.drawn, family)) return true;
        }
        // Views not cast yet have no look or an empty prop, and are passed over. A repeat within
        // the same room is left to the count of uses.
        return std::ranges::any_of(views_, [&](const View& other) {
            const auto look = scene_.views.find(other.label());
            return !other.inner && other.room != room && look != scene_.views.end() &&
                   !look->second.prop.empty() && shareAny(familyOf(look->second.prop), family);
        });
    }

    // Scores every open spot with every allowed prop and keeps the best pair. A given spot or prop
    // narrows the search to itself.
    void choosePlace(const View& view, Scene::Look& look) {
        const Role role = roleOf(view);
        std::vector<std::pair<const Prop*, float>> options;
        // The null pointer stands for showing no prop. For a loose view it competes with the
        // catalogue's props at a merit of 20.
        if (look.prop == Scene::NONE || (look.prop.empty() && role.loose()))
            options.emplace_back(nullptr, 20);
        if (look.prop.empty()) {
            for (const Prop& prop : catalogue_.props()) {
                if (includes(rooms_.at(view.room).shunned, prop.name)) continue;
                // Luck hangs on the view and the prop alone, so a new prop in the catalogue leaves
                // the luck of the others unchanged.
                const float luck = dice(view.label() + prop.name).between(0, 40) / 10.f;
                // The same chest in two rooms would make the level look like a set.
                const float elsewhere = standsElsewhere(prop.name, view.room) ? UNSUITABLE : 0;
                // An earlier use costs 8 points, more than the luck of 0 to 4 can make up for.
                options.emplace_back(&prop, suitability(prop, role, theme_) + luck -
                                                8 * used_[prop.name] + elsewhere);
            }
        } else if (look.prop != Scene::NONE) {
            // The only candidate, so its merit makes no difference between spots.
            options.emplace_back(&catalogue_.prop(look.prop), 0);
        }

        Scene::Look best;
        // Pairs at or below this are refused. Loose objects on a wall still get 20 plus luck plus
        // twice UNSUITABLE, which is above it, so they go there if nothing better is open.
        float bestScore = 2 * UNSUITABLE + 10;
        for (const Spot& spot : rooms_.at(view.room).spots) {
            // A given spot is already in taken_, reserved for this very view, so it is matched by
            // name and not by whether it is free.
            if (look.spot.empty() ? taken_.contains({view.room, spot.name})
                                  : look.spot != spot.name)
                continue;
            const float luck = dice(view.label() + spot.name).between(0, 40) / 10.f;
            for (const auto& [prop, merit] : options) {
                const float score =
                    merit + luck + (prop ? spotScore(*prop, spot) : bareScore(view, spot));
                if (score <= bestScore) continue;
                bestScore = score;
                best = {spot.name, prop ? prop->name : Scene::NONE};
            }
        }
        if (best.spot.empty()) {
            throw AuthoringError(look.spot.empty()
                                     ? "no spot that suits it is left in " + roomLabel(view.room)
                                     : look.prop + " cannot be put in the spot " + look.spot);
        }
        // Must come before the prop is written back, as the empty prop tells that it was chosen
        // here. Given ones were counted when they were reserved.
        if (look.prop.empty()) ++used_[best.prop];
        taken_.emplace(view.room, best.spot);
        look.spot = best.spot;
        look.prop = best.prop;
    }

    // The close-up comes from the first item that opens the view; with no opener, or none named
    // for the item, the view shows no prop. Inner views take up no spot.
    void chooseCloseup(const View& view, Scene::Look& look) {
        if (!look.prop.empty()) return;
        look.prop = view.openers.empty() ? "" : items_.at(view.openers.front()).kind.closeup;
        // A bottle that is made to be smashed will not do for a view that uncorks it.
        const Prop* prop = look.prop.empty() ? nullptr : &catalogue_.prop(look.prop);
        if (!prop || (prop->is("target") && !shareAny(prop->wants, roleOf(view).verbs)))
            look.prop = Scene::NONE;
    }

    // Gives each stage of a drop something to act on: a seal, a socket, or NONE where the view
    // needs neither.
    void chooseSeals(const View& view, Scene::Look& look) {
        const auto* drop = std::get_if<Drop>(&view.mechanism);
        if (!drop) return;
        const Prop* prop = look.prop == Scene::NONE ? nullptr : &catalogue_.prop(look.prop);
        // Starts behind the given seals: with three stages and one seal given, only the last two
        // are filled.
        for (std::size_t stage = look.seals.size(); stage < drop->stages.size(); ++stage) {
            const Names& verbs = items_.at(drop->stages[stage].items.front()).kind.verbs;
            Names seals;
            for (const std::string& verb : verbs) {
                // The first verb that some seal answers settles the list, and later verbs are not
                // tried.
                if (!seals.empty()) break;
                for (const Prop& seal : catalogue_.seals()) {
                    if (includes(seal.wants, verb)) seals.push_back(seal.name);
                }
            }
            const bool takesSeal = prop && (prop->face || !view.inner);
            // No seal is added when the prop itself answers the verbs, or when there is no prop to
            // carry one. The test of takesSeal also keeps a null prop from being read.
            if (!verbs.empty() && (!takesSeal || shareAny(prop->wants, verbs))) {
                look.seals.emplace_back(Scene::NONE);
            } else {
                // Items without verbs end up here with no seals, and so get a socket. With two
                // seals to choose from, the count of uses gives the next stage the other one.
                look.seals.push_back(seals.empty() ? Scene::SOCKET : fresh(seals, view.label()));
            }
        }
    }

    void chooseStyle(const View& view, Scene::Look& look) {
        const auto code = Code::of(view);
        if (!code || !look.style.empty()) return;
        Names styles = code->styles();
        // A long row of digits is hard to tell from the numbers of its places.
        if (code->length() > 6 && styles.size() > 1) std::erase(styles, "digits");
        // An answer that happens to be a path or a few long runs was surely meant as one.
        for (const char* telling : {"path", "count"}) {
            // Path is tried before count and leaves only itself in the list, so it wins where both
            // fit. Once a style has been used twice, it is no longer forced.
            if (!code->dial && includes(styles, telling) && used_[telling] < 2) styles = {telling};
        }
        look.style = fresh(styles, view.label());
    }

    // Keeps decor from passing for one of the level's items. For an icon the item lists its
    // lookalikes, for a prop the prop does.
    bool looksLikeAnItem(const std::string& decor) const {
        return std::ranges::any_of(items_, [&](const auto& item) {
            const ItemKind& kind = item.second.kind;
            return art_.hasIcon(decor) ? kind.picture == decor || includes(kind.lookalikes, decor)
                                       : includes(catalogue_.prop(decor).lookalikes, kind.name);
        });
    }

    /// A tall clock in a low spot would shrink to a toy of itself, its height fitted to the spot.
    bool tooTallFor(const std::string& decor, const Spot& spot) const {
        if (art_.hasIcon(decor)) return false;
        const Rect& box = catalogue_.prop(decor).box;
        const float tallness = box.height / box.width;
        // A prop three times as tall as wide is refused in a square spot but allowed in one 2.5
        // times as tall as wide, where the limit is 3.75. Up to 1.5 it fits anywhere.
        return tallness > 1.5f * spot.box.height / spot.box.width && tallness > 1.5f;
    }

    /// Fills the free spots of every room, never with what the level shows elsewhere: a level is
    /// one place, and the same urn in two rooms makes it look like a set.
    void chooseDecor() {
        std::map<std::string, Names> kin;
        auto kinOfDecor = [&](const std::string& decor) -> const Names& {
            const auto [found, isNew] = kin.try_emplace(decor);
            if (isNew) found->second = kinOf(art_, decor);
            return found->second;
        };
        std::set<std::string> shown;
        auto show = [&](const std::string& decor) {
            shown.insert(decor);
            for (const std::string& other : kinOfDecor(decor)) shown.insert(other);
        };
        // Everything already visible in any room is gathered before the first pick; otherwise room
        // 1 could take what the picture of room 2 draws.
        for (const auto& [label, look] : scene_.views) show(look.prop);
        // Points into rooms_, which must not change until the spots are filled.
        std::vector<std::pair<int, const Spot*>> free;
        for (int room = 1; room <= sheet_.rooms; ++room) {
            for (const std::string& drawn : rooms_.at(room).drawn) show(drawn);
            for (const auto& [spot, decor] : scene_.rooms[room - 1].decor) show(decor);
            for (const Spot& spot : rooms_.at(room).spots) {
                if (!taken_.contains({room, spot.name})) free.emplace_back(room, &spot);
            }
        }
        // Turn about, so that the last room gets as much choice as the first.
        dice("decor").shuffle(free);
        for (const auto& [room, spot] : free) {
            const std::string choice = roomLabel(room) + spot->name;
            // Only floor, wall and top have lists, so a spot at a door borrows from the floor.
            Names options = theme_.decor.at(spot->kind == "door" ? "floor" : spot->kind);
            std::erase_if(options, [&](const std::string& decor) {
                // Kinship is tested from both sides: show added the kin of what is visible, and
                // here the kin of the candidate are looked up too.
                return shown.contains(decor) ||
                       std::ranges::any_of(
                           kinOfDecor(decor),
                           [&](const auto& other) { return shown.contains(other); }) ||
                       looksLikeAnItem(decor) || includes(rooms_.at(room).shunned, decor) ||
                       tooTallFor(decor, *spot);
            });
            // About a third of the tops stay bare, as does any spot with nothing suitable left.
            if (options.empty() || (spot->kind == "top" && dice(choice).oneIn(3))) continue;
            const std::string chosen = dice(choice).pick(options);
            scene_.rooms[room - 1].decor[spot->name] = chosen;
            // Recorded at once, so the next spot cannot repeat it or its kin.
            show(chosen);
        }
    }

    const ArtLibrary& art_;
    const Catalogue& catalogue_;
    const Theme& theme_;
    const Sheet& sheet_;
    Scene& scene_;
    // Sorted by run into the order of casting, no longer that of the sheet.
    std::vector<View> views_;
    ItemLooks items_;
    ClueTrail trail_;
    // By room number from 1, whereas the scene's own list of rooms counts from 0.
    std::map<int, RoomArt> rooms_;
    // Room number and spot name, for given decor and for views; free spots filled with decor are
    // not added.
    std::set<std::pair<int, std::string>> taken_;
    // One count for the names of rooms, props, seals and styles together.
    std::map<std::string, int> used_;
    mutable std::map<std::string, Names> kin_;
};

}  // namespace

// The sheet's views, plus a zoom for each puzzle that has content but that no gate or view leads
// to.
std::vector<View> shownViews(const Sheet& sheet) {
    std::vector<View> views = sheet.views;
    for (const MiniPuzzle& puzzle : sheet.puzzles) {
        const bool reached = std::ranges::any_of(sheet.views, [&](const View& view) {
            return (view.gate && view.gate->puzzle == puzzle.number) ||
                   view.label() == zoomLabel(puzzle.number);
        });
        if (!reached && !tablesOf<EmptyPuzzle>(puzzle))
            views.push_back(zoom(puzzle.number, static_cast<Room>(puzzle.backRoom)));
    }
    for (const View& view : views) {
        // Later steps use the room number as a key and an index, so a wrong one is stopped here
        // with the view's name.
        if (!view.inner && (view.room < 1 || view.room > sheet.rooms))
            throw AuthoringError(view.label() + ": the level has no " + roomLabel(view.room));
    }
    return views;
}

// The scene is taken by value: the casting fills in this copy, and the caller's own stays as it
// was.
Scene castScene(const ArtLibrary& art, const Catalogue& catalogue, const Theme& theme,
                const Sheet& sheet, Scene scene) {
    Casting(art, catalogue, theme, sheet, scene).run();
    return scene;
}

}  // namespace lumora
