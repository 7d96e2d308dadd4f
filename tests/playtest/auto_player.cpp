#include "tests/playtest/auto_player.h"

#include "tests/support/player.h"

namespace lumora {

void playToTheEnd(int, const AutoOptions&) {
    throw PlayFailure("the test player is not written yet");
}

}  // namespace lumora
