/*
 * Builds the window, the stage and the services as one set of parts, and runs the event loop over
 * them. `Desktop` hands out references into `Parts`, so they are valid only as long as it lives.
 */
#include "platform/desktop/desktop.h"

#include <csignal>

#include "platform/desktop/curl_http.h"
#include "platform/desktop/event_loop.h"
#include "platform/desktop/files.h"
#include "platform/desktop/mixer_audio.h"

namespace lumora {
namespace {

class SteadyClock final : public Clock {
public:
    Milliseconds now() const override { return std::chrono::steady_clock::now() - start_; }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

// The order of the members matters, since they are built from top to bottom and refer to earlier
// ones: `device` and `stage` need `clock`, `overlay` needs `stage` and `package`. Destruction goes
// the other way, so `http` joins its network thread while `mailbox` still exists.
struct Desktop::Parts {
    explicit Parts(const Options& options)
        : window(options.title, options.fullscreen),
          storage(options.storage),
          package(options.package),
          http(mailbox, {.caFile = options.caFile}),
          device(clock, options.architecture, options.server),
          overlay(stage, package, options.standInMovie) {}

    Window window;
    SteadyClock clock;
    Mailbox mailbox{EventLoop::wake};
    FolderStorage storage;
    FolderPackage package;
    CurlHttp http;
    MixerAudio audio;
    DesktopDevice device;
    Stage stage{clock};
    Overlay overlay;
    HouseVideo adverts{overlay};
    HouseShareDialog share{overlay};
    Services services{storage, package, http, audio, adverts, share, device};
};

Desktop::Desktop(const Options& options) {
    // A dropped connection or a file size limit is a failed call, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    parts_ = std::make_unique<Parts>(options);
}

Desktop::~Desktop() = default;

Stage& Desktop::stage() {
    return parts_->stage;
}

Services& Desktop::services() {
    return parts_->services;
}

void Desktop::run() {
    Parts& p = *parts_;
    // The loop keeps references to the parts, in the order of `EventLoop::Parts`, and lasts only
    // for this call.
    EventLoop({p.clock, p.window, p.stage, p.mailbox, p.device, p.overlay}).run();
}

}  // namespace lumora
