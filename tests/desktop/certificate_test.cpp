/*
 * Checks that a folder's certificate and key are made once, shared by servers that start at the
 * same moment, and made anew when they no longer belong together. Certificates are compared as DER
 * bytes, whether read from the file or taken from a TLS handshake. In both readers an empty result
 * stands for failure, so a test must first rule out an empty expected value before equality means
 * anything.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <deque>
#include <fstream>
#include <set>

#include "platform/services/handle.h"
#include "server/certificate.h"
#include "tests/support/fixtures.h"

namespace lumora {
namespace {
namespace fs = std::filesystem;

using Der = std::vector<unsigned char>;

// OpenSSL encodes in two passes: a null output only returns the length, then the second call
// writes and moves the pointer it is given past the end. That is why `end` is a separate copy of
// the buffer's address. A null certificate gives no bytes.
Der der(X509* certificate) {
    if (!certificate) return {};
    Der bytes(i2d_X509(certificate, nullptr));
    unsigned char* end = bytes.data();
    i2d_X509(certificate, &end);
    return bytes;
}

std::string contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// The certificate file's own, or empty when there is none, or its key is not the one beside it.
Der matchingPair(const Certificate& certificate) {
    const Handle<BIO, BIO_free> file(BIO_new_file(certificate.file.c_str(), "r"));
    const Handle<BIO, BIO_free> key(BIO_new_file(certificate.key.c_str(), "r"));
    // A file that can't be opened leaves its BIO null, so the PEM reader is called only when there
    // is something to read.
    const Handle<X509, X509_free> x509(
        file ? PEM_read_bio_X509(file.get(), nullptr, nullptr, nullptr) : nullptr);
    const Handle<EVP_PKEY, EVP_PKEY_free> pkey(
        key ? PEM_read_bio_PrivateKey(key.get(), nullptr, nullptr, nullptr) : nullptr);
    const bool matches = x509 && pkey && X509_check_private_key(x509.get(), pkey.get()) == 1;
    // A missing or mismatched file is an expected outcome here, but it leaves entries in the
    // thread's OpenSSL error queue, which would otherwise linger into later TLS calls.
    ERR_clear_error();
    return matches ? der(x509.get()) : Der{};
}

/// What the server at "https://127.0.0.1:PORT/" shows in its handshake, trusted or not.
Der servedCertificate(const std::string& url) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(socket);
        return {};
    }
    // A client context doesn't verify its peer by default, so the handshake also completes with a
    // certificate that no authority has signed.
    const Handle<SSL_CTX, SSL_CTX_free> context(SSL_CTX_new(TLS_client_method()));
    const Handle<SSL, SSL_free> ssl(SSL_new(context.get()));
    SSL_set_fd(ssl.get(), socket);
    Der served;
    if (SSL_connect(ssl.get()) == 1) {
        const Handle<X509, X509_free> peer(SSL_get1_peer_certificate(ssl.get()));
        served = der(peer.get());
        SSL_shutdown(ssl.get());
    }
    // SSL_set_fd leaves the descriptor with the caller, so freeing the SSL object doesn't close
    // it.
    close(socket);
    return served;
}

std::set<std::string> entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// On a first run, servers started together must not trip over each other making the pair: all of
// them come up, and all serve the one certificate that a game is told to trust.
TEST(Certificate, ServersStartedTogetherAllServeTheOnePairMadeForThem) {
    constexpr int ROUNDS = 20;
    constexpr int SERVERS = 6;
    for (int round = 0; round < ROUNDS; ++round) {
        const ScratchFolder folder;
        // A deque adds elements at its end without moving those already there, so the running
        // processes stay where they were built.
        std::deque<Process> servers;
        // Every server is started before any output is read, so that their first runs overlap.
        // Port 0 lets the system pick a free port for each, which keeps them from colliding.
        for (int server = 0; server < SERVERS; ++server)
            servers.emplace_back(std::vector<std::string>{builtProgram("lumora-server"), "--port",
                                                          "0", "--root", folder.path / "www",
                                                          "--certificates", folder.path});
        std::vector<std::string> urls;
        for (const Process& server : servers) urls.push_back(server.readLine());

        const Certificate pair(folder.path);
        const Der trusted = matchingPair(pair);
        // An empty value would also equal what servedCertificate returns for a failed connection,
        // so the comparisons below need this to hold.
        ASSERT_FALSE(trusted.empty()) << "round " << round;
        for (const std::string& url : urls) {
            ASSERT_TRUE(url.starts_with("https://")) << "round " << round << ": " << url;
            EXPECT_EQ(servedCertificate(url), trusted) << "round " << round << ": " << url;
        }
        for (const fs::path& file : {pair.file, pair.key})
            EXPECT_EQ(fs::status(file).permissions(),
                      fs::perms::owner_read | fs::perms::owner_write)
                << file;
        for (const Process& server : servers) kill(server.id(), SIGTERM);  // all end at once
        // Nothing half-written is left behind.
        EXPECT_EQ(entries(folder.path),
                  (std::set<std::string>{"www", "certificate.pem", "key.pem", "certificate.lock"}));
    }
}

TEST(Certificate, KeepsAMatchingPairAndReplacesOneWhoseHalvesDisagree) {
    const ScratchFolder folder;
    const ScratchFolder other;
    const Certificate first(folder.path);
    const Der made = matchingPair(first);
    ASSERT_FALSE(made.empty());
    // Read before the second run, because both objects name files in the same folder and a
    // rewritten key would replace this one.
    const std::string key = contents(first.key);

    const Certificate again(folder.path);
    EXPECT_EQ(matchingPair(again), made) << "a later run uses the pair it finds";
    EXPECT_EQ(contents(again.key), key);

    // As a run stopped between writing the key and the certificate would leave them.
    const Certificate stranger(other.path);
    // The folder now holds the first certificate beside the other folder's key, a pair that
    // X509_check_private_key rejects.
    fs::copy_file(stranger.key, first.key, fs::copy_options::overwrite_existing);
    const Certificate mended(folder.path);
    const Der remade = matchingPair(mended);
    EXPECT_FALSE(remade.empty());
    EXPECT_NE(remade, made);

    // This time the key stays and only its certificate is gone.
    fs::remove(mended.file);
    EXPECT_FALSE(matchingPair(Certificate(folder.path)).empty())
        << "a lost certificate is made anew";
}

}  // namespace
}  // namespace lumora
