/*
 * Runs downloads on one network thread and reports them to the game through the mailbox. `get`
 * gives the listener to the returned request and posts the pump two closures that hold it only
 * weakly: one builds the transfer, the other reports that there is no library. The network thread
 * takes them from its inbox, drives the transfers through curl's multi interface, and finishes
 * those that end or are abandoned. That thread alone works on `running_`; `multi_` and `wakeUp_`
 * are shared with whoever calls `wake`, so they are written under `waking_`.
 */
#include "platform/desktop/curl_http.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/desktop/curl_transfer.h"

namespace lumora {
namespace {

// Dropping a request or stalling wakes nobody, so while transfers run the loop must look at
// `abandoned` this often.
constexpr int BUSY_POLL_MS = 100;
constexpr int IDLE_POLL_MS = 3'600'000;

/// The listener's only lasting owner, so that dropping the request silences it at once.
struct ListeningRequest final : Http::Request {
    std::shared_ptr<const Http::Listener> listener;
};

struct CurlLibrary {
    CurlLibrary() { curl::global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlLibrary() { curl::global_cleanup(); }
};

}  // namespace

/// The network thread. It loads the library itself: that takes longer than a frame.
class CurlHttp::Pump {
public:
    /// `make` runs on the network thread; without the library, `failed` is posted instead.
    void add(std::function<std::shared_ptr<CurlTransfer>()> make, std::function<void()> failed) {
        inbox_.post([this, make = std::move(make), failed = std::move(failed)] {
            if (!multi_) return failed();
            std::shared_ptr<CurlTransfer> transfer = make();
            curl::multi_add_handle(multi_, transfer->handle());
            running_[transfer->handle()] = std::move(transfer);
        });
    }

private:
    void run(const std::stop_token& stop) {
        // Declared before `multi` and so destroyed after it: curl's global cleanup has to come
        // last.
        std::optional<CurlLibrary> library;
        Handle<CURLM, curl::multi_cleanup> multi;
        if (curl::available()) {
            library.emplace();
            multi.reset(curl::multi_init());
        }
        {
            const std::lock_guard lock(waking_);
            multi_ = multi.get();
        }
        // Registered only after the lock is released: if a stop was already requested, the
        // callback runs right here, and `wake` takes the same mutex.
        const std::stop_callback wakeToStop(stop, [this] { wake(); });
        while (!stop.stop_requested()) {
            inbox_.deliver();
            if (!multi_) {
                // Nothing to drive: only failures to report.
                std::unique_lock lock(waking_);
                woken_.wait(lock, stop, [this] { return std::exchange(wakeUp_, false); });
                continue;
            }
            int count = 0;
            curl::multi_perform(multi_, &count);
            while (const CURLMsg* done = curl::multi_info_read(multi_, &count))
                end(done->easy_handle, done->data.result);
            // The iterator moves on first, because `end` takes the current node out of the map.
            for (auto next = running_.begin(); next != running_.end();) {
                const auto& [handle, transfer] = *next++;
                if (transfer->abandoned()) end(handle, CURLE_OPERATION_TIMEDOUT);
            }
            curl::multi_poll(multi_, nullptr, 0, running_.empty() ? IDLE_POLL_MS : BUSY_POLL_MS,
                             nullptr);
        }
        // Transfers cut off by the stop are detached without `finish`, so their listeners hear
        // nothing.
        for (const auto& [handle, transfer] : running_) curl::multi_remove_handle(multi_, handle);
        running_.clear();  // before the library is let go
        const std::lock_guard lock(waking_);
        multi_ = nullptr;
    }

    // The extracted node lives until the statement ends, which keeps the transfer alive through
    // `finish` and then frees it. `handle` must be in `running_`.
    void end(CURL* handle, CURLcode result) {
        curl::multi_remove_handle(multi_, handle);
        running_.extract(handle).mapped()->finish(result);
    }

    // Ends either kind of wait. The lock keeps `run` from clearing `multi_` and cleaning it up
    // during the wakeup.
    void wake() {
        const std::lock_guard lock(waking_);
        wakeUp_ = true;
        if (multi_) curl::multi_wakeup(multi_);
        woken_.notify_all();
    }

    std::mutex waking_;
    std::condition_variable_any woken_;
    bool wakeUp_ = false;
    CURLM* multi_ = nullptr;  ///< set, under `waking_`, once the library is loaded
    Mailbox inbox_{[this] { wake(); }};
    std::map<CURL*, std::shared_ptr<CurlTransfer>> running_;
    // Last, so that the thread starts when all it uses exists, and is stopped and joined before
    // any of that is destroyed.
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

CurlHttp::CurlHttp(Mailbox& mailbox, Options options)
    : mailbox_(mailbox), options_(std::move(options)) {}

CurlHttp::~CurlHttp() = default;

std::unique_ptr<Http::Request> CurlHttp::get(const std::string& url, std::size_t maxBytes,
                                             Listener listener) {
    auto request = std::make_unique<ListeningRequest>();
    request->listener = std::make_shared<const Listener>(std::move(listener));
    // The thread starts only once the game first needs the network.
    if (!pump_) pump_ = std::make_unique<Pump>();
    std::weak_ptr<const Listener> weak = request->listener;
    // `url` is copied into the closure, but the options and the mailbox are reached through
    // `this`. That holds because `pump_` is the last member: its thread is joined before they go.
    pump_->add(
        [=, this] {
            return std::make_shared<CurlTransfer>(url, maxBytes, options_, mailbox_, weak);
        },
        [&mailbox = mailbox_, weak] {
            mailbox.post([weak] {
                const auto listener = weak.lock();
                if (listener && listener->failed) listener->failed(Unreachable);
            });
        });
    return request;
}

}  // namespace lumora
