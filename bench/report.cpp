/*
 * Times pieces of work, reduces repeated samples to one figure and prints each figure beside its
 * budget. A measurement usually goes through timeOf and medianOf and ends in a Report, whose
 * verdict turns false at the first miss and stays so.
 */
#include "bench/report.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace lumora {

void Report::add(std::string_view what, double figure, double budget, std::string_view unit) {
    const bool met = figure <= budget;
    allMet_ = allMet_ && met;
    fmt::print("{:4} {:44} {:8.2f} of {:6g} {}\n", met ? "ok" : "MISS", what, figure, budget, unit);
    // Shows each figure as soon as it is taken, even when the output is a pipe.
    std::fflush(stdout);
}

void Report::addRatio(std::string_view what, Milliseconds time, Milliseconds base, double budget) {
    add(what, time / base, budget,
        fmt::format("times ({:.1f} ms to {:.1f} ms)", time.count(), base.count()));
}

Milliseconds timeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

Milliseconds percentile(std::vector<Milliseconds> samples, double share) {
    std::ranges::sort(samples);
    // The rank is rounded to the nearest sample: of nine, a share of 0.5 gives index 4, the fifth
    // smallest.
    return samples.at(std::lround(share * static_cast<double>(samples.size() - 1)));
}

Milliseconds medianOf(int runs, const std::function<Milliseconds()>& measure) {
    std::vector<Milliseconds> samples(runs);
    std::ranges::generate(samples, measure);
    return percentile(std::move(samples), 0.5);
}

}  // namespace lumora
