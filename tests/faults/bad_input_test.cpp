/*
 * Feeds readers with seeds damaged at random; a trial passes if nothing crashes and some of the
 * damaged inputs are accepted and some refused.
 */
#include <gtest/gtest.h>

#include "platform/timeline/random.h"
#include "tests/soak/fuzz_targets.h"

namespace lumora {
namespace {

Bytes damaged(Bytes bytes, Random& random) {
    for (int changes = random.between(1, 3); changes > 0 && !bytes.empty(); --changes) {
        const auto at = bytes.begin() + random.between(0, static_cast<int>(bytes.size()) - 1);
        const auto byte = static_cast<std::uint8_t>(random.next());
        // A tenth of the changes cut off the rest, a fifth of the others (18% of all) insert a
        // byte, and the remaining 72% overwrite one. A cut at the first byte leaves nothing, which
        // ends the loop.
        if (random.oneIn(10))
            bytes.erase(at, bytes.end());
        else if (random.oneIn(5))
            bytes.insert(at, byte);
        else
            *at = byte;
    }
    return bytes;
}

void tryDamagedSeeds(const FuzzTarget& target, int count) {
    const std::vector<Bytes> seeds = target.seeds();
    for (const Bytes& seed : seeds) EXPECT_TRUE(target.run(seed));
    // A fixed seed, so a failure can be repeated.
    Random random(1);
    int taken = 0;
    for (int n = 0; n < count; ++n) taken += target.run(damaged(random.pick(seeds), random));
    // Otherwise the trial would have reached only one side of the reader.
    EXPECT_GT(taken, 0);
    EXPECT_LT(taken, count);
}

TEST(BadInput, NeverStopsTheAmf3Reader) {
    tryDamagedSeeds(amf3Target(), 20'000);
}

TEST(BadInput, NeverStopsTheMovieReaderOrWhatDrawsItsMovies) {
    tryDamagedSeeds(movieTarget(), 1000);
}

TEST(BadInput, InARecordNeverStopsTheGame) {
    tryDamagedSeeds(recordTarget(), 100);
}

}  // namespace
}  // namespace lumora
