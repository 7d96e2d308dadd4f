#pragma once

#include "controller/sheet.h"
#include "platform/timeline/stage.h"

namespace lumora {

/// A level's movie on a stage of its own, on a clock that only moves when told, for looking it over
/// without a window.
class LevelOnStage {
public:
    /// `movie` must outlive it.
    explicit LevelOnStage(const Movie& movie);
    explicit LevelOnStage(std::shared_ptr<const Movie> movie);

    ManualClock clock;
    Stage stage{clock};
    /// `gameMc`, which holds every screen.
    Clip scene;

private:
    OwnedClip root_;
};

/// Walks through a level's screens, and throws an `AuthoringError` at the first child that the
/// sheet needs and that is missing, too small for a finger, or covered.
void checkMovie(const Movie& movie, const Sheet& sheet);

}  // namespace lumora
