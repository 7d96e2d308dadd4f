/*
 * Checks that a saved game outlives a kill during saving and storage that no longer takes writes.
 * The fixture plays three steps and restarts the level, so that there are records on disk to
 * protect. Each fault test hands its way of breaking the storage to one shared check, which plays
 * on in a child process while the parent compares the files before and after.
 */
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>

#include <csignal>

#include "platform/desktop/files.h"
#include "tests/playtest/auto_player.h"
#include "tests/playtest/level_player.h"
#include "tests/soak/kill_trial.h"
#include "tests/support/fixtures.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

TEST(Kills, LeaveTheOldRecordOrTheNew) {
    EXPECT_NO_THROW(killWhileSaving(30, 1));
}

/// A saved game in a real folder. The faults cannot be undone, so they strike a child process.
struct BrokenStorage : testing::Test {
    BrokenStorage() {
        playToTheEnd(level, {.steps = 3});
        level.restart();
    }

    Files stored() const {
        Files files;
        for (const auto& entry : fs::directory_iterator(saves)) {
            const std::string name = entry.path().filename();
            files[name] = storage.read(name).value_or(Bytes());
        }
        return files;
    }

    void expectPlayGoesOnAndTheFilesStay(const std::function<void()>& breakStorage) {
        const Files before = stored();
        // An empty folder would let the comparison at the end pass without proving anything.
        ASSERT_EQ(before.size(), 2U);
        const auto play = [&] {
            breakStorage();
            // Leaves and starts again with the fault already in place; it throws if Continue is no
            // longer offered.
            level.restart();
            playToTheEnd(level, {});
            level.player().exit();
            // Skips exit handlers and static destructors, so that the child ends at once with the
            // code the parent waits for.
            _exit(EXIT_SUCCESS);
        };
        EXPECT_EXIT(play(), testing::ExitedWithCode(EXIT_SUCCESS), "");
        EXPECT_EQ(stored(), before);
    }

    // The order matters: each member is built from those above it, and the player in level keeps a
    // pointer to storage, so level has to be destroyed first.
    ScratchFolder folder;
    fs::path saves = folder.path / "saves";
    FolderStorage storage{saves};
    LevelPlayer level{1, [this](Player& player) { player.storage = &storage; }};
};

TEST_F(BrokenStorage, Full) {
    expectPlayGoesOnAndTheFilesStay([] {
        // Less than any record needs, so that each write breaks off half-way.
        const rlimit room{2, 2};
        // Going past the limit raises SIGXFSZ, which ends a process by default. Ignored, it leaves
        // a failed write for the game to cope with.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &room);
    });
}

TEST_F(BrokenStorage, ReadOnly) {
    expectPlayGoesOnAndTheFilesStay([this] {
        fs::permissions(saves, fs::perms::owner_read | fs::perms::owner_exec);
        // Root heeds that only without this capability.
        __user_cap_header_struct self{_LINUX_CAPABILITY_VERSION_3, 0};
        // Version 3 spreads the capabilities over two structs of 32 bits each; CAP_DAC_OVERRIDE is
        // in the first.
        __user_cap_data_struct capabilities[2]{};
        syscall(SYS_capget, &self, capabilities);
        capabilities[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &self, capabilities);
    });
    // The child changed the real folder, so its mode outlives the child. Without write access the
    // files in it could not be removed.
    fs::permissions(saves, fs::perms::owner_all);
}

}  // namespace
}  // namespace lumora
