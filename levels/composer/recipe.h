#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "controller/sheet.h"

namespace lumora {

enum class Family { Swap, Rotation, Slide, Tokens, Turning, Pairs, StayingPairs };

/// All that is written down of a composed level. Changing any of it but the theme changes the
/// level's rules, and so spoils its saved games.
struct Recipe {
    struct Size {
        int views = 0;
        int items = 0;
        int innerViews = 0;  ///< 0 leaves it to chance
    };

    int level = 0;
    std::string_view theme;
    std::string_view itemSet;
    Size size;
    std::vector<Family> families;  ///< of puzzle 61 and, in the first skin, of puzzle 62
    std::uint64_t seed = 1;
    Options options;
    /// Raised whenever the rules change, since a game saved under the old ones must not go on
    /// under the new.
    int edition = 0;
    /// Saved flags beyond the usual, `i<item>_hit1` to `i<item>_hit<flags>`, for the steps that
    /// follow on from an item: the first is the mechanism that takes the item, and each next one
    /// the mechanism that takes the first thing that the one before gave.
    struct Chain {
        int item = 0;
        int flags = 0;
    };
    Chain chain;

    /// The keys that the chain adds, in the order in which play writes them.
    std::vector<Flag> addedFlags() const;

    bool secondSkin() const { return level >= 59; }
    int rooms() const { return secondSkin() ? 3 : 4; }
    /// Rises from 0 to 3 within each skin.
    int difficulty() const { return secondSkin() ? (level - 59) * 4 / 50 : level * 4 / 54; }
};

/// In the order of their levels.
std::span<const Recipe> recipes();
/// Nothing for a level that was written by hand.
const Recipe* recipeOf(int level);

}  // namespace lumora
