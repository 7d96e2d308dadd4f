/*
 * Loads two icon sets and the project's own SVG icons into one table, and edits SVG markup as
 * plain text. Markup first names its icons by placeholder, as icon() writes them; withIcons then
 * swaps each placeholder for a reference to a single shared definition. The id work rests on one
 * text walker: withPrivateIds renames ids so that pieces can share a document, and definitionsFor
 * gathers the definitions that a piece still lacks. The icon table is filled in the constructor
 * and only read afterwards.
 */
#include "authoring/kit/art_library.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace lumora {
namespace {

constexpr auto NONE = std::string_view::npos;

/// Calls `change` on what stands between each `open` and the next `close`, and puts its result
/// there.
std::string rewrite(std::string_view text, std::string_view open, char close,
                    const std::function<std::string(std::string_view)>& change) {
    std::string result;
    // Each round copies up to and including `open`, then the changed text, and leaves `close` at
    // the head of what remains, so that the next round or the final append copies it. With no
    // `close` after an `open`, the rest is copied unchanged.
    for (auto at = text.find(open); at != NONE; at = text.find(open)) {
        const auto begin = at + open.size();
        const auto end = text.find(close, begin);
        if (end == NONE) break;
        result.append(text.substr(0, begin)).append(change(text.substr(begin, end - begin)));
        text.remove_prefix(end);
    }
    return result.append(text);
}

using Ids = std::set<std::string, std::less<>>;

void collect(Ids& ids, std::string_view text, std::string_view open, char close) {
    // Borrows the walk of rewrite and drops its result. For a repeated id, emplace points to the
    // one already stored.
    rewrite(text, open, close, [&](std::string_view id) { return *ids.emplace(id).first; });
}

Ids referencesIn(std::string_view markup) {
    Ids ids;
    collect(ids, markup, "url(#", ')');
    collect(ids, markup, "href=\"#", '"');
    return ids;
}

/// Takes an attribute out of a tag and returns its value.
std::string takeAttribute(std::string& tag, const std::string& name, std::string otherwise = "0") {
    const auto at = tag.find(" " + name + "=\"");
    if (at == NONE) return otherwise;
    // The 3 counts the leading space, the equals sign and the quote: for x found at 4, the value
    // begins at 8. The space in the search also keeps x from matching rx.
    const auto begin = at + name.size() + 3;
    const auto end = tag.find('"', begin);
    std::string value = tag.substr(begin, end - begin);
    tag.erase(at, end + 1 - at);
    return value;
}

/// The whole element of `defs` that has this id, or nothing.
std::string_view elementWithId(std::string_view defs, const std::string& id) {
    const auto at = defs.find(" id=\"" + id + "\"");
    if (at == NONE) return {};
    const auto begin = defs.rfind('<', at);
    auto end = defs.find('>', at) + 1;
    if (defs[end - 2] != '/') {
        const auto tag = defs.substr(begin + 1, defs.find(' ', begin) - begin - 1);
        const std::string closing = "</" + std::string(tag) + ">";
        end = defs.find(closing, end) + closing.size();
    }
    return defs.substr(begin, end - begin);
}

}  // namespace

struct ArtLibrary::IconSets {
    struct Icon {
        std::string body;
        float size = 0;
    };
    std::map<std::string, Icon, std::less<>> byName;

    void read(const std::string& json, const std::string& prefix) {
        const auto set = nlohmann::json::parse(json);
        for (const auto& [name, entry] : set["icons"].items())
            byName[prefix + name] = {entry["body"], set["width"]};
        // Aliases come after the icons because each copies the entry of its parent, looked up
        // under the same prefix.
        for (const auto& [name, entry] : set["aliases"].items())
            byName[prefix + name] = byName[prefix + entry["parent"].get<std::string>()];
    }
};

ArtLibrary::ArtLibrary(std::filesystem::path project) : project_(std::move(project)) {
    auto icons = std::make_unique<IconSets>();
    icons->read(readFile("node_modules/@iconify-json/noto/icons.json"), "noto/");
    icons->read(readFile("node_modules/@iconify-json/game-icons/icons.json"), "game/");
    // The game's own one-colour icons join the set under its prefix, where none of its own
    // has the name already: they are for signs that the set draws too thin or as two pictures.
    const std::filesystem::path own = path("assets/icons");
    if (std::filesystem::is_directory(own)) {
        for (const auto& entry : std::filesystem::directory_iterator(own)) {
            if (entry.path().extension() != ".svg") continue;
            const std::string file = "assets/icons/" + entry.path().filename().string();
            const std::string name = "game/" + entry.path().stem().string();
            if (icons->byName.contains(name))
                throw AuthoringError(file + " takes the name of an icon of the set");
            const std::string text = readFile(file);
            constexpr std::string_view VIEW = "viewBox=\"0 0 ";
            const auto view = text.find(VIEW);
            if (view == NONE) throw AuthoringError(file + " has no viewBox at 0 0");
            // stof stops after the first number, so a viewBox of 0 0 512 512 gives the size 512.
            icons->byName[name] = {readMarkup(file), std::stof(text.substr(view + VIEW.size()))};
        }
    }
    icons_ = std::move(icons);
}

// Defined here, where IconSets is a complete type, as unique_ptr needs that to delete it.
ArtLibrary::~ArtLibrary() = default;

std::string ArtLibrary::readFile(const std::string& file) const {
    const std::ifstream in(path(file), std::ios::binary);
    if (!in) throw AuthoringError("cannot read " + file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ArtLibrary::readMarkup(const std::string& file) const {
    const std::string text = readFile(file);
    const auto root = text.find("<svg");
    // The last closing tag is taken, so an svg element nested in the root stays in the markup.
    const auto end = text.rfind("</svg>");
    if (root == NONE || end == NONE) throw AuthoringError(file + " is not an SVG file");
    const auto begin = text.find('>', root) + 1;
    return text.substr(begin, end - begin);
}

bool ArtLibrary::hasIcon(std::string_view name) const {
    return icons_->byName.contains(name);
}

std::string ArtLibrary::withIcons(std::string_view markup) const {
    // Each icon is defined once however often it is placed: some are tens of kilobytes.
    std::string definitions;
    Ids defined;
    std::string result;
    for (auto at = markup.find("href=\"icon:"); at != NONE; at = markup.find("href=\"icon:")) {
        const auto begin = markup.rfind('<', at);
        const auto end = markup.find("/>", at);
        std::string tag(markup.substr(begin, end - begin));
        const std::string name = takeAttribute(tag, "href").substr(5);
        const auto found = icons_->byName.find(name);
        if (found == icons_->byName.end()) throw AuthoringError("there is no icon " + name);

        // Only the first letter of the set goes into the id: noto/candle becomes icon-n-candle.
        // The prefixes noto/ and game/ differ in that letter, which keeps equal names from the two
        // apart.
        const std::string id = "icon-" + name.substr(0, 1) + "-" + name.substr(name.find('/') + 1);
        if (defined.insert(id).second) {
            definitions +=
                "<g id=\"" + id + "\">" + withPrivateIds(found->second.body, id) + "</g>";
        }
        const float x = std::stof(takeAttribute(tag, "x"));
        const float y = std::stof(takeAttribute(tag, "y"));
        const float width = std::stof(takeAttribute(tag, "width"));
        const float height = std::stof(takeAttribute(tag, "height"));
        // The icon keeps its proportions and is centred in the box. A box at 10, 20 of 60 by 40
        // and an icon of size 128 give side 40, translate(20 20) and scale 0.3125.
        const float side = std::min(width, height);
        const std::string outer = takeAttribute(tag, "transform", "");
        std::ostringstream placed;
        // What is left in the tag, such as color, goes on to the placed element. The outer
        // transform stands first so that it moves the box as a whole.
        placed << tag << " href=\"#" << id << "\" transform=\"" << outer << " translate("
               << x + (width - side) / 2 << ' ' << y + (height - side) / 2 << ") scale("
               << side / found->second.size << ")\"/>";
        result.append(markup.substr(0, begin)).append(placed.str());
        markup.remove_prefix(end + 2);
    }
    result.append(markup);
    return definitions.empty() ? result : "<defs>" + definitions + "</defs>" + result;
}

std::string icon(std::string_view name, const Rect& box, std::string_view color) {
    std::ostringstream markup;
    markup << "<use href=\"icon:" << name << "\" x=\"" << box.x << "\" y=\"" << box.y
           << "\" width=\"" << box.width << "\" height=\"" << box.height << "\" color=\"" << color
           << "\"/>";
    return markup.str();
}

std::string withPrivateIds(std::string_view markup, std::string_view prefix) {
    // Own ids are gathered before anything is renamed, since a reference may stand ahead of its
    // definition. A reference to an id from elsewhere keeps its name: with prefix p, url(#a)
    // becomes url(#p-a) only if the markup defines a.
    Ids own;
    collect(own, markup, " id=\"", '"');
    const auto renamed = [&](std::string_view id) {
        return (own.contains(id) ? std::string(prefix) + "-" : "").append(id);
    };
    return rewrite(rewrite(rewrite(markup, " id=\"", '"', renamed), "url(#", ')', renamed),
                   "href=\"#", '"', renamed);
}

std::string definitionsFor(std::string_view markup, std::string_view defs) {
    Ids known;
    collect(known, markup, " id=\"", '"');
    std::string result;
    // The list grows as it is worked off: an element brought in may itself refer to others, as one
    // gradient does to another, and those are wanted next.
    for (Ids wanted = referencesIn(markup); !wanted.empty();) {
        const std::string id = wanted.extract(wanted.begin()).value();
        if (known.contains(id)) continue;
        const std::string_view element = elementWithId(defs, id);
        // Marked as known even when nothing was found, so that a missing id or a circle of
        // references cannot keep the loop going.
        known.insert(id);
        collect(known, element, " id=\"", '"');
        result += element;
        wanted.merge(referencesIn(element));
    }
    return result.empty() ? result : "<defs>" + result + "</defs>";
}

}  // namespace lumora
