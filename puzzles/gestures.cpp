#include "puzzles/gestures.h"

namespace lumora {

Gesture clickOn(std::string_view prefix, int number) {
    return {.path = std::string(prefix) + std::to_string(number)};
}

}  // namespace lumora
