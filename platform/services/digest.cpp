#include "platform/services/digest.h"

#include <glib.h>

#include "platform/services/handle.h"

namespace lumora {

std::string sha256(std::span<const std::uint8_t> bytes) {
    // GLib is loaded anyway for the pictures; a TLS library only for this would cost megabytes.
    const Handle<gchar, g_free> digest(
        g_compute_checksum_for_data(G_CHECKSUM_SHA256, bytes.data(), bytes.size()));
    return digest.get();
}

}  // namespace lumora
