/*
 * Kills a running game at random moments and checks that its save files still hold a whole record,
 * old or new. The game plays in a forked child whose storage notes the hash of each write in
 * memory shared with the parent. After the kill the parent compares the files with those notes and
 * brings the notes into line for the next round.
 */
#include "tests/soak/kill_trial.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <thread>

#include "levels/levels.h"
#include "platform/desktop/files.h"
#include "shell/app_save.h"
#include "tests/playtest/level_player.h"
#include "tests/support/fixtures.h"

namespace lumora {
namespace {

constexpr int LEVEL = 1;
constexpr int LONGEST_LIFE_MICROSECONDS = 8000;

std::size_t hashOf(const std::optional<Bytes>& file) {
    // A missing file counts as 0, which is also how the ledger starts, so a file that has not been
    // written yet is accepted.
    return file ? std::hash<std::string>()({file->begin(), file->end()}) : 0;
}

/// What the game has asked of its storage, in memory that outlasts it.
struct Ledger {
    struct File {
        std::atomic<std::size_t> before, after;  ///< they differ during a write
    };

    // Any name other than the app's file falls to the level, so this holds for exactly two files.
    File& operator[](std::string_view name) { return name == APP_SAVE_FILE ? app : level; }

    File app, level;
    std::atomic<bool> playing;
};

std::shared_ptr<Ledger> sharedLedger() {
    // Shared rather than private, or the parent would not see what the child notes after the fork.
    void* memory =
        mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("cannot share memory");
    return {new (memory) Ledger(), [](Ledger* ledger) { munmap(ledger, sizeof(Ledger)); }};
}

class WitnessedStorage final : public Storage {
public:
    WitnessedStorage(Storage& real, Ledger& ledger) : real_(real), ledger_(ledger) {}

    std::optional<Bytes> read(std::string_view name) const override { return real_.read(name); }
    bool write(std::string_view name, const Bytes& bytes) override {
        // The order matters: after is set ahead of the write and before once it has succeeded. A
        // kill in between leaves them different, and the file may then match either.
        ledger_[name].after = hashOf(bytes);
        if (!real_.write(name, bytes)) throw PlayFailure("cannot save " + std::string(name));
        ledger_[name].before = hashOf(bytes);
        return true;
    }

private:
    Storage& real_;
    Ledger& ledger_;
};

/// Each round changes and saves both files: the level's clock, and the coins.
[[noreturn]] void saveForEver(Storage& real, Ledger& ledger) try {
    // Ends the child when its parent dies, since the loop below never ends by itself.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    WitnessedStorage storage(real, ledger);
    LevelPlayer level(LEVEL, [&](Player& player) { player.storage = &storage; });
    Player& player = level.player();
    // Set only when the level is up, so that the random life is spent on saving and not on
    // starting.
    for (ledger.playing = true;;) {
        player.wait(1s);
        player.system.device.listener.deactivated();
        player.system.adverts.listener.rewarded();
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    // Skips the exit handlers that the child inherited from its parent.
    _exit(EXIT_FAILURE);
}

void runAndKill(Storage& storage, Ledger& ledger, std::chrono::microseconds life) {
    ledger.playing = false;
    const pid_t game = fork();
    if (game < 0) throw std::runtime_error("cannot start the game");
    if (game == 0) saveForEver(storage, ledger);
    while (!ledger.playing) {
        // A child that is gone already could not go on from the files the last kill left.
        if (waitpid(game, nullptr, WNOHANG) != 0) throw PlayFailure("the game did not start again");
        std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(life);
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    // Any other end, such as a crash or an exit after an exception, fails the trial.
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        throw PlayFailure("the game ended by itself");
}

}  // namespace

KillTally killWhileSaving(int kills, std::uint64_t seed) {
    const ScratchFolder folder;
    FolderStorage storage(folder.path);
    const std::shared_ptr<Ledger> ledger = sharedLedger();
    const std::string names[] = {std::string(APP_SAVE_FILE), sheetOf(LEVEL).saveFile};
    sharedContent();  // read once, here, and not by every child

    Random random(seed);
    KillTally tally;
    // Kills that hit no write are tallied apart and do not count, so there can be more rounds than
    // kills.
    while (tally.oldRecord + tally.newRecord < kills) {
        runAndKill(storage, *ledger,
                   std::chrono::microseconds(random.between(0, LONGEST_LIFE_MICROSECONDS)));
        int* outcome = &tally.betweenSaves;
        for (const std::string& name : names) {
            Ledger::File& file = (*ledger)[name];
            const std::size_t found = hashOf(storage.read(name));
            if (found != file.before && found != file.after)
                throw PlayFailure(name + " holds neither the old record nor the new");
            // With before A and after B, finding A counts as the old record and finding B as the
            // new.
            if (file.before != file.after)
                outcome = found == file.before ? &tally.oldRecord : &tally.newRecord;
            // The file as found is the next round's starting point; a difference left here would
            // be counted again.
            file.before = file.after = found;
        }
        ++*outcome;
    }
    return tally;
}

}  // namespace lumora
