/*
 * Checks what the record functions refuse to read or write, on storage in a scratch folder.
 */
#include <gtest/gtest.h>

#include "platform/desktop/files.h"
#include "platform/services/save_file.h"
#include "tests/support/fixtures.h"

namespace lumora {
namespace {

struct Saving : testing::Test {
    ScratchFolder folder;
    // None of these folders exists yet, so the first write has to create them.
    FolderStorage storage{folder.path / "not/there/yet"};
};

TEST_F(Saving, OnlyAnObjectUnderAPlainNameIsARecord) {
    EXPECT_FALSE(readRecord(storage, "a.conf"));
    for (const Bytes& bytes : {Bytes{}, Bytes{4, 1}, Bytes{10, 11}}) {
        ASSERT_TRUE(storage.write("a.conf", bytes));
        EXPECT_FALSE(readRecord(storage, "a.conf"));
    }
    // This name would lead out of the storage folder.
    EXPECT_FALSE(writeRecord(storage, "../a.conf", {{"tcoin", 100}}));
}

}  // namespace
}  // namespace lumora
