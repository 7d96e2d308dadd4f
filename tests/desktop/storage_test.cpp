#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "fixtures.h"
#include "platform/desktop/files.h"
#include "platform/services/save_file.h"
#include "platform/timeline/random.h"

namespace lumora {
namespace {

struct Saving : testing::Test {
    const amf3::Object older{{"tcoin", 100}};
    const amf3::Object newer{{"tcoin", 200}, {"notes", std::string(50'000, 'x')}};
    ScratchFolder folder;
    FolderStorage storage{folder.path / "not/there/yet"};
};

TEST_F(Saving, OnlyAnObjectUnderAPlainNameIsARecord) {
    EXPECT_FALSE(readRecord(storage, "a.conf"));
    for (const Bytes& bytes : {Bytes{}, Bytes{4, 1}, Bytes{10, 11}}) {
        ASSERT_TRUE(storage.write("a.conf", bytes));
        EXPECT_FALSE(readRecord(storage, "a.conf"));
    }
    EXPECT_FALSE(writeRecord(storage, "../a.conf", older));
}

TEST_F(Saving, AFullDiskLeavesTheOldRecord) {
    ASSERT_TRUE(writeRecord(storage, "a.conf", older));
    const auto saveWithLittleRoom = [this] {
        const rlimit room{1000, 1000};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &room);
        _exit(writeRecord(storage, "a.conf", newer));
    };
    EXPECT_EXIT(saveWithLittleRoom(), testing::ExitedWithCode(0), "Cannot save");
    EXPECT_EQ(readRecord(storage, "a.conf"), older);
}

// --gtest_repeat=20 --gtest_shuffle makes it a thousand kills at other moments.
TEST_F(Saving, AKillAtAnyMomentLeavesTheOldRecordOrTheNew) {
    ASSERT_TRUE(writeRecord(storage, "a.conf", older));
    Random random(GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1);
    for (int round = 0; round < 50; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        for (bool flip = true; saver == 0; flip = !flip)
            writeRecord(storage, "a.conf", flip ? newer : older);
        std::this_thread::sleep_for(std::chrono::microseconds(random.between(0, 8000)));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        const auto record = readRecord(storage, "a.conf");
        ASSERT_TRUE(record == older || record == newer);
    }
}

}  // namespace
}  // namespace lumora
