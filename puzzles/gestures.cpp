/*
 * Builds gestures whose paths join a prefix and a number, so that "i" and 5 name the child "i5".
 */
#include "puzzles/gestures.h"

namespace lumora {

Gesture clickOn(std::string_view prefix, int number) {
    return {.path = std::string(prefix) + std::to_string(number)};
}

Gesture dragOnto(std::string_view prefix, int number, std::string_view targetPrefix, int target) {
    return {.kind = Gesture::Kind::DragTo,
            .path = clickOn(prefix, number).path,
            .target = clickOn(targetPrefix, target).path};
}

}  // namespace lumora
