/*
 * Gives the long trials a command line on which exactly one of three subcommands must be named.
 * The parser fills variables local to `soak`, then runs the chosen subcommand's callback, which
 * passes them to the function that does the work. An exception thrown there goes through the
 * parser up to `main`, which prints it and ends with a failing status, so a script can judge a
 * trial by its exit status alone.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "levels/levels.h"
#include "platform/desktop/files.h"
#include "tests/soak/fuzz_targets.h"
#include "tests/soak/kill_trial.h"
#include "tests/soak/rampage.h"

namespace lumora {
namespace {

constexpr int ACTIONS_A_GAME = 1000;

void reportKills(int kills) {
    const KillTally tally = killWhileSaving(kills, 1);
    std::cout << "kills in a write that left the old record: " << tally.oldRecord
              << "\nkills in a write that left the new record: " << tally.newRecord
              << "\nkills between writes: " << tally.betweenSaves << '\n';
}

/// Game 0 is on the first level, game 1 on the next, and so on round and round.
void reportRampages(int first, int count) {
    // A game depends only on its own number, so a long run can be split: games 0 to 9 and then 10
    // to 19 are the same games as 0 to 19.
    const std::vector<int> levels = levelNumbers();
    std::map<std::string, long> tally;
    for (int game = first; game < first + count; ++game) {
        // With 5 levels, game 7 takes levels[7 % 5], the third in the list.
        const int level = levels[static_cast<std::size_t>(game) % levels.size()];
        // A game that throws is reported and the next one still runs. Its tally is lost, since
        // `rampage` gives one only when it returns.
        try {
            for (const auto& [kind, times] :
                 rampage(level, static_cast<std::uint64_t>(game), ACTIONS_A_GAME))
                tally[kind] += times;
            ++tally["games finished"];
        } catch (const std::exception& error) {
            std::cerr << "game " << game << ", level " << level << ": " << error.what() << '\n';
        }
    }
    for (const auto& [kind, times] : tally) std::cout << kind << ": " << times << '\n';
    // Looked up after the printing, as the brackets add a zero entry when no game was finished.
    if (tally["games finished"] != count) throw std::runtime_error("not every game was finished");
}

void writeSeeds(const std::string& target, const std::string& folder) {
    FolderStorage corpus(folder);
    int number = 0;
    // `at` would throw on an unknown name, but the parser's `IsMember` check has refused it by
    // then.
    for (const Bytes& seed : fuzzTargets().at(target).seeds()) {
        if (!corpus.write("seed" + std::to_string(++number), seed))
            throw std::runtime_error("cannot write into " + folder);
    }
}

int soak(int argc, char** argv) {
    // The callbacks hold these by reference and run inside the parse below, so they must be
    // declared before it in this function.
    int first = 0;
    int count = 0;
    std::string target;
    std::string folder;
    CLI::App command("The long trials; tools/soak runs them all.");
    command.require_subcommand(1);

    CLI::App* kills = command.add_subcommand("kills", "Kill the game while it saves");
    kills->add_option("count", count)->required();
    kills->callback([&] { reportKills(count); });

    CLI::App* monkey = command.add_subcommand("monkey", "Play games of 1,000 random actions");
    monkey->add_option("first", first, "A game's number decides its level and its actions")
        ->required();
    monkey->add_option("count", count)->required();
    monkey->callback([&] { reportRampages(first, count); });

    CLI::App* seeds = command.add_subcommand("seeds", "Write a fuzzer's first inputs");
    seeds->add_option("target", target)->required()->check(CLI::IsMember(fuzzTargets()));
    seeds->add_option("folder", folder)->required();
    seeds->callback([&] { writeSeeds(target, folder); });

    // On a bad command line or a call for help, the macro itself returns from here with the
    // parser's own exit code.
    CLI11_PARSE(command, argc, argv);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
    try {
        return lumora::soak(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "soak: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
