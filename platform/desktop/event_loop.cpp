#include "platform/desktop/event_loop.h"

#include <cmath>

namespace lumora {
namespace {

// A little under a refresh, so that where there is vertical sync, it sets the pace.
constexpr double FRAME_SHARE = 0.9;
constexpr Milliseconds LONGEST_SLEEP = 1h;

}  // namespace

EventLoop::EventLoop(const Parts& parts)
    : parts_(parts), compositor_(parts.window, parts.stage, parts.clock, wake) {}

void EventLoop::wake() {
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

void EventLoop::run() {
    while (true) {
        // First, so that input and replies meet the stage as it is now and not as it fell asleep.
        advance();
        for (SDL_Event event; !parts_.device.quitting() && SDL_PollEvent(&event);) handle(event);
        if (parts_.device.quitting()) return;
        parts_.mailbox.deliver();
        parts_.device.advance();
        advance();
        if (parts_.device.quitting()) return;
        parts_.window.showHandCursor(parts_.stage.wantsHandCursor());
        drawIfDue();
        changed_ |= compositor_.prepare();
        sleep();
    }
}

void EventLoop::advance() {
    changed_ |= parts_.stage.advance();
}

void EventLoop::drawIfDue() {
    const Milliseconds now = parts_.clock.now();
    if (!changed_ || now < nextFrame_) return;
    changed_ = false;
    nextFrame_ = now + FRAME_SHARE * parts_.window.refreshInterval();
    if (!minimised_) compositor_.draw();
}

void EventLoop::sleep() const {
    const Milliseconds now = parts_.clock.now();
    Milliseconds until = changed_ ? nextFrame_ : now + LONGEST_SLEEP;
    for (const auto time :
         {parts_.stage.nextWake(), parts_.device.nextWake(), compositor_.nextWake()})
        if (time) until = std::min(until, std::max({*time, nextFrame_, now + 1ms}));
    if (until > now)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil((until - now).count())));
}

void EventLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:  // SDL reports the first finger as the mouse
            parts_.device.noteInput();
            return parts_.stage.pointerMove(parts_.window.toStage(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return handleButton(event.button);
        case SDL_KEYDOWN:
            return handleKey(event.key);
        case SDL_WINDOWEVENT:
            return handleWindow(event.window);
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            parts_.window.forgetFrame();  // its pixels are lost
            changed_ = true;
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            return deactivate();
        case SDL_QUIT:
            return parts_.device.close();
        default:
            return;
    }
}

void EventLoop::handleButton(const SDL_MouseButtonEvent& button) {
    parts_.device.noteInput();
    if (button.button != SDL_BUTTON_LEFT) return;
    const Point at = parts_.window.toStage(button.x, button.y);
    button.state == SDL_PRESSED ? parts_.stage.pointerDown(at) : parts_.stage.pointerUp(at);
}

void EventLoop::handleKey(const SDL_KeyboardEvent& key) {
    parts_.device.noteInput();
    // Any other key would stop a level's clock unseen, which on a keyboard happens by accident.
    const bool back = key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK;
    if (back && !key.repeat && !parts_.overlay.dismiss()) parts_.device.backKey();
}

void EventLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return deactivate();
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            minimised_ = false;
            changed_ = true;
            parts_.window.forgetFrame();  // in case the screen was made anew at the same size
            return;
        default:
            return;
    }
}

void EventLoop::deactivate() {
    parts_.stage.pointerLost();
    parts_.device.deactivate();
}

}  // namespace lumora
