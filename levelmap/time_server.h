#pragma once

#include <list>

#include "platform/services/services.h"
#include "platform/services/settings.h"

namespace lumora {

/// Asks the game's server for the time, which the player cannot set as they can the device's.
class TimeServer {
public:
    TimeServer(Services& services, const Settings& settings)
        : services_(services), settings_(settings) {}

    /// Exactly one of the two is called. Several requests may be out at once. A reply that is no
    /// time, such as a hotspot's login page, is a failure.
    void gettime(std::function<void(int seconds)> loaded, std::function<void()> failed);

private:
    Services& services_;
    const Settings& settings_;
    std::list<std::unique_ptr<Http::Request>> requests_;
};

}  // namespace lumora
