#include "authoring/level/stand_ins.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "authoring/level/clue_pictures.h"
#include "authoring/level/drawing.h"
#include "authoring/skins/level_chrome.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

Prop piecesBoard(const Production& production, const View& view) {
    Prop prop{.box = TORN_SHEET.grown(22)};
    if (Code::of(view) || !wantedItems(view).empty() || !view.objects.empty()) {
        const Rect ledge{TORN_SHEET.x, TORN_SHEET.bottom() + 12, TORN_SHEET.width, 86};
        prop.face = prop.cavity = Prop::Marker{.box = ledge, .depth = 1};
        prop.box = prop.box.united(ledge.grown(12));
    } else if (sheetsJoined(production, view)) {
        // Torn paper joined is just the sheet again: no board, only its shadow.
        const Rect shadow = Rect::around({TORN_SHEET.centre().x, TORN_SHEET.bottom() + 2},
                                         TORN_SHEET.width * 1.1f, 26);
        prop.parts.push_back({svg::ellipse(shadow, R"svg(fill="url(#shadow)")svg")});
        return prop;
    }
    prop.parts.push_back(
        {svg::rect(prop.box, 8, R"svg(fill="url(#wood)" stroke="#1c1008" stroke-width="1.5")svg") +
         svg::rect(prop.box.grown(-8), 4,
                   R"svg(fill="url(#clothDark)" stroke="url(#trim)" stroke-width="2")svg") +
         svg::rect(
             TORN_SHEET.grown(-3), 2,
             R"(fill="#000" fill-opacity=".25" stroke="#fff" stroke-opacity=".35" stroke-dasharray="5 5")")});
    return prop;
}

/// Where a part lies in the item that an inner view makes of it, when that item is drawn as its
/// parts joined: there the part waits to be joined, so the made item is plainly the parts put
/// together, each at its size.
std::optional<Pose> placeInMade(const Production& production, const View& view, int part) {
    if (view.objects.size() != 1) return std::nullopt;
    const ItemLook& made = production.items.at(view.objects.front().item);
    if (made.joined.empty()) return std::nullopt;
    const std::string& kind = production.items.at(part).kind.name;
    const auto join = std::ranges::find(made.kind.joins, kind, &Join::part);
    if (join == made.kind.joins.end()) return std::nullopt;
    // Where the exhibit stands the made item: its foot on the ground of its box.
    const Rect ink =
        inkOf(production.studio, made.picture(production.studio.art)).intersection(ITEM_BOX);
    const float sink = ITEM_BOX.bottom() - ink.bottom() + 3;
    return Pose{join->at.x * ITEM_BOX.width, join->at.y * ITEM_BOX.height + sink, join->scale,
                std::abs(join->scale), join->rotation};
}

/// Where a held thing splits as it gives way: a crack from top to bottom, a little off straight,
/// so that its halves read as broken rather than cut by a ruler. It runs under the top, which stays
/// whole with the left half: split down the middle, a jar's lid or a bottle's neck made each half
/// look like a whole, narrower one.
constexpr std::array<Point, 9> CRACK{
    {{80, -23}, {42, -22}, {20, -24}, {5, -21}, {-4, -8}, {4, 10}, {-3, 28}, {5, 44}, {2, 60}}};

/// The outline of one half of a held thing, on the left or the right of the crack.
std::string halfOutline(bool left) {
    std::string outline = left ? "80 -60 " : "";
    for (const Point& point : CRACK) outline += fmt::format("{} {} ", point.x, point.y);
    return outline + (left ? "-80 60 -80 -60" : "80 60");
}

/// One half of a held thing's picture, on the left or the right of the crack.
std::string halfOf(const std::string& picture, bool left) {
    const char* id = left ? "leftHalf" : "rightHalf";
    return fmt::format(
        R"svg(<defs><clipPath id="{0}"><polygon points="{1}"/></clipPath></defs><g clip-path="url(#{0})">{2}</g>)svg",
        id, halfOutline(left), picture);
}

/// The pale face of the break along one half's crack, so that each half reads as broken off the
/// other rather than as a whole, narrower thing. It is drawn within `ink`, the picture's, and along
/// the top no further out than the body of most things reaches, so that it never hangs in the air
/// beside a handle.
std::string breakOf(bool left, const Rect& ink) {
    std::string edge;
    const float reach = ink.centre().x + 0.3f * ink.width;
    for (const Point& point : CRACK)
        edge += fmt::format("{}{} {}", edge.empty() ? "M" : "L", std::min(point.x, reach), point.y);
    const char* id = left ? "leftBreak" : "rightBreak";
    return fmt::format(
        R"svg(<defs><clipPath id="{0}"><polygon points="{1}"/></clipPath><clipPath id="{0}Ink"><rect x="{2}" y="{3}" width="{4}" height="{5}"/></clipPath></defs><g clip-path="url(#{0})"><g clip-path="url(#{0}Ink)" fill="none" stroke-linejoin="round"><path d="{6}" stroke="#d8ccb8" stroke-width="8"/><path d="{6}" stroke="#4a3a30" stroke-width="3"/></g></g>)svg",
        id, halfOutline(left), ink.x + 1, ink.y + 1, ink.width - 2, ink.height - 2, edge);
}

/// Whether `word` is one of the dash-joined words of `name`.
bool hasWord(const std::string& name, const std::string& word) {
    return name == word || name.starts_with(word + "-") || name.ends_with("-" + word) ||
           name.find("-" + word + "-") != std::string::npos;
}

/// What comes of working on the item takes its place.
Prop heldItem(const Production& production, const View& view) {
    Prop prop{.box = ITEM_BOX.grown(16)};
    const Motion givesWay{.open = {0, 0, 0.6f, 0.6f, 0, 0}, .end = 0.6f};
    const bool replaced = view.hasMechanism() && !view.objects.empty();
    // What it is made into takes its place at its size; things of one kind that it breaks into
    // share its own room, as its pieces.
    const bool broken =
        view.objects.size() > 1 && std::ranges::all_of(view.objects, [&](const Object& object) {
            return production.items.at(object.item).kind.name ==
                   production.items.at(view.objects.front().item).kind.name;
        });
    const float across = broken ? 1.2f : static_cast<float>(view.objects.size());
    // What is put into it makes it another thing; what works on it breaks or opens it.
    const Names& seals = production.scene.views.at(view.label()).seals;
    const bool joined =
        std::holds_alternative<PieceSet>(view.mechanism) || includes(seals, Scene::SOCKET);
    prop.parts.push_back({svg::fadingGradient("halo", 0xffeec0, 0.4f) +
                          svg::circle({}, 72, R"svg(fill="url(#halo)")svg")});
    const auto joinedAt = replaced && !view.openers.empty()
                              ? placeInMade(production, view, view.openers.front())
                              : std::nullopt;
    if (!view.openers.empty()) {
        std::string picture =
            production.items.at(view.openers.front()).picture(production.studio.art);
        if (joinedAt) {
            // It stays put while the made item grows out of it, and then is that item.
            Motion motion{.shut = *joinedAt, .open = *joinedAt, .begin = 0.5f};
            motion.open.alpha = 0;
            prop.parts.push_back({std::move(picture), motion});
        } else if (replaced && !joined && !Code::of(view) &&
                   std::ranges::any_of(view.objects, [&](const Object& object) {
                       // "bottle-open" is the bottle itself, opened, and "burning-stick" the
                       // stick lit. What is seen in the same vessel, as a potion made of a
                       // solution in its flask, is that vessel still: broken, it would show its
                       // halves and a whole one between them.
                       const ItemKind& made = production.items.at(object.item).kind;
                       const ItemKind& held = production.items.at(view.openers.front()).kind;
                       return hasWord(made.name, held.name) ||
                              (!held.closeup.empty() && made.closeup == held.closeup);
                   })) {
            // It stays in the hand until the opened one takes its place, with no empty frame
            // between them.
            const Motion handedOver{.open = {0, 0, 1, 1, 0, 0}, .begin = 0.9f};
            prop.parts.push_back({std::move(picture), handedOver});
        } else if (replaced && !joined && !Code::of(view)) {
            // It breaks open, and its halves come to lie on either side of what it held. A lock
            // opens it whole, a thing put in makes it another, and what only opens (a bottle
            // uncorked) is that thing still.
            const float aside = ITEM_BOX.width * across / 2 + 24;
            const Rect ink = inkOf(production.studio, picture);
            for (const bool left : {true, false}) {
                const float side = left ? -1.f : 1.f;
                const Motion parting{.open = {side * aside, 16, 0.9f, 0.9f, side * 14, 1},
                                     .end = 0.6f};
                prop.parts.push_back({halfOf(picture, left), parting});
                // Whole in the hand, it shows no break until its halves part.
                Motion breaking = parting;
                breaking.shut.alpha = 0;
                prop.parts.push_back({breakOf(left, ink), breaking});
            }
            prop.box = prop.box.united(
                Rect::around({}, 2 * (aside + ITEM_BOX.width / 2), ITEM_BOX.height + 16));
        } else {
            prop.parts.push_back({std::move(picture), replaced ? givesWay : Motion{}});
        }
    }
    if (joinedAt) {
        // The first part to join goes where it lies in the made item.
        const auto* drop = std::get_if<Drop>(&view.mechanism);
        if (drop && !drop->stages.empty() && !drop->stages.front().items.empty())
            if (const auto place =
                    placeInMade(production, view, drop->stages.front().items.front()))
                prop.aim = Prop::Marker{Rect::around({place->x, place->y}, 12, 12)};
    }
    const Rect beside{46, -30, 60, 60};
    prop.face = {joined           ? Rect{beside.x, -56, beside.width, 112}
                 : Code::of(view) ? Rect{-60, 4, 120, 56}
                                  : scaled(ITEM_BOX, 0.7f)};
    if (replaced) prop.face->motion = givesWay;
    prop.cavity = {replaced ? Rect::around({}, ITEM_BOX.width * across, ITEM_BOX.height) : beside,
                   {},
                   prop.parts.size()};
    if (!replaced && view.objects.empty()) prop.cavity->box = ITEM_BOX;
    // A clue that it simply carries, or that working on it brings out, lies on a card beside it,
    // where it leaves the thing in sight.
    if (!replaced && !production.cluesIn(view).empty()) {
        const Rect card{ITEM_BOX.right() + 20, -70, 210, 140};
        Motion comes;
        if (view.hasMechanism()) comes = {.shut = {0, 0, 1, 1, 0, 0}, .end = 0.4f};
        prop.parts.push_back({paperCard(card), comes});
        prop.surface = {card.grown(-8), {}, prop.parts.size()};
        prop.box = prop.box.united(card.grown(6));
    }
    return prop;
}

Prop bareGround(const View& view) {
    const float count = std::max<std::size_t>(view.objects.size(), 1);
    Prop prop{.box = {0, 0, 100 * count, 100}};
    prop.cavity = {prop.box};
    prop.focus = {-20, -60, prop.box.width + 40, 215};
    return prop;
}

}  // namespace

bool sheetsJoined(const Production& production, const View& view) {
    return std::ssize(view.openers) == std::ssize(view.cluePieces) &&
           std::ranges::all_of(view.openers,
                               [&](int item) { return production.items.at(item).isPaper(); });
}

Prop propOf(const Production& production, const View& view) {
    const std::string& name = production.scene.views.at(view.label()).prop;
    // A prop held in the hand is the item itself, as it looks in its slot.
    const ItemLook* opener =
        view.inner && !view.openers.empty() ? &production.items.at(view.openers.front()) : nullptr;
    Prop prop = opener && opener->held && opener->held->name == name ? *opener->held
                : name != Scene::NONE      ? production.catalogue.prop(name)
                : !view.cluePieces.empty() ? piecesBoard(production, view)
                : view.inner               ? heldItem(production, view)
                                           : bareGround(view);
    if (prop.focus.empty()) prop.focus = prop.box;
    if (!prop.face) prop.face = {scaled(prop.focus, 0.7f)};
    if (!prop.cavity) {
        // Objects lie on its surface, or stand at its foot when that shows a clue.
        const float side = 0.3f * prop.focus.height;
        const Rect foot{prop.focus.right() - side / 2, prop.focus.bottom() - side,
                        side * view.objects.size(), side};
        const bool blank = prop.surface && production.cluesIn(view).empty();
        prop.cavity = {blank ? scaled(prop.surface->box, 0.7f) : foot, {}, prop.parts.size()};
    }
    return prop;
}

namespace {

constexpr int TEETH = 14;

/// A point of a tear's jagged line, the same for the pieces on both its sides. The sheet's own
/// edges are cut almost straight.
float wobble(int line, int tooth, bool edge) {
    const float jag = edge ? 0.8f : 3.5f;
    return Random(line * 100 + tooth).between(3, 10) / 10.f * (tooth % 2 ? jag : -jag);
}

/// The points of a tear down the sheet, from `from` to `to`. Tears meet at their crossings,
/// where neither wobbles.
void alongDown(std::string& outline, const Tearing& tearing, int down, float from, float to) {
    const float x = tearing.downs[down];
    const bool edge = down == 0 || down == tearing.columns();
    const float step = TORN_SHEET.height / TEETH;
    std::vector<std::pair<float, float>> points{{x, from}};
    for (int tooth = 1; tooth < TEETH; ++tooth) {
        const float y = tooth * step;
        if (y > std::min(from, to) + 1 && y < std::max(from, to) - 1)
            points.emplace_back(x + wobble(static_cast<int>(x), tooth, edge), y);
    }
    if (from > to) std::reverse(points.begin() + 1, points.end());
    points.emplace_back(x, to);
    for (const auto& [px, py] : points) outline += fmt::format("{:.1f} {:.1f} ", px, py);
}

/// The points of a tear across the sheet at `across`, strictly between `from` and `to`.
void alongAcross(std::string& outline, const Tearing& tearing, int across, float from, float to) {
    const float y = tearing.acrosses[across];
    if (across == 0 || across == tearing.rows()) return;  // the sheet's straight top and foot
    const float step = TORN_SHEET.width / (TEETH * 1.5f);
    std::vector<int> teeth;
    for (int tooth = 1; tooth * step < TORN_SHEET.width; ++tooth) {
        const float x = tooth * step;
        if (x > std::min(from, to) + 1 && x < std::max(from, to) - 1) teeth.push_back(tooth);
    }
    if (from > to) std::ranges::reverse(teeth);
    for (const int tooth : teeth)
        outline += fmt::format("{:.1f} {:.1f} ", tooth * step,
                               y + wobble(1000 + static_cast<int>(y), tooth, false));
}

}  // namespace

std::string tornOutline(int piece, const Tearing& tearing) {
    const int column = piece % tearing.columns(), row = piece / tearing.columns();
    const Rect box = tearing.piece(piece);
    std::string outline = "M";
    alongDown(outline, tearing, column, box.y, box.bottom());
    alongAcross(outline, tearing, row + 1, box.x, box.right());
    alongDown(outline, tearing, column + 1, box.bottom(), box.y);
    alongAcross(outline, tearing, row, box.right(), box.x);
    return outline + "z";
}

bool piecesCarryStrips(const View& view) {
    return !view.cluePieces.empty() && std::ssize(view.openers) == std::ssize(view.cluePieces);
}

Rect stripTag(int piece, const Tearing& tearing) {
    const Rect strip = tearing.piece(piece);
    // Beyond the writing, half over the sheet's foot, or its top where the piece has another
    // below it, so that it hides none of the clue.
    const float side = std::min(30.f, strip.width * 0.5f);
    const bool above = strip.bottom() < TORN_SHEET.bottom() - 1;
    return Rect::around({strip.centre().x, above ? strip.y - side / 4 : strip.bottom() + side / 4},
                        side, side);
}

Point sealCorner(int piece, const Tearing& tearing) {
    const Rect strip = tearing.piece(piece);
    return {strip.right() - 18, strip.bottom() - 1};
}

Rect stripBox(int piece, const Tearing& tearing, bool sealed) {
    // Room for the torn teeth, and for the tails of a seal below the corner.
    const Rect box = tearing.piece(piece).grown(5);
    return sealed ? box.united(Rect::around(sealCorner(piece, tearing) + Point{0, 6}, 30, 40))
                  : box;
}

std::string tornStrip(int piece, const Tearing& tearing, const std::string& writing,
                      const std::string& seal) {
    const Rect box = tearing.piece(piece);
    const std::string clip =
        fmt::format("strip-{:.0f}-{:.0f}-{:.0f}-{:.0f}", box.x, box.y, box.width, box.height);
    // Lit as one sheet, so that the strips joined are plainly the sheet again.
    return fmt::format(
               R"svg(<linearGradient id="tone" gradientUnits="userSpaceOnUse" x1="{}" y1="{}" x2="{}" y2="{}"><stop offset="0" stop-color="#fffaea"/><stop offset=".45" stop-color="#f5e6bc"/><stop offset="1" stop-color="#d9bf86"/></linearGradient>)svg",
               TORN_SHEET.x, TORN_SHEET.y, TORN_SHEET.right(), TORN_SHEET.bottom()) +
           svg::path(tornOutline(piece, tearing),
                     R"svg(fill="url(#tone)" stroke="#8a6a3a" stroke-width=".7")svg") +
           // Cut along the same tear as the paper, so that the strips joined meet edge to edge.
           fmt::format(
               R"svg(<clipPath id="{0}"><path d="{1}"/></clipPath><g clip-path="url(#{0})">{2}</g>)svg",
               clip, tornOutline(piece, tearing), writing) +
           seal;
}

}  // namespace lumora
