#pragma once

#include <map>

#include "controller/sheet.h"
#include "levels/composer/recipe.h"

namespace lumora {

struct Composition {
    Sheet sheet;
    /// By view label, the props that the sheet's uses depend on. The rest of the scene is cast as
    /// for any level whose scene leaves it open.
    std::map<std::string, std::string> props;
};

/// The same level for the same recipe, with every compiler.
Composition compose(const Recipe& recipe);

}  // namespace lumora
