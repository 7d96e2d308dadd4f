/*
 * Tells whether the machine has a network connection up, and judges URLs by their host or their
 * scheme. The functions share no state and can be called in any order. What getifaddrs and libcurl
 * allocate is owned by a Handle, so early returns free it too.
 */
#include "platform/desktop/network.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

#include "platform/desktop/curl_library.h"
#include "platform/services/handle.h"

namespace lumora {

bool anyInterfaceUp() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const Handle<ifaddrs, freeifaddrs> list(first);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface without an address has a null ifa_addr; it counts as no family and is
        // passed over.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Loopback is kept in the mask so that its flag makes the comparison below fail.
        const unsigned state = entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK);
        if ((family == AF_INET || family == AF_INET6) && state == (IFF_UP | IFF_RUNNING))
            return true;
    }
    return false;
}

bool isLoopbackUrl(const std::string& url) {
    const Handle<CURLU, curl::url_cleanup> parts(curl::url());
    char* name = nullptr;
    if (curl::url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl::url_get(parts.get(), CURLUPART_HOST, &name, 0) != CURLUE_OK)
        return false;
    const Handle<char, curl::free> owner(name);
    const std::string_view host = name;
    in_addr address{};
    if (inet_pton(AF_INET, name, &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

bool isSafeLink(std::string_view url) {
    // Compared as unsigned, or bytes from 0x80 up could be negative and pass for control
    // characters.
    return (url.starts_with("https://") || url.starts_with("mailto:")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

}  // namespace lumora
