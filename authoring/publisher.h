#pragma once

#include <filesystem>
#include <vector>

#include "platform/timeline/movie.h"

namespace lumora {

/// Writes movies where the app's package and the level server expect them. A file that would not
/// change is left alone, so that nothing is rebuilt for it.
class Publisher {
public:
    explicit Publisher(std::filesystem::path output) : output_(std::move(output)) {}

    void writeApp(const Movie& movie) const;
    void writePromotion(const Movie& movie) const;
    void writeLevel(int level, const Movie& movie) const;
    /// Where `writeLevel` puts it.
    std::filesystem::path levelFile(int level) const;
    /// The source file behind app/digests.h, from the movies that lie ready for download.
    void writeDigests() const;

private:
    std::filesystem::path output_;
};

}  // namespace lumora
