/*
 * Runs libFuzzer's input through the target that LUMORA_FUZZ_TARGET names.
 */
#include "tests/soak/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lumora::fuzzTargets().at(LUMORA_FUZZ_TARGET).run({data, size});
    return 0;
}
