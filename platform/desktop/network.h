#pragma once

#include <string>
#include <string_view>

namespace lumora {

/// Whether an interface other than loopback is up and has an address.
bool anyInterfaceUp();

/// Whether the URL's host is this machine.
bool isLoopbackUrl(const std::string& url);

/// Whether a link may be handed to the system: https or mailto, without control characters.
bool isSafeLink(std::string_view url);

}  // namespace lumora
