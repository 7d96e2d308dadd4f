#pragma once

#include <cstdint>

namespace lumora::amf3 {

/// The byte that starts a value. No save record holds the kinds that are missing here.
enum class Marker : std::uint8_t {
    Undefined = 0,
    Null = 1,
    False = 2,
    True = 3,
    Integer = 4,
    Double = 5,
    String = 6,
    Array = 9,
    Object = 10,
};

/// Integers have 29 bits, of which this is the sign.
inline constexpr std::int32_t INTEGER_SIGN = 1 << 28;

}  // namespace lumora::amf3
