#pragma once

#include <functional>

#include "controller/sheet.h"

namespace lumora {

/// One thing that a player can usefully do in a view.
struct Step {
    enum class Kind {
        Look,  ///< entering is all it takes
        Take,
        Work,  ///< the lock, the keypad or the click
        Drop,
        Solve,
    };

    Kind kind = Kind::Look;
    const View* view = nullptr;
    int item = 0;  ///< to take or to drop
};

/// What a sheet leaves to be done, given the flags and the items held.
std::vector<Step> nextSteps(const Sheet& sheet, const std::function<int(const Flag&)>& value,
                            const std::vector<int>& items);

}  // namespace lumora
