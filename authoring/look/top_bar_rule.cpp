// A room's furniture, ornaments and fixtures keep below the top bar: a bunch of herbs, a vine or a
// lamp hanging down behind the buttons, the coins or the clock reads as part of them, or as cut
// off by them. The walls, the ceiling and the windows of the building may run on up, but no fringe
// of the room's own picture, icicles, ivy or a capital, stops just below the buttons.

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
/// A cord, chain or rod this thin may hang a lamp from the ceiling past the bar between the two
/// groups of buttons: it is the lamp, the bunch or the vine at its end that would read as one of
/// them. Out of a button, though, a cord reads as the button's own.
constexpr float CORD = 5;
/// The two groups: home to the film, and the coins to the clock. Between them the bar is free.
constexpr Rect LEFT_BUTTONS{0, 0, topButton(4).x + 80 + 18, BUTTONS.height};
constexpr Rect RIGHT_BUTTONS{COIN_PILL.x, 0, CLOCK.x + CLOCK.width - COIN_PILL.x, BUTTONS.height};
constexpr Rect GROUPS[]{LEFT_BUTTONS, RIGHT_BUTTONS};
/// A piece of the room's picture that reaches into the bar and stops this little below it, and
/// is no wider than this, hangs from the buttons as a fringe does; the walls and the windows run
/// on much further, and a beam, a rib or a truss comes down from above the picture.
constexpr float FRINGE_DEPTH = 60;
constexpr float FRINGE_WIDTH = 60;

bool hangsFromTheBar(const Rect& part) {
    return part.y < BUTTONS.bottom() - 2 && part.bottom() > BUTTONS.bottom() + 2 &&
           part.bottom() <= BUTTONS.bottom() + FRINGE_DEPTH;
}

bool isFringe(const Rect& part) {
    return hangsFromTheBar(part) && part.y >= -2 && part.width <= FRINGE_WIDTH;
}

}  // namespace

Breaches furnitureUnderTopBar(const RoomArt& room, const std::string& label) {
    // What lies under the bar, by the piece it belongs to: its shapes, not its box, which a
    // lamp's glow or a table's shadow would stretch far past what is drawn.
    std::map<std::string, Rect> under;
    std::map<std::string, Rect> corded;
    std::map<float, Rect> fringes;
    const auto add = [](Rect& all, const Rect& over) {
        all = all.empty() ? over : all.united(over);
    };
    for (const Stroke& stroke : strokesOf(room.markup)) {
        if (stroke.glow || stroke.opacity < FAINT) continue;
        const bool furniture = !stroke.marks.empty() && !stroke.building;
        if (furniture || !stroke.fixture.empty()) {
            const std::string& name = furniture ? stroke.marks.front() : stroke.fixture;
            if (std::min(stroke.shown.width, stroke.shown.height) >= CORD) {
                const Rect over = stroke.shown.intersection(BUTTONS);
                if (!over.empty()) add(under[name], over);
            }
            // A cord or a chain, however thin: a line's box may have no width at all.
            Rect body = stroke.shown;
            if (body.width < 1) body = {body.x - 0.5f, body.y, 1, body.height};
            for (const Rect& group : GROUPS) {
                const Rect over = body.intersection(group);
                if (over.height > 2) add(corded[name], over);
            }
            continue;
        }
        // Courses of bricks go on down the wall; a fringe stops, all of it, just below the bar.
        if (!hangsFromTheBar({stroke.shown.x, stroke.shown.y, 0, stroke.shown.height})) continue;
        for (const Rect& part : stroke.parts) {
            if (!isFringe(part)) continue;
            for (const Rect& group : GROUPS) {
                const Rect over = part.intersection(group);
                if (over.width > 2 && over.height > 2) add(fringes[group.x], over);
            }
        }
    }
    Breaches found;
    for (const auto& [name, box] : under) {
        // Less than this is the antialiasing of an edge that stops at the bar.
        if (box.width <= 2 || box.height <= 2) continue;
        corded.erase(name);
        found.push_back({label, name, 0,
                         fmt::format("the {}'s {} hangs down behind the top bar, {:.0f} by {:.0f} "
                                     "of it",
                                     room.name, name, box.width, box.height)});
    }
    for (const auto& [name, box] : corded)
        found.push_back({label, name, 0,
                         fmt::format("the {}'s {} hangs on a cord or a chain out of the top bar's "
                                     "buttons, at x {:.0f} to {:.0f}",
                                     room.name, name, box.x, box.right())});
    for (const auto& [left, box] : fringes)
        found.push_back({label, "", 0,
                         fmt::format("the {}'s picture hangs a fringe down from the top bar's "
                                     "buttons, at x {:.0f} to {:.0f}",
                                     room.name, box.x, box.right())});
    return found;
}

Breaches checkTopBar(const BuiltLevel& level) {
    Breaches found;
    for (const LevelRoom& room : roomsOf(level))
        for (Breach& breach : furnitureUnderTopBar(room.art, room.label))
            found.push_back(std::move(breach));
    return found;
}

}  // namespace lumora
