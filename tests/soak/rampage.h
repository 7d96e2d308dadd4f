#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace lumora {

/// Lets a `Monkey` loose on a level and the shell around it, in bursts. Between them, and to the
/// end after the last, the test player plays on from wherever the monkey left off. Gives the
/// monkey's tally, and throws `PlayFailure` when the game is stuck.
std::map<std::string, long> rampage(int level, std::uint64_t seed, int actions);

}  // namespace lumora
