/*
 * Reads a board's TOML file and answers questions about where its cells lie and which options it
 * sets. The constructor parses the whole file; the other methods only look things up in the table
 * and fall back to a default when a key is absent or has another type. Cell numbers start at 1.
 */
#include "authoring/boards/board_file.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <sstream>

#include "authoring/boards/layout.h"

namespace lumora {
namespace {

using Value = toml::node_view<const toml::node>;

std::vector<float> listOf(Value list) {
    std::vector<float> numbers;
    if (const toml::array* array = list.as_array()) {
        // An entry that is no number counts as 0 instead of being dropped, so the others keep
        // their positions.
        for (const toml::node& entry : *array) numbers.push_back(entry.value_or(0.f));
    }
    return numbers;
}

// Each coordinate falls back on its own, so a list with one number still sets x.
Point pointOf(Value pair, Point otherwise = {}) {
    return {pair[0].value_or(otherwise.x), pair[1].value_or(otherwise.y)};
}

void readMap(std::map<int, Point>& places, const std::string& map, Point step) {
    std::istringstream lines(map);
    Point at;
    // Each line is a row and each word a column; "." leaves a place empty. With a step of {1, 1},
    // "1 . 2" above "3" puts 1 at {0, 0}, 2 at {2, 0} and 3 at {0, 1}.
    for (std::string line; std::getline(lines, line); at = {0, at.y + step.y}) {
        std::istringstream words(line);
        for (std::string word; words >> word; at.x += step.x) {
            if (word != ".") places[std::stoi(word)] = at;
        }
    }
}

void readRing(std::map<int, Point>& places, Value ring) {
    const std::vector<float> cells = listOf(ring["cells"]);
    // One point for each listed cell, in the same order, so the two lists share an index.
    const std::vector<Point> points =
        ringPoints(std::ssize(cells), pointOf(ring["at"]), ring["radius"].value_or(1.f),
                   ring["from"].value_or(0.f));
    for (std::size_t at = 0; at < cells.size(); ++at)
        places[static_cast<int>(cells[at])] = points[at];
}

}  // namespace

struct BoardFile::Content {
    toml::table table;
};

BoardFile::BoardFile(const ArtLibrary& art, int level, int puzzle)
    : path_(fmt::format("levels/level{:03}/board{}.toml", level, puzzle)) {
    // Empty text parses as an empty table, so a board without a file gets the defaults throughout.
    const std::string text = exists(art.path(path_)) ? art.readFile(path_) : "";
    try {
        content_ = std::make_unique<Content>(Content{toml::parse(text, path_)});
    } catch (const toml::parse_error& error) {
        throw AuthoringError(
            fmt::format("{}:{}: {}", path_, error.source().begin.line, error.description()));
    }
}

BoardFile::~BoardFile() = default;

std::vector<Point> BoardFile::cells(int count) const {
    const toml::table& table = content_->table;
    std::map<int, Point> found;
    // Later sources overwrite earlier ones: a ring moves a cell of the map, and an entry under
    // `cells` overrides both.
    readMap(found, text("map"), pointOf(table["step"], {1, 1}));
    if (const toml::array* rings = table["rings"].as_array()) {
        for (const toml::node& ring : *rings) readRing(found, Value(ring));
    }
    for (const auto& [cell, place] : places("cells")) found[cell] = place;

    std::vector<Point> points;
    // A file that places nothing gives an empty list, which tells the caller to lay the cells out
    // itself. Otherwise every cell up to `count` must have a place: with 1 and 3 placed and a
    // count of 3, cell 2 throws.
    for (int cell = 1; cell <= count && !found.empty(); ++cell) {
        if (!found.contains(cell))
            throw AuthoringError(fmt::format("{} does not place cell {}", path_, cell));
        points.push_back(found[cell]);
    }
    return points;
}

std::map<int, Point> BoardFile::places(std::string_view key) const {
    std::map<int, Point> found;
    if (const toml::table* table = content_->table[key].as_table()) {
        for (const auto& [number, place] : *table)
            found[std::stoi(std::string(number.str()))] = pointOf(Value(place));
    }
    return found;
}

std::string BoardFile::text(std::string_view key, const std::string& otherwise) const {
    return content_->table[key].value_or(otherwise);
}

float BoardFile::number(std::string_view key, float otherwise) const {
    return content_->table[key].value_or(otherwise);
}

std::vector<float> BoardFile::numbers(std::string_view key) const {
    return listOf(content_->table[key]);
}

}  // namespace lumora
