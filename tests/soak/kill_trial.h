#pragma once

#include <cstdint>

namespace lumora {

/// What the file that was being written held after each kill.
struct KillTally {
    int oldRecord = 0;
    int newRecord = 0;
    int betweenSaves = 0;  ///< kills that missed every write, and do not count
};

/// Runs the game on the desktop's storage in another process, kills it, and starts it again on what
/// is left, until so many kills have hit a write. Throws when a file holds anything but the record
/// before that write or the record after.
KillTally killWhileSaving(int kills, std::uint64_t seed);

}  // namespace lumora
