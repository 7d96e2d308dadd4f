#pragma once

#include <list>
#include <map>

#include "platform/services/services.h"
#include "platform/services/settings.h"

// Stand-ins for the system. Their fields are open: a test sets the scene and reads what happened.

namespace lumora {

using Files = std::map<std::string, Bytes, std::less<>>;

Bytes bytesOf(std::string_view text);
/// Addresses under example.com, which is all that `FakeHttp` answers.
Settings testSettings();

struct MemoryStorage final : Storage {
    std::optional<Bytes> read(std::string_view name) const override;
    bool write(std::string_view name, const Bytes& bytes) override;

    Files files;
    bool full = false;  ///< every write fails
};

/// The package that the build made.
struct BuiltPackage final : Package {
    std::optional<Bytes> read(std::string_view path) const override;
};

/// The level server, with the files that the build made, and the time server.
class FakeHttp final : public Http {
public:
    struct Reply {
        Bytes body;
        int error = 0;  ///< in place of the body, or with `share` after that much of it
        double share = 1;
        bool held = false;  ///< after that share nothing more arrives
    };

    std::unique_ptr<Request> get(const std::string& url, std::size_t maxBytes,
                                 Listener listener) override;
    /// Delivers the replies to the requests made so far.
    void deliver();
    bool busy() const { return !pending_.empty(); }
    /// What a healthy server answers.
    Reply usualReply(const std::string& url) const;
    /// How many of the requests so far had this in their address.
    int count(std::string_view part) const;

    std::int64_t serverTime = 1'700'000'000;
    /// Replies that replace the usual one for every address that contains their key.
    std::map<std::string, Reply> scripted;
    /// When set, it answers in place of the built files and `serverTime`. The path has no host.
    std::function<Reply(const std::string& path)> origin;
    std::vector<std::string> requested;

private:
    struct Transfer;
    std::list<std::weak_ptr<Transfer>> pending_;
};

struct RecordingAudio final : Audio {
    void playEffect(const std::shared_ptr<const Movie>& movie, std::string_view name,
                    double volume) override;
    void playMusic(const std::shared_ptr<const Movie>& movie, std::string_view name) override;
    void stopMusic() override { music.clear(); }
    void stopAll() override { music.clear(); }

    std::vector<std::string> effects;
    std::string music;  ///< what is playing now
};

struct FakeAdverts final : Adverts {
    void initialise(const std::string&, Listener given) override { listener = std::move(given); }
    void requestRewardedVideo(const std::string&) override { ++requests; }
    bool rewardedVideoReady() const override { return ready; }
    void showRewardedVideo() override { ++shown; }

    Listener listener;
    bool ready = true;
    int requests = 0;
    int shown = 0;
};

struct FakeShareDialog final : ShareDialog {
    void initialise(const std::string&) override {}
    void show(const Content& given, std::function<void(Result)> done) override;

    Content content;
    std::function<void(Result)> answer;
};

struct FakeDevice final : Device {
    void listen(Listener given) override { listener = std::move(given); }
    std::string architecture() const override { return processor; }
    bool networkConnected() const override { return online; }
    std::int64_t unixMilliseconds() const override { return unixTime; }
    void openLink(const std::string& url) override { links.push_back(url); }
    void quit() override { hasQuit = true; }

    Listener listener;
    std::string processor = "ARM";
    bool online = true;
    std::int64_t unixTime = 1'600'000'000'123;
    std::vector<std::string> links;
    bool hasQuit = false;
};

struct FakeSystem {
    MemoryStorage storage;
    BuiltPackage package;
    FakeHttp http;
    RecordingAudio audio;
    FakeAdverts adverts;
    FakeShareDialog share;
    FakeDevice device;
    Services services = servicesWith(storage);

    Services servicesWith(Storage& files) {
        return {files, package, http, audio, adverts, share, device};
    }
};

}  // namespace lumora
