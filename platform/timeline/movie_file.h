#pragma once

#include <memory>
#include <span>

#include "platform/timeline/movie.h"

namespace lumora {

inline constexpr std::string_view MOVIE_EXTENSION = ".lum";
inline constexpr std::size_t MAX_MOVIE_FILE_BYTES = 8 << 20;

/// Why a movie could not be read. The number is shown to the player.
enum class MovieError {
    NotAMovie = 101,
    UnknownVersion = 102,
    Damaged = 103,  ///< cut short, or holding what no writer writes
    TooLarge = 104,
    TooDeep = 105,
    ContainsItself = 106,
};

/// The same movie always gives the same bytes.
Bytes writeMovie(const Movie& movie);

/// Safe on any bytes. A movie that comes back has sound indices and spans, and bounded clip trees.
std::variant<std::shared_ptr<const Movie>, MovieError> readMovie(
    std::span<const std::uint8_t> file);

}  // namespace lumora
