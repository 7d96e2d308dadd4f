/*
 * Checks that a movie survives being written and read, and that damaged files are refused with the
 * right error. The tests start from one small valid movie, then cut its bytes short or spoil one
 * thing in it before writing. The writer has to accept the spoiled movies, since the refusal is
 * expected from readMovie alone.
 */
#include "platform/timeline/movie_file.h"

#include <gtest/gtest.h>

#include <cmath>

#include "authoring/kit/movie_builder.h"

namespace lumora {
namespace {

// One symbol of four frames, one picture and one sound, so index 0 is the only valid symbol and
// picture; the spoiled cases rely on that.
Movie smallMovie() {
    MovieBuilder movie;
    SymbolBuilder root(4);
    root.className("door").label("a1", 2).shape({0, 0, 5, 5}).mask({1, 2, 3, 4}).autoplay();
    root.add(movie.picture("<path/>", {0, 0, 9.25F, 9}, true)).key(1, {}).key(4, {.rotation = -30});
    root.add(Text{.text = "Ελληνικά", .outline = 0x102030}, "txt").during(2, 3).hidden().inert();
    movie.sound("click", {1, 2, 255});
    const SymbolId id = movie.add(root);
    return std::move(movie).finish(id);
}

/// Each symbol holds `copies` of the one before it.
Movie nested(int depth, int copies) {
    MovieBuilder movie;
    SymbolId inner = movie.add(SymbolBuilder());
    // Depth and size grow apart: nested(1000, 1) is a chain of 1001 symbols, while nested(10, 10)
    // has only 11 but would unfold to 10 to the power of 10 innermost clips.
    for (int level = 0; level < depth; ++level) {
        SymbolBuilder outer;
        for (int copy = 0; copy < copies; ++copy) outer.add(inner);
        inner = movie.add(outer);
    }
    return std::move(movie).finish(inner);
}

std::optional<MovieError> errorOf(const Bytes& file) {
    const auto result = readMovie(file);
    const auto* error = std::get_if<MovieError>(&result);
    return error ? std::optional(*error) : std::nullopt;
}

TEST(MovieFile, ComesBackAsItWasWritten) {
    const Bytes file = writeMovie(smallMovie());
    const auto movie = std::get<std::shared_ptr<const Movie>>(readMovie(file));
    // Equal bytes cannot reveal a value that the writer leaves out both times, so some values are
    // also checked one by one below.
    EXPECT_EQ(writeMovie(*movie), file);

    const Symbol& root = (*movie)[*movie->findClass("door")];
    EXPECT_EQ(poseAt(root.children[0], 4).rotation, -30);
    EXPECT_EQ(std::get<Text>(root.children[1].content).outline, 0x102030U);
    EXPECT_EQ(movie->pictures[0].bounds.width, 9.25F);
    EXPECT_EQ(movie->sounds.at("click"), (Bytes{1, 2, 255}));
}

TEST(MovieFile, EveryTruncationIsAnError) {
    for (Bytes file = writeMovie(smallMovie()); !file.empty();) {
        // Popping before the check covers each shorter length, down to the empty file.
        file.pop_back();
        EXPECT_TRUE(errorOf(file)) << file.size() << " bytes";
    }
}

TEST(MovieFile, RefusesWhatWouldBeUnsafeToPlay) {
    // Each function spoils a fresh copy in one way, so an error can only come from that change.
    // The label, for example, moves to frame 5 of a symbol with 4 frames.
    const std::pair<MovieError, void (*)(Movie&)> cases[]{
        {MovieError::ContainsItself,
         [](Movie& m) { m.symbols[0].children[0].content = SymbolId{0}; }},
        {MovieError::TooDeep, [](Movie& m) { m = nested(1000, 1); }},
        {MovieError::TooLarge, [](Movie& m) { m = nested(10, 10); }},
        {MovieError::TooLarge, [](Movie& m) { m.documents[0].assign(40 << 20, ' '); }},
        {MovieError::Damaged, [](Movie& m) { m.root = SymbolId{1}; }},
        {MovieError::Damaged, [](Movie& m) { m.pictures[0].document = 1; }},
        {MovieError::Damaged, [](Movie& m) { m.pictures[0].bounds.x = NAN; }},
        {MovieError::Damaged, [](Movie& m) { m.pictures[0].shrink = 0; }},
        {MovieError::Damaged, [](Movie& m) { m.pictures[0].shrink = MOST_SHRINK + 1; }},
        {MovieError::Damaged, [](Movie& m) { m.symbols[0].labels[0].frame = 5; }},
        {MovieError::Damaged, [](Movie& m) { m.symbols[0].children[0].content = PictureId{9}; }},
    };
    for (const auto& [error, spoil] : cases) {
        Movie movie = smallMovie();
        spoil(movie);
        EXPECT_EQ(errorOf(writeMovie(movie)), error);
    }

    Bytes newer = writeMovie(smallMovie());
    // The byte at index 4 holds the format version; one more than the current one must be refused,
    // not guessed at.
    ++newer[4];
    EXPECT_EQ(errorOf(newer), MovieError::UnknownVersion);
    EXPECT_EQ(errorOf({'<', 'h', 't', 'm', 'l', '>'}), MovieError::NotAMovie);
}

}  // namespace
}  // namespace lumora
