#pragma once

#include "authoring/level/scene.h"
#include "controller/sheet.h"

namespace lumora {

/// The share of an answer that one view shows.
struct Clue {
    std::string lock;  ///< the label of the lock's view, or of a mini-puzzle
    int part = 0;
    int parts = 1;
    bool whenOpen = false;  ///< it appears as the view's mechanism opens

    /// Whether this part holds that position of an answer of `length`.
    bool shows(int position, int length) const;
};

/// By the label of the view that shows them.
using ClueTrail = std::map<std::string, std::vector<Clue>>;

/// Follows the flags that each lock, keypad and mini-puzzle waits for back to the views where they
/// are earned. Throws when a clue would be drawn nowhere.
ClueTrail traceClues(const Sheet& sheet, const Scene& scene);

}  // namespace lumora
