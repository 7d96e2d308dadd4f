/*
 * Reports medallion icons that resemble one of the level's items or signs, and sign shapes that
 * resemble an item. The movie's documents are searched as plain text once, up front, for icon and
 * shape names. The scene's children alive at each labelled frame are then followed down through
 * nested symbols to pictures, whose document number leads back to those names. Names are compared
 * with one list that holds items first and signs after, an order that both comparisons rely on.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

#include "authoring/level/casting.h"
#include "authoring/level/item_looks.h"
#include "authoring/level/subjects.h"
#include "authoring/look/look_rules.h"
#include "authoring/look/placed.h"

namespace lumora {
namespace {

/// The icons that a document draws, by the names they are defined under: those of its
/// medallions, and the others; and what the signs of its wheels and keys show, by name.
struct Icons {
    Names medallions;
    Names others;
    Names shapes;
};

// Searches the raw text instead of parsing it, so an attribute counts only if it is spelled
// exactly as here, with double quotes.
Icons iconsIn(std::string_view document) {
    // A medallion is a disc and its icon, in a group of their own.
    std::vector<std::pair<std::size_t, std::size_t>> medallions;
    // A span ends at the first closing group tag after the attribute, so a group nested inside
    // would end it early. With no closing tag the end is npos, and the whole rest of the document
    // counts as medallion.
    for (auto at = document.find("data-medallion="); at != std::string_view::npos;
         at = document.find("data-medallion=", at + 1))
        medallions.emplace_back(at, document.find("</g>", at));
    Icons icons;
    for (const std::string_view use : {"href=\"#icon-", "href=\"icon:"}) {
        for (auto at = document.find(use); at != std::string_view::npos;
             at = document.find(use, at + 1)) {
            // Six characters skip href=" and land on the # or on the i of icon. So
            // href="#icon-key" gives icon-key and href="icon:key" gives icon:key: the prefix stays
            // in the name.
            std::size_t begin = at + 6;
            if (document[begin] == '#') ++begin;
            const std::string name(document.substr(begin, document.find('"', begin) - begin));
            const bool inMedallion = std::ranges::any_of(
                medallions, [&](const auto& span) { return span.first < at && at < span.second; });
            (inMedallion ? icons.medallions : icons.others).push_back(name);
        }
    }
    for (const std::string_view mark : {"data-shape=\"", "data-sign=\""}) {
        for (auto at = document.find(mark); at != std::string_view::npos;
             at = document.find(mark, at + 1)) {
            const std::size_t begin = at + mark.size();
            icons.shapes.emplace_back(document.substr(begin, document.find('"', begin) - begin));
        }
    }
    return icons;
}

/// The medallions' icons under some content, nested clips on every frame.
class Medallions {
public:
    explicit Medallions(const Movie& movie) : movie_(movie) {
        // Entry i belongs to document i, which lets under() index by a picture's document number.
        for (const std::string& document : movie.documents) icons_.push_back(iconsIn(document));
    }

    const std::vector<Icons>& byDocument() const { return icons_; }

    /// The medallions' icons, or with `shapes` the shapes of the signs.
    std::set<std::string> under(const std::variant<PictureId, SymbolId, Text>& content,
                                bool shapes = false) {
        if (const auto* picture = std::get_if<PictureId>(&content)) {
            // A picture answers with the names of its whole document, so two pictures of one
            // document give the same set.
            const Icons& icons = icons_[movie_[*picture].document];
            const Names& names = shapes ? icons.shapes : icons.medallions;
            return {names.begin(), names.end()};
        }
        const auto* symbol = std::get_if<SymbolId>(&content);
        if (!symbol) return {};
        // The flag picks the cache, 0 for icons and 1 for shapes, so the two answers for one
        // symbol never mix.
        auto& known = bySymbol_[shapes];
        if (const auto found = known.find(*symbol); found != known.end()) return found->second;
        std::set<std::string> all;
        // Children count whatever frames they live on. The result is cached only after this loop,
        // so the recursion ends only if no symbol contains itself.
        for (const Placement& child : movie_[*symbol].children)
            all.merge(under(child.content, shapes));
        return known[*symbol] = all;
    }

private:
    const Movie& movie_;
    std::vector<Icons> icons_;
    std::map<SymbolId, std::set<std::string>> bySymbol_[2];
};

}  // namespace

Breaches checkMedallions(const BuiltLevel& level) {
    const Movie& movie = level.movie;
    Medallions medallions(movie);
    // What the player sees of the level's things: the items, wherever they are drawn, and the
    // theme's signs on wheels, keys and tokens.
    const Catalogue catalogue(level.art, level.scene.theme);
    std::vector<std::pair<std::string, Names>> things;
    for (const auto& [item, look] :
         chooseItemLooks(level.art, catalogue, level.sheet, level.scene)) {
        const std::string& name = level.sheet.strInventoryObject.at(item);
        things.emplace_back("the " + name, subjectsOf(look.kind, name, catalogue));
    }
    const Theme theme = Theme::load(level.art, level.scene.theme);
    std::set<std::string> signs;
    for (const Icons& icons : medallions.byDocument())
        for (const std::string& icon : icons.others)
            if (std::ranges::any_of(theme.symbols, [&](const std::string& symbol) {
                    return subjectOf(symbol) == subjectOf(icon);
                }))
                signs.insert(subjectOf(icon));
    // Taken before the signs are appended: entries below this index are items, the rest signs.
    const std::size_t items = things.size();
    for (const Icons& icons : medallions.byDocument())
        for (const std::string& shape : icons.shapes) signs.insert(shape);
    for (const std::string& sign : signs)
        things.emplace_back(fmt::format("the {} that the level's signs show", sign), Names{sign});

    Breaches found;
    // Names already reported, so each gives one breach for the level, at the first label and child
    // that show it.
    std::set<std::string> told;
    const Symbol& scene = sceneOf(movie);
    for (const Label& label : scene.labels) {
        for (const Placement& child : scene.children) {
            if (!alive(child, label.frame)) continue;
            for (const std::string& icon : medallions.under(child.content)) {
                if (told.contains(icon)) continue;
                // The first likeness wins, so an icon like both an item and a sign is reported as
                // the item.
                for (const auto& [what, subjects] : things) {
                    const std::string like = likenessAmong(icon, subjects);
                    if (like.empty()) continue;
                    told.insert(icon);
                    found.push_back({label.name, child.name, 0,
                                     fmt::format("a medallion shows a {}, a picture of {}",
                                                 subjectOf(icon), what)});
                    break;
                }
            }
            // A wheel's shape like an item reads as wanting it.
            for (const std::string& shape : medallions.under(child.content, true)) {
                if (told.contains(shape)) continue;
                // Stops before the signs, since each shape was itself added there and would be
                // compared with itself.
                for (std::size_t item = 0; item < items; ++item) {
                    const auto& [what, subjects] = things[item];
                    if (likenessAmong(shape, subjects).empty()) continue;
                    told.insert(shape);
                    found.push_back(
                        {label.name, child.name, 0,
                         fmt::format("a sign shows a {}, a picture of {}", shape, what)});
                    break;
                }
            }
        }
    }
    return found;
}

}  // namespace lumora
