/*
 * Writes lines to stderr through one spdlog logger, made on the first call.
 */
#include "platform/services/log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace lumora::log {
namespace {

spdlog::logger& logger() {
    static const auto instance = [] {
        // Read before the logger is made, so that it starts at the chosen level.
        spdlog::cfg::load_env_levels();
        return spdlog::stderr_logger_mt("lumora");
    }();
    return *instance;
}

}  // namespace

void debug(std::string_view line) {
    logger().debug(line);
}

void warning(std::string_view line) {
    logger().warn(line);
}

}  // namespace lumora::log
