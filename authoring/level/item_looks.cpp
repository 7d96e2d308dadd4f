#include "authoring/level/item_looks.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "authoring/skins/level_chrome.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

/// In the order they are handed out, the most different first.
constexpr std::pair<std::string_view, Rgb> DYES[]{
    {"red", 0xf03c32},    {"blue", 0x3c82ff},  {"green", 0x46c83c},  {"yellow", 0xffd228},
    {"violet", 0xb450f0}, {"white", 0xf0f0f0}, {"orange", 0xff8220}, {"teal", 0x20d2c8}};

Rgb dyeColour(const std::string& dye) {
    for (const auto& [name, colour] : DYES) {
        if (name == dye) return colour;
    }
    throw AuthoringError("there is no dye " + dye);
}

std::string recoloured(const std::string& markup, std::string_view id, std::string_view matrix) {
    return fmt::format(
        R"svg(<filter id="{0}" color-interpolation-filters="sRGB"><feColorMatrix values="{1} 0 0 0 1 0"/></filter><g filter="url(#{0})">{2}</g>)svg",
        id, matrix, markup);
}

/// A colour matrix that keeps light and shade, and takes the hue from the dye.
std::string dyeMatrix(Rgb colour) {
    std::string matrix;
    for (const int shift : {16, 8, 0}) {
        const float level = (colour >> shift & 0xff) / 255.f;
        const float gain = 0.4f + 0.9f * level;
        matrix += fmt::format("{:.2f} {:.2f} {:.2f} 0 {:.2f} ", 0.35f * gain, 0.5f * gain,
                              0.15f * gain, 0.2f * level - 0.2f);
    }
    return matrix;
}

/// A rosette with two tails, at an item's lower right.
std::string waxSeal(Rgb colour) {
    const std::string paint =
        fmt::format(R"(fill="#{:06x}" stroke="#2a1608" stroke-width="1.5")", colour);
    return svg::placed(
        svg::path("M-12 8L-19 27L-9 24L-4 32L0 14L4 32L9 24L19 27L12 8Z", paint) +
            svg::circle({}, 18, paint) +
            svg::circle({}, 11,
                        R"(fill="#fff" fill-opacity=".25" stroke="#000" stroke-opacity=".3")"),
        ITEM_BOX.centre() + Point{0.14f, 0.16f} * ITEM_BOX.width, ITEM_BOX.width / 100);
}

ItemLook lookOf(const ArtLibrary& art, const Catalogue& catalogue, const Scene& scene, int item,
                const std::string& displayName) {
    auto given = scene.items.find(std::to_string(item));
    if (given == scene.items.end()) given = scene.items.find(displayName);
    const std::string choice = given == scene.items.end() ? "" : given->second;
    const auto colon = choice.find(':');
    const std::string name = choice.substr(0, colon);
    const ItemKind* kind = catalogue.findItem(name);
    if (!kind && (name.empty() || art.hasIcon(name))) kind = catalogue.findItemCalled(displayName);
    if (!kind && !art.hasIcon(name))
        throw AuthoringError(
            fmt::format("item {}, \"{}\", has no picture {}", item, displayName, name));

    ItemLook look{kind ? *kind : ItemKind{}, colon == choice.npos ? "" : choice.substr(colon + 1)};
    if (art.hasIcon(name)) look.kind.name = look.kind.picture = name;
    return look;
}

/// Tells apart the places that an item goes to; empty for an item that goes nowhere.
std::string destinationOf(const Sheet& sheet, int item) {
    std::string places;
    for (const View& view : sheet.views) {
        if (std::ranges::count(view.openers, item)) places += view.label();
        const auto wanted = wantedItems(view);
        const auto stage = std::ranges::find_if(
            wanted, [&](const auto& items) { return std::ranges::count(items, item); });
        if (stage == wanted.end()) continue;
        const bool ordered = std::holds_alternative<Drop>(view.mechanism);
        places += fmt::format("{}.{} ", view.label(), ordered ? stage - wanted.begin() : 0);
    }
    return places;
}

void dyeLookalikes(ItemLooks& looks, const Sheet& sheet) {
    std::map<std::string, std::map<std::string, std::vector<int>>> byKindAndPlace;
    std::map<std::string, std::set<std::string, std::less<>>> taken;
    for (const auto& [item, look] : looks) {
        if (look.dye.empty())
            byKindAndPlace[look.kind.name][destinationOf(sheet, item)].push_back(item);
        taken[look.kind.name].insert(look.dye);
    }
    for (const auto& [kind, places] : byKindAndPlace) {
        if (places.size() < 2) continue;
        auto dye = std::begin(DYES);
        for (const auto& [place, items] : places) {
            while (dye != std::end(DYES) && taken[kind].contains(dye->first)) ++dye;
            if (dye == std::end(DYES)) break;
            for (const int item : items) looks[item].dye = dye->first;
            ++dye;
        }
    }
}

}  // namespace

std::string ItemLook::picture(const ArtLibrary& art) const {
    std::string plain =
        kind.picture.empty()
            ? svg::placed(
                  withPrivateIds(art.readMarkup("assets/items/" + kind.name + ".svg"), kind.name),
                  {ITEM_BOX.x, ITEM_BOX.y}, ITEM_BOX.width / 100)
            : icon(kind.picture, ITEM_BOX.grown(-2), "#e2b953");
    if (dye.empty()) return plain;
    // Dyed through, paper would no longer look like paper.
    if (includes({"paper", "folded-paper", "scroll"}, kind.closeup))
        return plain + waxSeal(dyeColour(dye));
    return recoloured(plain, "dye-" + dye, dyeMatrix(dyeColour(dye)));
}

std::string ItemLook::hollow(const ArtLibrary& art) const {
    const std::string_view shape = R"(<use href="#shape"/>)";
    return "<defs><g id=\"shape\">" + picture(art) + "</g></defs>" +
           recoloured(svg::placed(shape, {2, 3}), "lip", "0 0 0 0 1 0 0 0 0 .95 0 0 0 0 .85") +
           recoloured(std::string(shape), "sunk",
                      dye.empty() ? ".2 0 0 0 .05 0 .2 0 0 .04 0 0 .2 0 .03"
                                  : ".45 0 0 0 0 0 .45 0 0 0 0 0 .45 0 0");
}

std::vector<std::vector<int>> wantedItems(const View& view) {
    std::vector<std::vector<int>> wanted;
    if (const auto* drop = std::get_if<Drop>(&view.mechanism)) {
        for (const Drop::Stage& stage : drop->stages) wanted.push_back(stage.items);
    } else if (const auto* set = std::get_if<PieceSet>(&view.mechanism)) {
        for (const PieceSet::Piece& piece : set->pieces) wanted.push_back({piece.item});
    }
    return wanted;
}

ItemLooks chooseItemLooks(const ArtLibrary& art, const Catalogue& catalogue, const Sheet& sheet,
                          const Scene& scene) {
    ItemLooks looks;
    for (const View& view : sheet.views) {
        std::vector<int> items = view.openers;
        for (const Object& object : view.objects) items.push_back(object.item);
        for (const auto& wanted : wantedItems(view))
            items.insert(items.end(), wanted.begin(), wanted.end());
        for (const int item : items) {
            const std::string name =
                item <= sheet.itemCount() ? sheet.strInventoryObject[item] : "";
            try {
                if (!looks.contains(item)) looks[item] = lookOf(art, catalogue, scene, item, name);
            } catch (const AuthoringError& error) {
                throw AuthoringError(view.label() + ": " + error.what());
            }
        }
    }
    dyeLookalikes(looks, sheet);
    return looks;
}

}  // namespace lumora
