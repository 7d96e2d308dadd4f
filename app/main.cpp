/*
 * Turns the command line into settings and desktop options, then runs the game until the desktop's
 * loop returns. Exceptions that leave `play` end in `main` as one line on the error stream and a
 * failing exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/built_in_settings.h"
#include "app/game.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/services/build_folder.h"

namespace lumora {
namespace {

void addOptions(CLI::App& command, Desktop::Options& options, Settings& settings) {
    const auto useServer = [&settings](std::string url) {
        // Throwing inside the callback makes a bad address a parse error, before any window is
        // made.
        if (!url.starts_with("https://"))
            throw CLI::ValidationError("--server", "the address must start with https://");
        // With the slash added, both spellings of an address give the same settings.
        if (!url.ends_with('/')) url += '/';
        settings.levelServer = settings.timeServer = settings.advertHost = url;
    };
    // Applies to options added after it: when one is repeated, the last value wins.
    command.option_defaults()->take_last();
    command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    command.add_option_function<std::string>("--server", useServer, "The level and time server")
        ->option_text("URL");
    command.add_option("--ca", options.caFile, "The certificate to trust the server by")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    command.add_option("--storage", options.storage, "Where progress is saved")->option_text("DIR");
    command.set_version_flag("--version", "lumora " LUMORA_VERSION);
}

int play(int argc, char** argv) {
    Settings settings = builtInSettings();
    Desktop::Options options{.title = "Lumora",
                             .package = buildFolder() / "package",
                             .storage = userDataFolder(),
                             .standInMovie = std::string(APP_MOVIE),
                             .architecture = builtInArchitecture()};
    CLI::App command("Lumora, an escape-room game.");
    addOptions(command, options, settings);
    try {
        command.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // `--help` and `--version` leave the parser this way. Real parse errors are not `Success`
        // and go on to `main`.
        return command.exit(answered);
    }
    // Copied after parsing, or the desktop would miss the address given by `--server`.
    options.server = settings.levelServer;

    Desktop desktop(options);
    Random random(std::random_device{}());
    // Declared after `desktop` and `random`, so it is destroyed before them, as it must be.
    const Game game(desktop.stage(), desktop.services(), settings, random);
    desktop.run();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
    try {
        return lumora::play(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "lumora: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
