/*
 * Fetches a movie file from the package or over HTTP and hands it to the listener. Both ways meet
 * in deliver, which parses the file and reports either an error or the bytes and then the movie. A
 * download must first match its digest, so bytes that differ never reach the parser.
 */
#include "platform/services/movie_loader.h"

#include <filesystem>

#include "platform/services/digest.h"
#include "platform/timeline/movie_file.h"

namespace lumora {
namespace {

class PackagedLoad final : public Http::Request {
public:
    explicit PackagedLoad(Timer timer) : timer_(std::move(timer)) {}
    // Cancelling here is what keeps a dropped load from calling its listener.
    ~PackagedLoad() override { timer_.cancel(); }

private:
    Timer timer_;
};

void fail(const MovieLoader::Listener& listener, int error) {
    if (listener.failed) listener.failed(error);
}

void deliver(const MovieLoader::Listener& listener, const Bytes& file) {
    auto result = readMovie(file);
    if (const auto* error = std::get_if<MovieError>(&result))
        return fail(listener, static_cast<int>(*error));
    if (listener.arrived) listener.arrived(file);
    if (listener.complete) listener.complete(std::get<0>(std::move(result)));
}

}  // namespace

MovieLoader::MovieLoader(Package& package, Http& http, Digests digests, Clip timers)
    : package_(package), http_(http), digests_(std::move(digests)), timers_(std::move(timers)) {}

MovieLoader::Load MovieLoader::load(const std::string& location, Listener listener) const {
    if (location.find("://") == std::string::npos) {
        return std::make_unique<PackagedLoad>(
            timers_.after(0ms, [&package = package_, location, listener = std::move(listener)] {
                const std::optional<Bytes> file = package.read(location);
                file ? deliver(listener, *file) : fail(listener, NotPackaged);
            }));
    }
    // A location that ends in "/intro.lum" is looked up as "intro".
    const auto known = digests_.find(std::filesystem::path(location).stem().string());
    // The listener is copied, since the request below still takes its other callbacks from it.
    const auto check = [listener, digest = known == digests_.end() ? std::string() : known->second](
                           const Bytes& file) {
        sha256(file) == digest ? deliver(listener, file) : fail(listener, WrongDigest);
    };
    return http_.get(location, MAX_MOVIE_FILE_BYTES,
                     {.progress = listener.progress, .complete = check, .failed = listener.failed});
}

}  // namespace lumora
