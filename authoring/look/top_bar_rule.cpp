// A room's furniture, ornaments and fixtures keep below the top bar: a bunch of herbs, a vine or a
// lamp hanging down behind the buttons, the coins or the clock reads as part of them, or as cut
// off by them. The walls, the ceiling and the windows of the building may run on up.

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "authoring/level/room_art.h"
#include "authoring/look/likeness.h"
#include "authoring/look/look_rules.h"
#include "authoring/skins/chrome_regions.h"

namespace lumora {
namespace {

/// The row of the top bar's buttons, as tall as they are: the bar's last units below them are
/// its shadow on the room.
constexpr Rect BUTTONS{TOP_BAR.x, TOP_BAR.y, TOP_BAR.width, topButton(0).y + 22};
/// Fainter than this, a shape is shading over another one.
constexpr float FAINT = 0.3f;
/// A cord, chain or rod this thin may hang a lamp from the ceiling past the buttons: it is the
/// lamp, the bunch or the vine at its end that would read as one of them.
constexpr float CORD = 5;

}  // namespace

Breaches furnitureUnderTopBar(const RoomArt& room, const std::string& label) {
    // What lies under the bar, by the piece it belongs to: its shapes, not its box, which a
    // lamp's glow or a table's shadow would stretch far past what is drawn.
    std::map<std::string, Rect> under;
    for (const Stroke& stroke : strokesOf(room.markup)) {
        const bool furniture = !stroke.marks.empty() && !stroke.building;
        if (!(furniture || !stroke.fixture.empty()) || stroke.glow || stroke.opacity < FAINT ||
            std::min(stroke.shown.width, stroke.shown.height) < CORD)
            continue;
        const Rect over = stroke.shown.intersection(BUTTONS);
        if (over.empty()) continue;
        Rect& all = under[furniture ? stroke.marks.front() : stroke.fixture];
        all = all.empty() ? over : all.united(over);
    }
    Breaches found;
    for (const auto& [name, box] : under) {
        // Less than this is the antialiasing of an edge that stops at the bar.
        if (box.width <= 2 || box.height <= 2) continue;
        found.push_back({label, name, 0,
                         fmt::format("the {}'s {} hangs down behind the top bar, {:.0f} by {:.0f} "
                                     "of it",
                                     room.name, name, box.width, box.height)});
    }
    return found;
}

Breaches checkTopBar(const BuiltLevel& level) {
    Breaches found;
    for (std::size_t index = 0; index < level.scene.rooms.size(); ++index) {
        const Scene::Room& choice = level.scene.rooms[index];
        RoomArt room = RoomArt::load(level.art, level.scene.theme, choice.name);
        if (choice.mirrored) room = room.mirrored();
        for (Breach& breach : furnitureUnderTopBar(room, fmt::format("main{}", index + 1)))
            found.push_back(std::move(breach));
    }
    return found;
}

}  // namespace lumora
