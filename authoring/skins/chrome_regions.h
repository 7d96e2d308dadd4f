#pragma once

#include "authoring/skins/skin.h"

namespace lumora {

// Where the game screen's chrome lies over a level's pictures, in stage units. Both skins share
// these places (skin.h), whatever the buttons look like.

/// The top row: home, pause, sound, hint, the info buttons, the item's name, coins and clock.
inline constexpr Rect TOP_BAR{0, 0, STRIP.x, 52};
/// The bottom row of link icons, with the back button at its end.
inline constexpr Rect BOTTOM_ROW{0, 438, 380, 42};
/// The links alone, as a room shows them, where there is no back button.
inline constexpr Rect LINKS{0, 440, 324, 40};
/// The inventory column.
inline constexpr Rect INVENTORY = STRIP;

struct ChromeRegion {
    const char* name;
    Rect box;
};
inline constexpr ChromeRegion CHROME[]{
    {"the top bar", TOP_BAR}, {"the link icons", BOTTOM_ROW}, {"the inventory", INVENTORY}};

}  // namespace lumora
