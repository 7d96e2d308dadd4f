/*
 * Loads a whole file from the build folder, and gives nothing when it is missing or cannot be read
 * in full.
 */
#include "tests/support/built_files.h"

#include <fstream>

namespace lumora {

std::optional<Bytes> readBuiltFile(const std::filesystem::path& path) {
    // An absolute path would replace the build folder.
    const std::filesystem::path full = LUMORA_BUILD_DIR / path;
    if (!std::filesystem::is_regular_file(full)) return std::nullopt;
    Bytes bytes(std::filesystem::file_size(full));
    std::ifstream file(full, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

}  // namespace lumora
