#include "platform/desktop/raster_workers.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

namespace lumora {
namespace {

constexpr unsigned MAX_THREADS = 4;
constexpr int LARGE_BLOCK_BYTES = 1 << 20;
constexpr std::size_t BAND_PIXELS = 400'000;
constexpr std::size_t FILTER_CACHE_BYTES = 8 << 20;  // for what stands inside glows

int bandsFor(const RasterRecipe& recipe) {
    const PixelSize size = recipe.key.size;
    if (!recipe.isPicture()) return 1;
    return std::clamp(static_cast<int>(size.area() / BAND_PIXELS), 1, size.height);
}

RasterRecipe rowsOf(RasterRecipe recipe, int first, int end) {
    const float rowHeight = recipe.window.height / static_cast<float>(recipe.key.size.height);
    recipe.window.y += rowHeight * static_cast<float>(first);
    recipe.window.height = rowHeight * static_cast<float>(end - first);
    recipe.key.size.height = end - first;
    return recipe;
}

}  // namespace

RasterWorkers::RasterWorkers(std::function<void()> finishedOne)
    : finishedOne_(std::move(finishedOne)), callersPainter_(FILTER_CACHE_BYTES) {
    // Freed rasters go back to the system; otherwise each worker's heap keeps its largest.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, MAX_THREADS);
    while (threads_.size() < count)
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

void RasterWorkers::wish(std::deque<RasterRecipe> recipes) {
    const std::lock_guard lock(mutex_);
    wished_ = std::move(recipes);
    changed_.notify_all();
}

void RasterWorkers::makeNow(const std::vector<RasterRecipe>& recipes) {
    // Fonts are loaded once a thread, so whatever may hold text stays on the caller's.
    std::deque<RasterRecipe> own;
    std::unique_lock lock(mutex_);
    for (const RasterRecipe& recipe : recipes)
        (recipe.isPicture() ? urgent_ : own).push_back(recipe);
    changed_.notify_all();
    for (auto* queue : {&own, &urgent_})
        while (Job* job = nextJob(*queue)) makeBand(*job, callersPainter_, lock);
    for (const RasterRecipe& recipe : recipes)
        changed_.wait(lock, [&] { return finished_.contains(recipe.key); });
}

RasterWorkers::Rasters RasterWorkers::takeFinished() {
    const std::lock_guard lock(mutex_);
    std::erase_if(wished_,
                  [this](const RasterRecipe& recipe) { return finished_.contains(recipe.key); });
    return std::exchange(finished_, {});
}

bool RasterWorkers::busy() {
    const std::lock_guard lock(mutex_);
    return madeSinceTrim_ || trimming_ || !urgent_.empty() || !wished_.empty() || !jobs_.empty();
}

void RasterWorkers::work(const std::stop_token& stop) {
    Painter painter(0);
    std::unique_lock lock(mutex_);
    Job* job = nullptr;
    const auto findJob = [&] { return (job = mostWantedJob()) != nullptr; };
    while (!stop.stop_requested()) {
        if (!findJob()) {
            if (std::exchange(madeSinceTrim_, false)) {
                // Drawing leaves tens of megabytes free in the threads' heaps: give them back.
                trimming_ = true;
                lock.unlock();
                malloc_trim(0);
                lock.lock();
                trimming_ = false;
                continue;
            }
            if (!changed_.wait(lock, stop, findJob)) break;
        }
        if (makeBand(*job, painter, lock)) {
            madeSinceTrim_ = true;
            finishedOne_();
        }
    }
}

RasterWorkers::Job* RasterWorkers::nextJob(std::deque<RasterRecipe>& queue) {
    for (; !queue.empty(); queue.pop_front()) {
        const RasterRecipe& recipe = queue.front();
        if (finished_.contains(recipe.key)) continue;
        // Bands cost more in all, as each draws the whole document: only a raster that is
        // waited for is worth it.
        const int bands = &queue == &wished_ ? 1 : bandsFor(recipe);
        Job& job = jobs_.try_emplace(recipe.key, Job{recipe, bands}).first->second;
        if (job.begun < job.bands) return &job;
    }
    return nullptr;
}

RasterWorkers::Job* RasterWorkers::mostWantedJob() {
    if (Job* job = nextJob(urgent_)) return job;
    // What has been begun is finished, even if it is no longer wished for.
    for (auto& [key, job] : jobs_)
        if (job.begun < job.bands) return &job;
    return nextJob(wished_);
}

bool RasterWorkers::makeBand(Job& job, Painter& painter, std::unique_lock<std::mutex>& lock) {
    const RasterKey key = job.recipe.key;
    const int first = key.size.height * job.begun / job.bands;
    const int end = key.size.height * ++job.begun / job.bands;
    lock.unlock();
    Image band = painter.rasterise(rowsOf(job.recipe, first, end));
    lock.lock();
    // A raster of one band is its own image, and a screen-sized one is not held twice.
    if (job.bands == 1) {
        job.image = std::move(band);
    } else {
        if (job.ended == 0) job.image = Image(key.size);
        std::ranges::copy(band.pixels, job.image.pixels.begin() + first * key.size.width);
    }
    if (++job.ended < job.bands) return false;
    finished_.emplace(key, std::move(job.image));
    jobs_.erase(key);
    changed_.notify_all();
    return true;
}

}  // namespace lumora
