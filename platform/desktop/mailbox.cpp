/*
 * Hands closures from any thread to the one that calls deliver, with a wake only when the queue
 * stops being empty.
 */
#include "platform/desktop/mailbox.h"

namespace lumora {

void Mailbox::post(std::function<void()> work) {
    std::unique_lock lock(mutex_);
    posted_.push_back(std::move(work));
    const bool first = posted_.size() == 1;
    lock.unlock();
    if (first) wake_();
}

void Mailbox::deliver() {
    std::vector<std::function<void()>> batch;
    {
        const std::lock_guard lock(mutex_);
        // Taken out whole, so work runs unlocked and may itself post; that lands in the next
        // batch.
        batch.swap(posted_);
    }
    for (const auto& work : batch) work();
}

}  // namespace lumora
