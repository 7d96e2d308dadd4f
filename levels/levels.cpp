/*
 * Turns a level number into a sheet, and the sheet into a controller. A sheet is composed from a
 * recipe or made by a written function, with the level's written puzzles added here. Each is then
 * kept in one static table behind a lock.
 */
#include "levels/levels.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <stdexcept>

#include "controller/ogamecontainer.h"
#include "levels/composer/composer.h"
#include "levels/written_levels.h"
#include "puzzles/empty_puzzle.h"

namespace lumora {
namespace {

Sheet makeSheet(int level) {
    // A recipe wins over a written sheet of the same number.
    if (const Recipe* recipe = recipeOf(level)) return compose(*recipe).sheet;
    for (const WrittenSheet& written : writtenSheets()) {
        if (written.level != level) continue;
        Sheet sheet = written.make();
        for (const WrittenPuzzle& puzzle : writtenPuzzles()) {
            if (puzzle.level == level) sheet.puzzles.push_back(puzzle.make());
        }
        // Checked after the loop, so that a written puzzle 62 keeps the empty one out.
        if (sheet.secondSkin() && !sheet.findPuzzle(zoomLabel(62)))
            sheet.puzzles.push_back(emptySecondPuzzle(sheet));
        return sheet;
    }
    throw std::out_of_range("there is no level " + std::to_string(level));
}

}  // namespace

std::vector<int> levelNumbers() {
    std::vector<int> numbers;
    for (const WrittenSheet& written : writtenSheets()) numbers.push_back(written.level);
    for (const Recipe& recipe : recipes()) numbers.push_back(recipe.level);
    std::ranges::sort(numbers);
    return numbers;
}

const Sheet& sheetOf(int level) {
    // Made on first use, so that starting the app costs nothing for levels that are not played.
    static std::array<std::optional<Sheet>, LEVEL_COUNT + 1> sheets;
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    // A negative level wraps to a huge index, so `at` throws for it too.
    std::optional<Sheet>& sheet = sheets.at(static_cast<std::size_t>(level));
    // If this throws, the slot stays empty and the next call tries again. The lock is held, so
    // making a sheet must not call `sheetOf`.
    if (!sheet) sheet = makeSheet(level);
    return *sheet;
}

std::unique_ptr<LevelController> makeController(int level, const LevelHost& host) {
    return std::make_unique<Ogamecontainer>(sheetOf(level), host);
}

}  // namespace lumora
