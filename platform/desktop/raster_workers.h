#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <set>
#include <thread>

#include "platform/raster/painter.h"

namespace lumora {

/// Threads that rasterise beside the game's. No raster is made twice before it has been taken.
class RasterWorkers {
public:
    using Rasters = std::map<RasterKey, Image>;

    /// `finishedOne` is called on a worker's thread.
    explicit RasterWorkers(std::function<void()> finishedOne);

    /// Replaces what is waiting to be made ahead of need, most wanted first.
    void wish(std::deque<Recipe> recipes);
    /// Makes these before all else, lending the calling thread, and returns when they are finished.
    void makeNow(const std::vector<Recipe>& recipes);
    Rasters takeFinished();

private:
    void work(const std::stop_token& stop);
    /// Unless it is made or in hand. The lock is let go meanwhile.
    void make(Recipe recipe, Painter& painter, std::unique_lock<std::mutex>& lock);

    std::function<void()> finishedOne_;
    Painter callersPainter_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Recipe> urgent_;
    std::deque<Recipe> wished_;
    std::set<RasterKey> inHand_;
    Rasters finished_;
    std::vector<std::jthread> threads_;
};

}  // namespace lumora
