/*
 * Loads the props, seals, items and room names that one theme can use, and answers lookups by
 * name. The constructor fills the lists and nothing shown changes them later, so pointers and
 * references from the lookups hold as long as the catalogue does. A prop of another theme is
 * loaded only when asked for and then kept. The catalogue holds the art library by reference, so
 * the library must outlive it.
 */
#include "authoring/level/catalogue.h"

#include <algorithm>

#include "authoring/level/toml_source.h"

namespace lumora {
namespace {

/// Sorted, so that a seed gives the same level on every machine.
Names namesIn(const ArtLibrary& art, const std::string& folder) {
    Names names;
    std::error_code absent;
    // With an error code given, a missing folder yields an empty range instead of an exception, so
    // optional folders simply add no names.
    for (const auto& entry : std::filesystem::directory_iterator(art.path(folder), absent))
        names.push_back(entry.path().stem());
    std::ranges::sort(names);
    return names;
}

void loadAll(std::vector<Prop>& props, const ArtLibrary& art, const std::string& folder) {
    for (const std::string& name : namesIn(art, folder))
        props.push_back(Prop::load(art, folder + "/" + name + ".svg"));
}

template <class Entry>
const Entry* findNamed(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    // Points into the vector itself, so growing that vector would leave the pointer dangling. Of
    // equal names the first wins.
    return found == entries.end() ? nullptr : &*found;
}

// Keeps only letters and digits, in lower case: "Axe-Handle 2" becomes "axehandle2".
std::string folded(std::string_view name) {
    std::string letters;
    // The character must be unsigned, for `std::isalnum` is undefined for negative values.
    for (const unsigned char letter : name) {
        if (std::isalnum(letter)) letters += static_cast<char>(std::tolower(letter));
    }
    return letters;
}

/// `[["axe-handle", x, y, scale, rotation], …]`
std::vector<Join> joinsOf(toml::node_view<const toml::node> node, const std::string& item) {
    std::vector<Join> joins;
    const toml::array* list = node.as_array();
    if (!list) return joins;
    for (const toml::node& entry : *list) {
        const toml::array* row = entry.as_array();
        if (!row || row->size() != 5 || !(*row)[0].is_string())
            throw AuthoringError("items/catalogue.toml: " + item +
                                 ": a join is [part, x, y, scale, rotation]");
        const auto number = [&](std::size_t index) {
            return static_cast<float>((*row)[index].value_or(0.0));
        };
        joins.push_back({(*row)[0].value_or(""), {number(1), number(2)}, number(3), number(4)});
    }
    return joins;
}

}  // namespace

Catalogue::Catalogue(const ArtLibrary& art, const std::string& theme)
    : art_(art), rooms_(namesIn(art, "assets/themes/" + theme + "/rooms")) {
    // An unknown theme shows up here as an empty list of rooms.
    if (rooms_.empty()) throw AuthoringError("there is no theme " + theme);
    // Shared props go in first, so they win over a theme's prop of the same name.
    loadAll(props_, art, "assets/props");
    loadAll(props_, art, "assets/themes/" + theme + "/props");
    loadAll(seals_, art, "assets/seals");

    const std::string file = "assets/items/catalogue.toml";
    const toml::table table = readToml(art.readFile(file), file);
    // The table is walked in key order, not file order, which decides the item found first.
    for (const auto& entry : table) {
        const auto item = table[entry.first];
        items_.push_back({std::string(entry.first), namesOf(item["names"]),
                          item["picture"].value_or(""), namesOf(item["verbs"]),
                          item["closeup"].value_or(""),
                          joinsOf(item["joins"], std::string(entry.first)), namesOf(item["like"])});
    }
}

Names Catalogue::themes(const ArtLibrary& art) {
    return namesIn(art, "assets/themes");
}

const Prop& Catalogue::prop(const std::string& name) const {
    if (const Prop* found = findNamed(props_, name)) return *found;
    if (borrowed_.contains(name)) return borrowed_[name];
    for (const std::string& theme : themes(art_)) {
        const std::string file = "assets/themes/" + theme + "/props/" + name + ".svg";
        // Map entries stay where they are when others are added, so references handed out earlier
        // remain valid.
        if (exists(art_.path(file))) return borrowed_[name] = Prop::load(art_, file);
    }
    throw AuthoringError("there is no prop " + name);
}

const Prop& Catalogue::seal(const std::string& name) const {
    if (const Prop* found = findNamed(seals_, name)) return *found;
    throw AuthoringError("there is no seal " + name);
}

const ItemKind* Catalogue::findItem(std::string_view name) const {
    return findNamed(items_, name);
}

const ItemKind* Catalogue::findItemCalled(std::string_view displayName) const {
    const std::string wanted = folded(displayName);
    // Exact names are tried on all items first, so a loose match early in the list cannot hide an
    // exact one further down.
    for (const ItemKind& item : items_) {
        if (includes(item.displayNames, displayName)) return &item;
    }
    for (const ItemKind& item : items_) {
        if (folded(item.name) == wanted || std::ranges::count(item.displayNames, wanted, folded))
            return &item;
    }
    return nullptr;
}

}  // namespace lumora
