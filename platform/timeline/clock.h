#pragma once

#include <chrono>

namespace lumora {

using Milliseconds = std::chrono::duration<double, std::milli>;
using namespace std::chrono_literals;

class Clock {
public:
    virtual ~Clock() = default;
    /// Time since some fixed moment; it never runs backwards.
    virtual Milliseconds now() const = 0;
};

/// A clock that moves only when told to, so that a whole level plays in no time.
class ManualClock final : public Clock {
public:
    Milliseconds now() const override { return now_; }
    void advance(Milliseconds by) { now_ += by; }

private:
    Milliseconds now_{};
};

}  // namespace lumora
