/*
 * Turns a movie into bytes, reads them back as a check, and writes them below the output folder
 * only when they differ from what is there. The movie writers differ just in the path that they
 * hand to this common step, which adds the extension itself. The digests are taken from the files
 * on disk, so they have to be written after the movies they should list.
 */
#include "authoring/publisher.h"

#include <fmt/core.h>

#include <fstream>
#include <set>

#include "authoring/kit/art_library.h"
#include "platform/services/digest.h"
#include "platform/timeline/movie_file.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

constexpr int PACKAGED_LEVEL = 1;

// A missing file reads as empty, so a first write needs no case of its own.
Bytes contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeIfChanged(const fs::path& file, const Bytes& content) {
    if (contentOf(file) == content) return;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(content.data()), std::ssize(content));
    // Flushing here turns a failed write into an exception; the stream's destructor would swallow
    // it.
    if (!out.flush()) throw AuthoringError("cannot write " + file.string());
}

void publish(const Movie& movie, fs::path file) {
    file += MOVIE_EXTENSION;
    const Bytes bytes = writeMovie(movie);
    // Checked before the write, so a refused movie leaves the earlier file in place.
    const auto readBack = readMovie(bytes);
    if (const auto* error = std::get_if<MovieError>(&readBack)) {
        throw AuthoringError(fmt::format("the app would refuse {} with error {}",
                                         file.filename().string(), static_cast<int>(*error)));
    }
    writeIfChanged(file, bytes);
}

}  // namespace

void Publisher::writeApp(const Movie& movie) const {
    publish(movie, output_ / "package/Asset/shell");
}

void Publisher::writePromotion(const Movie& movie) const {
    publish(movie, output_ / "www/Android/Ads/ingame1");
}

void Publisher::writeLevel(int level, const Movie& movie) const {
    // `levelFile` ends in the extension and `publish` appends one, so it is taken off here.
    publish(movie, levelFile(level).replace_extension());
}

fs::path Publisher::levelFile(int level) const {
    // Level 1 becomes `package/Asset/orrin1`, outside the folder that `writeDigests` walks; level
    // 2 becomes `www/Android/Ravelle/new/orrin2`.
    const char* folder = level == PACKAGED_LEVEL ? "package/Asset" : "www/Android/Ravelle/new";
    return output_ / folder / fmt::format("orrin{}{}", level, MOVIE_EXTENSION);
}

void Publisher::writeDigests() const {
    // The iterator below throws on a missing folder, as in a new output that has only level 1.
    fs::create_directories(output_ / "www");
    // A directory is walked in no fixed order. The set sorts the paths, so the same movies give
    // the same source and the file is left alone.
    const std::set<fs::path> files(fs::recursive_directory_iterator(output_ / "www"), {});
    std::string source =
        "// Written by lumora-movies.\n#include \"app/digests.h\"\n\n"
        "lumora::Digests lumora::builtInDigests() {\n    return {\n";
    for (const fs::path& file : files) {
        if (file.extension() != MOVIE_EXTENSION) continue;
        source += fmt::format("        {{\"{}\", \"{}\"}},\n", file.stem().string(),
                              sha256(contentOf(file)));
    }
    source += "    };\n}\n";
    writeIfChanged(output_ / "generated/digests.cpp", {source.begin(), source.end()});
}

}  // namespace lumora
