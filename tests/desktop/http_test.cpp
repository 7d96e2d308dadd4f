/*
 * Fetches over real TLS from a local server and, in BadServer, from a second one that redirects,
 * floods or stalls. The client reports through a mailbox, whose notifier releases a semaphore;
 * deliverUntil then delivers on the test's own thread until the outcome is in. The last test needs
 * no server and judges addresses alone.
 */
#include <gtest/gtest.h>

#include <future>
#include <semaphore>

#include "platform/desktop/curl_http.h"
#include "platform/desktop/network.h"
#include "server/local_server.h"
#include "tests/support/fixtures.h"

namespace lumora {
namespace {

using namespace std::chrono_literals;

// The largest body a request here accepts: a file of 100,000 bytes arrives, one of 100,001 ends in
// TooLarge.
constexpr std::size_t LIMIT = 100'000;

// The notifier uses mail, so mail is declared before mailbox and outlives it.
struct Https : testing::Test {
    struct Outcome {
        // Below zero means no answer yet, 0 a delivered body, and anything above the reason for a
        // failure.
        int error = -1;
        Bytes body;
        std::pair<std::size_t, std::size_t> progress;
    };

    // Each release of the semaphore allows one delivery. If none comes for 30 s the wait gives up,
    // so a lost answer leaves the error at -1 and fails the test instead of hanging it.
    void deliverUntil(const std::function<bool()>& done) {
        while (!done() && mail.try_acquire_for(30s)) mailbox.deliver();
    }

    Outcome fetch(const std::string& url, const CurlHttp::Options& options) {
        CurlHttp http(mailbox, options);
        Outcome outcome;
        // The handle must be kept until the answer is in, because dropping a request silences its
        // callbacks. It is declared after the outcome that those callbacks write to, so it goes
        // first.
        const auto request = http.get(url, LIMIT,
                                      {[&](std::size_t loaded, std::size_t total) {
                                           outcome.progress = {loaded, total};
                                       },
                                       [&](Bytes body) {
                                           // Assigning the whole outcome would wipe the progress
                                           // already noted, so that is carried over.
                                           outcome = {0, std::move(body), outcome.progress};
                                       },
                                       [&](int error) { outcome.error = error; }});
        deliverUntil([&] { return outcome.error >= 0; });
        return outcome;
    }

    Outcome fetch(const std::string& url) { return fetch(url, {server.caFile}); }

    ScratchFolder folder;
    RunningServer server{folder};
    std::counting_semaphore<> mail{0};
    Mailbox mailbox{[this] { mail.release(); }};
};

TEST_F(Https, BringsAFileWithProgressAndTheTime) {
    const Bytes file(LIMIT, 7);
    folder.put("www/a/b.lum", file);
    const Outcome outcome = fetch(server.url + "a/b.lum");
    EXPECT_EQ(outcome.body, file);
    EXPECT_EQ(outcome.progress, std::pair(LIMIT, LIMIT));

    const Bytes time = fetch(server.url + "games/GetDate1.php?id=1").body;
    // The body is the time in seconds as text; ten minutes of difference are allowed.
    EXPECT_NEAR(std::stod(std::string(time.begin(), time.end())), std::time(nullptr), 600);
}

TEST_F(Https, SaysWhyARequestFailed) {
    folder.put("www/large", Bytes(LIMIT + 1));
    EXPECT_EQ(fetch(server.url + "large").error, Http::TooLarge);
    EXPECT_EQ(fetch(server.url + "missing").error, 404);
    // These options name no CA file, so nothing vouches for the server's certificate.
    EXPECT_EQ(fetch(server.url + "large", {}).error, Http::Untrusted);
    // The file exists, so the refusal is due to the scheme and not to a missing file.
    EXPECT_EQ(fetch("file://" + server.caFile).error, Http::Refused);
    // Comes last, since the requests above need a running server.
    server.process.stop();
    EXPECT_EQ(fetch(server.url + "large").error, Http::Unreachable);
}

TEST_F(Https, TheServerGivesNothingOutsideItsTree) {
    namespace fs = std::filesystem;
    const fs::path key = folder.path / "key.pem";
    // This folder's name begins with "www" too, so comparing paths as mere text would take it for
    // part of the tree.
    folder.put("www-private/secret", {1});
    fs::create_symlink(key, folder.path / "www/link");
    for (const std::string& path : std::vector<std::string>{
             "%2e%2e%2fkey.pem", "..%2fwww-private/secret", "link", key.string(), ""})
        EXPECT_EQ(fetch(server.url + path).error, 404) << path;
    EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

/// Beside the real server, one that misbehaves.
struct BadServer : Https {
    // The handlers are in place before the thread starts to listen. Waiting for the server to run
    // keeps requests, and the destructor's stop, from coming too early.
    BadServer() {
        bad.Get("/plain", [](auto&, auto& reply) { reply.set_redirect("http://127.0.0.1:1/"); });
        bad.Get("/secure", [this](auto&, auto& reply) { reply.set_redirect(server.url + "x"); });
        bad.Get("/endless", [](auto&, auto& reply) {
            reply.set_chunked_content_provider("a/b", [](std::size_t, httplib::DataSink& sink) {
                // The provider is called again after each successful write, so the body ends only
                // when the client hangs up.
                return sink.write(std::string(1000, 'x').data(), 1000);
            });
        });
        bad.Get("/stall", [this](auto&, auto& reply) {
            // Nine bytes are promised and one is sent; the handler then holds the connection open
            // until the test ends.
            reply.set_content_provider(9, "a/b", [this](auto, auto, httplib::DataSink& sink) {
                sink.write("x", 1);
                testEnded.wait();
                return false;
            });
        });
        thread = std::jthread([this] { bad.listen_after_bind(); });
        while (!bad.is_running()) std::this_thread::yield();
    }

    ~BadServer() override {
        // Frees a handler still waiting in "/stall", for which the server's thread would otherwise
        // wait forever.
        end.set_value();
        bad.stop();
    }

    std::promise<void> end;
    std::shared_future<void> testEnded = end.get_future();
    Certificate certificate{folder.path};
    httplib::SSLServer bad{certificate.file.c_str(), certificate.key.c_str()};
    std::string url = "https://127.0.0.1:" + std::to_string(bad.bind_to_any_port("127.0.0.1"));
    // Declared last, so it is joined before the server it runs is destroyed.
    std::jthread thread;
};

TEST_F(BadServer, CannotDowngradeFloodOrHoldTheClient) {
    EXPECT_EQ(fetch(url + "/plain").error, Http::Refused);
    // The real server has no "x", so its 404 proves that the redirect was followed.
    EXPECT_EQ(fetch(url + "/secure").error, 404) << "a redirect to HTTPS is followed";
    EXPECT_EQ(fetch(url + "/endless").error, Http::TooLarge);
    EXPECT_EQ(fetch(url + "/stall", {server.caFile, 500ms}).error, Http::Stalled);
}

TEST_F(Https, ARequestDroppedInItsOwnCallbackIsNeverHeardAgain) {
    folder.put("www/file", Bytes(LIMIT));
    CurlHttp http(mailbox, {server.caFile});
    int calls = 0;
    std::unique_ptr<Http::Request> request;
    const auto drop = [&](auto...) {
        request.reset();
        ++calls;
    };
    request = http.get(server.url + "file", LIMIT, {drop, drop, drop});
    deliverUntil([&] { return calls > 0; });
    // Uses the same mailbox, so anything the dropped request had left there would be delivered now
    // and counted.
    EXPECT_EQ(fetch(server.url + "file").error, 0);
    EXPECT_EQ(calls, 1);
}

TEST(Addresses, AreJudgedByTheirSchemeAndRealHost) {
    for (const char* link : {"https://example.com/?a=b", "mailto:a@example.com?subject=A b"})
        EXPECT_TRUE(isSafeLink(link)) << link;
    for (const char* link : {"http://example.com", "file:///etc", "--help", "https://a\nb", ""})
        EXPECT_FALSE(isSafeLink(link)) << link;
    for (const char* url : {"https://127.0.0.1:8443/", "https://localhost/", "https://[::1]/"})
        EXPECT_TRUE(isLoopbackUrl(url)) << url;
    // The first host merely begins like a loopback address, and in the second "localhost" is a
    // user name before the real host.
    for (const char* url : {"https://127.0.0.1.example.com/", "https://localhost@example.com/"})
        EXPECT_FALSE(isLoopbackUrl(url)) << url;
}

}  // namespace
}  // namespace lumora
