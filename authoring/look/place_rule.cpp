#include <fmt/core.h>

#include <toml++/toml.h>
#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <pugixml.hpp>
#include <set>

#include "authoring/level/catalogue.h"
#include "authoring/level/prop.h"
#include "authoring/level/room_art.h"
#include "authoring/level/svg_source.h"
#include "authoring/look/likeness.h"
#include "authoring/look/look_rules.h"

namespace lumora {
namespace {

/// What a player sees in a room, and where it came from.
struct Seen {
    int room = 0;
    std::string clip;  ///< the view's clip, for a prop that plays one
    std::string from;  ///< said in the breach
};

/// The marks of an SVG file: the `data-decor` of its furniture and ornaments, and the `data-sky`
/// of what shows the sky.
struct Marks {
    Names decor;
    Names skies;
};

Marks marksOf(const ArtLibrary& art, const std::string& file) {
    Marks marks;
    if (!std::filesystem::exists(art.path(file))) return marks;
    pugi::xml_document document;
    const std::string text = art.readFile(file);
    if (!document.load_buffer(text.data(), text.size()))
        throw AuthoringError(file + " is not well-formed");
    for (const pugi::xpath_node& found : document.select_nodes("//*[@data-decor]")) {
        for (std::string& name : wordsOf(found.node().attribute("data-decor")))
            marks.decor.push_back(std::move(name));
    }
    for (const pugi::xpath_node& found : document.select_nodes("//*[@data-sky]"))
        marks.skies.emplace_back(found.node().attribute("data-sky").value());
    return marks;
}

std::string roomFile(const std::string& theme, const std::string& room) {
    return "assets/themes/" + theme + "/rooms/" + room + ".svg";
}

/// The file of a prop, which is shared or a theme's own.
std::string propFile(const ArtLibrary& art, const std::string& name) {
    std::string shared = "assets/props/" + name + ".svg";
    if (std::filesystem::exists(art.path(shared))) return shared;
    for (const std::string& theme : Catalogue::themes(art)) {
        std::string own = "assets/themes/" + theme + "/props/" + name + ".svg";
        if (std::filesystem::exists(art.path(own))) return own;
    }
    return "";
}

bool isProp(const std::string& name) {
    return !name.empty() && name != Scene::NONE && name != Scene::SOCKET;
}

/// Every name that the theme's decor lists offer, whatever the spot.
std::set<std::string> decorOf(const ArtLibrary& art, const std::string& theme) {
    const std::string file = "assets/themes/" + theme + "/theme.toml";
    std::set<std::string> names;
    if (!std::filesystem::exists(art.path(file))) return names;
    const toml::table table = toml::parse(art.readFile(file), file);
    if (const toml::table* decor = table["decor"].as_table()) {
        for (const auto& [kind, list] : *decor) {
            if (const toml::array* array = list.as_array()) {
                for (const toml::node& name : *array) names.insert(name.value_or(""));
            }
        }
    }
    return names;
}

/// A name and the kin it shows, under which the names find it.
Names familyOf(const ArtLibrary& art, const std::string& name) {
    Names family = kinOf(art, name);
    family.push_back(name);
    return family;
}

/// Pictures are read once for each project, since every level asks; several levels may ask at
/// once.
template <class Value>
class Shelf {
public:
    template <class Make>
    const Value& get(const std::string& key, Make&& make) {
        {
            const std::lock_guard lock(guard_);
            if (const auto found = values_.find(key); found != values_.end()) return found->second;
        }
        Value value = make();
        const std::lock_guard lock(guard_);
        return values_.try_emplace(key, std::move(value)).first->second;
    }

private:
    std::mutex guard_;
    std::map<std::string, Value> values_;
};

const std::vector<Stroke>& strokesOfRoom(const ArtLibrary& art, const std::string& file) {
    static Shelf<std::vector<Stroke>> shelf;
    return shelf.get(art.path(file).string(), [&] {
        if (!std::filesystem::exists(art.path(file))) return std::vector<Stroke>{};
        return strokesOf(readSvg(art, file).child("svg"));
    });
}

/// A prop as it stands shut, without what it hides inside, and its box.
struct PropDrawing {
    Rect box;
    std::vector<Stroke> strokes;
};

const PropDrawing* propDrawing(const ArtLibrary& art, const std::string& name) {
    const std::string file = propFile(art, name);
    if (file.empty()) return nullptr;
    static Shelf<PropDrawing> shelf;
    return &shelf.get(art.path(file).string(), [&] {
        const Prop prop = Prop::load(art, file);
        std::vector<Stroke> strokes = strokesOf(prop.still());
        dropHidden(strokes);
        return PropDrawing{prop.box, std::move(strokes)};
    });
}

/// The outlines that many props draw: rivets, flames, keyholes and handles, which tell no piece
/// of furniture from another.
const std::set<std::uint64_t>& commonOutlines(const ArtLibrary& art) {
    constexpr int MANY = 5;
    static Shelf<std::set<std::uint64_t>> shelf;
    return shelf.get(art.path("").string(), [&] {
        std::map<std::uint64_t, int> files;
        Names folders = {"assets/props"};
        for (const std::string& theme : Catalogue::themes(art))
            folders.push_back("assets/themes/" + theme + "/props");
        for (const std::string& folder : folders) {
            if (!std::filesystem::exists(art.path(folder))) continue;
            for (const auto& entry : std::filesystem::directory_iterator(art.path(folder))) {
                if (entry.path().extension() != ".svg") continue;
                const PropDrawing* prop = propDrawing(art, entry.path().stem().string());
                std::set<std::uint64_t> own;
                for (const Stroke& stroke : prop->strokes) own.insert(stroke.outline);
                for (const std::uint64_t outline : own) ++files[outline];
            }
        }
        std::set<std::uint64_t> common;
        for (const auto& [outline, count] : files) {
            if (count >= MANY) common.insert(outline);
        }
        return common;
    });
}

std::vector<Stroke> placed(const std::vector<Stroke>& strokes, const Matrix& place,
                           const std::set<std::uint64_t>& common) {
    std::vector<Stroke> moved = strokes;
    for (Stroke& stroke : moved) {
        for (Point& point : stroke.points) point = place.apply(point);
        stroke.box = Rect::enclosing(stroke.points);
        stroke.common = common.contains(stroke.outline);
        stroke.traced = place.apply(stroke.traced);
        if (place.a < 0) stroke.silhouette = stroke.silhouette.mirrored();
    }
    return moved;
}

/// A prop at a size that a room would show it at, for what is not standing in a spot.
std::vector<Stroke> atRoomSize(const PropDrawing& prop, const std::set<std::uint64_t>& common) {
    const float scale = 100 / std::max({prop.box.width, prop.box.height, 1.f});
    return placed(prop.strokes, {scale, 0, 0, scale, -prop.box.x * scale, -prop.box.y * scale},
                  common);
}

/// The decor of the theme that a room draws without saying so: casting would put a second one in
/// another room, and nothing would tell. An icon is the thing itself; a prop counts wherever and
/// however large the room draws it, and in whatever colours.
Names unmarkedCopies(const ArtLibrary& art, const std::set<std::string>& names,
                     const std::vector<Stroke>& room) {
    const std::set<std::uint64_t>& common = commonOutlines(art);
    Names copies;
    for (const std::string& name : names) {
        // A mark of what it shows will do, for casting shuns the whole family.
        const Names family = familyOf(art, name);
        const auto unmarked = [&](std::size_t k) { return !shareAny(room[k].marks, family); };
        bool copied = false;
        if (art.hasIcon(name)) {
            for (std::size_t k = 0; k < room.size() && !copied; ++k)
                copied = room[k].icon == name && unmarked(k);
        } else if (const PropDrawing* prop = propDrawing(art, name)) {
            for (const Likeness& copy : likenesses(room, atRoomSize(*prop, common))) {
                copied = copied || std::ranges::any_of(copy.pairs, [&](const auto& pair) {
                             return unmarked(pair.first);
                         });
            }
        }
        if (copied) copies.push_back(name);
    }
    return copies;
}

/// A drawing that a room shows: its own picture, a decor in a spot, or a view's prop.
struct Source {
    int room = 0;
    bool ofRoom = false;  ///< the room's own picture
    /// A view's prop: the puzzles' props share a kit's carcasses and doors on purpose, so two of
    /// them count only when drawn alike.
    bool ofView = false;
    Names family;  ///< the names under which the names find it: its own, its kin, its marks
    std::string clip;
    std::string from;  ///< said in the breach
    std::vector<Stroke> strokes;
};

/// Where a thing of this box stands in a spot, as the room set stands it there, near enough.
Matrix standing(const Spot& spot, const Rect& box, float share) {
    return spot.fit(box, share).matrix();
}

/// Everything a level's rooms show that could be drawn twice: each room's picture, its decor and
/// its views' props, in the room's units.
std::vector<Source> sourcesOf(const BuiltLevel& level) {
    const Scene& scene = level.scene;
    const std::set<std::uint64_t>& common = commonOutlines(level.art);
    std::vector<Source> sources;
    std::vector<RoomArt> rooms;
    for (std::size_t index = 0; index < scene.rooms.size(); ++index) {
        const int room = static_cast<int>(index) + 1;
        const Scene::Room& choice = scene.rooms[index];
        const std::string file = roomFile(scene.theme, choice.name);
        rooms.push_back(std::filesystem::exists(level.art.path(file))
                            ? RoomArt::load(level.art, scene.theme, choice.name)
                            : RoomArt{.name = choice.name});
        if (choice.mirrored) rooms.back() = rooms.back().mirrored();
        Names drawn;
        for (const std::string& mark : rooms.back().drawn) {
            for (std::string& name : familyOf(level.art, mark)) drawn.push_back(std::move(name));
        }
        const Matrix mirror = choice.mirrored ? Matrix{-1, 0, 0, 1, 712, 0} : Matrix{};
        sources.push_back({room, true, false, std::move(drawn), "", "the room " + choice.name,
                           placed(strokesOfRoom(level.art, file), mirror, common)});
        for (const auto& [spotName, name] : choice.decor) {
            const Spot* spot = rooms.back().findSpot(spotName);
            if (!isProp(name) || !spot || level.art.hasIcon(name)) continue;
            if (const PropDrawing* prop = propDrawing(level.art, name)) {
                const float share = spot->kind == "door" ? 0.76f : 0.96f;
                sources.push_back(
                    {room, false, false, familyOf(level.art, name), "",
                     name + " as decor in " + spotName,
                     placed(prop->strokes, standing(*spot, prop->box, share), common)});
            }
        }
    }
    for (const View& view : level.sheet.views) {
        const auto look = scene.views.find(view.label());
        if (view.inner || look == scene.views.end() || !isProp(look->second.prop) ||
            view.room < 1 || view.room > std::ssize(rooms))
            continue;
        const Spot* spot = rooms[view.room - 1].findSpot(look->second.spot);
        const std::string& name = look->second.prop;
        const PropDrawing* prop = propDrawing(level.art, name);
        if (!spot || !prop) continue;
        sources.push_back({view.room, false, true, familyOf(level.art, name), view.clip,
                           name + " playing " + view.label(),
                           placed(prop->strokes, standing(*spot, prop->box, 1), common)});
    }
    return sources;
}

std::string where(const Rect& box) {
    return fmt::format("{:.0f} {:.0f}", box.x, box.y);
}

/// A drawing that two rooms show, each under a name of its own or none: the same shelf on its
/// brackets in the hall and the kitchen, a plinth made a little taller, gears of a door on a box.
/// What two rooms show under one name the names find; icons are things that the names find too.
Breaches likenessesOf(const BuiltLevel& level) {
    Breaches found;
    const std::vector<Source> sources = sourcesOf(level);
    for (const Source& other : sources) {
        for (const Source& one : sources) {
            if (one.room >= other.room || shareAny(one.family, other.family)) continue;
            for (const Likeness& copy : likenesses(one.strokes, other.strokes,
                                                   {.ofRoom = one.ofRoom || other.ofRoom,
                                                   .redrawn = !(one.ofView && other.ofView)})) {
                // Marked alike in both, it is one thing that the names find.
                if (!copy.marks.empty()) continue;
                found.push_back(
                    {roomLabel(other.room), other.clip, 0,
                     fmt::format("{} draws at {} what {} in {} draws at {}{}", other.from,
                                 where(copy.second), one.from, roomLabel(one.room),
                                 where(copy.first), copy.exact ? "" : ", in other proportions")});
            }
        }
    }
    return found;
}

/// The `data-picture` marks of every document that a clip and its children draw.
void picturesIn(const Movie& movie, SymbolId id, std::set<SymbolId>& seen,
                std::set<std::string>& found) {
    if (!seen.insert(id).second) return;
    for (const Placement& child : movie[id].children) {
        if (const auto* picture = std::get_if<PictureId>(&child.content)) {
            const std::string& markup = movie.documents.at(movie[*picture].document);
            constexpr std::string_view MARK = "data-picture=\"";
            for (auto at = markup.find(MARK); at != std::string::npos;
                 at = markup.find(MARK, at + 1)) {
                const auto begin = at + MARK.size();
                found.insert(markup.substr(begin, markup.find('"', begin) - begin));
            }
        } else if (const auto* symbol = std::get_if<SymbolId>(&child.content)) {
            picturesIn(movie, *symbol, seen, found);
        }
    }
}

/// Two boards of a level that restore one picture: the second is a copy of the first.
Breaches picturesOf(const BuiltLevel& level) {
    const Movie& movie = level.movie;
    if (movie.symbols.empty()) return {};
    SymbolId scene = movie.root;
    for (const char* name : {"gamecontainer", "gameMc"}) {
        const auto& children = movie[scene].children;
        const auto child = std::ranges::find(children, name, &Placement::name);
        if (child == children.end() || !std::holds_alternative<SymbolId>(child->content)) return {};
        scene = std::get<SymbolId>(child->content);
    }
    Breaches found;
    std::map<std::string, std::string> firstBoard;
    for (const MiniPuzzle& puzzle : level.sheet.puzzles) {
        const std::string name = "puzz" + std::to_string(puzzle.number);
        const auto& children = movie[scene].children;
        const auto board = std::ranges::find(children, name, &Placement::name);
        if (board == children.end() || !std::holds_alternative<SymbolId>(board->content)) continue;
        std::set<SymbolId> seen;
        std::set<std::string> pictures;
        picturesIn(movie, std::get<SymbolId>(board->content), seen, pictures);
        for (const std::string& picture : pictures) {
            const auto [first, isNew] = firstBoard.try_emplace(picture, name);
            if (!isNew)
                found.push_back({zoomLabel(puzzle.number), name, 0,
                                 fmt::format("the board shows the picture {} that {} shows too",
                                             picture, first->second)});
        }
    }
    return found;
}

}  // namespace

Breaches checkPlace(const BuiltLevel& level) {
    const Scene& scene = level.scene;
    Breaches found;
    const std::set<std::string> decor = decorOf(level.art, scene.theme);
    // By name, in the order of the rooms.
    std::vector<std::pair<std::string, Seen>> things;
    // Each time of day that a sky shows, with where it is first seen.
    std::map<std::string, Seen> skies;
    auto addSkies = [&](const Names& times, const Seen& where) {
        for (const std::string& time : times) skies.try_emplace(time, where);
    };

    for (std::size_t index = 0; index < scene.rooms.size(); ++index) {
        const int room = static_cast<int>(index) + 1;
        const Scene::Room& choice = scene.rooms[index];
        const std::string file = roomFile(scene.theme, choice.name);
        const Marks marks = marksOf(level.art, file);
        for (const std::string& name : marks.decor) {
            things.push_back({name, {room, "", "drawn in the room " + choice.name}});
            for (const std::string& kin : kinOf(level.art, name))
                things.push_back({kin, {room, "", "as " + name + " drawn in " + choice.name}});
        }
        for (const std::string& name :
             unmarkedCopies(level.art, decor, strokesOfRoom(level.art, file))) {
            found.push_back({roomLabel(room), "", 0,
                             fmt::format("the room {} draws {} without data-decor=\"{}\"",
                                         choice.name, name, name)});
        }
        addSkies(marks.skies, {room, "", "through a window of " + choice.name});
        for (const auto& [spot, name] : choice.decor) {
            if (!isProp(name)) continue;
            things.push_back({name, {room, "", "as decor in " + spot}});
            // A pot of sunflowers shows a sunflower as much as the sunflower does.
            for (const std::string& kin : kinOf(level.art, name))
                things.push_back({kin, {room, "", "as " + name + " in " + spot}});
        }
    }
    for (const View& view : level.sheet.views) {
        const auto look = scene.views.find(view.label());
        if (view.inner || look == scene.views.end() || !isProp(look->second.prop)) continue;
        const std::string& prop = look->second.prop;
        things.push_back({prop, {view.room, view.clip, "playing " + view.label()}});
        // A tied sack in one room and a heap of sacks in the next are one thing twice.
        for (const std::string& kin : kinOf(level.art, prop))
            things.push_back(
                {kin, {view.room, view.clip, "as " + prop + " playing " + view.label()}});
        const std::string file = propFile(level.art, prop);
        if (!file.empty())
            addSkies(marksOf(level.art, file).skies, {view.room, view.clip, "in " + prop});
    }
    std::ranges::stable_sort(things, {}, [](const auto& thing) { return thing.second.room; });

    std::map<std::string, int> firstRoom;
    for (const auto& [name, seen] : things) {
        const auto [first, isNew] = firstRoom.try_emplace(name, seen.room);
        if (isNew || first->second == seen.room) continue;
        found.push_back(
            {roomLabel(seen.room), seen.clip, 0,
             fmt::format("{} {} stands in {} too", name, seen.from, roomLabel(first->second))});
    }
    for (Breach& breach : likenessesOf(level)) found.push_back(std::move(breach));
    for (Breach& breach : picturesOf(level)) found.push_back(std::move(breach));
    if (skies.size() > 1) {
        const auto& [time, first] = *skies.begin();
        for (auto other = std::next(skies.begin()); other != skies.end(); ++other) {
            const Seen& seen = other->second;
            found.push_back({roomLabel(seen.room), seen.clip, 0,
                             fmt::format("the sky {} is at {}, but {} in {} it is at {}", seen.from,
                                         other->first, first.from, roomLabel(first.room), time)});
        }
    }
    return found;
}

}  // namespace lumora
