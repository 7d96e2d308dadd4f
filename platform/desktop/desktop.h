#pragma once

#include <filesystem>

#include "platform/services/services.h"
#include "platform/timeline/stage.h"

namespace lumora {

/// A stage in a window, with every service behind it. It must outlive the game that it runs.
class Desktop {
public:
    struct Options {
        std::string title;
        bool fullscreen = false;
        std::filesystem::path package;
        std::filesystem::path storage;
        std::string standInMovie;  ///< the packaged movie with the house video and the share dialog
        std::string architecture;  ///< what the device reports
        std::string server;        ///< on loopback, the network always counts as connected
        std::string caFile;        ///< the certificates to trust; empty for the system's
    };

    /// Throws when no window can be opened.
    explicit Desktop(const Options& options);
    ~Desktop();

    Stage& stage();
    Services& services();
    /// Until the window is closed or the game quits.
    void run();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace lumora
