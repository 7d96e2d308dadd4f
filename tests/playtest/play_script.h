#pragma once

#include <istream>
#include <optional>
#include <string>

namespace lumora {

struct ScriptFailure {
    int line = 0;
    std::string found;
};

/// Plays a script as docs/playtest.md describes it, up to its first failure.
std::optional<ScriptFailure> runScript(std::istream& script);

}  // namespace lumora
