#include "platform/desktop/raster_workers.h"

#include <algorithm>
#include <utility>

namespace lumora {
namespace {

constexpr unsigned MAX_THREADS = 4;                  // each needs a few screens of scratch memory
constexpr std::size_t FILTER_CACHE_BYTES = 8 << 20;  // for what stands inside glows

Recipe takeFront(std::deque<Recipe>& queue) {
    Recipe recipe = std::move(queue.front());
    queue.pop_front();
    return recipe;
}

}  // namespace

RasterWorkers::RasterWorkers(std::function<void()> finishedOne)
    : finishedOne_(std::move(finishedOne)), callersPainter_(FILTER_CACHE_BYTES) {
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, MAX_THREADS);
    while (threads_.size() < count)
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

void RasterWorkers::wish(std::deque<Recipe> recipes) {
    const std::lock_guard lock(mutex_);
    wished_ = std::move(recipes);
    changed_.notify_all();
}

void RasterWorkers::makeNow(const std::vector<Recipe>& recipes) {
    // Fonts are loaded once a thread, so whatever may hold text stays on the caller's.
    const auto isPicture = [](const Recipe& recipe) {
        return std::holds_alternative<Recipe::Markup>(recipe.source);
    };
    std::unique_lock lock(mutex_);
    std::ranges::copy_if(recipes, std::back_inserter(urgent_), isPicture);
    changed_.notify_all();
    for (const Recipe& recipe : recipes)
        if (!isPicture(recipe)) make(recipe, callersPainter_, lock);
    while (!urgent_.empty()) make(takeFront(urgent_), callersPainter_, lock);
    for (const Recipe& recipe : recipes)
        changed_.wait(lock, [&] { return finished_.contains(recipe.key); });
}

RasterWorkers::Rasters RasterWorkers::takeFinished() {
    const std::lock_guard lock(mutex_);
    std::erase_if(wished_, [this](const Recipe& recipe) { return finished_.contains(recipe.key); });
    return std::exchange(finished_, {});
}

void RasterWorkers::work(const std::stop_token& stop) {
    Painter painter(0);
    std::unique_lock lock(mutex_);
    const auto hasWork = [this] { return !urgent_.empty() || !wished_.empty(); };
    while (changed_.wait(lock, stop, hasWork) && !stop.stop_requested()) {
        make(takeFront(urgent_.empty() ? wished_ : urgent_), painter, lock);
        finishedOne_();
    }
}

void RasterWorkers::make(Recipe recipe, Painter& painter, std::unique_lock<std::mutex>& lock) {
    if (finished_.contains(recipe.key) || !inHand_.insert(recipe.key).second) return;
    lock.unlock();
    Image image = painter.rasterise(recipe);
    lock.lock();
    inHand_.erase(recipe.key);
    finished_.emplace(recipe.key, std::move(image));
    changed_.notify_all();
}

}  // namespace lumora
