#pragma once

#include <string_view>

namespace lumora::log {

/// Shown only when the environment has SPDLOG_LEVEL=debug.
void debug(std::string_view line);
void warning(std::string_view line);

}  // namespace lumora::log
