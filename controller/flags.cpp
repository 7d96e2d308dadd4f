/*
 * Builds the names of progress flags and combines tests of them into conditions. A Condition is a
 * flat list of tests, so joining two with `&&` just appends one list to the other. The names are
 * save keys: changing how one is spelled loses the progress stored under it.
 */
#include "controller/flags.h"

namespace lumora {

Flag puzzle(int number) {
    return {"puzzle" + std::to_string(number)};
}

Flag puzzlein(int number) {
    return {"puzzlein" + std::to_string(number)};
}

Flag door(int number) {
    return {"door" + std::to_string(number)};
}

Flag hit(int item, int further) {
    return {"i" + std::to_string(item) + "_hit" + (further > 0 ? std::to_string(further) : "")};
}

Condition::Condition(Flag flag) : tests{{std::move(flag)}} {}

Condition operator>=(Flag flag, int value) {
    Condition condition(std::move(flag));
    // A condition made from a flag has exactly one test, so `front()` is valid.
    condition.tests.front().value = value;
    return condition;
}

Condition exactly(Flag flag, int value) {
    Condition condition = std::move(flag) >= value;
    condition.tests.front().exact = true;
    return condition;
}

Condition operator&&(Condition first, const Condition& second) {
    first.tests.insert(first.tests.end(), second.tests.begin(), second.tests.end());
    return first;
}

// An exact match for two flags; without it, their conversions to bool and to Condition would
// compete and the call would be ambiguous.
Condition operator&&(Flag first, Flag second) {
    return Condition(std::move(first)) && Condition(std::move(second));
}

}  // namespace lumora
