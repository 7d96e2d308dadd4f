#pragma once

#include <filesystem>

namespace lumora {

/// A self-signed certificate for this machine's loopback names, and its key.
struct Certificate {
    /// Finds them in the folder, or makes them there. Throws when it cannot.
    explicit Certificate(const std::filesystem::path& folder);

    std::filesystem::path file;  ///< what a client must trust
    std::filesystem::path key;
};

}  // namespace lumora
