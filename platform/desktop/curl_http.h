#pragma once

#include <chrono>

#include "platform/desktop/mailbox.h"
#include "platform/services/services.h"

namespace lumora {

/// HTTPS only, redirects included, and the server's certificate is always verified. Transfers run
/// on a thread of their own and report through the mailbox.
class CurlHttp final : public Http {
public:
    struct Options {
        std::string caFile;  ///< the certificates to trust; empty for the system's
        std::chrono::milliseconds stallLimit = std::chrono::seconds(20);
    };

    CurlHttp(Mailbox& mailbox, Options options);
    ~CurlHttp() override;

    std::unique_ptr<Request> get(const std::string& url, std::size_t maxBytes,
                                 Listener listener) override;

private:
    class Pump;

    Mailbox& mailbox_;
    Options options_;
    std::unique_ptr<Pump> pump_;
};

}  // namespace lumora
