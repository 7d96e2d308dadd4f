/*
 * Turns the TOML text that describes a level's look into a Scene and back again. Reading rejects
 * unknown keys at the top level and in each view with an AuthoringError, and leaves what is absent
 * at its default. A level with a recipe gets its scene from the composer, and any other from its
 * own file. Writing shares the view tables and the room suffix with reading, so a change to either
 * affects both directions.
 */
#include "authoring/level/scene.h"

#include <fmt/format.h>

#include "authoring/level/catalogue.h"
#include "authoring/level/toml_source.h"
#include "controller/sheet.h"
#include "levels/composer/composer.h"

namespace lumora {
namespace {

using Entry = toml::node_view<const toml::node>;

constexpr std::string_view MIRRORED = ":mirrored";
/// The tables of views, and the labels that their numbers stand for.
constexpr std::pair<const char*, const char*> VIEW_TABLES[]{{"views", "zoom"}, {"inner", "iner"}};

// Anything that is not a table, a missing node included, gives no keys, so optional tables can be
// read without a test.
Names keysOf(Entry node) {
    Names keys;
    if (const toml::table* table = node.as_table()) {
        for (const auto& entry : *table) keys.emplace_back(entry.first);
    }
    return keys;
}

// The table test has to come first: keysOf finds no keys in a plain value, which would then pass
// as a table with nothing unknown in it.
void allowOnly(Entry node, const Names& known, const std::string& where) {
    if (!node.is_table()) throw AuthoringError(where + " must be a table");
    for (const std::string& key : keysOf(node)) {
        if (!includes(known, key)) throw AuthoringError(where + ": unknown key " + key);
    }
}

// A value that is not a string is kept as an empty one, so its key still reaches the map.
std::map<std::string, std::string> stringsOf(Entry node) {
    std::map<std::string, std::string> strings;
    for (const std::string& key : keysOf(node)) strings[key] = node[key].value_or("");
    return strings;
}

// The values follow the order in which Scene::Look declares its fields, so the two must change
// together.
Scene::Look lookOf(Entry node, const std::string& where) {
    allowOnly(node, {"spot", "prop", "seal", "style", "clueIn"}, where);
    return {node["spot"].value_or(""), node["prop"].value_or(""), namesOf(node["seal"]),
            node["style"].value_or(""), namesOf(node["clueIn"])};
}

// One name becomes a plain string and several an array: "a" against ["a", "b"]. Callers skip empty
// lists, which would come out here as an array holding one empty string.
std::string quotedList(const Names& names) {
    const std::string text = fmt::format("\"{}\"", fmt::join(names, "\", \""));
    return names.size() == 1 ? text : "[" + text + "]";
}

std::string lineOf(const Scene::Look& look) {
    const std::pair<const char*, Names> fields[]{{"spot", {look.spot}},
                                                 {"prop", {look.prop}},
                                                 {"seal", look.seals},
                                                 {"style", {look.style}},
                                                 {"clueIn", look.clueIn}};
    Names given;
    for (const auto& [key, values] : fields) {
        // An unset text field arrives as a list of one empty string, an unset list as an empty
        // one; both are left out.
        if (!values.empty() && values != Names{""})
            given.push_back(fmt::format("{} = {}", key, quotedList(values)));
    }
    return fmt::format("{{ {} }}", fmt::join(given, ", "));
}

std::string tableOf(const std::string& name, const std::map<std::string, std::string>& strings) {
    std::string text = strings.empty() ? "" : "\n[" + name + "]\n";
    for (const auto& [key, value] : strings) text += fmt::format("\"{}\" = \"{}\"\n", key, value);
    return text;
}

}  // namespace

Scene Scene::parse(std::string_view toml, const std::string& file) {
    const toml::table table = readToml(toml, file);
    allowOnly(Entry(table), {"theme", "seed", "mood", "rooms", "views", "inner", "items", "decor"},
              file);
    Scene scene{.theme = table["theme"].value_or(""),
                .seed = table["seed"].value_or(0),
                .mood = table["mood"].value_or(""),
                .items = stringsOf(table["items"])};
    // Without the suffix, find gives npos and substr keeps the whole name; "hall:mirrored" becomes
    // "hall" with the flag set. Rooms are appended, so this must run before the decor lengthens
    // the list.
    for (const std::string& room : namesOf(table["rooms"]))
        scene.rooms.push_back({room.substr(0, room.find(MIRRORED)), room.ends_with(MIRRORED)});
    for (const std::string& label : keysOf(table["decor"])) {
        const auto room = static_cast<std::size_t>(trailingNumber(label));
        if (room < 1 || room > main4) throw AuthoringError(file + ": there is no room " + label);
        // This only ever grows the list: decor for room 3 beside a single listed room adds rooms 2
        // and 3 with empty names.
        scene.rooms.resize(std::max(scene.rooms.size(), room));
        scene.rooms[room - 1].decor = stringsOf(table["decor"][label]);
    }
    for (const auto& [name, label] : VIEW_TABLES) {
        // The key 3 under "views" is stored as "zoom3", and under "inner" as "iner3".
        for (const std::string& number : keysOf(table[name]))
            scene.views[label + number] = lookOf(table[name][number], file + ", " + label + number);
    }
    return scene;
}

Scene Scene::load(const ArtLibrary& art, int level) {
    const Recipe* recipe = recipeOf(level);
    if (!recipe) {
        const std::string file = fmt::format("levels/level{:03}/scene.toml", level);
        return parse(art.readFile(file), file);
    }
    Scene scene{.theme = std::string(recipe->theme)};
    // Only the theme and the props are filled in, so everything else keeps its default.
    for (const auto& [label, prop] : compose(*recipe).props) scene.views[label].prop = prop;
    return scene;
}

std::string Scene::toToml() const {
    Names names;
    for (const Room& room : rooms)
        names.push_back(room.name + std::string(room.mirrored ? MIRRORED : ""));
    // Plain keys must be written before the first table header, since TOML would count later ones
    // as part of that table.
    std::string text = fmt::format("theme = \"{}\"\nmood = \"{}\"\n", theme, mood);
    if (seed != 0) text += fmt::format("seed = {}\n", seed);
    if (!names.empty()) text += "rooms = " + quotedList(names) + "\n";
    for (const auto& [name, prefix] : VIEW_TABLES) {
        // Sorted by number, so that 10 follows 2; the labels themselves sort as text, with
        // "zoom10" before "zoom2".
        std::map<int, std::string> lines;
        for (const auto& [label, look] : views) {
            if (label.starts_with(prefix)) lines[trailingNumber(label)] = lineOf(look);
        }
        if (!lines.empty()) text += fmt::format("\n[{}]\n", name);
        for (const auto& [number, line] : lines) text += fmt::format("{} = {}\n", number, line);
    }
    text += tableOf("items", items);
    for (std::size_t room = 0; room < rooms.size(); ++room)
        text += tableOf("decor." + roomLabel(static_cast<int>(room) + 1), rooms[room].decor);
    return text;
}

}  // namespace lumora
