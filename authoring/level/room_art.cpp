/*
 * Reads a room's SVG into markup, spots and light, and works out where things stand in it. Loading
 * splits the drawing once: the marker rectangles become boxes, the light becomes markup of its
 * own, and the rest stays as the room's picture. Mirroring works on such a loaded room and flips
 * picture, light and spots together, so that boxes still match what is painted. The kin lookup
 * stands apart and reads prop files instead of rooms.
 */
#include "authoring/level/room_art.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "authoring/level/svg_source.h"

namespace lumora {
namespace {

constexpr float MIRRORED_WIDTH = 712;
/// Makes the bare strip beside a mirrored room look like the inventory's shadow.
constexpr const char* EDGE_SHADOW =
    R"svg(<linearGradient id="bare" x2=".26"><stop stop-opacity="0"/><stop offset=".55" stop-color="#120c08" stop-opacity=".35"/><stop offset="1" stop-color="#120c08"/></linearGradient><rect x="680" width="120" height="480" fill="url(#bare)"/>)svg";

std::string mirror(const std::string& markup) {
    // Takes x to 712 - x, so 100 lands at 612, and what lay past 712 falls off the left edge.
    return fmt::format(R"svg(<g transform="matrix(-1 0 0 1 {} 0)">{}</g>)svg", MIRRORED_WIDTH,
                       markup);
}

}  // namespace

Pose Spot::fit(const Rect& thing, float share) const {
    // One scale for both axes keeps proportions: a 100 by 50 thing in an 80 by 100 spot gets
    // min(0.8, 2) = 0.8.
    const float scale = share * std::min(box.width / thing.width, box.height / thing.height);
    const float y = kind == "wall" ? box.centre().y - thing.centre().y * scale
                                   : box.bottom() - thing.bottom() * scale;
    return {box.centre().x - thing.centre().x * scale, y, scale, scale};
}

RoomArt RoomArt::load(const ArtLibrary& art, const std::string& theme, const std::string& name) {
    const auto document = readSvg(art, "assets/themes/" + theme + "/rooms/" + name + ".svg");
    RoomArt room{.name = name, .shunned = wordsOf(document.child("svg").attribute("data-shuns"))};
    for (const pugi::xpath_node& found : document.select_nodes("//*[@data-decor]")) {
        for (std::string& mark : wordsOf(found.node().attribute("data-decor")))
            room.drawn.push_back(std::move(mark));
    }
    for (const pugi::xpath_node& found : document.select_nodes("//rect[@class='spot']")) {
        const pugi::xml_node spot = found.node();
        room.spots.push_back(
            {spot.attribute("id").value(), spot.attribute("data-kind").value(), boxOf(spot)});
        // Taken out before the markup is gathered below, or the marker would be painted with the
        // room.
        spot.parent().remove_child(spot);
    }
    std::string defs;
    for (const pugi::xml_node node : document.child("svg").children()) {
        const bool light = std::string_view(node.attribute("id").value()) == "light";
        (light ? room.light : room.markup) += markupOf(node);
        if (std::string_view(node.name()) == "defs") defs += markupOf(node);
    }
    // The light is drawn as a picture of its own, so it needs its own copy of the definitions.
    // Without a light it stays empty, which callers test for.
    if (!room.light.empty()) room.light.insert(0, defs);
    return room;
}

// Null when no spot has the name. The pointer leads into `spots` of this very room, not of a copy.
const Spot* RoomArt::findSpot(std::string_view spot) const {
    const auto found = std::ranges::find(spots, spot, &Spot::name);
    return found == spots.end() ? nullptr : &*found;
}

bool RoomArt::carriesOtherTop(const Rect& box, float foot) const {
    // Past the rounding of the feet of two spots on one top.
    constexpr float SAME_TOP = 2;
    return std::ranges::any_of(spots, [&](const Spot& spot) {
        return spot.kind == "top" && std::abs(spot.box.bottom() - foot) > SAME_TOP &&
               box.contains({spot.box.centre().x, spot.box.bottom()});
    });
}

RoomArt RoomArt::mirrored() const {
    RoomArt room = *this;
    // The shadow is added after the flip, so it stays at the right edge.
    room.markup = mirror(markup) + EDGE_SHADOW;
    if (!light.empty()) room.light = mirror(light);
    room.painted.width = MIRRORED_WIDTH;
    // The old right edge becomes the new left one: x 100, width 50 gives 712 - 150 = 562.
    for (Spot& spot : room.spots) spot.box.x = MIRRORED_WIDTH - spot.box.right();
    return room;
}

Names kinOf(const ArtLibrary& art, const std::string& decor) {
    // A slash marks an icon's name.
    if (decor.empty() || decor.find('/') != std::string::npos) return {};
    Names folders = {"assets/props"};
    for (const auto& theme : std::filesystem::directory_iterator(art.path("assets/themes")))
        folders.push_back("assets/themes/" + theme.path().filename().string() + "/props");
    // The first file found decides, even if it names no kin, so a shared prop goes before a
    // theme's.
    for (const std::string& folder : folders) {
        const std::string file = folder + "/" + decor + ".svg";
        if (std::filesystem::exists(art.path(file)))
            return wordsOf(readSvg(art, file).child("svg").attribute("data-kin"));
    }
    return {};
}

}  // namespace lumora
