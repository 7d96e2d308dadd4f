/*
 * Builds the game out of the package's movie, the controller table and the digests, and hands
 * everything to a `GameShell`, which runs it. The shorter constructor loads the built-in content
 * and delegates to the longer.
 */
#include "app/game.h"

#include <stdexcept>

#include "app/digests.h"
#include "levels/levels.h"
#include "platform/timeline/movie_file.h"
#include "shell/game_shell.h"

namespace lumora {

GameContent builtInContent(const Package& package) {
    const std::string path(APP_MOVIE);
    const std::optional<Bytes> file = package.read(path);
    if (!file) throw std::runtime_error("the package has no " + path);
    auto movie = readMovie(*file);
    if (const auto* error = std::get_if<MovieError>(&movie)) {
        throw std::runtime_error("cannot read " + path + ": error " +
                                 std::to_string(static_cast<int>(*error)));
    }
    // The error case has thrown by now, so the first alternative is the movie.
    return {std::get<0>(std::move(movie)), makeController, builtInDigests()};
}

Game::Game(Stage& stage, Services& services, const Settings& settings, Random& random)
    : Game(stage, services, settings, random, builtInContent(services.package)) {}

// The shell reads `movie_`, not `content.movie`, which is already moved from, so `movie_` must
// stay declared before `shell_`.
Game::Game(Stage& stage, Services& services, const Settings& settings, Random& random,
           GameContent content)
    : movie_(std::move(content.movie)),
      shell_(std::make_unique<GameShell>(stage, services, settings, random, movie_,
                                         std::move(content.controllers),
                                         std::move(content.digests))) {}

// Defined here because `unique_ptr` needs the complete `GameShell` to delete it.
Game::~Game() = default;

const LevelController* Game::levelOnScreen() const {
    return shell_->levelOnScreen();
}

}  // namespace lumora
