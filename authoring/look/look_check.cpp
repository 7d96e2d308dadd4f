#include "authoring/look/look_check.h"

#include <fmt/core.h>

#include <initializer_list>

#include "authoring/look/look_rules.h"

namespace lumora {
namespace {

using Rule = Breaches (*)(const BuiltLevel&);

constexpr std::initializer_list<Rule> RULES{checkBounds, checkLocks, checkLids, checkPlace,
                                            checkControls};

}  // namespace

Breaches checkLook(const BuiltLevel& level) {
    Breaches found;
    for (const Rule rule : RULES) {
        Breaches more = rule(level);
        found.insert(found.end(), std::make_move_iterator(more.begin()),
                     std::make_move_iterator(more.end()));
    }
    return found;
}

std::string describe(int level, const Breach& breach) {
    std::string line = fmt::format("level {} {}", level, breach.label);
    if (!breach.clip.empty()) line += " " + breach.clip;
    if (breach.frame > 0) line += fmt::format(" frame {}", breach.frame);
    return line + ": " + breach.what;
}

}  // namespace lumora
