#pragma once

#include "levelmap/links.h"
#include "levelmap/time_server.h"
#include "platform/timeline/random.h"
#include "shell/app_save.h"

namespace lumora {

/// What all parts of the shell share.
struct ShellContext {
    ShellContext(const Clip& root, Services& services, const Settings& settings, Random& random);

    /// Makes a screen or a panel visible, in the player's language.
    void present(const Clip& clip) const;

    Clip root;
    Services& services;
    const Settings& settings;
    Random& random;
    AppSave save;
    Links links;
    TimeServer timeServer;
    /// Chosen on the title at every start, and never stored.
    std::string languge = "english";
};

}  // namespace lumora
