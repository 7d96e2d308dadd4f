/*
 * Invents a lock's answer: the variety picks a range and a length, one of four generators draws
 * the numbers, and a dial lock or keypad takes them along with its two flags. All draws come from
 * the caller's random source, so their order is part of the result. The generators check no
 * arguments and rely on the ranges that the switch gives them.
 */
#include "levels/composer/codes.h"

#include <algorithm>
#include <cstdlib>

namespace lumora {
namespace {

/// Numbers from 1 to `highest`, no three of them alike in a row.
std::vector<int> numbers(int count, int highest, Random& random) {
    std::vector<int> list;
    while (std::ssize(list) < count) {
        const int next = random.between(1, highest);
        // With `highest` at 1 a third number could never be accepted; the caller gives 2 to 4.
        if (list.size() < 2 || list.back() != next || list[list.size() - 2] != next)
            list.push_back(next);
    }
    return list;
}

/// The numbers from `lowest` to `highest`, shuffled and cut to length.
std::vector<int> distinct(int count, int lowest, int highest, Random& random) {
    std::vector<int> list;
    for (int number = lowest; number <= highest; ++number) list.push_back(number);
    random.shuffle(list);
    // The range must hold at least `count` numbers, or this would pad the list with zeros.
    list.resize(static_cast<std::size_t>(count));
    return list;
}

/// A walk over neighbouring keys of a square pad that never crosses itself.
std::vector<int> walk(int length, int side, Random& random) {
    std::vector<int> path;
    while (std::ssize(path) < length) {
        std::vector<int> onward;
        for (int key = 0; key < side * side; ++key) {
            // An empty path measures each key from itself, so that any key may start it.
            const int from = path.empty() ? key : path.back() - 1;
            const int steps =
                std::abs(key / side - from / side) + std::abs(key % side - from % side);
            if (steps <= 1 && std::ranges::count(path, key + 1) == 0) onward.push_back(key + 1);
        }
        // A dead end, such as 2, 3, 6, 5, 4, 1 on a side of 3 when seven keys are wanted, throws
        // the walk away and starts afresh.
        onward.empty() ? path.clear() : path.push_back(random.pick(onward));
    }
    return path;
}

/// Each key in turn, some number of times.
std::vector<int> counts(int keys, Random& random) {
    std::vector<int> sequence;
    int key = 0;
    // No two keys get the same count: 2, 4, 1 for three keys gives 1 1 2 2 2 2 3.
    for (const int times : distinct(keys, 1, keys + 1, random))
        sequence.insert(sequence.end(), static_cast<std::size_t>(times), ++key);
    return sequence;
}

}  // namespace

Mechanism inventLock(int variety, int difficulty, const Flag& flag, const Flag& clue,
                     Random& random) {
    // From 0 to 4, for a difficulty of 0 to 3.
    const int harder = difficulty + random.between(0, 1);
    switch (variety % 6) {
        case 0:
            return DialLock{distinct(3 + harder / 2, 2, 8, random), flag, clue};
        case 1: {
            const int keys = random.between(2, 4);
            return Keypad{keys, numbers(5 + harder, keys, random), flag, clue};
        }
        case 2:
            return DialLock{distinct(3 + harder, 1, 6 + harder, random), flag, clue};
        case 3: {
            // Walks of 5 to 7 keys fit a pad of nine; those of 8 or 9 get sixteen.
            const int side = harder < 3 ? 3 : 4;
            return Keypad{side * side, walk(5 + harder, side, random), flag, clue};
        }
        case 4:
            return DialLock{distinct(3 + harder / 2, 2, 9, random), flag, clue};
        default: {
            const int keys = harder < 2 ? 3 : 4;
            return Keypad{keys, counts(keys, random), flag, clue};
        }
    }
}

}  // namespace lumora
