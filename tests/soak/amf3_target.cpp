#include <stdexcept>

#include "platform/services/amf3.h"
#include "tests/soak/fuzz_targets.h"

namespace lumora {
namespace {

/// Above this, a value that was read through references may be too dear to read written out.
constexpr std::size_t SMALL_VALUE_BYTES = 4096;

bool run(FuzzInput input) {
    const std::optional<amf3::Value> value = amf3::decode(input);
    if (!value) return false;
    const Bytes written = amf3::encode(*value);
    const std::optional<amf3::Value> again = amf3::decode(written);
    if (again ? amf3::encode(*again) != written : written.size() <= SMALL_VALUE_BYTES)
        throw std::logic_error("a value changed by being written and read");
    return true;
}

std::vector<Bytes> seeds() {
    using amf3::List, amf3::Object, amf3::Value;
    const List slot{true, false, 7, std::string("i7")};
    const Object record{{"inven1", slot}, {"inven2", slot}, {"data", Object{{"none", Value()}}},
                        {"real", 0.5},    {"low", -1},      {"high", 1'700'000'000}};
    // What our writer never makes: references to a list and to traits, and sealed members.
    const Bytes shared{9, 5, 1, 9, 3, 1, 4, 1, 9, 2};
    const Bytes sealed{9, 5, 1, 10, 0x13, 1, 3, 'a', 4, 1, 10, 1, 6, 0};
    return {encode(record), encode(slot), shared, sealed};
}

}  // namespace

FuzzTarget amf3Target() {
    return {run, seeds};
}

}  // namespace lumora
