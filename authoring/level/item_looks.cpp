#include "authoring/level/item_looks.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "authoring/level/drawing.h"
#include "authoring/level/svg_source.h"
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

std::string colourFilter(std::string_view id, std::string_view matrix) {
    return fmt::format(
        R"svg(<filter id="{0}" color-interpolation-filters="sRGB"><feColorMatrix values="{1} 0 0 0 1 0"/></filter>)svg",
        id, matrix);
}

std::string recoloured(const std::string& markup, std::string_view id, std::string_view matrix) {
    return colourFilter(id, matrix) +
           fmt::format(R"svg(<g filter="url(#{})">{}</g>)svg", id, markup);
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

/// Paper dyed through would no longer look like paper; it wears a seal of the colour instead.
bool paperKind(const ItemKind& kind) {
    return includes({"paper", "folded-paper", "scroll"}, kind.closeup);
}

/// A rosette with two tails, 38 units across at scale 1.
std::string waxSeal(Rgb colour, Point at, float scale) {
    const std::string paint =
        fmt::format(R"(fill="#{:06x}" stroke="#2a1608" stroke-width="1.5")", colour);
    return svg::placed(
        svg::path("M-12 8L-19 27L-9 24L-4 32L0 14L4 32L9 24L19 27L12 8Z", paint) +
            svg::circle({}, 18, paint) +
            svg::circle({}, 11,
                        R"(fill="#fff" fill-opacity=".25" stroke="#000" stroke-opacity=".3")"),
        at, scale);
}

/// Wraps the outermost elements of the class `dye` in the filter; false if there are none.
bool dyeMarked(std::string& markup, std::string_view filter) {
    pugi::xml_document document;
    if (!document.load_string(markup.c_str())) return false;
    const auto nodes = document.select_nodes(
        "//*[contains(concat(' ', @class, ' '), ' dye ')]"
        "[not(ancestor::*[contains(concat(' ', @class, ' '), ' dye ')])]");
    if (nodes.empty()) return false;
    for (const pugi::xpath_node& found : nodes) {
        pugi::xml_node node = found.node();
        pugi::xml_node wrap = node.parent().insert_child_before("g", node);
        wrap.append_attribute("filter") = fmt::format("url(#{})", filter).c_str();
        wrap.append_move(node);
    }
    markup = markupOf(document);
    return true;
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

/// The prop that an inner view holds in the hand, if the scene gives it one.
const Prop* heldProp(const Catalogue& catalogue, const Scene& scene, const View& view) {
    const auto chosen = scene.views.find(view.label());
    if (!view.inner || chosen == scene.views.end() || chosen->second.prop.empty() ||
        chosen->second.prop == Scene::NONE)
        return nullptr;
    const Prop& prop = catalogue.prop(chosen->second.prop);
    return prop.fits("hand") ? &prop : nullptr;
}

/// Tells apart what looks alike undyed: items of one kind, and items that are drawn as the same
/// prop because their inner views hold it, whatever their kinds.
void dyeLookalikes(ItemLooks& looks, const Catalogue& catalogue, const Sheet& sheet,
                   const Scene& scene) {
    std::map<int, std::string> likeness;
    for (const auto& [item, look] : looks) likeness[item] = look.kind.name;
    for (const View& view : sheet.views) {
        if (const Prop* prop = heldProp(catalogue, scene, view))
            for (const int item : view.openers) likeness[item] = "prop " + prop->name;
    }
    std::map<std::string, std::map<std::string, std::vector<int>>> byLookAndPlace;
    std::map<std::string, std::set<std::string, std::less<>>> taken;
    for (const auto& [item, look] : looks) {
        if (look.dye.empty())
            byLookAndPlace[likeness[item]][destinationOf(sheet, item)].push_back(item);
        taken[likeness[item]].insert(look.dye);
    }
    for (const auto& [like, places] : byLookAndPlace) {
        if (places.size() < 2) continue;
        auto dye = std::begin(DYES);
        for (const auto& [place, items] : places) {
            while (dye != std::end(DYES) && taken[like].contains(dye->first)) ++dye;
            if (dye == std::end(DYES)) break;
            for (const int item : items) looks[item].dye = dye->first;
            ++dye;
        }
    }
}

/// The seals that an inner view puts on the prop it holds, as they lie before they give way. The
/// item wears them wherever it is drawn, or its view would show a lock that nobody saw on it.
std::string sealsOn(const Catalogue& catalogue, const Scene& scene, const View& view,
                    const Prop& prop) {
    const auto* drop = std::get_if<Drop>(&view.mechanism);
    const auto chosen = scene.views.find(view.label());
    if (!drop || chosen == scene.views.end()) return {};
    const Names& seals = chosen->second.seals;
    // Without a face of its own, a sheet or a book takes the one that its view gives it.
    const Rect face =
        prop.face ? prop.face->box : scaled(prop.focus.empty() ? prop.box : prop.focus, 0.7f);
    const int count = static_cast<int>(drop->stages.size());
    // As the view lays its seals out over the face.
    const float aspect = includes(seals, Scene::SOCKET) ? 1 : 1.4f;
    const auto cells = gridCells(face, count, bestColumns(face, count, aspect));
    const Pose onFace = prop.face ? prop.face->motion.at(0) : Pose{};
    std::string markup;
    for (int stage = 0; stage < count && stage < std::ssize(seals); ++stage) {
        if (seals[stage] == Scene::NONE || seals[stage] == Scene::SOCKET) continue;
        const Prop& seal = catalogue.seal(seals[stage]);
        const Pose pose = within(onFace, fitted(seal.box, scaled(cells[stage], 1.04f)));
        markup += seal.defs;
        for (const Prop::Part& part : seal.parts) {
            const Pose at = within(pose, part.motion.at(0));
            if (at.alpha * at.scaleX * at.scaleY == 0) continue;
            markup += fmt::format(
                R"svg(<g transform="translate({} {}) rotate({}) scale({} {})" opacity="{}">{}</g>)svg",
                at.x, at.y, at.rotation, at.scaleX, at.scaleY, at.alpha, part.markup);
        }
    }
    return markup;
}

/// An item whose inner view holds a prop in the hand looks like that prop everywhere.
void holdInHand(ItemLooks& looks, const ArtLibrary& art, const Catalogue& catalogue,
                const Sheet& sheet, const Scene& scene) {
    const std::string materials = Theme::load(art, scene.theme).materials;
    for (const View& view : sheet.views) {
        const Prop* held = heldProp(catalogue, scene, view);
        if (!held) continue;
        const Prop& prop = *held;
        for (const int item : view.openers) {
            ItemLook& look = looks.at(item);
            if (look.held) continue;
            look.heldInk = inkOf(art, materials, prop.still()).intersection(prop.box);
            look.held = dressed(prop, look, look.heldInk);
            look.sealed = sealsOn(catalogue, scene, view, prop);
        }
    }
}

/// What an inner view makes of the item and what is dropped or laid on it looks like those parts
/// joined, whether they are dropped in turn or laid together as pieces.
void joinParts(ItemLooks& looks, const ArtLibrary& art, const Sheet& sheet) {
    for (const View& view : sheet.views) {
        if (!view.inner) continue;
        std::vector<int> parts = view.openers;
        for (const auto& stage : wantedItems(view))
            parts.insert(parts.end(), stage.begin(), stage.end());
        for (const Object& object : view.objects) {
            ItemLook& made = looks.at(object.item);
            if (made.kind.joins.empty() || !made.joined.empty()) continue;
            std::vector<int> left = parts;
            std::string picture;
            for (const Join& join : made.kind.joins) {
                const auto part = std::ranges::find_if(
                    left, [&](int item) { return looks.at(item).kind.name == join.part; });
                if (part == left.end()) {
                    picture.clear();
                    break;
                }
                picture += fmt::format(
                    R"svg(<g transform="translate({} {}) rotate({}) scale({} {})">{}</g>)svg",
                    join.at.x * ITEM_BOX.width, join.at.y * ITEM_BOX.height, join.rotation,
                    join.scale, std::abs(join.scale), looks.at(*part).picture(art));
                left.erase(part);
            }
            made.joined = picture;
        }
    }
}

/// An item whose glass shows what it holds shows it wherever it is drawn, as its inner view does
/// until it is broken, standing where it will be freed.
void showThrough(ItemLooks& looks, const ArtLibrary& art, const Sheet& sheet, const Scene& scene) {
    const std::string materials = Theme::load(art, scene.theme).materials;
    for (const View& view : sheet.views) {
        const auto chosen = scene.views.find(view.label());
        if (!view.inner || view.objects.empty() || chosen == scene.views.end()) continue;
        for (const int item : view.openers) {
            ItemLook& look = looks.at(item);
            if (!look.held || !look.held->seenThrough || !look.held->cavity ||
                look.held->name != chosen->second.prop || !look.inside.empty())
                continue;
            std::vector<float> sinks;
            for (const Object& object : view.objects)
                sinks.push_back(sinkOf(inkOf(art, materials, looks.at(object.item).picture(art))
                                           .intersection(ITEM_BOX)));
            const std::vector<Pose> poses = standingIn(look.held->cavity->box, sinks, 0,
                                                       std::numeric_limits<float>::infinity());
            for (std::size_t index = 0; index < poses.size(); ++index) {
                const int held = view.objects[index].item;
                const Matrix m = poses[index].matrix();
                look.inside += fmt::format(
                    R"svg(<g transform="matrix({} {} {} {} {} {})">{}</g>)svg", m.a, m.b, m.c, m.d,
                    m.tx, m.ty,
                    withPrivateIds(looks.at(held).picture(art), fmt::format("inside{}", held)));
            }
        }
    }
}

}  // namespace

float sinkOf(const Rect& ink) {
    return ITEM_BOX.bottom() - ink.bottom() + 3;
}

std::vector<Pose> standingIn(const Rect& cavity, const std::vector<float>& sinks, float least,
                             float most) {
    const auto count = static_cast<int>(sinks.size());
    if (count == 0) return {};
    const float side = std::clamp(
        std::min(cavity.width / static_cast<float>(count), cavity.height * 1.1f), least, most);
    const float width = std::max(side * static_cast<float>(count),
                                 std::min(cavity.width, side * static_cast<float>(count) * 1.3f));
    const float bottom = std::min(cavity.bottom(), cavity.centre().y + side * 0.7f);
    const auto cells =
        gridCells({cavity.centre().x - width / 2, bottom - side, width, side}, count, count);
    std::vector<Pose> poses;
    for (const float sink : sinks)
        poses.push_back(within(fitted(ITEM_BOX, cells[poses.size()]), {0, sink}));
    return poses;
}

std::string ItemLook::picture(const ArtLibrary& art) const {
    if (held) {
        const Pose pose = fitted(heldInk, ITEM_BOX.grown(-2));
        return fmt::format(R"svg(<g transform="translate({} {}) scale({})">{}{}</g>)svg", pose.x,
                           pose.y, pose.scaleX, held->still(inside), sealed);
    }
    // Its parts bring their own colours, which a dye would wash out.
    if (!joined.empty()) return joined;
    // Upright, so that it reads as the very strip that the joined sheet shows.
    if (!strip.empty()) {
        const Pose pose = fitted(stripBox, ITEM_BOX.grown(-2));
        return fmt::format(R"svg(<g transform="translate({} {}) scale({})">{}</g>)svg", pose.x,
                           pose.y, pose.scaleX, strip);
    }
    std::string plain =
        kind.picture.empty()
            ? svg::placed(
                  withPrivateIds(art.readMarkup("assets/items/" + kind.name + ".svg"), kind.name),
                  {ITEM_BOX.x, ITEM_BOX.y}, ITEM_BOX.width / 100)
            : icon(kind.picture, ITEM_BOX.grown(-2), "#e2b953");
    if (dye.empty()) return plain;
    if (paperKind(kind))
        return plain + waxSeal(dyeColour(dye),
                               ITEM_BOX.centre() + Point{0.14f, 0.16f} * ITEM_BOX.width,
                               ITEM_BOX.width / 100);
    // A picture that marks what a dye colours keeps the rest its own: a cotton boll's husk.
    const std::string filter = "dye-" + dye;
    if (dyeMarked(plain, filter)) return colourFilter(filter, dyeMatrix(dyeColour(dye))) + plain;
    return recoloured(plain, filter, dyeMatrix(dyeColour(dye)));
}

Prop dressed(Prop prop, const ItemLook& look, const Rect& shut) {
    if (look.dye.empty()) return prop;
    const std::string filter = "dye-" + look.dye;
    const Rgb colour = dyeColour(look.dye);
    prop.defs += colourFilter(filter, dyeMatrix(colour));
    bool marked = false;
    for (Prop::Part& part : prop.parts) {
        marked |= dyeMarked(part.markup, filter);
        if (part.withoutSheet) dyeMarked(*part.withoutSheet, filter);
    }
    if (marked) return prop;
    if (paperKind(look.kind)) {
        if (prop.surface) {
            // The seal stays on its corner beside the clue, so that the sheet read is plainly the
            // one in the slot. On a sheet that unfolds it rides that corner, at its own shape.
            const Rect& clue = prop.surface->box;
            const Rect& sheet = prop.opens() ? prop.box : shut;
            const float margin = std::max(
                12.f, std::min(sheet.right() - clue.right(), sheet.bottom() - clue.bottom()));
            const Point corner{clue.right() + margin / 2, clue.bottom() + margin / 2};
            Prop::Part seal{waxSeal(colour, corner, 1.5f * margin / 38)};
            const Motion& carrier = prop.surface->motion;
            if (carrier.moves()) {
                const Point from = carrier.at(0).matrix().apply(corner) - corner;
                const Point to = carrier.at(1).matrix().apply(corner) - corner;
                seal.motion = {.shut = {from.x, from.y},
                               .open = {to.x, to.y},
                               .begin = carrier.begin,
                               .end = carrier.end};
            }
            prop.parts.push_back(std::move(seal));
            return prop;
        }
        // Without a clue to keep clear of, it breaks as the paper opens.
        const float side = std::min(shut.width, shut.height);
        Prop::Part seal{
            waxSeal(colour, {shut.right() - 0.2f * side, shut.bottom() - 0.3f * side}, side / 110),
            {.end = 0.3f}};
        seal.motion.open.alpha = 0;
        prop.parts.push_back(std::move(seal));
        return prop;
    }
    for (Prop::Part& part : prop.parts) {
        for (std::string* markup :
             {&part.markup, part.withoutSheet ? &*part.withoutSheet : nullptr}) {
            if (markup)
                *markup = fmt::format(R"svg(<g filter="url(#{})">{}</g>)svg", filter, *markup);
        }
    }
    return prop;
}

std::string ItemLook::hollow(const ArtLibrary& art) const {
    const std::string_view shape = R"(<use href="#shape"/>)";
    // One flat dark tone in the item's outline: any colour, shading or light part of its own
    // would read as the item already in its place.
    return "<defs><g id=\"shape\">" + picture(art) + "</g></defs>" +
           recoloured(std::string(shape), "sunk", "0 0 0 0 .1 0 0 0 0 .075 0 0 0 0 .055");
}

bool ItemLook::isPaper() const {
    return paperKind(kind);
}

std::string ItemLook::seal(Point at, float scale) const {
    return dye.empty() || !isPaper() ? "" : waxSeal(dyeColour(dye), at, scale);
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
    dyeLookalikes(looks, catalogue, sheet, scene);
    holdInHand(looks, art, catalogue, sheet, scene);
    joinParts(looks, art, sheet);
    showThrough(looks, art, sheet, scene);
    return looks;
}

}  // namespace lumora
