#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace lumora {

/// SHA-256, in lower-case hex.
std::string sha256(std::span<const std::uint8_t> bytes);

}  // namespace lumora
