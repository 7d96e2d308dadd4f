#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace lumora {

/// Carries work from other threads to the game's.
class Mailbox {
public:
    /// `wake` is called on the posting thread, to end the game thread's sleep.
    explicit Mailbox(std::function<void()> wake) : wake_(std::move(wake)) {}

    void post(std::function<void()> work);
    /// Runs what has been posted so far, in order.
    void deliver();

private:
    std::function<void()> wake_;
    std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace lumora
