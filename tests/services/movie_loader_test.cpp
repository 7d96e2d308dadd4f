/*
 * Tests the movie loader with a fixture that is itself both the package and the network. Packaged
 * movies are answered on a later advance of the stage, whereas a download ends when the test calls
 * the listener that get stored. load sets outcome to 0 first, so 0 afterwards means that no answer
 * has come.
 */
#include "platform/services/movie_loader.h"

#include <gtest/gtest.h>

#include "platform/services/digest.h"
#include "platform/timeline/movie_file.h"
#include "platform/timeline/stage.h"

namespace lumora {
namespace {

struct MovieLoading : testing::Test, Package, Http {
    // Must differ from 0 and from the error numbers, since all of them share outcome.
    static constexpr int LOADED = -1;

    std::optional<Bytes> read(std::string_view path) const override {
        // Present but unreadable, which separates NotAMovie from NotPackaged.
        if (path == "Asset/junk.lum") return Bytes(64, 'x');
        return path == "Asset/one.lum" ? std::optional(file) : std::nullopt;
    }

    std::unique_ptr<Request> get(const std::string&, std::size_t, Listener given) override {
        download = std::move(given);
        return nullptr;
    }

    MovieLoader::Load load(const std::string& location) {
        outcome = 0;
        return loader.load(location, {.complete = [this](const auto&) { outcome = LOADED; },
                                      .failed = [this](int error) { outcome = error; }});
    }

    const Bytes file = writeMovie({.symbols = {{}}});
    ManualClock clock;
    Stage stage{clock};
    // Declared after file and stage because its initialiser hashes the one and takes the root of
    // the other.
    MovieLoader loader{*this, *this, {{"one", sha256(file)}}, stage.root()};
    Listener download;
    int outcome = 0;
};

TEST_F(MovieLoading, APackagedMovieArrivesLaterUnlessTheLoadIsDropped) {
    const std::map<std::string, int> cases{
        {"Asset/one.lum", LOADED},
        {"Asset/none.lum", MovieLoader::NotPackaged},
        {"Asset/junk.lum", static_cast<int>(MovieError::NotAMovie)}};
    for (const auto& [path, expected] : cases) {
        // Dropping the returned load at once must silence it, even though the stage then advances.
        load(path).reset();
        stage.advance();
        EXPECT_EQ(outcome, 0);
        // The load has to be held until the advance, or it would be dropped like the one above.
        const auto kept = load(path);
        EXPECT_EQ(outcome, 0);
        stage.advance();
        EXPECT_EQ(outcome, expected);
    }
}

TEST_F(MovieLoading, ADownloadIsReadOnlyWithItsOwnDigest) {
    const auto downloaded = [this](const std::string& name, const Bytes& body) {
        const auto kept = load("https://example.com/new/" + name);
        download.complete(body);
        return outcome;
    };
    EXPECT_EQ(downloaded("one.lum", file), LOADED);
    // The bytes are right but no digest is listed for "two"; the next case has a listed name and
    // other bytes. Both must be refused.
    EXPECT_EQ(downloaded("two.lum", file), MovieLoader::WrongDigest);
    EXPECT_EQ(downloaded("one.lum", writeMovie({.symbols = {{}, {}}})), MovieLoader::WrongDigest);
    // A published test value, because a faulty sha256 would still agree with itself in the cases
    // above.
    EXPECT_EQ(sha256(Bytes{'a', 'b', 'c'}),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace lumora
