#pragma once

#include "bench/report.h"
#include "tests/display/virtual_display.h"

// Figures of the built app and its files, taken from outside.

namespace lumora {

inline constexpr int SCREEN_WIDTH = 1920;
inline constexpr int SCREEN_HEIGHT = 1080;

void measureStart(const VirtualDisplay& display, Report& report);
void measureIdling(Report& report);
void measureMovies(Report& report);

}  // namespace lumora
