/*
 * Works out a reward from the time taken, with the full sum as its ceiling.
 */
#include "levelmap/reward.h"

#include <cmath>

namespace lumora {

int completionReward(int level, int seconds, int parSeconds, bool alreadyPlayed) {
    constexpr int FULL_REWARD = 100;
    constexpr int LAST_LEARNING_LEVEL = 3;
    if (seconds <= parSeconds) return FULL_REWARD;
    if (!alreadyPlayed && level <= LAST_LEARNING_LEVEL) return FULL_REWARD;
    // Seconds exceed par here, so the share is below one: par 60 and 90 seconds give 66.67,
    // rounded to 67.
    return static_cast<int>(std::lround(static_cast<double>(FULL_REWARD) * parSeconds / seconds));
}

}  // namespace lumora
