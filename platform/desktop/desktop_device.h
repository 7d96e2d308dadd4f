#pragma once

#include "platform/services/services.h"
#include "platform/timeline/clock.h"

namespace lumora {

/// A desktop computer that answers as a handheld would.
class DesktopDevice final : public Device {
public:
    DesktopDevice(const Clock& clock, std::string architecture, const std::string& server);

    void listen(Listener listener) override { listener_ = std::move(listener); }
    std::string architecture() const override { return architecture_; }
    bool networkConnected() const override;
    std::int64_t unixMilliseconds() const override;
    void openLink(const std::string& url) override;
    void quit() override { quitting_ = true; }

    // What the event loop tells and asks.

    void noteInput();
    void backKey() const;
    void deactivate() const;
    void close();
    /// Reports idleness when its time has come, once for each spell without input.
    void advance();
    std::optional<Milliseconds> nextWake() const { return idleAt_; }
    bool quitting() const { return quitting_; }

private:
    const Clock& clock_;
    std::string architecture_;
    std::string server_;
    mutable std::optional<bool> serverIsLocal_;
    Listener listener_;
    std::optional<Milliseconds> idleAt_;
    bool quitting_ = false;
};

}  // namespace lumora
