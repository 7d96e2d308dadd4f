/*
 * Runs the rampage on each level that levelNumbers gives, as a test named by the level's number,
 * and fails if it throws.
 */
#include <gtest/gtest.h>

#include "levels/levels.h"
#include "tests/soak/rampage.h"

namespace lumora {
namespace {

class RandomInput : public testing::TestWithParam<int> {};

TEST_P(RandomInput, LeavesALevelThatCanBeFinished) {
    EXPECT_NO_THROW(rampage(GetParam(), 1, 300));
}

INSTANTIATE_TEST_SUITE_P(, RandomInput, testing::ValuesIn(levelNumbers()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace lumora
