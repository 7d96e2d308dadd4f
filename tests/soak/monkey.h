#pragma once

#include "platform/timeline/random.h"
#include "tests/support/player.h"

namespace lumora {

/// Uses the app at random, and never waits for an animation to end. Throws `PlayFailure` when the
/// coins go below zero.
class Monkey {
public:
    Monkey(Player& player, Random& random) : player_(player), random_(random) {}

    /// A press, a drag, a back key, a pause or a restart. Meanwhile the system may act up too.
    void act();
    /// Only a press or a drag.
    void touch();
    /// Lets go, mends the system and waits for rest. Throws if input is then off.
    void calmDown();

    /// How often it has done each kind of thing.
    std::map<std::string, long> tally;

private:
    Point target();
    void drag();
    void restart();
    void disturbSystem();
    void letTimePass();
    void checkCoins() const;

    Player& player_;
    Random& random_;
};

}  // namespace lumora
