#pragma once

#include "controller/level_controller.h"
#include "platform/services/movie_loader.h"
#include "platform/timeline/random.h"

namespace lumora {

class GameShell;

/// Where the package holds the app's own movie.
inline constexpr std::string_view APP_MOVIE = "Asset/shell.lum";

/// What the game is made of beside its rules.
struct GameContent {
    /// The app's own movie: the shell's screens and the symbols of both skins.
    std::shared_ptr<const Movie> movie;
    ControllerTable controllers;
    Digests digests;
};

/// The content that the app ships with. Throws `std::runtime_error` when the package lacks a sound
/// copy of the app's movie.
GameContent builtInContent(const Package& package);

/// The whole game. It puts itself on the stage, and from then on runs by the stage's time and
/// pointer and by the services' callbacks. All that it is given must outlive it.
class Game {
public:
    Game(Stage& stage, Services& services, const Settings& settings, Random& random);
    Game(Stage& stage, Services& services, const Settings& settings, Random& random,
         GameContent content);
    ~Game();

    /// The app's own movie.
    const std::shared_ptr<const Movie>& movie() const { return movie_; }
    /// The controller of the level on screen, if there is one.
    const LevelController* levelOnScreen() const;

private:
    std::shared_ptr<const Movie> movie_;
    std::unique_ptr<GameShell> shell_;
};

}  // namespace lumora
