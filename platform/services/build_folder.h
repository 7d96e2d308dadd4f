#pragma once

#include <filesystem>

namespace lumora {

/// The folder that holds the running program's `bin/`, and beside it `package/` and `www/`.
inline std::filesystem::path buildFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
}

}  // namespace lumora
