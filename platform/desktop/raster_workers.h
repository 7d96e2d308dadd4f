#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <thread>

#include "platform/raster/painter.h"

namespace lumora {

/// Threads that rasterise beside the game's. They share a large picture in bands, so that one which
/// is needed now comes several times sooner. No raster is made twice before it has been taken.
class RasterWorkers {
public:
    using Rasters = std::map<RasterKey, Image>;

    /// `finishedOne` is called on a worker's thread.
    explicit RasterWorkers(std::function<void()> finishedOne);

    /// Replaces what is waiting to be made ahead of need, most wanted first.
    void wish(std::deque<RasterRecipe> recipes);
    /// Makes these before all else, lending the calling thread, and returns when they are finished.
    void makeNow(const std::vector<RasterRecipe>& recipes);
    Rasters takeFinished();
    /// Whether any raster is waiting to be made or being made, or memory to be given back.
    bool busy();

private:
    struct Job {
        RasterRecipe recipe;
        int bands = 1;
        int begun = 0;
        int ended = 0;
        Image image;
    };

    void work(const std::stop_token& stop);
    /// The first job of the queue with a band that nobody has begun.
    Job* nextJob(std::deque<RasterRecipe>& queue);
    Job* mostWantedJob();
    /// Lets go of the lock meanwhile. True when that finished the raster.
    bool makeBand(Job& job, Painter& painter, std::unique_lock<std::mutex>& lock);

    std::function<void()> finishedOne_;
    Painter callersPainter_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<RasterRecipe> urgent_;
    std::deque<RasterRecipe> wished_;
    std::map<RasterKey, Job> jobs_;
    Rasters finished_;
    bool madeSinceTrim_ = false;
    bool trimming_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace lumora
