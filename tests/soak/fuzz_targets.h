#pragma once

#include <span>

#include "platform/timeline/movie.h"

namespace lumora {

using FuzzInput = std::span<const std::uint8_t>;

/// A reader of outside bytes, as libFuzzer and the tests drive it.
struct FuzzTarget {
    /// Returns whether the reader took the input. Throws when a promise is broken.
    bool (*run)(FuzzInput input);
    /// Inputs to start from, the same ones every time.
    std::vector<Bytes> (*seeds)();
};

/// Any bytes as a value, which must then survive being written and read again.
FuzzTarget amf3Target();
/// A movie file, or what its zstd frame holds. A movie that is taken is played, pressed and drawn.
FuzzTarget movieTarget();
/// A level's number, or 0 for the app, and then its save file. The game is continued from it.
FuzzTarget recordTarget();

inline std::map<std::string, FuzzTarget> fuzzTargets() {
    return {{"amf3", amf3Target()}, {"movie", movieTarget()}, {"record", recordTarget()}};
}

}  // namespace lumora
