/*
 * Fetches the server's time and answers each request through one of two callbacks. A request stays
 * in requests_ while it runs and is erased as it ends. A reply that is not a number ends in
 * failed, just as a network error does.
 */
#include "levelmap/time_server.h"

#include <charconv>

namespace lumora {
namespace {

constexpr std::size_t MAX_REPLY_BYTES = 4096;

/// Decimal text, perhaps with a fraction and with white space around it.
std::optional<int> parseSeconds(const Bytes& body) {
    constexpr std::string_view SPACE = " \t\r\n";
    std::string text(body.begin(), body.end());
    // For a blank reply the search gives npos, and npos + 1 wraps to 0, so the whole text is
    // erased and from_chars then refuses it.
    text.erase(text.find_last_not_of(SPACE) + 1);
    text.erase(0, text.find_first_not_of(SPACE));

    int seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc{}) return std::nullopt;
    const std::string rest = text.substr(static_cast<std::size_t>(end - text.data()));
    // "1700.25" passes and yields 1700, with the fraction dropped, while "12abc" is refused. A
    // number too large for an int has already failed above.
    const bool fraction =
        rest.starts_with('.') && rest.find_first_not_of("0123456789", 1) == rest.npos;
    if (!rest.empty() && !fraction) return std::nullopt;
    return seconds;
}

}  // namespace

void TimeServer::gettime(std::function<void(int)> loaded, std::function<void()> failed) {
    // The slot is made before the request, so that finish can capture its place; that iterator
    // must stay valid while other requests come and go.
    const auto request = requests_.emplace(requests_.end());
    // Dropping the request may drop this closure, so the callbacks are taken out of it first.
    const auto finish = [this, request, loaded = std::move(loaded),
                         failed = std::move(failed)](std::optional<int> seconds) {
        const auto [onTime, onFailure] = std::pair(loaded, failed);
        requests_.erase(request);
        seconds ? onTime(*seconds) : onFailure();
    };
    const std::string url = settings_.timeServer + "games/GetDate1.php?id=" +
                            std::to_string(services_.device.unixMilliseconds());
    *request =
        services_.http.get(url, MAX_REPLY_BYTES,
                           {.progress = [](std::size_t, std::size_t) {},
                            .complete = [finish](const Bytes& body) { finish(parseSeconds(body)); },
                            .failed = [finish](int) { finish(std::nullopt); }});
}

}  // namespace lumora
