#include <fmt/core.h>

#include <toml++/toml.h>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <pugixml.hpp>
#include <set>

#include "authoring/level/catalogue.h"
#include "authoring/level/prop.h"
#include "authoring/level/room_art.h"
#include "authoring/level/svg_source.h"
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

/// The file of a prop, which is shared or a theme's own.
std::string propFile(const ArtLibrary& art, const std::string& name) {
    const std::string shared = "assets/props/" + name + ".svg";
    if (std::filesystem::exists(art.path(shared))) return shared;
    for (const std::string& theme : Catalogue::themes(art)) {
        const std::string own = "assets/themes/" + theme + "/props/" + name + ".svg";
        if (std::filesystem::exists(art.path(own))) return own;
    }
    return "";
}

/// What a drawing is made of: the outlines of its paths, long enough to be its own, and the icons
/// it shows, each with the `data-decor` marks of the groups it stands in.
struct Strokes {
    std::vector<std::pair<std::string, Names>> pieces;
};

bool isDefinition(std::string_view tag) {
    return tag == "pattern" || tag == "clipPath" || tag == "linearGradient" ||
           tag == "radialGradient" || tag == "mask" || tag == "filter";
}

using Definitions = std::map<std::string, pugi::xml_node>;

void collect(const pugi::xml_node& node, const Definitions& definitions, Names marks, int depth,
             Strokes& strokes) {
    const std::string_view tag = node.name();
    // Textures are shared by every room and say nothing about what stands in one; definitions
    // count where they are used, with the marks of that place.
    if (isDefinition(tag) || tag == "defs" || depth > 8) return;
    for (std::string& mark : wordsOf(node.attribute("data-decor")))
        marks.push_back(std::move(mark));
    const std::string outline = node.attribute("d").value();
    std::string href = node.attribute("href").value();
    if (href.empty()) href = node.attribute("xlink:href").value();
    // Short outlines are dots, sprigs and flames that many drawings have.
    if (tag == "path" && outline.size() >= 20) strokes.pieces.emplace_back(outline, marks);
    if (tag == "use" && href.starts_with("icon:")) strokes.pieces.emplace_back(href, marks);
    if (tag == "use" && href.starts_with("#")) {
        if (const auto used = definitions.find(href.substr(1)); used != definitions.end())
            collect(used->second, definitions, marks, depth + 1, strokes);
    }
    for (const pugi::xml_node& child : node.children())
        collect(child, definitions, marks, depth, strokes);
}

Strokes strokesOf(const ArtLibrary& art, const std::string& file) {
    pugi::xml_document document;
    const std::string text = art.readFile(file);
    if (!document.load_buffer(text.data(), text.size()))
        throw AuthoringError(file + " is not well-formed");
    Definitions definitions;
    for (const pugi::xpath_node& found : document.select_nodes("//defs/*[@id]"))
        definitions[found.node().attribute("id").value()] = found.node();
    Strokes strokes;
    collect(document.child("svg"), definitions, {}, 0, strokes);
    return strokes;
}

using Outlines = std::map<std::string, std::set<std::string>>;

Outlines findOwnOutlines(const ArtLibrary& art) {
    Outlines byProp;
    std::map<std::string, int> owners;
    Names folders = {"assets/props"};
    for (const std::string& theme : Catalogue::themes(art))
        folders.push_back("assets/themes/" + theme + "/props");
    for (const std::string& folder : folders) {
        if (!std::filesystem::exists(art.path(folder))) continue;
        for (const auto& entry : std::filesystem::directory_iterator(art.path(folder))) {
            if (entry.path().extension() != ".svg") continue;
            std::set<std::string>& own = byProp[entry.path().stem().string()];
            const std::string file = folder + "/" + entry.path().filename().string();
            for (const auto& [outline, marks] : strokesOf(art, file).pieces) own.insert(outline);
            for (const std::string& outline : own) ++owners[outline];
        }
    }
    for (auto& [prop, own] : byProp)
        std::erase_if(own, [&](const std::string& outline) { return owners[outline] > 1; });
    return byProp;
}

/// The outlines that only one prop of the project draws, by prop, so that a room that draws them
/// has drawn that prop. Read once for each project, since every level asks.
const Outlines& ownOutlines(const ArtLibrary& art) {
    static std::mutex guard;
    static std::map<std::string, Outlines> byProject;
    const std::lock_guard lock(guard);
    const std::string project = art.path("").string();
    auto found = byProject.find(project);
    if (found == byProject.end()) found = byProject.emplace(project, findOwnOutlines(art)).first;
    return found->second;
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

/// The decor of the theme that a room draws without saying so: casting would put a second one in
/// another room, and nothing would tell.
Names unmarkedCopies(const ArtLibrary& art, const std::set<std::string>& names,
                     const std::string& theme, const std::string& room) {
    const std::string file = "assets/themes/" + theme + "/rooms/" + room + ".svg";
    if (!std::filesystem::exists(art.path(file))) return {};
    const Strokes strokes = strokesOf(art, file);
    Names copies;
    for (const std::string& name : names) {
        const bool icon = name.find('/') != std::string::npos;
        std::set<std::string> own;
        if (icon) {
            own.insert("icon:" + name);
        } else if (const auto found = ownOutlines(art).find(name);
                   found != ownOutlines(art).end()) {
            own = found->second;
        }
        std::set<std::string> drawn;
        for (const auto& [outline, marks] : strokes.pieces) {
            if (own.contains(outline) && !includes(marks, name)) drawn.insert(outline);
        }
        // An icon is the thing itself; a prop's drawing counts once most of it is there.
        const std::size_t enough = icon ? 1 : std::max<std::size_t>(2, (own.size() + 1) / 2);
        if (!own.empty() && drawn.size() >= enough) copies.push_back(name);
    }
    return copies;
}

/// A shape of a room picture that is not the thing's mark: its outline less where it stands, and
/// that place. A shape drawn in absolute terms has no outline, and parts one drawing from the next.
struct Shape {
    std::string outline;
    float x = 0, y = 0;
    bool telling = false;  ///< an outline long enough to be a drawing's own, not a dot or a board
};

/// The first point of a path, if everything after it is drawn relative to it.
std::optional<Shape> relativePath(const std::string& outline) {
    std::size_t at = outline.find_first_not_of(" \t\n");
    if (at == std::string::npos || outline[at] != 'M') return std::nullopt;
    const char* start = outline.c_str() + at + 1;
    char* end = nullptr;
    const float x = std::strtof(start, &end);
    if (end == start) return std::nullopt;
    while (*end == ' ' || *end == ',') ++end;
    const char* second = end;
    const float y = std::strtof(second, &end);
    if (end == second) return std::nullopt;
    std::string rest(end);
    rest.erase(0, rest.find_first_not_of(' '));
    if (rest.empty() ||
        std::ranges::any_of(rest, [](char c) { return std::isupper(c) && c != 'E'; }))
        return std::nullopt;
    return Shape{"path " + rest, x, y, rest.size() >= 16};
}

void collectShapes(const pugi::xml_node& node, std::vector<std::optional<Shape>>& shapes) {
    const std::string_view tag = node.name();
    if (isDefinition(tag) || tag == "defs" || node.attribute("data-decor") ||
        std::string_view(node.attribute("id").value()) == "light" ||
        std::string_view(node.attribute("class").value()) == "spot")
        return;
    auto number = [&](const char* name) { return node.attribute(name).as_float(); };
    auto text = [&](const char* name) { return std::string(node.attribute(name).value()); };
    if (tag == "circle") {
        shapes.push_back(Shape{"circle " + text("r"), number("cx"), number("cy")});
    } else if (tag == "ellipse") {
        shapes.push_back(
            Shape{"ellipse " + text("rx") + " " + text("ry"), number("cx"), number("cy")});
    } else if (tag == "rect") {
        shapes.push_back(
            Shape{"rect " + text("width") + " " + text("height"), number("x"), number("y")});
    } else if (tag == "path") {
        shapes.push_back(relativePath(text("d")));
    }
    for (const pugi::xml_node& child : node.children()) collectShapes(child, shapes);
}

std::vector<std::optional<Shape>> shapesOf(const ArtLibrary& art, const std::string& file) {
    std::vector<std::optional<Shape>> shapes;
    if (!std::filesystem::exists(art.path(file))) return shapes;
    collectShapes(readSvg(art, file).child("svg"), shapes);
    return shapes;
}

/// Where the second room draws again, somewhere else, a drawing of the first that the first did
/// not mark: the same lamp hung in two rooms, perhaps in another colour. Things of the building
/// that every room has stand in the same place, and a run of plain boards says nothing.
std::optional<std::pair<float, float>> movedCopy(const std::vector<std::optional<Shape>>& first,
                                                 const std::vector<std::optional<Shape>>& second) {
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (!first[i]) continue;
        for (std::size_t j = 0; j < second.size(); ++j) {
            if (!second[j] || second[j]->outline != first[i]->outline) continue;
            const float dx = second[j]->x - first[i]->x, dy = second[j]->y - first[i]->y;
            if (dx == 0 && dy == 0) continue;
            std::size_t length = 0;
            bool telling = false;
            while (i + length < first.size() && j + length < second.size()) {
                const auto& one = first[i + length];
                const auto& other = second[j + length];
                if (!one || !other || one->outline != other->outline || other->x - one->x != dx ||
                    other->y - one->y != dy)
                    break;
                telling = telling || one->telling;
                ++length;
            }
            if (length >= 2 && telling) return std::pair{second[j]->x, second[j]->y};
        }
    }
    return std::nullopt;
}

bool isProp(const std::string& name) {
    return !name.empty() && name != Scene::NONE && name != Scene::SOCKET;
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
        const Marks marks =
            marksOf(level.art, "assets/themes/" + scene.theme + "/rooms/" + choice.name + ".svg");
        for (const std::string& name : marks.decor) {
            things.push_back({name, {room, "", "drawn in the room " + choice.name}});
            for (const std::string& kin : kinOf(level.art, name))
                things.push_back({kin, {room, "", "as " + name + " drawn in " + choice.name}});
        }
        for (const std::string& name : unmarkedCopies(level.art, decor, scene.theme, choice.name)) {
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
    std::vector<std::vector<std::optional<Shape>>> shapes;
    for (const Scene::Room& choice : scene.rooms)
        shapes.push_back(
            shapesOf(level.art, "assets/themes/" + scene.theme + "/rooms/" + choice.name + ".svg"));
    for (std::size_t second = 1; second < shapes.size(); ++second) {
        for (std::size_t first = 0; first < second; ++first) {
            if (scene.rooms[first].name == scene.rooms[second].name) continue;
            if (const auto at = movedCopy(shapes[first], shapes[second])) {
                found.push_back(
                    {roomLabel(static_cast<int>(second) + 1), "", 0,
                     fmt::format("the room {} draws at {} {} what {} in {} draws too",
                                 scene.rooms[second].name, at->first, at->second,
                                 scene.rooms[first].name, roomLabel(static_cast<int>(first) + 1))});
                break;
            }
        }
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
