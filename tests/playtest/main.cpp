/*
 * Plays scripts, or whole levels with --auto, one after the other, and prints a line for each.
 * Both kinds go through a function that gives back the failure as text, or nothing, so the rest
 * are still played after one has failed. Report turns the counts into the exit code, while wrong
 * arguments leave by way of CLI11's own error handling.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <regex>

#include "controller/level_controller.h"
#include "tests/playtest/auto_player.h"
#include "tests/playtest/play_script.h"

namespace {

using namespace lumora;

/// Prints one line for each thing played, and the sum at the end.
class Report {
public:
    /// `failure` goes right after the name; without one the thing has passed.
    void add(const std::string& name, const std::optional<std::string>& failure) {
        ++(failure ? failed_ : passed_);
        // Flushed for each line, so that progress shows during a long run.
        std::cout << (failure ? "FAIL " : "ok ") << name << failure.value_or("") << std::endl;
    }

    int finish() const {
        std::cout << passed_ << " passed, " << failed_ << " failed\n";
        return failed_ == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    int passed_ = 0;
    int failed_ = 0;
};

/// The levels of arguments such as "7" and "1-108".
std::vector<int> levelsIn(const std::vector<std::string>& ranges) {
    // Three digits at most keep std::stoi from overflowing. The text 7 gives 7 as both first and
    // last, and 1-108 gives 1 and 108.
    const std::regex form(R"((\d{1,3})(?:-(\d{1,3}))?)");
    std::vector<int> levels;
    for (const std::string& range : ranges) {
        std::smatch match;
        // Text that does not fit becomes 0, which the check below turns away like a plain 0.
        const int first = std::regex_match(range, match, form) ? std::stoi(match[1]) : 0;
        const int last = first > 0 && match[2].matched ? std::stoi(match[2]) : first;
        // Also refuses ranges that run backwards, such as 9-3. The whole list is built before the
        // first level is played, so one bad argument stops the run at its start.
        if (first < 1 || last < first || last > LEVEL_COUNT) {
            // A kind of CLI::ParseError, so main() handles it like a wrong option.
            throw CLI::ValidationError(range + " is no level and no range of levels");
        }
        for (int level = first; level <= last; ++level) levels.push_back(level);
    }
    return levels;
}

std::optional<std::string> tryScript(const std::string& file) {
    std::ifstream script(file);
    const auto failure = script ? runScript(script) : ScriptFailure{0, "the file cannot be read"};
    if (!failure) return std::nullopt;
    // Report puts the name in front, which makes a line such as FAIL a.play:12: and then what was
    // found.
    return ":" + std::to_string(failure->line) + ": " + failure->found;
}

std::optional<std::string> tryLevel(int level, const AutoOptions& options) {
    try {
        playToTheEnd(level, options);
        return std::nullopt;
    } catch (const std::exception& failure) {
        // Any standard exception counts as a failure of this level alone, not just a PlayFailure.
        return std::string(": ") + failure.what();
    }
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): CLI11 throws when an option is declared wrongly.
int main(int argc, char** argv) {
    CLI::App app("Plays Lumora's levels by pointer alone, without a window.", "playtest");
    std::vector<std::string> arguments;
    AutoOptions options;
    app.add_option("SCRIPT|LEVEL", arguments, "Play scripts, or with --auto levels: 7, 1-108")
        ->required();
    CLI::Option* automatic = app.add_flag("--auto")->description("Finish levels without a script");
    app.add_option("--seed", options.seed, "Play in a random order, with wrong moves and restarts")
        ->needs(automatic);
    app.add_option("--shots", options.shots, "Write a picture of every screen into this folder")
        ->needs(automatic);

    Report report;
    try {
        app.parse(argc, argv);
        if (*automatic) {
            for (const int level : levelsIn(arguments)) {
                report.add("level " + std::to_string(level), tryLevel(level, options));
            }
        } else {
            for (const std::string& file : arguments) report.add(file, tryScript(file));
        }
    } catch (const CLI::ParseError& error) {
        // A call for --help arrives here too; it prints the help text and gives exit code 0.
        return app.exit(error);
    }
    return report.finish();
}
