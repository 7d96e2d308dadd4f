#pragma once

#include "platform/desktop/curl_http.h"
#include "platform/desktop/curl_library.h"
#include "platform/services/handle.h"

namespace lumora {

/// One GET, driven by the network thread. It reports for as long as its listener lives.
class CurlTransfer {
public:
    CurlTransfer(const std::string& url, std::size_t maxBytes, const CurlHttp::Options& options,
                 Mailbox& mailbox, std::weak_ptr<const Http::Listener> listener);

    CURL* handle() const { return easy_.get(); }
    /// Cancelled, or too long without data.
    bool abandoned() const;
    /// Reports the outcome; nothing more is heard of the transfer after that.
    void finish(CURLcode result);

private:
    static std::size_t receive(char* data, std::size_t, std::size_t count, void* transfer);
    bool append(std::string_view data);
    void report(std::function<void(const Http::Listener&)> news) const;

    Handle<CURL, curl::easy_cleanup> easy_{curl::easy_init()};
    std::size_t maxBytes_;
    std::chrono::milliseconds stallLimit_;
    Mailbox& mailbox_;
    std::weak_ptr<const Http::Listener> listener_;
    Bytes body_;
    std::chrono::steady_clock::time_point lastData_ = std::chrono::steady_clock::now();
};

}  // namespace lumora
