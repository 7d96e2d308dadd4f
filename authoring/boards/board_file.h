#pragma once

#include <map>
#include <memory>
#include <optional>

#include "authoring/kit/art_library.h"

namespace lumora {

/// What a level's `board<n>.toml` says; docs/adding-a-puzzle.md lists the keys. Without the file it
/// says nothing. Places are in any unit, since a board is scaled to fit its panel.
class BoardFile {
public:
    BoardFile(const ArtLibrary& art, int level, int puzzle);
    ~BoardFile();

    /// The places of the cells 1 to `count`, from `map`, `rings` and `cells`; none when the file
    /// places no cell.
    std::vector<Point> cells(int count) const;
    /// A table of places by number, such as `buttons = { 1 = [0, 2] }`.
    std::map<int, Point> places(std::string_view key) const;
    std::string text(std::string_view key, const std::string& otherwise = {}) const;
    float number(std::string_view key, float otherwise) const;
    std::vector<float> numbers(std::string_view key) const;

private:
    struct Content;
    std::string path_;
    std::unique_ptr<const Content> content_;
};

}  // namespace lumora
