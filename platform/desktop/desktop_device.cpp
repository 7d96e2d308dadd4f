/*
 * Answers the game's questions about the device and passes window events on to its listener. The
 * event loop calls `noteInput` on input, which moves the idle deadline, and `advance` regularly,
 * which reports once that it has passed.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL.h>

#include "platform/desktop/network.h"
#include "platform/services/log.h"

namespace lumora {
namespace {

constexpr Milliseconds IDLE_AFTER = 60s;

}  // namespace

DesktopDevice::DesktopDevice(const Clock& clock, std::string architecture,
                             const std::string& server)
    : clock_(clock), architecture_(std::move(architecture)), server_(server) {
    noteInput();
}

bool DesktopDevice::networkConnected() const {
    // Reading the server's address loads the network library, which an interface spares.
    if (anyInterfaceUp()) return true;
    // Worked out once and kept, as the server does not change.
    if (!serverIsLocal_) serverIsLocal_ = isLoopbackUrl(server_);
    return *serverIsLocal_;
}

std::int64_t DesktopDevice::unixMilliseconds() const {
    return std::chrono::system_clock::now().time_since_epoch() / 1ms;
}

void DesktopDevice::openLink(const std::string& url) {
    // A link that `isSafeLink` refuses never reaches SDL.
    if (!isSafeLink(url) || SDL_OpenURL(url.c_str()) != 0) log::debug("Not opened: " + url);
}

void DesktopDevice::noteInput() {
    idleAt_ = clock_.now() + IDLE_AFTER;
}

void DesktopDevice::backKey() const {
    if (listener_.keyDown) listener_.keyDown(Key::Back);
}

void DesktopDevice::deactivate() const {
    if (listener_.deactivated) listener_.deactivated();
}

void DesktopDevice::close() {
    if (listener_.exiting) listener_.exiting();
    quit();
}

void DesktopDevice::advance() {
    // Input at 5 s sets the deadline to 65 s. It is cleared before the listener is called, so the
    // next report needs new input.
    if (!idleAt_ || clock_.now() < *idleAt_) return;
    idleAt_.reset();
    if (listener_.idle) listener_.idle();
}

}  // namespace lumora
