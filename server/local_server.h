#pragma once

#include <httplib.h>

#include "server/certificate.h"

namespace lumora {

/// The level server and the time server in one, over HTTPS and on loopback only.
class LocalServer {
public:
    /// Serves the files under `root` and nothing else. Port 0 takes any free one. Throws when the
    /// port cannot be had.
    LocalServer(const std::filesystem::path& root, const Certificate& certificate, int port);

    /// Ends in "/".
    const std::string& url() const { return url_; }
    /// Answers requests until the process ends.
    void run() { server_.listen_after_bind(); }

private:
    httplib::SSLServer server_;
    std::string url_;
};

}  // namespace lumora
