#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/timeline/clock.h"

namespace lumora {

/// Prints figures beside their budgets.
class Report {
public:
    void add(std::string_view what, double figure, double budget, std::string_view unit);
    /// For a time whose budget is a multiple of another time.
    void addRatio(std::string_view what, Milliseconds time, Milliseconds base, double budget);
    bool allMet() const { return allMet_; }

private:
    bool allMet_ = true;
};

Milliseconds timeOf(const std::function<void()>& work);
/// The time that this share of the samples stays within.
Milliseconds percentile(std::vector<Milliseconds> samples, double share);
/// The median of that many runs of a measurement.
Milliseconds medianOf(int runs, const std::function<Milliseconds()>& measure);

}  // namespace lumora
