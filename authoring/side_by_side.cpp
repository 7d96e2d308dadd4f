/*
 * Shares a list of jobs among threads, the caller's included, through one atomic counter that
 * hands out each index once.
 */
#include "authoring/side_by_side.h"

#include <algorithm>
#include <atomic>
#include <iostream>
#include <thread>

namespace lumora {

bool runSideBySide(const std::vector<Job>& jobs) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> succeeded = true;
    const auto work = [&] {
        for (std::size_t job = next++; job < jobs.size(); job = next++) {
            try {
                jobs[job]();
            } catch (const std::exception& error) {
                std::cerr << std::string(error.what()) + '\n';
                succeeded = false;
            }
        }
    };
    // The core count may be reported as 0, hence the max. No jobs means no threads and a result of
    // true.
    const std::size_t helpers =
        std::min<std::size_t>(std::max(1U, std::thread::hardware_concurrency()), jobs.size());
    std::vector<std::jthread> workers;
    for (std::size_t i = 1; i < helpers; ++i) workers.emplace_back(work);
    work();
    // Joins the threads, so every job has ended before the result is read.
    workers.clear();
    return succeeded;
}

}  // namespace lumora
