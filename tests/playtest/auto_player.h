#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace lumora {

class LevelPlayer;

struct AutoOptions {
    /// Takes the open steps in a random order, with wrong moves and interruptions.
    std::optional<std::uint64_t> seed;
    /// Where to write a picture of every screen.
    std::optional<std::filesystem::path> shots;
    /// Stops after so many steps, finished or not.
    std::optional<int> steps;
};

/// Finishes a level by pointer, working its steps out from the sheet. Throws when it cannot.
void playToTheEnd(int level, const AutoOptions& options);
/// Likewise for a game in progress, from whichever room, view or inner view it shows.
void playToTheEnd(LevelPlayer& level, const AutoOptions& options);

}  // namespace lumora
