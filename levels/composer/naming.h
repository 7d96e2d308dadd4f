#pragma once

#include "levels/composer/item_sets.h"
#include "levels/composer/plan.h"

namespace lumora {

/// What an item of a plan is.
struct Thing {
    std::string_view name;
    std::string_view target;  ///< the prop that it works on, if it matters which
    bool opensAtAClick = false;
};

/// Gives every item of the plan a name that makes sense where it is used.
std::vector<Thing> nameItems(const Plan& plan, const ItemSet& set, Random& random);

}  // namespace lumora
