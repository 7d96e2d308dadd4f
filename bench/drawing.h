#pragma once

#include "bench/bare_window.h"
#include "bench/report.h"

// Figures of the game as the test player plays it, drawn by the app's own compositor.

namespace lumora {

/// Comes first, while the process has held nothing but the bare window.
void measureMemory(BareWindow& bare, Report& report);
void measureFrames(BareWindow& bare, Report& report);
void measureLevelStart(Window& window, Report& report);
void measureStillFrames(Report& report);

}  // namespace lumora
