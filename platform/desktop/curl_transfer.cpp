/*
 * Sets up one GET, gathers its body and turns its end into a success or an error number for the
 * listener. Curl calls `receive` with each piece of data; `append` stores it within the size limit
 * and posts the progress, and `finish` posts the outcome. All this runs on the network thread,
 * while the listener is called from the closures that `report` puts in the mailbox.
 */
#include "platform/desktop/curl_transfer.h"

#include <algorithm>

#include "platform/desktop/network.h"

namespace lumora {
namespace {

constexpr long MAX_REDIRECTS = 5;

/// 0 for a success.
int errorNumber(CURLcode result, long status) {
    // The status goes first: with CURLOPT_FAILONERROR a 404 comes with a curl error too, and the
    // listener gets 404 rather than `Unreachable`.
    if (status >= 400 && status <= 599) return static_cast<int>(status);
    switch (result) {
        case CURLE_OK:
            // A 204 gives 204 / 100 == 2 and succeeds; a 304 gives 3 and is refused.
            return status / 100 == 2 ? 0 : Http::Refused;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
            return Http::Untrusted;
        case CURLE_OPERATION_TIMEDOUT:
            return Http::Stalled;
        case CURLE_FILESIZE_EXCEEDED:
        // This is how curl reports that `receive` turned data down, which it does when the body
        // would pass the limit.
        case CURLE_WRITE_ERROR:
            return Http::TooLarge;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
        case CURLE_TOO_MANY_REDIRECTS:
            return Http::Refused;
        default:
            return Http::Unreachable;
    }
}

}  // namespace

CurlTransfer::CurlTransfer(const std::string& url, std::size_t maxBytes,
                           const CurlHttp::Options& options, Mailbox& mailbox,
                           std::weak_ptr<const Http::Listener> listener)
    : maxBytes_(maxBytes),
      stallLimit_(options.stallLimit),
      mailbox_(mailbox),
      listener_(std::move(listener)) {
    CURL* easy = handle();
    curl::easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl::easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl::easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl::easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl::easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl::easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    // Curl must not use signals for its timeouts here, since they would act on the whole process
    // and not just this thread.
    curl::easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Stops a download whose announced length is too large; `append` counts the bytes when none is
    // announced.
    curl::easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl::easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::receive);
    curl::easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (!options.caFile.empty()) curl::easy_setopt(easy, CURLOPT_CAINFO, options.caFile.c_str());
    // A proxy's loopback is not ours.
    if (isLoopbackUrl(url)) curl::easy_setopt(easy, CURLOPT_PROXY, "");
}

bool CurlTransfer::abandoned() const {
    // `lastData_` starts at construction, so connecting counts towards the stall limit as well.
    return listener_.expired() || std::chrono::steady_clock::now() - lastData_ > stallLimit_;
}

void CurlTransfer::finish(CURLcode result) {
    long status = 0;
    curl::easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    report([error = errorNumber(result, status),
            body = std::move(body_)](const Http::Listener& listener) mutable {
        if (error && listener.failed) listener.failed(error);
        if (!error && listener.complete) listener.complete(std::move(body));
    });
}

std::size_t CurlTransfer::receive(char* data, std::size_t, std::size_t count, void* transfer) {
    // Any answer other than `count` makes curl abort the transfer with CURLE_WRITE_ERROR.
    return static_cast<CurlTransfer*>(transfer)->append({data, count}) ? count : 0;
}

bool CurlTransfer::append(std::string_view data) {
    // Subtracting cannot wrap, because the body never exceeds the limit. With a limit of 10 and 8
    // bytes held, 2 more fit and 3 are refused.
    if (data.size() > maxBytes_ - body_.size()) return false;
    body_.insert(body_.end(), data.begin(), data.end());
    lastData_ = std::chrono::steady_clock::now();
    curl_off_t length = 0;
    curl::easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // Curl gives -1 for an unknown length, which the listener sees as a total of 0.
    const auto total = static_cast<std::size_t>(std::max<curl_off_t>(length, 0));
    report([loaded = body_.size(), total](const Http::Listener& listener) {
        if (listener.progress) listener.progress(loaded, total);
    });
    return true;
}

void CurlTransfer::report(std::function<void(const Http::Listener&)> news) const {
    mailbox_.post([weak = listener_, news = std::move(news)] {
        // Looked up on delivery, so news still queued when the request is dropped goes nowhere;
        // the lock keeps the listener alive during the call.
        if (const auto listener = weak.lock()) news(*listener);
    });
}

}  // namespace lumora
