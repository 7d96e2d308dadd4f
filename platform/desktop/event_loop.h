#pragma once

#include "platform/desktop/compositor.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/mailbox.h"
#include "platform/desktop/stand_ins.h"

namespace lumora {

/// Feeds the stage with time and input, draws when it has changed, and sleeps otherwise.
class EventLoop {
public:
    struct Parts {
        const Clock& clock;
        Window& window;
        Stage& stage;
        Mailbox& mailbox;
        DesktopDevice& device;
        Overlay& overlay;
    };

    explicit EventLoop(const Parts& parts);

    /// Until the device is told to quit.
    void run();
    /// Ends the loop's sleep, from any thread.
    static void wake();

private:
    void handle(const SDL_Event& event);
    void handleButton(const SDL_MouseButtonEvent& button);
    void handleKey(const SDL_KeyboardEvent& key);
    void handleWindow(const SDL_WindowEvent& event);
    void deactivate();
    void advance();
    void drawIfDue();
    void sleep() const;

    Parts parts_;
    Compositor compositor_;
    bool changed_ = true;
    bool minimised_ = false;
    Milliseconds nextFrame_{};
};

}  // namespace lumora
