#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <pugixml.hpp>

#include "authoring/level/catalogue.h"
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
    for (const pugi::xpath_node& found : document.select_nodes("//*[@data-decor]"))
        marks.decor.emplace_back(found.node().attribute("data-decor").value());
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

bool isProp(const std::string& name) {
    return !name.empty() && name != Scene::NONE && name != Scene::SOCKET;
}

}  // namespace

Breaches checkPlace(const BuiltLevel& level) {
    const Scene& scene = level.scene;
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
        for (const std::string& name : marks.decor)
            things.push_back({name, {room, "", "drawn in the room " + choice.name}});
        addSkies(marks.skies, {room, "", "through a window of " + choice.name});
        for (const auto& [spot, name] : choice.decor) {
            if (isProp(name)) things.push_back({name, {room, "", "as decor in " + spot}});
        }
    }
    for (const View& view : level.sheet.views) {
        const auto look = scene.views.find(view.label());
        if (view.inner || look == scene.views.end() || !isProp(look->second.prop)) continue;
        const std::string& prop = look->second.prop;
        things.push_back({prop, {view.room, view.clip, "playing " + view.label()}});
        const std::string file = propFile(level.art, prop);
        if (!file.empty())
            addSkies(marksOf(level.art, file).skies, {view.room, view.clip, "in " + prop});
    }
    std::ranges::stable_sort(things, {}, [](const auto& thing) { return thing.second.room; });

    Breaches found;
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
