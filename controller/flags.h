#pragma once

#include <string>
#include <vector>

namespace lumora {

/// A progress flag, known by the key it is saved under. 0 is untouched, 1 solved or seen, and one
/// more when the object it guards is taken.
struct Flag {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    auto operator<=>(const Flag&) const = default;
};

Flag puzzle(int number);
Flag puzzlein(int number);
Flag door(int number);
/// The drop flag of an item: `hit(5)` is "i5_hit", and `hit(5, 1)` is "i5_hit1".
Flag hit(int item, int further = 0);

/// Tests of flags that must all hold, as in `puzzle(1) >= 2 && hit(4)`. With none it always holds.
struct Condition {
    struct Test {
        Flag flag;
        int value = 1;
        bool exact = false;  ///< equal to the value, not at least
    };

    Condition() = default;
    /// A flag by itself means "at least 1".
    Condition(Flag flag);  // NOLINT(google-explicit-constructor)

    /// `value` gives a flag's present value.
    template <class Lookup>
    bool holds(Lookup&& value) const {
        for (const Test& test : tests) {
            const int now = value(test.flag);
            if (test.exact ? now != test.value : now < test.value) return false;
        }
        return true;
    }

    std::vector<Test> tests;
};

Condition operator>=(Flag flag, int value);
Condition exactly(Flag flag, int value);
Condition operator&&(Condition first, const Condition& second);
Condition operator&&(Flag first, Flag second);

}  // namespace lumora
