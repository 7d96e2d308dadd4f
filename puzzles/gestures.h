#pragma once

#include "controller/puzzle_rules.h"

namespace lumora {

/// A click on the board's child that is named by a prefix and a number.
Gesture clickOn(std::string_view prefix, int number);
/// A drag from one such child to another.
Gesture dragOnto(std::string_view prefix, int number, std::string_view targetPrefix, int target);

}  // namespace lumora
