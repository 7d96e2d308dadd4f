#pragma once

#include <span>

#include "controller/sheet.h"

namespace lumora {

// The build lists these from the folders `levelNNN/`: `sheet.cpp` defines `levelNNN::sheet()` and
// each `puzzle<n>.cpp` defines `levelNNN::puzzle<n>()`.

struct WrittenSheet {
    int level;
    Sheet (*make)();
};

struct WrittenPuzzle {
    int level;
    MiniPuzzle (*make)();
};

std::span<const WrittenSheet> writtenSheets();
std::span<const WrittenPuzzle> writtenPuzzles();

}  // namespace lumora
