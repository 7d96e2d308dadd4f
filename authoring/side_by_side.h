#pragma once

#include <functional>
#include <vector>

namespace lumora {

using Job = std::function<void()>;

/// Runs the jobs on every core, each once, whichever throw: what a job throws is written to the
/// error stream. Returns whether none threw.
bool runSideBySide(const std::vector<Job>& jobs);

}  // namespace lumora
