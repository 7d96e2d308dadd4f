#include "platform/desktop/curl_http.h"

#include <map>
#include <thread>

#include "platform/desktop/curl_transfer.h"

namespace lumora {
namespace {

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

/// The network thread.
class CurlHttp::Pump {
public:
    void add(std::shared_ptr<CurlTransfer> transfer) {
        inbox_.post([this, transfer = std::move(transfer)] {
            curl::multi_add_handle(multi_.get(), transfer->handle());
            running_[transfer->handle()] = transfer;
        });
    }

private:
    void run(const std::stop_token& stop) {
        const std::stop_callback wakeToStop(stop, [this] { curl::multi_wakeup(multi_.get()); });
        while (!stop.stop_requested()) {
            inbox_.deliver();
            int count = 0;
            curl::multi_perform(multi_.get(), &count);
            while (const CURLMsg* done = curl::multi_info_read(multi_.get(), &count))
                end(done->easy_handle, done->data.result);
            for (auto next = running_.begin(); next != running_.end();) {
                const auto& [handle, transfer] = *next++;
                if (transfer->abandoned()) end(handle, CURLE_OPERATION_TIMEDOUT);
            }
            curl::multi_poll(multi_.get(), nullptr, 0,
                             running_.empty() ? IDLE_POLL_MS : BUSY_POLL_MS, nullptr);
        }
        for (const auto& [handle, transfer] : running_)
            curl::multi_remove_handle(multi_.get(), handle);
    }

    void end(CURL* handle, CURLcode result) {
        curl::multi_remove_handle(multi_.get(), handle);
        running_.extract(handle).mapped()->finish(result);
    }

    CurlLibrary library_;
    Handle<CURLM, curl::multi_cleanup> multi_{curl::multi_init()};
    Mailbox inbox_{[this] { curl::multi_wakeup(multi_.get()); }};
    std::map<CURL*, std::shared_ptr<CurlTransfer>> running_;
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

CurlHttp::CurlHttp(Mailbox& mailbox, Options options)
    : mailbox_(mailbox), options_(std::move(options)) {}

CurlHttp::~CurlHttp() = default;

std::unique_ptr<Http::Request> CurlHttp::get(const std::string& url, std::size_t maxBytes,
                                             Listener listener) {
    auto request = std::make_unique<ListeningRequest>();
    request->listener = std::make_shared<const Listener>(std::move(listener));
    // The network library is loaded, and the thread started, only once the game first needs the
    // network.
    if (!curl::available()) {
        mailbox_.post([listener = request->listener] {
            if (listener->failed) listener->failed(Unreachable);
        });
        return request;
    }
    if (!pump_) pump_ = std::make_unique<Pump>();
    pump_->add(
        std::make_shared<CurlTransfer>(url, maxBytes, options_, mailbox_, request->listener));
    return request;
}

}  // namespace lumora
