#pragma once

#include <vector>

#include "controller/level_controller.h"
#include "controller/sheet.h"

namespace lumora {

/// The numbers of the levels that have a sheet, rising.
std::vector<int> levelNumbers();

/// A level's sheet with its mini-puzzles. It lives as long as the program.
const Sheet& sheetOf(int level);

/// The class table that the level map is handed.
std::unique_ptr<LevelController> makeController(int level, const LevelHost& host);

}  // namespace lumora
