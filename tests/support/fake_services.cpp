/*
 * Plays the part of the system from memory and the build folder, without a network or a device.
 * Most of the fakes just note a call or keep its callback for the test to fire. `FakeHttp` works
 * in two stages: `get` settles the reply at once and queues it, and nothing reaches the listener
 * until the test calls `deliver`. A test can therefore act between a request and its answer, or
 * drop the request.
 */
#include "tests/support/fake_services.h"

#include <algorithm>
#include <utility>

#include "tests/support/built_files.h"

namespace lumora {
namespace {

// Shared by the settings and `usualReply`, which cuts it off the front of an address. The closing
// slash is part of it, so what remains is a relative path.
const std::string SERVER = "https://game.example.com/";

}  // namespace

Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

Settings testSettings() {
    return {.levelServer = SERVER,
            .timeServer = SERVER,
            .advertHost = SERVER,
            .storeHost = "https://store.example.com/",
            .storeId = "com.example.lumora",
            .publisherName = "Example Games",
            .developerPage = "https://example.com/developer",
            .supportAddress = "support@example.com",
            .promotionPage = "https://example.com/promotion",
            .helpPage = "https://example.com/help",
            .portalHost = "https://portal.example.com/",
            .portalGameId = "7&x",
            .googleHost = "https://google.example.com/",
            .facebookHost = "https://facebook.example.com/",
            .twitterHost = "https://twitter.example.com/",
            .photoProfilePage = "https://example.com/photos",
            .advertAppId = "advert-app",
            .rewardedVideoUnitId = "video-unit",
            .shareAppId = "share-app"};
}

std::optional<Bytes> MemoryStorage::read(std::string_view name) const {
    const auto file = files.find(name);
    return file == files.end() ? std::nullopt : std::optional(file->second);
}

bool MemoryStorage::write(std::string_view name, const Bytes& bytes) {
    // A full disk leaves the earlier contents of the file as they were.
    if (!full) files[std::string(name)] = bytes;
    return !full;
}

std::optional<Bytes> BuiltPackage::read(std::string_view path) const {
    return readBuiltFile(std::filesystem::path("package") / path);
}

struct FakeHttp::Transfer {
    Reply reply;
    Listener listener;
};

std::unique_ptr<Http::Request> FakeHttp::get(const std::string& url, std::size_t maxBytes,
                                             Listener listener) {
    // The request holds the only lasting reference to its transfer, while the queue has a weak
    // one. Destroying the request therefore cancels it.
    struct Owner final : Request {
        std::shared_ptr<Transfer> transfer;
    };

    requested.push_back(url);
    // Keys are tried in sorted order and the first match wins: with both "ads" and "ads/1"
    // scripted, "ads" answers for an address that contains the two.
    const auto script = std::ranges::find_if(
        scripted, [&](const auto& entry) { return url.find(entry.first) != url.npos; });
    Reply reply = script == scripted.end() ? usualReply(url) : script->second;
    // A body of exactly the limit passes. A longer one loses its whole reply, so no progress is
    // reported before the failure.
    if (reply.body.size() > maxBytes) reply = {.error = TooLarge};

    auto request = std::make_unique<Owner>();
    request->transfer = std::make_shared<Transfer>(Transfer{std::move(reply), std::move(listener)});
    pending_.push_back(request->transfer);
    return request;
}

void FakeHttp::deliver() {
    // The queue is emptied before any callback runs, so requests made by the callbacks wait for
    // the next call.
    for (const std::weak_ptr<Transfer>& waiting : std::exchange(pending_, {})) {
        if (waiting.expired()) continue;
        // A copy, since any callback may drop its request.
        const auto [reply, listener] = *waiting.lock();
        const std::size_t total = reply.body.size();
        if (total > 0 && listener.progress) {
            // With a share of 0.25, a body of 1,000 bytes reports 250 of 1,000.
            listener.progress(static_cast<std::size_t>(static_cast<double>(total) * reply.share),
                              total);
        }
        // The progress callback may have dropped the request, so this is asked again. A held reply
        // ends here with neither outcome, and as it has left the queue, `busy` no longer counts
        // it.
        if (waiting.expired() || reply.held) continue;
        reply.error ? listener.failed(reply.error) : listener.complete(reply.body);
    }
}

FakeHttp::Reply FakeHttp::usualReply(const std::string& url) const {
    // The order decides who answers: other hosts are out of reach even when `origin` is set, and
    // `origin` comes before both the time and the built files.
    if (!url.starts_with(SERVER)) return {.error = Unreachable};
    const std::string path = url.substr(SERVER.size());
    if (origin) return origin(path);
    if (path.starts_with("games/GetDate1.php?id=")) return {bytesOf(std::to_string(serverTime))};
    std::optional<Bytes> file = readBuiltFile("www/" + path);
    return file ? Reply{std::move(*file)} : Reply{.error = 404};
}

// Counts at the time of asking, so requests that failed, were dropped or still wait are included.
int FakeHttp::count(std::string_view part) const {
    return static_cast<int>(std::ranges::count_if(
        requested, [&](const std::string& url) { return url.find(part) != url.npos; }));
}

void RecordingAudio::playEffect(const std::shared_ptr<const Movie>&, std::string_view name,
                                double) {
    effects.emplace_back(name);
}

void RecordingAudio::playMusic(const std::shared_ptr<const Movie>&, std::string_view name) {
    music = name;
}

void FakeShareDialog::show(const Content& given, std::function<void(Result)> done) {
    content = given;
    // Kept until the test calls it. Showing the dialog again replaces it.
    answer = std::move(done);
}

}  // namespace lumora
