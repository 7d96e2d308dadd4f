/*
 * Percent-encodes text byte by byte, so a space becomes %20.
 */
#include "platform/services/url.h"

#include <cctype>

namespace lumora {

std::string urlEncoded(std::string_view text) {
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string result;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        // The bound at 128 keeps isalnum, which follows the locale, from passing bytes of UTF-8
        // sequences.
        if (byte < 128 &&
            (std::isalnum(byte) || std::string_view("-._~").find(letter) != HEX.npos)) {
            result += letter;
        } else {
            result += {'%', HEX[byte >> 4], HEX[byte & 15]};
        }
    }
    return result;
}

}  // namespace lumora
