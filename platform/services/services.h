#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/timeline/movie.h"

// The seams between the game and the system. Every callback arrives on the game's one thread,
// between frames, and never from inside the call that asked for it.

namespace lumora {

/// The app's private files, by plain name.
class Storage {
public:
    virtual ~Storage() = default;
    virtual std::optional<Bytes> read(std::string_view name) const = 0;
    /// All or nothing: a failed write leaves the old file.
    virtual bool write(std::string_view name, const Bytes& bytes) = 0;
};

/// The files shipped with the app, by a path such as "Asset/orrin1.lum".
class Package {
public:
    virtual ~Package() = default;
    virtual std::optional<Bytes> read(std::string_view path) const = 0;
};

class Http {
public:
    /// Why a request failed, where no error status of the server (400 to 599) says so.
    enum Error : int { Unreachable = 1, Untrusted = 2, Stalled = 3, TooLarge = 4, Refused = 5 };

    struct Listener {
        std::function<void(std::size_t loaded, std::size_t total)> progress;  ///< total 0: unknown
        std::function<void(Bytes body)> complete;
        std::function<void(int error)> failed;
    };

    /// Dropping it cancels the request, also from inside one of its callbacks.
    class Request {
    public:
        virtual ~Request() = default;
    };

    virtual ~Http() = default;
    [[nodiscard]] virtual std::unique_ptr<Request> get(const std::string& url, std::size_t maxBytes,
                                                       Listener listener) = 0;
};

/// Sounds are a movie's sound classes; one that the movie lacks is silence.
class Audio {
public:
    virtual ~Audio() = default;
    virtual void playEffect(const std::shared_ptr<const Movie>& movie, std::string_view name,
                            double volume) = 0;
    /// Loops from the start, in place of the music before.
    virtual void playMusic(const std::shared_ptr<const Movie>& movie, std::string_view name) = 0;
    virtual void stopMusic() = 0;
    virtual void stopAll() = 0;
};

class Adverts {
public:
    struct Listener {
        std::function<void()> rewarded;
        std::function<void()> ended;
        std::function<void()> closed;
    };

    virtual ~Adverts() = default;
    virtual void initialise(const std::string& appId, Listener listener) = 0;
    virtual void requestRewardedVideo(const std::string& unitId) = 0;
    virtual bool rewardedVideoReady() const = 0;
    virtual void showRewardedVideo() = 0;
};

class ShareDialog {
public:
    struct Content {
        std::string link;
        std::string quote;
        std::string hashtag;
        std::string language;  ///< of the dialog's own words
    };
    enum class Result { Shared, Cancelled, Failed };

    virtual ~ShareDialog() = default;
    virtual void initialise(const std::string& appId) = 0;
    virtual void show(const Content& content, std::function<void(Result)> done) = 0;
};

class Device {
public:
    enum class Key { Back, Other };

    struct Listener {
        std::function<void()> deactivated;
        std::function<void()> idle;  ///< after 60 s without input
        std::function<void()> exiting;
        std::function<void(Key)> keyDown;
    };

    virtual ~Device() = default;
    virtual void listen(Listener listener) = 0;
    virtual std::string architecture() const = 0;
    virtual bool networkConnected() const = 0;
    virtual std::int64_t unixMilliseconds() const = 0;
    /// Opens an https or mailto link outside the app, and ignores any other.
    virtual void openLink(const std::string& url) = 0;
    /// Ends the app once the present event has been handled.
    virtual void quit() = 0;
};

struct Services {
    Storage& storage;
    Package& package;
    Http& http;
    Audio& audio;
    Adverts& adverts;
    ShareDialog& share;
    Device& device;
};

}  // namespace lumora
