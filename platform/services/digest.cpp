#include "platform/services/digest.h"

#include <openssl/sha.h>

#include <array>
#include <string_view>

namespace lumora {

std::string sha256(std::span<const std::uint8_t> bytes) {
    constexpr std::string_view HEX = "0123456789abcdef";
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest{};
    SHA256(bytes.data(), bytes.size(), digest.data());
    std::string text;
    for (const std::uint8_t byte : digest) text += {HEX[byte >> 4], HEX[byte & 15]};
    return text;
}

}  // namespace lumora
