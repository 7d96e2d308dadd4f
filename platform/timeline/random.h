#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace lumora {

/// A seeded random source that gives the same numbers on every compiler, which the standard
/// library's distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high) {
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
    }

    bool oneIn(int chances) { return between(1, chances) == 1; }

    /// One element of a list that is not empty.
    template <class List>
    auto pick(const List& list) {
        return list[next() % list.size()];
    }

    template <class T>
    void shuffle(std::vector<T>& list) {
        for (auto n = list.size(); n > 1; --n) std::swap(list[n - 1], list[next() % n]);
    }

private:
    std::uint64_t state_;
};

}  // namespace lumora
