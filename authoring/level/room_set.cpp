#include "authoring/level/room_set.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <set>
#include <tuple>
#include <type_traits>

#include "authoring/kit/svg_numbers.h"
#include "authoring/level/casting.h"
#include "authoring/level/drawing.h"
#include "authoring/level/grips.h"
#include "authoring/level/stand_ins.h"
#include "authoring/level/svg_source.h"
#include "authoring/skins/chrome_regions.h"
#include "authoring/skins/level_chrome.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

const std::map<std::string, std::string> MOODS{{"warm", "#ff9a2e"}, {"cool", "#3f86ff"},
                                               {"dusk", "#8a46d8"}, {"moss", "#3fc070"},
                                               {"rose", "#ff5a7a"}, {Scene::NONE, "none"}};
constexpr float LEAST_HOTSPOT = 44;
/// The side of an object that lies about in a room.
constexpr float LOOSE_SIDE = 33;
constexpr float SMALL_PROP_SIDE = 80;

/// How much fewer pixels a light, or a close-up's backdrop, is drawn with each way.
constexpr std::uint8_t SOFT = 2;
/// Likewise for what stands beside a close-up's prop, which should not seem to be worked there.
constexpr std::uint8_t BLURRED = 6;
/// And it is lit a little less, besides the shade that dims the whole room: faint enough to see
/// the room through, each of its parts would show the others through it, a ghost of a box.
constexpr float BESIDE_ALPHA = 0.92f;
/// Likewise for what is nothing but gradients.
constexpr std::uint8_t SMOOTH = 4;

/// The dark edge drawn round a colour icon that decorates a room, in the icon's units, 128 across.
constexpr const char* OUTLINE = "#1e150e";
constexpr float OUTLINE_WIDTH = 6;
/// Darkens the edges of a close-up, where the neighbours are.
constexpr const char* VIGNETTE =
    R"svg(<radialGradient id="edge" cx=".45" r=".6"><stop offset=".4" stop-opacity=".06"/><stop offset="1" stop-opacity=".72"/></radialGradient><rect width="800" height="480" fill="url(#edge)"/>)svg";

/// Lies over a close-up's room and what stands beside its prop.
constexpr const char* BESIDE_SHADE = R"(fill="#07050a" fill-opacity=".36")";

/// Lies over the table behind an inner view, lighter than a room's shade: the table is dark
/// already, and nothing on it competes with the item.
constexpr const char* INNER_SHADE = R"(fill="#07050a" fill-opacity=".3")";

/// A clip as it stands on one of its frames, as a timeline of one frame that waits there, without
/// the children at `gone` (names joined by dots for those deeper in).
SymbolId stillAt(MovieBuilder& movie, SymbolId id, int frame, const Names& gone) {
    const Symbol symbol = movie.movie()[id];
    SymbolBuilder still;
    if (!symbol.shape.empty()) still.shape(symbol.shape);
    if (symbol.mask) still.mask(*symbol.mask);
    for (const Placement& child : symbol.children) {
        if (frame < child.firstFrame || frame > child.lastFrame) continue;
        if (std::ranges::find(gone, child.name) != gone.end()) continue;
        std::variant<PictureId, SymbolId, Text> content = child.content;
        Names deeper;
        for (const std::string& path : gone) {
            if (path.starts_with(child.name + "."))
                deeper.push_back(path.substr(child.name.size() + 1));
        }
        if (const auto* nested = std::get_if<SymbolId>(&content); nested && !deeper.empty())
            content = stillAt(movie, *nested, 1, deeper);
        auto placed = still.add(content, child.name).at(poseAt(child, frame));
        if (!child.visible) placed.hidden();
    }
    return movie.add(still);
}

/// Keeps small things small in a spot that has room for a wardrobe.
float shareOfSpot(const Prop& prop, const Spot& spot) {
    const Rect full = spot.fit(prop.box).matrix().apply(prop.box);
    if (prop.parts.empty()) return std::min(1.f, LOOSE_SIDE / full.height);
    return std::min(0.98f,
                    prop.fits("top") ? SMALL_PROP_SIDE / std::max(full.width, full.height) : 1);
}

/// All that a thing draws in the states that a room shows, in its prop's coordinates.
Rect reachOf(const Movie& movie, const View& view, const Exhibit& exhibit) {
    Rect reach = drawnReach(movie, exhibit.inRoom,
                            framesShownInRoom(view, movie[exhibit.inRoom].frameCount));
    for (const SceneChild& object : exhibit.looseObjects)
        reach = reach.united(object.pose.matrix().apply(drawnReach(movie, object.symbol)));
    return reach;
}

Rect shadowUnder(const Rect& box, const Spot& spot) {
    return spot.kind == "wall"
               ? Rect::around(box.centre() + Point{2, 4}, box.width * 1.3f, box.height * 1.3f)
               : Rect::around({box.centre().x + 2, box.bottom() - 1}, box.width * 1.35f,
                              5 + box.width * (spot.kind == "top" ? 0.07f : 0.2f));
}

std::string contactShadow(const Rect& shadow) {
    return svg::ellipse(shadow, R"svg(fill="url(#shadow)")svg");
}

std::string completed(const Studio& studio, const std::string& markup) {
    return studio.art.withIcons(definitionsFor(markup, studio.theme.materials) + markup);
}

/// The room art's markup as one element, to find its furniture in.
pugi::xml_document parsedArt(const std::string& markup) {
    pugi::xml_document document;
    const std::string text = "<g>" + markup + "</g>";
    if (!document.load_buffer(text.data(), text.size()))
        throw AuthoringError("the room's art does not read as markup");
    return document;
}

bool isFurniture(const pugi::xml_node& node) {
    return !node.attribute("data-decor").empty() || !node.attribute("data-fixture").empty();
}

/// The furniture, ornaments and fixtures that the room art draws, outermost groups only, in its
/// order. A fixture (a torch, a lamp) belongs to the building, but stands out from the wall as
/// furniture does, so the chrome must not cut it either.
std::vector<pugi::xml_node> furnitureIn(const pugi::xml_node& root) {
    std::vector<pugi::xml_node> found;
    for (const pugi::xpath_node& marked : root.select_nodes(".//*[@data-decor or @data-fixture]")) {
        bool inner = false;
        for (pugi::xml_node up = marked.node().parent(); up && up != root; up = up.parent())
            inner = inner || isFurniture(up);
        if (!inner) found.push_back(marked.node());
    }
    return found;
}

/// Every definition of the room art, which its pieces paint with.
std::string definitionsOf(const pugi::xml_node& root) {
    std::string defs;
    for (const pugi::xpath_node& found : root.select_nodes(".//defs"))
        defs += markupOf(found.node());
    return defs;
}

/// A group of the room art inside the transforms of the groups it stands in.
std::string placedInRoom(const pugi::xml_node& group, const pugi::xml_node& root) {
    std::string placed = markupOf(group);
    for (pugi::xml_node up = group.parent(); up && up != root; up = up.parent()) {
        if (const auto transform = up.attribute("transform"))
            placed = fmt::format(R"svg(<g transform="{}">{}</g>)svg", transform.value(), placed);
    }
    return placed;
}

/// Each piece of furniture of the room art alone, with the transforms of the groups it stands
/// in and the definitions it paints with, in the room's coordinates.
std::vector<std::string> furnitureArt(const pugi::xml_node& root) {
    const std::string defs = definitionsOf(root);
    std::vector<std::string> art;
    for (const pugi::xml_node& group : furnitureIn(root))
        art.push_back(defs + placedInRoom(group, root));
    return art;
}

/// Where each of `groups` of the room art paints, in the room's coordinates.
std::vector<Rect> reachOf(const ArtLibrary& art, std::string_view materials,
                          const pugi::xml_node& root, const std::vector<pugi::xml_node>& groups) {
    const std::string defs = definitionsOf(root);
    std::vector<Rect> reach;
    for (const pugi::xml_node& group : groups) {
        // Measured where it is drawn, then carried out through the transforms: librsvg counts the
        // origin of a line with no height as ink, and a mirrored room would carry that origin to
        // its far top corner, stretching the piece over the wall to the chrome.
        Matrix matrix;
        bool readable = true;
        for (pugi::xml_node up = group; up && up != root; up = up.parent()) {
            if (const auto transform = up.attribute("transform")) {
                const std::optional<Matrix> read = transformOf(transform.value());
                if (read) matrix = *read * matrix;
                readable = readable && read;
            }
        }
        pugi::xml_document own;
        pugi::xml_node copy = own.append_copy(group);
        copy.remove_attribute("transform");
        if (readable) {
            reach.push_back(matrix.apply(inkOf(art, materials, defs + markupOf(copy))));
            continue;
        }
        reach.push_back(inkOf(art, materials, defs + placedInRoom(group, root)));
    }
    return reach;
}

/// Where each piece of furniture of the room art paints, in the room's coordinates.
std::vector<Rect> furnitureReach(const ArtLibrary& art, std::string_view materials,
                                 const pugi::xml_node& root) {
    return reachOf(art, materials, root, furnitureIn(root));
}

/// Where each niche of the building paints, in the room's coordinates.
std::vector<Rect> nicheReach(const ArtLibrary& art, std::string_view materials,
                             const pugi::xml_node& root) {
    std::vector<pugi::xml_node> niches;
    for (const pugi::xpath_node& found : root.select_nodes(".//*[@data-building='niche']"))
        niches.push_back(found.node());
    return reachOf(art, materials, root, niches);
}

/// Whether any of the box lies under the chrome, past the antialiasing.
bool underChrome(const Rect& box) {
    return std::ranges::any_of(CHROME, [&](const ChromeRegion& region) {
        const Rect overlap = box.intersection(region.box);
        return !overlap.empty() && std::min(overlap.width, overlap.height) > 1;
    });
}

float area(const Rect& box) {
    return box.empty() ? 0 : box.width * box.height;
}

/// The two largest boxes of the stage clear of the chrome: above the link icons, and beside them
/// down to the stage's foot.
constexpr Rect ABOVE_THE_LINKS{0, TOP_BAR.height, STRIP.x, BOTTOM_ROW.y - TOP_BAR.height};
constexpr Rect BESIDE_THE_LINKS{BOTTOM_ROW.x + BOTTOM_ROW.width, TOP_BAR.height,
                                STRIP.x - BOTTOM_ROW.x - BOTTOM_ROW.width,
                                STAGE.height - TOP_BAR.height};
/// How far before the top bar or the link icons a cut piece fades out, so that no button seems to
/// cut it: the vignette is dark there already.
constexpr float FEATHER = 44;
/// Of what a cut keeps of a piece each way, no more than this share fades: a gravestone whose foot
/// alone the camera sees below the top bar, or a shield at the inventory's edge, would otherwise
/// fade to a sliver that reads as nothing.
constexpr float FADED_SHARE = 0.25f;
/// Less of what it paints solid left unfaded than this, a cut piece is no longer worth showing.
constexpr float LEAST_KEPT = 0.5f;

/// A thin piece cut across keeps at least this much of its height unfaded.
constexpr float LEAST_SEEN = 8;

/// Where a piece of the room behind a close-up is cut to keep clear of the chrome, on the stage.
struct Cut {
    Rect box;
    bool fadesAtFoot = false;     ///< It ends at the link icons rather than the stage's foot.
    float feather = FEATHER;      ///< less for a thin shelf, which would fade away whole
    float sideFeather = FEATHER;  ///< before the inventory column, less for a narrow part kept
    /// It keeps all that is clear of the chrome, above the link icons and beside them, in a box
    /// round both: a piece that reaches both keeps both parts.
    bool both = false;
    /// Past the end of the link icons, where a piece cut beside them comes in rather than stop at
    /// a straight edge; 0 where nothing of it reaches further left.
    float linksFeather = 0;
};

/// Less than this each way of a piece in a box clear of the chrome, and that box keeps no part of
/// it worth keeping.
constexpr float LEAST_PART = 12;

/// The part of the stage beside the link icons, below their top, and the part above them, left of
/// their end: what only one of the boxes clear of the chrome keeps.
constexpr Rect BESIDE_THEIR_FOOT{BESIDE_THE_LINKS.x, BOTTOM_ROW.y, BESIDE_THE_LINKS.width,
                                 STAGE.height - BOTTOM_ROW.y};
constexpr Rect ABOVE_THEM{0, TOP_BAR.height, BESIDE_THE_LINKS.x, BOTTOM_ROW.y - TOP_BAR.height};

bool reaches(const Rect& onStage, const Rect& part) {
    const Rect there = onStage.intersection(part);
    return !there.empty() && std::min(there.width, there.height) >= LEAST_PART;
}

/// Of the boxes clear of the chrome, the one that keeps most of what reaches `onStage`, or both
/// where it reaches a part that only one of them keeps in each.
Cut cutFor(const Rect& onStage, bool above) {
    const Rect shown = onStage.intersection(STAGE);
    Cut cut = reaches(shown, BESIDE_THEIR_FOOT) && reaches(shown, ABOVE_THEM)
                  ? Cut{ABOVE_THE_LINKS.united(BESIDE_THE_LINKS), false, FEATHER, FEATHER, true}
              : above ? Cut{ABOVE_THE_LINKS, true}
                      : Cut{BESIDE_THE_LINKS, false};
    const Rect kept = onStage.intersection(cut.box);
    cut.feather = std::clamp(std::min((kept.height - LEAST_SEEN) / 2, FADED_SHARE * kept.height),
                             1.f, FEATHER);
    // Only what reaches the column is faded before it.
    if (!kept.empty() && onStage.right() > cut.box.right() - FEATHER)
        cut.sideFeather = std::clamp(FADED_SHARE * kept.width, 1.f, FEATHER);
    // Beside the links, what reaches past their end fades in from it.
    if (cut.box.x == BESIDE_THE_LINKS.x && (cut.both || onStage.x < cut.box.x - 1))
        cut.linksFeather = std::clamp(
            FADED_SHARE * (cut.both ? onStage.intersection(BESIDE_THEIR_FOOT) : kept).width, 1.f,
            FEATHER);
    return cut;
}

/// The cut for a thing beside the prop: one box, as its pictures are cut to their bounds.
Cut ofOneBox(const Cut& cut, const Rect& onStage, bool above) {
    if (!cut.both) return cut;
    Cut one = cutFor(onStage.intersection(above ? ABOVE_THE_LINKS : BESIDE_THE_LINKS), above);
    if (!above)
        one.linksFeather =
            std::clamp(FADED_SHARE * onStage.intersection(one.box).width, 1.f, FEATHER);
    return one;
}

/// Of the two, the one that holds more of its box.
Cut ofOneBox(const Cut& cut, const Rect& onStage) {
    return ofOneBox(cut, onStage,
                    area(onStage.intersection(ABOVE_THE_LINKS)) >=
                        area(onStage.intersection(BESIDE_THE_LINKS)));
}

/// Whether the cut keeps all of `onStage`.
bool keepsAll(const Cut& cut, const Rect& onStage) {
    return cut.box.contains({onStage.x, onStage.y}) &&
           cut.box.contains({onStage.right(), onStage.bottom()}) &&
           (!cut.both || onStage.intersection(BOTTOM_ROW).empty());
}
Cut cutFor(const Rect& onStage) {
    // What lies wholly beside the links is kept down to its foot, with no fade before them.
    return cutFor(onStage, area(onStage.intersection(ABOVE_THE_LINKS)) >
                               area(onStage.intersection(BESIDE_THE_LINKS)));
}

/// The part of the cut where what it shows is not faded at all.
Rect unfaded(const Cut& cut) {
    Rect box = cut.box;
    box.y += cut.feather;
    box.height -= cut.feather * (cut.fadesAtFoot ? 2 : 1);
    box.width -= cut.sideFeather;
    if (!cut.both) {
        box.x += cut.linksFeather;
        box.width -= cut.linksFeather;
    }
    return box;
}

/// Whether a piece that reaches `onStage`, and paints solid where `ink` says through `toStage`,
/// keeps enough of itself once cut. A shelf cut only at its ends keeps its height, however thin it
/// is; cut across, a piece must keep more than its faded edges. Either way most of what it paints
/// solid on the stage must be left unfaded, or what is left, a cannon's wheels under a carriage
/// gone or a stool's legs, reads as a thing of its own; the stage's edges cut it as a camera would.
bool worthCutting(const Rect& onStage, const Cut& cut, const SolidInk& ink, const Matrix& toStage) {
    const Rect shown = onStage.intersection(STAGE);
    const Rect kept = shown.intersection(cut.box);
    const bool cutAcross = kept.height < shown.height - 1;
    return (!cutAcross || kept.height >= 2 * cut.feather + LEAST_SEEN) &&
           ink.shareWithin(toStage, unfaded(cut), STAGE) >= LEAST_KEPT;
}

/// Whether a thing beside a close-up's prop that reaches `onStage` may show there whole: clear of
/// the chrome, and not so far past the stage's edge that the camera would cut most of it. Out of
/// focus, each of its pictures spreads past its edge by two of its coarse pixels, which the
/// camera enlarges by `zoom`.
bool mostlyOnStageOffChrome(const Rect& onStage, float zoom) {
    const Rect inner = onStage.grown(std::max(4.f, 2 * BLURRED * zoom));
    return !underChrome(inner) && area(inner.intersection(STAGE)) >= 0.5f * area(inner);
}

/// Less than this each way of a piece of the room left by a cut, and it would be a sliver.
constexpr float LEAST_FRAMED = 12;

/// A cut that leaves enough of what reaches `onStage` to show the piece running out of the
/// camera's frame: the room around a close-up is the room the player just looked at, so what
/// stands on the floor behind or beside the prop, or hangs on the wall beside it, is cut there
/// rather than left out. Nothing where either box clear of the chrome would keep only a sliver.
std::optional<Cut> framedCut(const Rect& onStage) {
    const Cut best = cutFor(onStage);
    for (const Cut& cut : {best, cutFor(onStage, !best.fadesAtFoot)}) {
        const Rect kept = onStage.intersection(STAGE).intersection(cut.box);
        if (!kept.empty() && std::min(kept.width, kept.height) >= LEAST_FRAMED) return cut;
    }
    return std::nullopt;
}

/// `grown`, which grows from `inner` on the stage, trimmed back wherever it reaches the chrome that
/// `inner` keeps clear of.
Rect keptOffChrome(Rect grown, const Rect& inner) {
    for (const ChromeRegion& region : CHROME) {
        if (grown.intersection(region.box).empty()) continue;
        const Rect& off = region.box;
        if (inner.bottom() <= off.y + 1) {
            grown.height = std::min(grown.bottom(), off.y) - grown.y;
        } else if (inner.y >= off.bottom() - 1) {
            const float bottom = grown.bottom();
            grown.y = std::max(grown.y, off.bottom());
            grown.height = bottom - grown.y;
        } else if (inner.right() <= off.x + 1) {
            grown.width = std::min(grown.right(), off.x) - grown.x;
        } else if (inner.x >= off.right() - 1) {
            const float right = grown.right();
            grown.x = std::max(grown.x, off.right());
            grown.width = right - grown.x;
        }
    }
    return grown;
}

/// The box of the stage that `toLocal` takes the stage's `box` to, as a point list for a polygon
/// which stays exact where the picture is turned.
std::string cornersOf(const Rect& box, const Matrix& toLocal) {
    std::string points;
    for (const Point corner : {Point{box.x, box.y}, Point{box.right(), box.y},
                               Point{box.right(), box.bottom()}, Point{box.x, box.bottom()}}) {
        const Point at = toLocal.apply(corner);
        points += fmt::format("{}{:.2f},{:.2f}", points.empty() ? "" : " ", at.x, at.y);
    }
    return points;
}

/// Markup that fades `content` out over the last `feather` of `box` before the inventory column,
/// which would otherwise cut it sharp, and in over the first `linksFeather` of it where it starts
/// at the end of the link icons. `toLocal` takes the stage to the coordinates `content` is drawn
/// in.
std::string fadedAcross(const std::string& content, const Rect& box, const Matrix& toLocal,
                        const std::string& id, float feather = FEATHER, float linksFeather = 0) {
    const Rect local = toLocal.apply(box);
    const Point near = toLocal.apply(Point{box.x, box.centre().y});
    const Point far = toLocal.apply(Point{box.right(), box.centre().y});
    const std::string in =
        linksFeather > 0
            ? fmt::format(
                  R"svg(<stop offset="0" stop-color="#000"/><stop offset="{:.3f}" stop-color="#fff"/>)svg",
                  linksFeather / box.width)
            : std::string(R"svg(<stop offset="0" stop-color="#fff"/>)svg");
    return fmt::format(
        R"svg(<defs><clipPath id="{0}-beside"><polygon points="{11}"/></clipPath><linearGradient id="{0}-side" gradientUnits="userSpaceOnUse" x1="{1:.2f}" y1="{2:.2f}" x2="{3:.2f}" y2="{4:.2f}">{12}<stop offset="{5:.3f}" stop-color="#fff"/><stop offset="1" stop-color="#000"/></linearGradient><mask id="{0}-aside" maskUnits="userSpaceOnUse" x="{6:.2f}" y="{7:.2f}" width="{8:.2f}" height="{9:.2f}"><rect x="{6:.2f}" y="{7:.2f}" width="{8:.2f}" height="{9:.2f}" fill="url(#{0}-side)"/></mask></defs><g clip-path="url(#{0}-beside)" mask="url(#{0}-aside)">{10}</g>)svg",
        id, near.x, near.y, far.x, far.y, std::max(linksFeather, box.width - feather) / box.width,
        local.x, local.y, local.width, local.height, content, cornersOf(box, toLocal), in);
}

std::string cutOut(const std::string& content, const Cut& cut, const Matrix& toLocal,
                   const std::string& id);

/// The two parts of a cut that keeps both boxes clear of the chrome, which overlap: above the
/// link icons, across the whole box, fading out before them; and beside them, coming in over the
/// fade at their top and past their end, and running down to the stage's foot. Drawn one over the
/// other, they leave no straight edge where the one ends and the other begins, as two parts cut
/// apart at the links' end would, one faded and the other whole.
std::array<Cut, 2> partsOf(const Cut& cut) {
    const Rect& box = cut.box;
    const float foot = BOTTOM_ROW.y;
    const float end = BESIDE_THE_LINKS.x;
    Cut above{{box.x, box.y, box.width, foot - box.y}, true, cut.feather, cut.sideFeather};
    // Half the fade's height to come in, so that where the two fades overlap the piece hardly
    // thins.
    Cut beside{{end, foot - cut.feather, box.right() - end, box.bottom() - foot + cut.feather},
               false,
               std::max(1.f, cut.feather / 2),
               cut.sideFeather};
    beside.linksFeather = cut.linksFeather;
    return {above, beside};
}

std::string cutOutBoth(const std::string& content, const Cut& cut, const Matrix& toLocal,
                       const std::string& id) {
    const auto [above, beside] = partsOf(cut);
    return cutOut(content, above, toLocal, id + "-above") +
           cutOut(content, beside, toLocal, id + "-beside");
}

/// Markup that shows `content` only inside the cut, fading out towards the chrome. `toLocal` takes
/// the stage to the coordinates `content` is drawn in; `id` keeps the definitions apart.
std::string cutOut(const std::string& content, const Cut& cut, const Matrix& toLocal,
                   const std::string& id) {
    if (cut.both) return cutOutBoth(content, cut, toLocal, id);
    const Rect box = toLocal.apply(cut.box);
    const Point top = toLocal.apply(Point{cut.box.centre().x, cut.box.y});
    const Point foot = toLocal.apply(Point{cut.box.centre().x, cut.box.bottom()});
    const float soft = cut.feather / cut.box.height;
    const std::string stops =
        fmt::format(
            R"svg(<stop offset="0" stop-color="#000"/><stop offset="{:.3f}" stop-color="#fff"/>)svg",
            soft) +
        (cut.fadesAtFoot
             ? fmt::format(
                   R"svg(<stop offset="{:.3f}" stop-color="#fff"/><stop offset="1" stop-color="#000"/>)svg",
                   1 - soft)
             : std::string(R"svg(<stop offset="1" stop-color="#fff"/>)svg"));
    const std::string rect =
        fmt::format(R"svg(x="{:.2f}" y="{:.2f}" width="{:.2f}" height="{:.2f}")svg", box.x, box.y,
                    box.width, box.height);
    return fmt::format(
        R"svg(<defs><clipPath id="{0}-cut"><polygon points="{8}"/></clipPath><linearGradient id="{0}-soft" gradientUnits="userSpaceOnUse" x1="{2:.2f}" y1="{3:.2f}" x2="{4:.2f}" y2="{5:.2f}">{6}</linearGradient><mask id="{0}-fade" maskUnits="userSpaceOnUse" {1}><rect {1} fill="url(#{0}-soft)"/></mask></defs><g clip-path="url(#{0}-cut)" mask="url(#{0}-fade)">{7}</g>)svg",
        id, rect, top.x, top.y, foot.x, foot.y, stops,
        fadedAcross(content, cut.box, toLocal, id, cut.sideFeather, cut.linksFeather),
        cornersOf(cut.box, toLocal));
}

/// Markup that keeps `content`, which a close-up's prop stands on, clear of the top bar and the
/// inventory column, fading out before them; it may run under the link icons, as the ground does.
/// It fades no lower than `heldFrom`, where what stands on it has its foot: behind the thing
/// itself, which is drawn over it, the fade does no harm.
std::string heldClear(const std::string& content, const Rect& onStage, float heldFrom,
                      const Matrix& toLocal, const std::string& id) {
    if (onStage.y >= TOP_BAR.height - 1) {
        return onStage.right() > INVENTORY.x + 1
                   ? fadedAcross(content, {0, 0, INVENTORY.x, STAGE.height}, toLocal, id)
                   : content;
    }
    const Cut clear{{0, TOP_BAR.height, INVENTORY.x, STAGE.height - TOP_BAR.height},
                    false,
                    std::clamp(heldFrom - TOP_BAR.height - LEAST_SEEN, 1.f, FEATHER)};
    return cutOut(content, clear, toLocal, id);
}

/// Between the feet of two spots on one top, past the rounding.
constexpr float SAME_TOP = 2;
/// Between a spot's foot and the foot of a piece of the room art drawn on that top, whose box is
/// measured by its ink and grown for the antialiasing.
constexpr float FOOT_SLACK = 8;

/// Whether what stands at `spot` stands on the top where `top` is: the shelf, table, sill or altar
/// top of a close-up's prop, which shows what stands beside it there.
bool onOneTop(const Spot* top, const Spot* spot) {
    return top && spot && top != spot && top->kind == "top" && spot->kind == "top" &&
           std::abs(top->box.bottom() - spot->box.bottom()) <= SAME_TOP;
}

/// Whether the box that `toStage` takes `box` to, however it is turned, meets `within`.
bool meets(const Rect& box, const Matrix& toStage, const Rect& within) {
    const std::array<Point, 4> turned{
        toStage.apply(Point{box.x, box.y}), toStage.apply(Point{box.right(), box.y}),
        toStage.apply(Point{box.right(), box.bottom()}), toStage.apply(Point{box.x, box.bottom()})};
    const std::array<Point, 4> upright{Point{within.x, within.y}, Point{within.right(), within.y},
                                       Point{within.right(), within.bottom()},
                                       Point{within.x, within.bottom()}};
    // Two convex shapes are apart if and only if a side of one of them parts them.
    const auto apartAlong = [&](Point axis) {
        const auto span = [&](const std::array<Point, 4>& corners) {
            const auto [low, high] = std::ranges::minmax(
                corners, {}, [&](Point corner) { return corner.x * axis.x + corner.y * axis.y; });
            return std::pair{low.x * axis.x + low.y * axis.y, high.x * axis.x + high.y * axis.y};
        };
        const auto [turnedLow, turnedHigh] = span(turned);
        const auto [uprightLow, uprightHigh] = span(upright);
        return turnedHigh <= uprightLow || uprightHigh <= turnedLow;
    };
    const Point along = turned[1] - turned[0];
    const Point across = turned[3] - turned[0];
    return !std::ranges::any_of(
        std::array<Point, 4>{Point{1, 0}, Point{0, 1}, Point{-along.y, along.x},
                             Point{-across.y, across.x}},
        apartAlong);
}

/// Whether any of what reaches `onStage` is left by the cut.
bool keptBy(const Rect& onStage, const Cut& cut) {
    return !onStage.intersection(STAGE).intersection(cut.box).empty();
}

/// A picture of a thing beside a close-up's prop, out of focus and cut as `cut` says wherever
/// `toStage`, the ways its clips' frames place it, takes it; nothing where none of it is left.
std::optional<PictureId> cutPicture(MovieBuilder& movie, PictureId id,
                                    const std::vector<Matrix>& toStage, const Cut& cut,
                                    std::uint8_t shrink) {
    // A copy, as adding pictures may move the one read.
    const Picture sharp = movie.movie()[id];
    std::optional<Rect> reach;     // in the picture's units, around what every place keeps
    std::optional<Rect> upright;   // and what every upright place keeps
    std::vector<Matrix> turned;    // from the stage to the picture, for each turned place
    std::vector<Matrix> turnedOn;  // and back
    for (const Matrix& matrix : toStage) {
        // A door turned edge on draws nothing there, and needs no cut; the places where it shows
        // must not lose it, as a locker would stand there with its door gone.
        const std::optional<Matrix> back = matrix.inverse();
        if (!back) continue;
        const Rect box = back->apply(cut.box);
        reach = reach ? reach->intersection(box) : box;
        if (matrix.b == 0 && matrix.c == 0)
            upright = upright ? upright->intersection(box) : box;
        else
            turned.push_back(*back), turnedOn.push_back(matrix);
    }
    const Rect kept = reach ? sharp.bounds.intersection(*reach) : Rect{};
    // The box around a turned cut reaches past it: what no turned place keeps is kept nowhere.
    if (kept.empty() || (upright && upright->empty()) ||
        !std::ranges::all_of(turnedOn,
                             [&](const Matrix& matrix) { return meets(kept, matrix, cut.box); }))
        return std::nullopt;
    std::string markup = movie.movie().documents[sharp.document];
    if (upright) {
        // Faded before the edges of what every upright place keeps: where a part slides, as a
        // drawer, its strictest place.
        const float x = upright->width / cut.box.width;
        const float y = upright->height / cut.box.height;
        markup =
            cutOut(markup, cut,
                   {x, 0, 0, y, upright->x - cut.box.x * x, upright->y - cut.box.y * y}, "beside");
    }
    // A lid that swings open is cut in each place it takes, as the pieces of the room are cut in
    // theirs.
    for (std::size_t index = 0; index < turned.size(); ++index)
        markup = cutOut(markup, cut, turned[index], fmt::format("turned{}", index));
    Blurred blurred =
        blurredWithin(markup, kept, shrink, marginFor(kept, enlargedBy(toStage), shrink));
    // The blur spreads past a turned cut, where the picture's upright bounds do not stop it.
    for (std::size_t index = 0; index < turned.size(); ++index)
        blurred.markup = fmt::format(
            R"svg(<defs><clipPath id="turned{0}-blurred"><polygon points="{1}"/></clipPath></defs><g clip-path="url(#turned{0}-blurred)">{2}</g>)svg",
            index, cornersOf(cut.box, turned[index]), blurred.markup);
    // Upright, its margin, where the blur fades out, runs on past the cut wherever that lies in
    // the open, as at the links' end or above the foot of what stands beside them: ended there,
    // its last pixels would end it in a block.
    Rect bounds = blurred.bounds.intersection(*reach);
    if (turned.empty()) {
        std::optional<Rect> open;
        for (const Matrix& matrix : toStage) {
            const std::optional<Matrix> back = matrix.inverse();
            if (!back) continue;
            // The stage's own edges cut it as a camera would, with nothing past them.
            const Rect there =
                back->apply(keptOffChrome(matrix.apply(blurred.bounds), matrix.apply(kept))
                                .intersection(STAGE));
            open = open ? open->intersection(there) : there;
        }
        if (open) bounds = blurred.bounds.intersection(*open);
    }
    const PictureId made = movie.picture(blurred.markup, bounds, false, shrink);
    // The places of a lid that swings may each keep a part of it that another cuts away.
    if (!turned.empty()) {
        const Rect around = movie.movie()[made].bounds.grown(4);
        if (drawnOnStage(movie.movie(), made, {}, around) == around) return std::nullopt;
    }
    return made;
}

/// An unnamed child as spans of its frames, each drawn with what `cutAt` makes of it on the frame
/// shown that starts the span: the frames of `shown`, or all where that is empty. A frame not shown
/// goes with the span before it, as the cut that keeps all places draws it there too.
template <typename CutAt>
std::vector<Placement> spansCutApart(const Placement& child, const std::set<int>& shown,
                                     int frameCount, CutAt&& cutAt) {
    using Content = typename std::invoke_result_t<CutAt, int>::value_type;
    std::vector<Placement> spans;
    std::vector<std::pair<Pose, std::optional<Content>>> cuts;
    bool drawing = false;  // whether the last span runs on to the frame before
    const int last = std::min(frameCount, child.lastFrame);
    for (int frame = std::max(1, child.firstFrame); frame <= last; ++frame) {
        const bool starts =
            frame == std::max(1, child.firstFrame) || (shown.empty() || shown.contains(frame));
        if (!starts) {
            if (drawing) spans.back().lastFrame = frame;
            continue;
        }
        // A part that rests over many frames is cut once there.
        const Pose pose = poseAt(child, frame);
        const auto known =
            std::ranges::find(cuts, pose, &std::pair<Pose, std::optional<Content>>::first);
        const std::optional<Content> here = pose.alpha <= 0 ? std::nullopt
                                            : known != cuts.end()
                                                ? known->second
                                                : cuts.emplace_back(pose, cutAt(frame)).second;
        if (here && drawing && std::get<Content>(spans.back().content) == *here) {
            spans.back().lastFrame = frame;
        } else if (here) {
            Placement span = child;
            span.content = *here;
            span.firstFrame = span.lastFrame = frame;
            spans.push_back(std::move(span));
        }
        drawing = here.has_value();
    }
    return spans;
}

/// A clip beside a close-up's prop, out of focus as `outOfFocus` makes it, and cut before the
/// chrome wherever its frames take its parts; it keeps its frames, names and input. `toStage` holds
/// the ways the frames of the clips around it place it on the stage; of its own frames, only
/// `frames` are shown, or all where that is empty.
SymbolId cutOutOfFocus(MovieBuilder& movie, SymbolId symbol, const std::vector<Matrix>& toStage,
                       const Cut& cut, std::uint8_t shrink, const std::set<int>& frames = {}) {
    // A copy, as adding symbols may move the one read.
    Symbol copy = movie.movie()[symbol];
    std::vector<Placement> kept;
    for (Placement& child : copy.children) {
        // The places of the child on the stage, in the frames shown or in all.
        const auto placesOn = [&](const std::set<int>& shown) {
            std::vector<Matrix> places;
            for (int frame = std::max(1, child.firstFrame);
                 frame <= std::min(copy.frameCount, child.lastFrame); ++frame) {
                const Pose pose = poseAt(child, frame);
                if (pose.alpha <= 0 || (!shown.empty() && !shown.contains(frame))) continue;
                for (const Matrix& outer : toStage) {
                    const Matrix matrix = outer * pose.matrix();
                    if (std::ranges::find(places, matrix) == places.end()) places.push_back(matrix);
                }
            }
            return places;
        };
        const std::vector<Matrix> through = placesOn(frames);
        // How large it is drawn in any frame, shown here or not: a script may still show it.
        const auto drawnAt = [&] {
            std::vector<Matrix> places;
            for (int frame = std::max(1, child.firstFrame);
                 frame <= std::min(copy.frameCount, child.lastFrame); ++frame)
                for (const Matrix& outer : toStage)
                    places.push_back(outer * poseAt(child, frame).matrix());
            return enlargedBy(places);
        };
        const auto* marker = std::get_if<SymbolId>(&child.content);
        if (marker && movie.movie()[*marker].className == GRIP_CLASS) {
            // A grip marks a part that looks pressable; cut off, that part is no longer drawn.
            // Where its part moves, it is kept only if it stays in the cut all the way.
            const Rect grip = Rect::enclosing(movie.movie()[*marker].shape);
            const std::vector<Matrix> everywhere = placesOn({});
            if (everywhere.empty() || !std::ranges::all_of(everywhere, [&](const Matrix& matrix) {
                    return keepsAll(cut, matrix.apply(grip));
                }))
                continue;
        }
        // Of the states that the room shows, each keeps all of a part that moves between them
        // that it can, as one cut for all would take from a door shut what it loses swung open.
        if (!frames.empty() && through.size() > 1 && child.name.empty() &&
            !std::holds_alternative<Text>(child.content)) {
            const auto placesAt = [&](int frame) {
                std::vector<Matrix> places;
                for (const Matrix& outer : toStage)
                    places.push_back(outer * poseAt(child, frame).matrix());
                return places;
            };
            std::vector<Placement> spans;
            if (const auto* inner = std::get_if<SymbolId>(&child.content)) {
                const SymbolId whole = *inner;
                spans = spansCutApart(child, frames, copy.frameCount, [&](int frame) {
                    return std::optional{cutOutOfFocus(movie, whole, placesAt(frame), cut, shrink)};
                });
            } else if (const auto* id = std::get_if<PictureId>(&child.content)) {
                const PictureId sharp = *id;
                spans = spansCutApart(child, frames, copy.frameCount, [&](int frame) {
                    return cutPicture(movie, sharp, placesAt(frame), cut, shrink);
                });
            }
            for (Placement& span : spans) kept.push_back(std::move(span));
            continue;
        }
        if (const auto* inner = std::get_if<SymbolId>(&child.content); inner && through.empty()) {
            // Never shown here, but a script may still show it: out of focus as the rest.
            FocusCopies done;
            child.content = outOfFocus(movie, *inner, shrink, drawnAt(), done);
        } else if (inner) {
            child.content = cutOutOfFocus(movie, *inner, through, cut, shrink);
        } else if (const auto* id = std::get_if<PictureId>(&child.content); id && through.empty()) {
            if (child.name.empty()) continue;
            const Picture sharp = movie.movie()[*id];
            const Blurred blurred =
                blurredWithin(movie.movie().documents[sharp.document], sharp.bounds, shrink,
                              marginFor(sharp.bounds, drawnAt(), shrink));
            child.content = movie.picture(blurred.markup, blurred.bounds, false, shrink);
        } else if (id) {
            const std::optional<PictureId> soft = cutPicture(movie, *id, through, cut, shrink);
            if (!soft && child.name.empty()) {
                // No one cut keeps it in all its places, as a dome lifted under the top bar: each
                // span of frames keeps what its own place leaves, or a cloche shut would stand
                // there without its dome.
                const PictureId sharp = *id;
                for (Placement& span :
                     spansCutApart(child, frames, copy.frameCount, [&](int frame) {
                         std::vector<Matrix> places;
                         for (const Matrix& outer : toStage)
                             places.push_back(outer * poseAt(child, frame).matrix());
                         return cutPicture(movie, sharp, places, cut, shrink);
                     }))
                    kept.push_back(std::move(span));
                continue;
            }
            // Named, it stays for the scripts that look for it, drawn as nothing.
            if (soft)
                child.content = *soft;
            else
                child.visible = false;
        }
        kept.push_back(std::move(child));
    }
    copy.children = std::move(kept);
    return movie.add(std::move(copy));
}

/// Above this likeness, two states of a thing look the same, give or take a glint.
constexpr float SAME_STATE = 0.9f;
/// Less of a thing that changes than this left unfaded, and what is left cannot tell its state.
constexpr float LEAST_TOLD = 0.25f;
/// Less than this share of what the stage has of a small thing left clear of the fades, and what
/// shows of it is a sliver.
constexpr float MOST_CLEAR = 0.5f;

/// The boxes clear of the chrome, less what a cut fades over before it at most.
constexpr Rect UNFADED_CLEAR[]{
    {ABOVE_THE_LINKS.x, ABOVE_THE_LINKS.y + FEATHER, ABOVE_THE_LINKS.width - FEATHER,
     ABOVE_THE_LINKS.height - 2 * FEATHER},
    {BESIDE_THE_LINKS.x + FEATHER, BESIDE_THE_LINKS.y + FEATHER,
     BESIDE_THE_LINKS.width - 2 * FEATHER, BESIDE_THE_LINKS.height - FEATHER}};
/// More than this share of what the camera sees of a thing clear of the chrome cut away, and what
/// is left is a part of it without the rest.
constexpr float MOST_LOST = 0.2f;

/// Whether the cut leaves only a part of what the camera sees of a thing clear of the chrome and
/// of the prop in front of it: the rim of a chest's lid, without the chest that stands beside the
/// links. `hidden` is where the prop hides it, on the same grid.
bool partOnly(const SolidInk& ink, const std::vector<bool>& hidden, const Cut& cut) {
    const Rect kept = unfaded(cut);
    int seen = 0, lost = 0;
    ink.forEachSeen(hidden, [&](Point centre) {
        if (std::ranges::none_of(UNFADED_CLEAR,
                                 [&](const Rect& box) { return box.contains(centre); }))
            return;
        ++seen;
        lost += kept.contains(centre) ? 0 : 1;
    });
    // A few squares are the rounding of a fade.
    return static_cast<float>(lost) > std::max(16.f, MOST_LOST * static_cast<float>(seen));
}

/// More of what the camera sees of a thing than this under the top bar or the link icons, or in
/// the fades before them, and what a cut leaves is its foot or its top alone: the shelf and sand
/// of a notice board whose board hangs behind the buttons. With less, what is left still reads as
/// the thing, as a chest's carved front below the bar. The inventory's column hides what passes
/// behind it, as furniture would, so what lies that way is not counted.
constexpr float MOST_UNDER_BARS = 0.75f;

/// Whether the top bar or the link icons, and the fades before them, cover the most of what the
/// camera sees of a thing round the prop, wherever the cut ends. `ink`'s squares reach the stage
/// through `toStage`, and of fewer than `least` seen, nothing is told.
bool mostlyUnderBars(const SolidInk& ink, const std::vector<bool>& hidden,
                     const Matrix& toStage = {}, int least = 1) {
    int seen = 0, lost = 0;
    ink.forEachSeen(hidden, [&](Point square) {
        const Point centre = toStage.apply(square);
        if (!STAGE.contains(centre) || centre.x >= STRIP.x - FEATHER) return;
        ++seen;
        const bool underLinks =
            centre.y >= BOTTOM_ROW.y - FEATHER && centre.x < BOTTOM_ROW.right() + FEATHER;
        lost += centre.y < TOP_BAR.height + FEATHER || underLinks ? 1 : 0;
    });
    return seen >= least && lost > 0 &&
           static_cast<float>(lost) > MOST_UNDER_BARS * static_cast<float>(seen);
}

/// Fewer squares than this of a piece on the stage, a glint or a halo's rim, and the bars cannot
/// be said to cover the most of it.
constexpr int LEAST_TOLD_BY = 8;
/// Under this share of what a piece paints on the stage, the camera sees only a part of it.
constexpr float LITTLE_ON_STAGE = 0.25f;
/// Left unfaded, less than this of a piece's picture, in the room's units squared, is a part of
/// it and no more, however it is cut.
constexpr float SMALL_PART = 40 * SolidInk::CELL * SolidInk::CELL;

/// Whether the camera sees only a small part of a piece that stands on the floor, and the top
/// bar, with its fade and the corner by the inventory, takes the most of even that: what the cut
/// leaves is its foot, a bench's leg, a palm's pot or a post, its board, fronds or weights running
/// off above. What hangs on the wall shows its hem, a curtain's or a garland's, which reads as
/// itself; and at the stage's foot, a rug's edge or a fern's leaves above the link icons do too.
bool footOnStage(const SolidInk& ink, const Matrix& toStage, const Cut& cut) {
    const Rect clear = unfaded(cut);
    int painted = 0, seen = 0, lost = 0, kept = 0;
    ink.forEachSeen({}, [&](Point square) {
        ++painted;
        const Point centre = toStage.apply(square);
        if (!STAGE.contains(centre) || centre.x >= STRIP.x) return;
        ++seen;
        lost += centre.y < TOP_BAR.height + FEATHER ? 1 : 0;
        kept += clear.contains(centre) ? 1 : 0;
    });
    return seen >= LEAST_TOLD_BY &&
           static_cast<float>(seen) < LITTLE_ON_STAGE * static_cast<float>(painted) &&
           2 * lost > seen &&
           static_cast<float>(kept) * SolidInk::CELL * SolidInk::CELL < SMALL_PART;
}

/// Whether the camera sees any of what a piece paints on the stage, short of the inventory.
bool seenOnStage(const SolidInk& ink, const Matrix& toStage) {
    int painted = 0, seen = 0;
    ink.forEachSeen({}, [&](Point square) {
        ++painted;
        const Point centre = toStage.apply(square);
        seen += STAGE.contains(centre) && centre.x < STRIP.x ? 1 : 0;
    });
    return painted == 0 || seen > 0;
}

/// Whether all that the camera sees of a piece, a few squares at least, lies under the top bar or
/// in its fade: a shelf's bracket whose board runs behind the buttons, a dark shape in the fade.
bool allUnderTopBar(const SolidInk& ink, const Matrix& toStage) {
    constexpr int FEW = 3;
    int seen = 0, lost = 0;
    ink.forEachSeen({}, [&](Point square) {
        const Point centre = toStage.apply(square);
        if (!STAGE.contains(centre) || centre.x >= STRIP.x - FEATHER) return;
        ++seen;
        lost += centre.y < TOP_BAR.height + FEATHER ? 1 : 0;
    });
    return seen >= FEW && lost == seen;
}

/// The thing looked at in a close-up, which hides what stands behind it.
struct LookedAt {
    SymbolId clip;
    Matrix onStage;
    std::set<int> states;
};

/// The squares of a grid over `box` that the prop hides in all its states.
std::vector<bool> hiddenBy(const Movie& movie, const LookedAt& prop, const Rect& box) {
    std::vector<bool> hidden;
    for (const int state : prop.states) {
        const SolidInk ink = solidInk(movie, prop.clip, state, prop.onStage, box);
        if (hidden.empty()) hidden.assign(ink.at.size(), true);
        for (std::size_t cell = 0; cell < hidden.size(); ++cell)
            hidden[cell] = hidden[cell] && ink.at[cell];
    }
    if (hidden.empty()) hidden.assign(solidInk("", box).at.size(), false);
    return hidden;
}

/// A thing's states as the camera sees them, on one grid over `box`, and whether they differ by
/// more than a glint.
struct SeenStates {
    std::map<int, SolidInk> inks;
    bool changes = false;
};
SeenStates seenStates(const Movie& movie, SymbolId clip, const std::set<int>& states,
                      const Matrix& toStage, const Rect& box) {
    SeenStates seen;
    for (const int state : states)
        seen.inks.emplace(state, solidInk(movie, clip, state, toStage, box));
    const SolidInk& first = seen.inks.begin()->second;
    seen.changes = std::ranges::any_of(
        seen.inks, [&](const auto& state) { return likeness(first, state.second) < SAME_STATE; });
    return seen;
}

/// Whether a thing stands on a shelf, table or sill top whose surface the cut shows unfaded: dimmed
/// at the top's end before the inventory, it is dimmed as the top is, and left out, the top would
/// look swept bare. What rises from a top below the stage's foot stands on none the camera shows.
bool onShownTop(const Spot* spot, const Matrix& toStage, const Cut& cut) {
    if (!spot || spot->kind != "top") return false;
    const Rect clear = unfaded(cut);
    const Rect top = toStage.apply(spot->box);
    return top.bottom() >= clear.y && top.bottom() <= clear.bottom() && top.x < clear.right() &&
           top.right() > clear.x;
}

/// What a state of a thing paints that none of its other states does.
OwnInk ownInkOf(const std::map<int, SolidInk>& inks, int state, const std::vector<bool>& hidden,
                const SolidInk* drawn = nullptr) {
    std::vector<const SolidInk*> others;
    for (const auto& [other, ink] : inks) {
        if (other != state) others.push_back(&ink);
    }
    return ownInk(inks.at(state), others, hidden, drawn);
}

/// The states of a thing beside a close-up's prop, among those that the room shows, in which the
/// cut would leave a part of it that tells it wrong: of a thing that changes, too little to tell
/// which state it is in, as a rim and a handle at the inventory's edge read as a bucket standing
/// where the room has it tipped over; of any thing, a part without the rest that the camera sees,
/// or its foot or its top alone where the top bar or the link icons cover the most of it.
/// A thing that looks the same in all its states is shown however little of it the cut leaves, as
/// long as that is all the camera sees of it: the frame cuts it as a camera would. In a niche,
/// what the cut leaves of it is shown too, or the niche would show bare.
std::set<int> untellable(const Movie& movie, SymbolId clip, const std::set<int>& states,
                         const Matrix& toStage, const Rect& onStage, const Cut& cut,
                         const LookedAt& prop, bool inNiche, bool onTop) {
    // What changes off the stage does not change what the camera shows; what swings out past
    // where the thing stands does.
    const Rect seen =
        onStage.united(toStage.apply(drawnReach(movie, clip, states))).intersection(STAGE);
    if (seen.empty() || states.empty()) return {};
    const auto [inks, changes] = seenStates(movie, clip, states, toStage, seen);
    const std::vector<bool> hidden = hiddenBy(movie, prop, seen);
    std::set<int> leftOut;
    for (const auto& [state, ink] : inks) {
        // On a top, a state that paints where no other does is told by where it stands, however
        // dimmed.
        if ((changes && ink.shareWithin({}, unfaded(cut), STAGE) < LEAST_TOLD &&
             !(onTop && ownInkOf(inks, state, hidden).ownsMost())) ||
            (!inNiche && (partOnly(ink, hidden, cut) || mostlyUnderBars(ink, hidden))))
            leftOut.insert(state);
    }
    return leftOut;
}

/// Less than this share of what the camera sees of a thing that changes drawn whole, past the
/// fades of its cut, and what is drawn cannot tell which state it is in.
constexpr float LEAST_DRAWN = 0.25f;

/// The states of a thing that changes in which `drawn`, its copy cut for a close-up, draws too
/// little of it whole to tell which state it is in, of what the camera sees of it round the prop.
std::set<int> drawnTooLittle(const Movie& movie, SymbolId clip, SymbolId drawn,
                             const std::set<int>& states, const Matrix& toStage,
                             const LookedAt& prop, bool onTop) {
    const Rect seen = toStage.apply(drawnReach(movie, clip, states)).intersection(STAGE);
    if (seen.empty() || states.size() < 2) return {};
    const auto [inks, changes] = seenStates(movie, clip, states, toStage, seen);
    if (!changes) return {};
    const std::vector<bool> hidden = hiddenBy(movie, prop, seen);
    std::set<int> leftOut;
    for (const auto& [state, ink] : inks) {
        const SolidInk cut = solidInk(movie, drawn, state, toStage, seen);
        int shown = 0, whole = 0;
        for (std::size_t cell = 0; cell < hidden.size(); ++cell) {
            shown += ink.at[cell] && !hidden[cell] ? 1 : 0;
            whole += cut.opacity[cell] >= SolidInk::WHOLE ? 1 : 0;
        }
        if (static_cast<float>(whole) < LEAST_DRAWN * static_cast<float>(shown) &&
            !(onTop && ownInkOf(inks, state, hidden, &cut).toldApart()))
            leftOut.insert(state);
    }
    return leftOut;
}

/// Makes a child draw nothing on one of its parent's frames, and on the others as before.
void hiddenOn(Placement& child, int frame) {
    if (frame < child.firstFrame || frame > child.lastFrame) return;
    std::map<int, Key> keys;
    for (const Key& key : child.keys) keys.emplace(key.frame, key);
    for (const int near : {frame - 1, frame + 1}) {
        if (near >= child.firstFrame && near <= child.lastFrame && !keys.contains(near))
            keys.emplace(near, Key{near, poseAt(child, near)});
    }
    Key hidden{frame, poseAt(child, frame)};
    hidden.pose.alpha = 0;
    keys.insert_or_assign(frame, hidden);
    child.keys.clear();
    for (auto& [at, key] : keys) child.keys.push_back(key);
}

/// The clip, drawing nothing on `frames`.
SymbolId drawnNothingOn(MovieBuilder& movie, SymbolId clip, const std::set<int>& frames) {
    if (frames.empty()) return clip;
    Symbol copy = movie.movie()[clip];
    for (Placement& child : copy.children) {
        for (const int frame : frames) hiddenOn(child, frame);
    }
    return movie.add(std::move(copy));
}

}  // namespace

std::vector<Furnishing> furnishingsOf(const ArtLibrary& art, std::string_view materials,
                                      const RoomArt& room) {
    const pugi::xml_document document = parsedArt(room.markup);
    const pugi::xml_node root = document.first_child();
    const std::vector<Rect> reach = furnitureReach(art, materials, root);
    std::vector<Furnishing> found;
    std::size_t index = 0;
    for (const pugi::xml_node& group : furnitureIn(root)) {
        const bool fixture = group.attribute("data-decor").empty();
        found.push_back({group.attribute(fixture ? "data-fixture" : "data-decor").value(),
                         reach[index++], fixture, !group.attribute("data-underfoot").empty()});
    }
    return found;
}

std::vector<std::string> furnitureAlone(const std::string& markup) {
    const pugi::xml_document document = parsedArt(markup);
    return furnitureArt(document.first_child());
}

bool isSeenThrough(std::string_view decor) {
    static const std::set<std::string_view> CLEAR{"noto/hourglass-not-done",
                                                  "noto/hourglass-done",
                                                  "noto/ice",
                                                  "noto/jar",
                                                  "noto/alembic",
                                                  "noto/petri-dish",
                                                  "noto/test-tube",
                                                  "noto/crystal-ball",
                                                  "noto/ghost",
                                                  "laboratory-carboy",
                                                  "icecave-lamp",
                                                  "icecave-shards",
                                                  "mine-crystals"};
    return CLEAR.contains(decor);
}

Names moods() {
    Names names;
    for (const auto& [name, tint] : MOODS) names.push_back(name);
    return names;
}

RoomSet::RoomSet(const Production& production, int room, const std::vector<View>& views)
    : production_(production) {
    const Studio& studio = production.studio;
    const Scene::Room& choice = production.scene.rooms.at(room - 1);
    art_ = RoomArt::load(studio.art, studio.theme.name, choice.name);
    if (choice.mirrored) art_ = art_.mirrored();

    const auto complete = [&](const std::string& markup) { return completed(studio, markup); };
    {
        const pugi::xml_document document = parsedArt(art_.markup);
        furniture_ = furnitureReach(studio.art, studio.theme.materials, document.first_child());
        niches_ = nicheReach(studio.art, studio.theme.materials, document.first_child());
        for (const std::string& piece : furnitureArt(document.first_child())) {
            furnitureArt_.push_back(completed(studio, piece));
            furnitureInk_.push_back(
                solidInk(furnitureArt_.back(), furniture_[furnitureInk_.size()].grown(1)));
        }
    }
    const std::string walls = withPrivateIds(art_.markup, "room");
    backdrop_ = walls;
    for (const auto& [spot, name] : choice.decor) {
        if (name == Scene::NONE) continue;
        decor_.push_back(blaming(roomLabel(room), [&, &name = name, &spot = spot] {
            return decor(name, *art_.findSpot(spot));
        }));
        backdrop_ += decor_.back().markup;
    }
    for (const View& view : views) {
        if (!view.inner && view.room == room) views_.push_back(&view);
    }
    for (const View& view : views) {
        if (!view.inner && view.room == room)
            things_.push_back(blaming(view.label(), [&] { return place(view); }));
    }
    std::ranges::stable_sort(things_, {}, [](const Thing& thing) { return thing.box.bottom(); });

    const auto mood = MOODS.find(production.scene.mood);
    if (mood == MOODS.end()) throw AuthoringError("there is no mood " + production.scene.mood);
    tint_ = svg::rect(STAGE, 0, fmt::format(R"(fill="{}" fill-opacity=".06")", mood->second));
    backdrop_ = complete(backdrop_ + tint_);
    walls_ = complete(walls);
}

RoomSet::Decor RoomSet::decor(const std::string& name, const Spot& spot) const {
    const bool isIcon = production_.studio.art.hasIcon(name);
    const Rect box = isIcon ? Rect{0, 0, 100, 96} : production_.catalogue.prop(name).box;
    std::string markup = isIcon
                             ? icon(name, {0, 0, 100, 100}, production_.studio.theme.accent)
                             : withPrivateIds(production_.catalogue.prop(name).still(), spot.name);
    // The icons have no outline of their own, as the painted things have, and one drawn in the
    // greys or browns of the wall behind would read as if the wall showed through it. Drawn
    // once more under itself with a dark edge, it stands off the wall; glass keeps its clearness.
    if (isIcon && !isSeenThrough(name))
        markup =
            fmt::format(R"svg(<g stroke="{}" stroke-width="{}" stroke-linejoin="round">{}</g>)svg",
                        OUTLINE, OUTLINE_WIDTH, markup) +
            markup;
    const Pose pose = spot.fit(box, isIcon || spot.kind == "door" ? 0.76f : 0.96f);
    // Marked as the room art marks its furniture, by what it is.
    std::string placed =
        contactShadow(shadowUnder(scaled(pose.matrix().apply(box), isIcon ? 0.9f : 1), spot)) +
        fmt::format(R"svg(<g data-decor="{}">{}</g>)svg", name,
                    svg::placed(markup, {pose.x, pose.y}, pose.scaleX));
    const Rect reach = inkOf(production_.studio, placed);
    SolidInk ink = solidInk(completed(production_.studio, placed), reach);
    return {std::move(placed), reach, pose.matrix().apply(box), std::move(ink), &spot};
}

RoomSet::Thing RoomSet::place(const View& view) {
    const Spot& spot = *art_.findSpot(production_.scene.views.at(view.label()).spot);
    const Prop prop = propOf(production_, view);
    const bool bare = prop.parts.empty();
    Pose pose = spot.fit(prop.box, shareOfSpot(prop, spot));
    const Matrix toProp = *pose.matrix().inverse();
    // A card pinned up beside the thing keeps off what stands around it.
    std::vector<Rect> neighbours;
    for (const View* there : views_) {
        const auto choice = production_.scene.views.find(there->label());
        if (there == &view || choice == production_.scene.views.end()) continue;
        const Spot* other = art_.findSpot(choice->second.spot);
        if (other && other != &spot) neighbours.push_back(toProp.apply(other->box));
    }
    for (const auto& [name, what] : production_.scene.rooms.at(view.room - 1).decor) {
        const Spot* other = art_.findSpot(name);
        if (what != Scene::NONE && other && other != &spot)
            neighbours.push_back(toProp.apply(other->box));
    }
    const Framing framing = frameView(production_, view, prop, toProp.apply(art_.painted),
                                      neighbours, spot.kind, groundOf(view, spot, pose, prop));
    Exhibit exhibit = buildExhibit(production_, view, prop, framing);
    const Rect reach = reachOf(production_.studio.movie.movie(), view, exhibit);
    {
        // A thing that opens must not lift a lid over the top bar, or drop a seal on the links;
        // nor may what lies bare, with its shadow, reach them.
        const Rect fitted = pose.matrix().apply(prop.box);
        const Point anchor =
            spot.kind == "wall" ? fitted.centre() : Point{fitted.centre().x, fitted.bottom()};
        pose = clearOfChrome(pose, reach, anchor);
    }
    const Rect box = pose.matrix().apply(prop.box);
    // Apart from the backdrop, so that a close-up that leaves the thing out leaves its shadow too.
    std::optional<Thing::Shadow> shadow;
    if (!bare && !prop.is("exit")) {
        const Rect under = shadowUnder(box, spot);
        shadow = {production_.studio.picture(contactShadow(under), under.grown(1), false, SMOOTH),
                  under.grown(1)};
    }

    const Rect pressed =
        box.grown(5).united(Rect::around(box.centre(), LEAST_HOTSPOT, LEAST_HOTSPOT));
    return {&view,
            pose,
            framing.camera,
            box,
            keptInside(pressed, spot.box).intersection(spot.box),
            std::move(exhibit),
            reach,
            shadow,
            &spot};
}

std::optional<Rect> RoomSet::groundOf(const View& view, const Spot& spot, const Pose& pose,
                                      const Prop& prop) const {
    if (spot.kind != "top" || prop.parts.empty()) return std::nullopt;
    const Rect box = pose.matrix().apply(prop.box);
    // Down to the front of the top, or as far as what it stands on reaches.
    float depth = TOP_FRONT;
    for (const std::size_t holder : holdersOf(box))
        depth = std::min(depth, std::max(0.f, furniture_[holder].bottom() - box.bottom()));
    float left = box.x;
    float right = box.right();
    // What stands next to it on that top, with the top between: half of a mantel clock, out of
    // focus at the stage's edge, does not tell the table.
    const auto besideOn = [&](const Spot* other) {
        if (!onOneTop(&spot, other)) return;
        const Rect& there = other->box;
        if (there.x >= box.right() && there.x - box.right() < box.width)
            right = std::max(right, there.right());
        else if (there.right() <= box.x && box.x - there.right() < box.width)
            left = std::min(left, there.x);
    };
    for (const View* there : views_) {
        const auto choice = production_.scene.views.find(there->label());
        if (there != &view && choice != production_.scene.views.end() &&
            (there->hasMechanism() || there->objects.empty()))
            besideOn(art_.findSpot(choice->second.spot));
    }
    for (const auto& [name, what] : production_.scene.rooms.at(view.room - 1).decor) {
        if (what != Scene::NONE) besideOn(art_.findSpot(name));
    }
    const std::optional<Matrix> toProp = pose.matrix().inverse();
    if (!toProp) return std::nullopt;
    return toProp->apply(Rect{left, box.bottom(), right - left, depth});
}

std::vector<std::size_t> RoomSet::holdersOf(const Rect& held) const {
    // What paints solidly just under its foot, else behind its middle: a gong's glow or a curtain
    // may spread its box over the shelf beside it, but it is not what the thing stands on.
    constexpr float SOLID = 0.5f;
    for (const Point at : {Point{held.centre().x, held.bottom() + 2}, held.centre()}) {
        std::vector<std::size_t> found;
        for (std::size_t index = 0; index < furniture_.size(); ++index) {
            if (furniture_[index].contains(at) && opacityAt(furnitureArt_[index], at) > SOLID)
                found.push_back(index);
        }
        if (!found.empty()) return found;
    }
    return {};
}

std::vector<RoomSet::Behind> RoomSet::furnitureBehind(const Pose& camera, const Rect& window,
                                                      const std::vector<Rect>& standing,
                                                      const std::vector<Rect>& carried,
                                                      const Spot* top) const {
    // Nor can the bars be said to cover the most of what may be under a thing's foot, however
    // faint it paints: ice it stands on.
    std::set<std::size_t> carriers;
    for (const Rect& box : carried)
        std::ranges::copy(holdersOf(box), std::inserter(carriers, carriers.end()));
    for (const Rect& box : standing) {
        for (std::size_t index = 0; index < furniture_.size(); ++index) {
            if (furniture_[index].contains({box.centre().x, box.bottom() + 2}))
                carriers.insert(index);
        }
    }
    // What the things stand or hang on stays whole, or they would float before a bare wall; it
    // counts as the building behind the close-up.
    std::map<std::size_t, float> holders;  // and the highest foot on the stage of what they hold
    for (const Rect& box : standing) {
        const float foot = camera.matrix().apply(box).bottom();
        for (const std::size_t holder : holdersOf(box)) {
            const auto [known, isNew] = holders.try_emplace(holder, foot);
            known->second = std::min(known->second, foot);
        }
    }
    std::vector<Behind> behind;
    for (std::size_t index = 0; index < furniture_.size(); ++index) {
        const Rect& reach = furniture_[index];
        const Rect onStage = camera.matrix().apply(reach);
        if (reach.empty() || !reach.overlaps(window) || !underChrome(onStage)) continue;
        // Cut where the buttons begin, a bench or a tank beside the prop stays where the room
        // has it; only a sliver of it would read as something stuck to the chrome.
        const Cut cut = cutFor(onStage);
        const auto held = holders.find(index);
        // What stands beside the prop on its top is cut however little is left, or the top
        // would look swept bare around the prop.
        const bool beside = top && top->kind == "top" &&
                            std::abs(reach.bottom() - top->box.bottom()) <= FOOT_SLACK &&
                            !art_.carriesOtherTop(reach, top->box.bottom()) && keptBy(onStage, cut);
        // Otherwise it is cut where the camera's frame would show enough of it to be seen, unless
        // the bars cover the most of it: a shelf's brackets below the top bar, without its board.
        // A shelf that carries a jug below the bar stays, or the jug would go with it.
        // It goes too where the camera sees it only in the top bar's fade, or where it stands on
        // the floor and the camera sees only its foot, a leg or a pot, which the bar takes the
        // most of.
        const SolidInk& ink = furnitureInk_[index];
        const bool underBars = held == holders.end() && !beside && !carriers.contains(index) &&
                               (mostlyUnderBars(ink, std::vector<bool>(ink.at.size()),
                                                camera.matrix(), LEAST_TOLD_BY) ||
                                allUnderTopBar(ink, camera.matrix()) ||
                                (standsOnFloor(reach) && footOnStage(ink, camera.matrix(), cut)));
        const std::optional<Cut> shownCut =
            underBars                                                    ? std::nullopt
            : beside || worthCutting(onStage, cut, ink, camera.matrix()) ? std::optional<Cut>(cut)
                                                                         : framedCut(onStage);
        const Behind::Shown shown = held != holders.end() ? Behind::Shown::Held
                                    : shownCut            ? Behind::Shown::Cut
                                                          : Behind::Shown::Gone;
        behind.push_back({index, shown, shownCut.value_or(cut).fadesAtFoot,
                          held != holders.end() ? held->second : 0.f});
    }
    return behind;
}

bool RoomSet::standsOnFloor(const Rect& box) const {
    // Its foot comes down among the feet of what may stand on the floor, past the middle of a
    // floor spot; a curtain's hem or a garland stays above them all.
    return std::ranges::any_of(art_.spots, [&](const Spot& spot) {
        return spot.kind == "floor" && box.bottom() >= spot.box.centre().y;
    });
}

bool RoomSet::inNiche(const Rect& box) const {
    const Point foot{box.centre().x, box.bottom() - 2};
    return std::ranges::any_of(niches_, [&](const Rect& niche) { return niche.contains(foot); });
}

bool RoomSet::standsOnLeftOut(const Rect& box, const std::vector<Behind>& behind) const {
    return std::ranges::any_of(holdersOf(box), [&](std::size_t holder) {
        return std::ranges::any_of(behind, [&](const Behind& piece) {
            return piece.index == holder && piece.shown == Behind::Shown::Gone;
        });
    });
}

bool RoomSet::standsOnlyOnLeftOut(const Rect& box, const std::vector<Behind>& behind) const {
    const std::vector<std::size_t> holders = holdersOf(box);
    return !holders.empty() && std::ranges::all_of(holders, [&](std::size_t holder) {
        return std::ranges::any_of(behind, [&](const Behind& piece) {
            return piece.index == holder && piece.shown == Behind::Shown::Gone;
        });
    });
}

const std::string& RoomSet::wallsThrough(const std::vector<Behind>& behind,
                                         const Pose& camera) const {
    if (behind.empty()) return walls_;
    auto [walls, isNew] =
        fadedWalls_.try_emplace({behind, {camera.x, camera.y, camera.scaleX, camera.scaleY}});
    if (isNew) {
        const pugi::xml_document document = parsedArt(art_.markup);
        const pugi::xml_node root = document.first_child();
        const std::vector<pugi::xml_node> furniture = furnitureIn(root);
        for (const Behind& piece : behind) {
            pugi::xml_node group = furniture.at(piece.index);
            // Cut or faded in the coordinates of the groups around it, in which it is drawn.
            Matrix placed;
            for (pugi::xml_node up = group.parent(); up && up != root; up = up.parent()) {
                if (const auto transform = up.attribute("transform"))
                    placed = transformOf(transform.value()).value_or(Matrix{}) * placed;
            }
            const std::optional<Matrix> toLocal = (camera.matrix() * placed).inverse();
            const auto replace = [&group](const std::string& markup) {
                pugi::xml_document wrapped;
                wrapped.load_buffer(markup.data(), markup.size());
                pugi::xml_node parent = group.parent();
                for (const pugi::xml_node& node : wrapped.children())
                    parent.insert_copy_before(node, group);
                parent.remove_child(group);
            };
            const std::string id = fmt::format("behind{}", piece.index);
            if (piece.shown == Behind::Shown::Held) {
                // Whole where things stand on it, but faded before the top bar and the inventory
                // column as the pieces cut are.
                group.append_attribute("data-held") = "held";
                if (toLocal)
                    replace(heldClear(markupOf(group),
                                      camera.matrix().apply(furniture_[piece.index]),
                                      piece.heldFrom, *toLocal, id));
                continue;
            }
            if (piece.shown == Behind::Shown::Cut) {
                if (toLocal) {
                    const Cut cut =
                        cutFor(camera.matrix().apply(furniture_[piece.index]), piece.aboveTheLinks);
                    replace(cutOut(markupOf(group), cut, *toLocal, id));
                    continue;
                }
            }
            // Drawn faint, it read as a stain on the wall.
            group.parent().remove_child(group);
        }
        std::string markup;
        for (const pugi::xml_node& node : root.children()) markup += markupOf(node);
        walls->second = completed(production_.studio, withPrivateIds(markup, "room"));
    }
    return walls->second;
}

PictureId RoomSet::emptyPicture() const {
    return emptyRoom(1);
}

PictureId RoomSet::shadedPicture() const {
    // So dark, the shade leaves little to see but shapes.
    return emptyRoom(SMOOTH);
}

PictureId RoomSet::emptyRoom(std::uint8_t shrink) const {
    const float scale = STAGE.width / art_.painted.width;
    return production_.studio.movie.picture(
        scale == 1 ? backdrop_ : svg::placed(backdrop_, {}, scale), STAGE, true, shrink);
}

void RoomSet::addFurnished(SymbolBuilder& scene, int frame) const {
    const Studio& studio = production_.studio;
    scene.add(studio.movie.picture(backdrop_, STAGE, true)).on(frame);
    for (const Thing& thing : things_) {
        if (thing.shadow) scene.add(thing.shadow->picture).on(frame).inert();
    }
    for (const Thing& thing : things_) {
        scene.add(thing.exhibit.inRoom, thing.view->clip).at(thing.pose).on(frame).inert();
        for (const SceneChild& object : thing.exhibit.looseObjects)
            scene.add(object.symbol, object.name)
                .at(within(thing.pose, object.pose))
                .on(frame)
                .inert();
    }
}

void RoomSet::addRoom(SymbolBuilder& scene, int frame, SymbolId hintMarker) const {
    const Studio& studio = production_.studio;
    addFurnished(scene, frame);
    if (!art_.light.empty())
        scene.add(studio.picture(art_.light, STAGE, false, SOFT)).on(frame).inert();
    for (const Thing& thing : things_) {
        const Rect& box = thing.hotspot;
        SymbolBuilder hotspot;
        hotspot.shape(Rect::around({}, box.width, box.height));
        scene.add(studio.movie.add(hotspot), thing.view->label()).at(box.centre()).on(frame);
        scene.add(hintMarker, "h" + thing.view->label()).at(hintMarkerPose(box)).on(frame).inert();
    }
}

void RoomSet::addFinished(SymbolBuilder& scene, int frame) const {
    MovieBuilder& movie = production_.studio.movie;
    scene.add(movie.picture(backdrop_, STAGE, true)).on(frame).inert();
    for (const Thing& thing : things_) {
        if (thing.shadow) scene.add(thing.shadow->picture).on(frame).inert();
    }
    // Each thing as the room shows it once it is worked: on the frame it comes back to, and
    // without what lay in it to be taken.
    for (const Thing& thing : things_) {
        const View& view = *thing.view;
        const int last = view.reopeningFrame != 0 ? view.reopeningFrame
                                                  : movie.movie()[thing.exhibit.inRoom].frameCount;
        Names gone;
        for (const Object& object : view.objects) gone.push_back(object.child);
        scene.add(stillAt(movie, thing.exhibit.inRoom, last, gone))
            .at(thing.pose)
            .on(frame)
            .inert();
    }
    if (!art_.light.empty())
        scene.add(production_.studio.picture(art_.light, STAGE, false, SOFT)).on(frame).inert();
}

void RoomSet::addZoom(SymbolBuilder& scene, int frame, const View& view) const {
    MovieBuilder& movie = production_.studio.movie;
    const Thing& subject = *std::ranges::find(things_, &view, &Thing::view);
    const float zoom = subject.camera.scaleX / subject.pose.scaleX;
    const Pose camera{subject.camera.x - subject.pose.x * zoom,
                      subject.camera.y - subject.pose.y * zoom, zoom, zoom};
    const Rect window = camera.matrix().inverse()->apply(STAGE);
    // Cut by the chrome, or with a button on it, what stands beside would look as if it were to
    // be worked here; the room has it whole. The stage's own edge cuts it as a camera would. Nor
    // does a thing that lies on the floor or a wall to be taken show, as even out of focus its
    // gleam asks to be picked up.
    // But what stands or lies beside it on the same shelf, table, sill or altar top is cut and
    // faded before the chrome, as the top it stands on is, or the top would look swept bare and
    // the key beside the fuse gone until the player steps back. So is what stands in a niche of
    // the building, which would show bare. What lies on another top to be taken shows too, cut as
    // anything beside it is, or the sill behind a door would show bare where the room has the
    // hourglass on it.
    struct Beside {
        const Thing* thing;
        std::optional<Cut> cut;
        /// The states of it that the room shows in which the cut would leave only a part of it.
        std::set<int> leftOut;
        /// What the cut leaves of it.
        std::optional<SymbolId> drawn;
        /// Lying to be taken on another top than the prop's.
        bool lying = false;
    };
    std::vector<Beside> beside;
    const SymbolId looked = subject.exhibit.inView;
    const LookedAt prop{looked, subject.camera.matrix(),
                        view.hasMechanism()
                            ? framesShownInRoom(view, movie.movie()[looked].frameCount)
                            : std::set<int>{1}};
    for (const Thing& other : things_) {
        const View& there = *other.view;
        const bool loose = !there.hasMechanism() && !there.objects.empty();
        const bool niched = inNiche(other.box);
        if (&other == &subject || !other.pose.matrix().apply(other.reach).overlaps(window) ||
            (loose && !(other.spot && other.spot->kind == "top") && !niched))
            continue;
        const bool lying = loose && !onOneTop(subject.spot, other.spot) && !niched;
        const Pose onCamera = within(camera, other.pose);
        const Rect onStage = onCamera.matrix().apply(other.reach);
        // A part of a thing that would tell it wrong is left out in that state. Of a thing that
        // reaches both boxes clear of the chrome, the box that leaves out the fewest states: the
        // larger may hold only the top of what the camera sees beside the links.
        const auto cutBeside = [&](const Cut& cut) {
            const SymbolId clip = other.exhibit.inRoom;
            const std::set<int> states =
                there.hasMechanism() ? framesShownInRoom(there, movie.movie()[clip].frameCount)
                                     : std::set<int>{1};
            const auto leftOutBy = [&](const Cut& one) {
                return untellable(movie.movie(), clip, states, onCamera.matrix(), onStage, one,
                                  prop, niched, onShownTop(other.spot, camera.matrix(), one));
            };
            Cut kept = ofOneBox(cut, onStage);
            std::set<int> leftOut = leftOutBy(kept);
            if (cut.both && !leftOut.empty()) {
                const Cut second = ofOneBox(cut, onStage, kept.box.x == BESIDE_THE_LINKS.x);
                if (std::set<int> fewer = leftOutBy(second); fewer.size() < leftOut.size())
                    kept = second, leftOut = std::move(fewer);
            }
            // Of what lies on another top, a sliver cut by the chrome reads as something else:
            // it shows where the most of what the stage has of it is left clear.
            if (lying) {
                const Rect seen = camera.matrix().apply(other.box).intersection(STAGE);
                const Rect clear = seen.intersection(unfaded(kept));
                if (clear.empty() ||
                    clear.width * clear.height < MOST_CLEAR * seen.width * seen.height)
                    return;
            }
            if (leftOut.size() < states.size())
                beside.push_back({&other, kept, std::move(leftOut), std::nullopt, lying});
        };
        if (mostlyOnStageOffChrome(onStage, onCamera.scaleX)) {
            beside.push_back({&other, std::nullopt, {}, std::nullopt, lying});
        } else if (onOneTop(subject.spot, other.spot) || niched) {
            const Cut cut = cutFor(onStage);
            if (keptBy(onStage, ofOneBox(cut, onStage))) cutBeside(cut);
        } else if (const std::optional<Cut> cut = framedCut(onStage)) {
            cutBeside(*cut);
        }
    }
    // Out of focus behind the thing looked at, which also makes it four times cheaper.
    // What the room art draws under the chrome is cut before it, or it would look cut by the
    // buttons; but not what the thing or those beside it stand on, or they would float.
    // What lies on another top keeps that top as decor does, cut as it would be: held whole
    // under a small thing's foot, a shelf would end in a hard edge below the top bar.
    std::vector<Rect> standing{subject.box};
    std::vector<Rect> carried;
    for (const Beside& thing : beside)
        (thing.lying ? carried : standing).push_back(thing.thing->box);
    // Decor standing on the floor of which the camera sees only its foot goes, as such a piece
    // does, unless it stands on the prop's top or in a niche, which would show bare.
    const auto onlyAPart = [&](const Decor& decor) {
        if (onOneTop(subject.spot, decor.spot) || inNiche(decor.box) || !standsOnFloor(decor.box))
            return false;
        const Rect solid = decor.ink.boxOn(camera.matrix());
        return footOnStage(decor.ink, camera.matrix(),
                           cutFor(solid.empty() ? camera.matrix().apply(decor.reach) : solid));
    };
    // The decor that stays, and what it stands on with it. Decor the camera does not see holds
    // nothing up: the clock on a shelf above the stage leaves the shelf's brackets to go or stay
    // as any piece would.
    for (const Decor& decor : decor_) {
        if (decor.reach.overlaps(window) && seenOnStage(decor.ink, camera.matrix()) &&
            !mostlyUnderBars(decor.ink, std::vector<bool>(decor.ink.at.size()), camera.matrix()) &&
            !onlyAPart(decor))
            carried.push_back(decor.box);
    }
    const std::vector<Behind> behind =
        furnitureBehind(camera, window, standing, carried, subject.spot);
    // Nor does it float where what it lies on is left out.
    std::erase_if(beside, [&](const Beside& each) {
        return each.lying && standsOnLeftOut(each.thing->box, behind);
    });
    scene.add(movie.picture(wallsThrough(behind, camera), window, true, SOFT)).at(camera).on(frame);
    // The room's decor stands beside the prop as its things do, so it too is cut before the
    // chrome, shows only on furniture that is not faded, and as far out of focus.
    const std::optional<Matrix> toRoom = camera.matrix().inverse();
    for (std::size_t index = 0; index < decor_.size(); ++index) {
        const Decor& decor = decor_[index];
        const Rect onStage = camera.matrix().apply(decor.reach);
        // On the prop's top, it stands on that top even where something behind it is left out.
        const bool niched = inNiche(decor.box);
        const bool sameTop = onOneTop(subject.spot, decor.spot) || niched;
        if (!toRoom || !decor.reach.overlaps(window) ||
            (sameTop ? standsOnlyOnLeftOut(decor.box, behind) : standsOnLeftOut(decor.box, behind)))
            continue;
        // Its margin, where the blur fades out, must not run under the chrome either.
        const auto addBlurred = [&](const std::string& markup, const Rect& box) {
            const Blurred blurred = blurredWithin(markup, box, BLURRED);
            const Rect bounds = toRoom->apply(
                keptOffChrome(camera.matrix().apply(blurred.bounds), camera.matrix().apply(box)));
            scene.add(production_.studio.picture(blurred.markup, bounds, false, BLURRED))
                .at(camera)
                .on(frame)
                .inert();
        };
        if (offChrome(onStage)) {
            addBlurred(decor.markup, decor.reach);
            continue;
        }
        // Cut before the top bar or the links, what is left of it would be its foot or its top.
        if (!niched &&
            (mostlyUnderBars(decor.ink, std::vector<bool>(decor.ink.at.size()), camera.matrix()) ||
             onlyAPart(decor)))
            continue;
        // Its fades are measured on what it paints solid, not on its shadow: a barrel whose edge
        // alone the camera sees keeps that edge rather than fading it away.
        const Rect solid = decor.ink.boxOn(camera.matrix());
        const Rect shape = solid.empty() ? onStage : solid;
        const Cut best = cutFor(shape);
        const std::optional<Cut> cut =
            (sameTop && keptBy(onStage, best)) ||
                    worthCutting(onStage, best, decor.ink, camera.matrix())
                ? best
                : framedCut(shape);
        if (!cut) continue;
        if (!cut->both) {
            addBlurred(cutOut(decor.markup, *cut, *toRoom, fmt::format("decor{}", index)),
                       toRoom->apply(onStage.intersection(cut->box)));
            continue;
        }
        // A picture for each part, as a picture's bounds are a box.
        int part = 0;
        for (const Cut& each : partsOf(*cut)) {
            const Rect kept = onStage.intersection(each.box);
            if (!kept.empty())
                addBlurred(
                    cutOut(decor.markup, each, *toRoom, fmt::format("decor{}-{}", index, part)),
                    toRoom->apply(kept));
            ++part;
        }
    }
    // A state in which the cut draws too little of a thing that changes whole, past its fades, is
    // left out as well; and a thing left out in every state is not drawn.
    for (Beside& each : beside) {
        if (!each.cut) continue;
        const SymbolId inRoom = each.thing->exhibit.inRoom;
        const std::set<int> states =
            framesShownInRoom(*each.thing->view, movie.movie()[inRoom].frameCount);
        const Matrix onStage = within(camera, each.thing->pose).matrix();
        each.drawn = cutOutOfFocus(movie, inRoom, {onStage}, *each.cut, BLURRED, states);
        if (each.thing->view->hasMechanism())
            each.leftOut.merge(
                drawnTooLittle(movie.movie(), inRoom, *each.drawn, states, onStage, prop,
                               onShownTop(each.thing->spot, camera.matrix(), *each.cut)));
    }
    std::erase_if(beside, [&](const Beside& each) {
        return each.drawn && each.thing->view->hasMechanism() &&
               std::ranges::includes(
                   each.leftOut,
                   framesShownInRoom(*each.thing->view,
                                     movie.movie()[each.thing->exhibit.inRoom].frameCount));
    });
    for (const auto& [thing, cut, leftOut, drawn, lying] : beside) {
        // Its shadow lies where it stands in every state, and it is not there in all.
        if (!thing->shadow || !leftOut.empty()) continue;
        // A wall thing's shadow spreads past it; where that would run under the chrome, the
        // thing stands without it rather than leave, unless it is cut there itself.
        const Rect onStage = camera.matrix().apply(thing->shadow->box);
        if (offChrome(onStage)) {
            scene.add(thing->shadow->picture).at(camera).on(frame).inert();
        } else if (cut && toRoom && keptBy(onStage, *cut)) {
            const std::string shadow = contactShadow(thing->shadow->box.grown(-1));
            scene
                .add(production_.studio.picture(cutOut(shadow, *cut, *toRoom, "shadow"),
                                                toRoom->apply(onStage.intersection(cut->box)),
                                                false, SMOOTH))
                .at(camera)
                .on(frame)
                .inert();
        }
    }
    // Out of focus, as the room behind it, and under the names by which the controller shows the
    // room's copy as it is now.
    for (const auto& [thing, cut, leftOut, drawn, lying] : beside) {
        Pose pose = within(camera, thing->pose);
        pose.alpha = BESIDE_ALPHA;
        const SymbolId shown = drawn ? drawnNothingOn(movie, *drawn, leftOut)
                                     : outOfFocus(movie, thing->exhibit.inRoom, BLURRED,
                                                  enlargedBy({pose.matrix()}), blurred_);
        scene.add(shown, thing->view->clip).at(pose).on(frame).inert();
        // What lies there to be taken goes by its own name, so that it is gone once taken.
        for (const SceneChild& object : thing->exhibit.looseObjects) {
            const Pose at = within(pose, object.pose);
            const SymbolId drawn =
                cut ? cutOutOfFocus(movie, object.symbol, {at.matrix()}, *cut, BLURRED)
                    : outOfFocus(movie, object.symbol, BLURRED, enlargedBy({at.matrix()}),
                                 blurred_);
            scene.add(drawn, object.name).at(at).on(frame).inert();
        }
    }
    // Lit less than what is looked at, so that nothing around it seems to be the thing to work.
    scene
        .add(movie.picture(tint_ + svg::rect(STAGE, 0, BESIDE_SHADE) + VIGNETTE, STAGE, false,
                           SMOOTH))
        .on(frame)
        .inert();
    // The thing's shadow goes with it, in front of the shade, where it may reach as far as it.
    if (subject.shadow) scene.add(subject.shadow->picture).at(camera).on(frame).inert();
    addExhibit(scene, frame, view, subject.exhibit, subject.camera);
}

void RoomSet::addDimmed(SymbolBuilder& scene, int frame) const {
    MovieBuilder& movie = production_.studio.movie;
    // With its things, out of reach, or the shelves around the board would show swept bare.
    addFurnished(scene, frame);
    scene
        .add(movie.picture(svg::rect(STAGE, 0, R"(fill="#07050a" fill-opacity=".62")") + VIGNETTE,
                           STAGE, false, SMOOTH))
        .on(frame)
        .inert();
}

void addInnerBackdrop(SymbolBuilder& scene, int frame, const Studio& studio) {
    const std::string table = withPrivateIds(
        studio.art.readMarkup("assets/themes/" + studio.theme.name + "/inner.svg"), "inner");
    // Out of focus, and drawn with a quarter of the pixels.
    scene
        .add(studio.picture(table + svg::rect(STAGE, 0, INNER_SHADE) + VIGNETTE, STAGE, true, SOFT))
        .on(frame)
        .inert();
}

void addExhibit(SymbolBuilder& scene, int frame, const View& view, const Exhibit& exhibit,
                const Pose& camera) {
    auto clip = scene.add(exhibit.inView, view.clip).at(camera).on(frame);
    if (view.clip.empty()) clip.inert();
    for (const auto* children : {&exhibit.loosePieces, &exhibit.looseObjects}) {
        for (const SceneChild& child : *children)
            scene.add(child.symbol, child.name).at(within(camera, child.pose)).on(frame);
    }
    if (const auto& companion = exhibit.companion)
        scene.add(companion->symbol, companion->name).at(companion->pose).on(frame);
}

}  // namespace lumora
