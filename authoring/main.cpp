/*
 * Parses the command line, turns the chosen levels into jobs, runs them side by side and then
 * rewrites the table of digests. Without a chosen level, the app's movie and the promotion are
 * compiled along with the full list of levels. The jobs share the art and the publisher and leave
 * their results only on disk, which is why the digests come last.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "authoring/level/level_compiler.h"
#include "authoring/publisher.h"
#include "authoring/screens/app_movie.h"
#include "authoring/side_by_side.h"
#include "levels/levels.h"

namespace {

using namespace lumora;

std::map<int, std::string> levelThemes(const ArtLibrary& art) {
    std::map<int, std::string> themes;
    for (const int level : levelNumbers()) themes[level] = themeOf(art, level);
    return themes;
}

bool build(const ArtLibrary& art, const Publisher& publisher, std::vector<int> levels) {
    std::vector<Job> jobs;
    if (levels.empty()) {
        levels = levelNumbers();
        jobs.emplace_back([&] { publisher.writeApp(compileAppMovie(art, levelThemes(art))); });
        jobs.emplace_back([&] { publisher.writePromotion(compilePromotion(art)); });
    }
    // `level` is captured by value because the loop variable is gone when the job runs; what is
    // captured by reference outlives `runSideBySide`.
    for (const int level : levels)
        jobs.emplace_back([&, level] { publisher.writeLevel(level, compileLevel(art, level)); });
    const bool succeeded = runSideBySide(jobs);
    // Reads the movies that lie on disk, so after a run for one level the others from earlier runs
    // stay in the table.
    publisher.writeDigests();
    return succeeded;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): CLI11 throws when an option is declared wrongly.
int main(int argc, char** argv) {
    std::string project = ".";
    std::string output = "build";
    std::vector<int> levels;
    CLI::App command("Compiles Lumora's movies from their sheets, scenes and art.");
    command.add_option("--project", project, "The folder that holds assets/ and levels/")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    command.add_option("--output", output, "Where package/, www/ and generated/ go")
        ->capture_default_str();
    command.add_option("--level", levels, "Compile only these levels")
        ->check(CLI::IsMember(levelNumbers()).description(""));
    // Returns from `main` on a parse error and also on `--help`, so nothing is compiled then.
    CLI11_PARSE(command, argc, argv);

    try {
        return build(ArtLibrary(project), Publisher(output), levels) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
