#pragma once

#include "platform/services/services.h"
#include "platform/timeline/clip.h"

namespace lumora {

/// SHA-256 in lower-case hex by movie name, which is the file's without folder or extension.
using Digests = std::map<std::string, std::string, std::less<>>;

/// Loads movie files, packaged or downloaded.
class MovieLoader {
public:
    /// Beside these, a load fails with an `Http::Error`, a server's status or a `MovieError`.
    enum Error : int { NotPackaged = 201, WrongDigest = 202 };

    struct Listener {
        std::function<void(std::size_t loaded, std::size_t total)> progress;  ///< total 0: unknown
        std::function<void(std::shared_ptr<const Movie>)> complete;
        std::function<void(int error)> failed;
        /// The file itself, once it has proved sound and before `complete`.
        std::function<void(const Bytes& file)> arrived;
    };

    /// Dropping it cancels the load, also from inside one of its callbacks.
    using Load = std::unique_ptr<Http::Request>;

    /// Packaged movies arrive by a delay on `timers`, a clip that outlives every load.
    MovieLoader(Package& package, Http& http, Digests digests, Clip timers);

    /// Takes a path in the package or a URL, and never calls back from inside this call. A download
    /// is read only when the table has its digest.
    [[nodiscard]] Load load(const std::string& location, Listener listener) const;

private:
    Package& package_;
    Http& http_;
    Digests digests_;
    Clip timers_;
};

}  // namespace lumora
