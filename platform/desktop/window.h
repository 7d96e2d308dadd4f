#pragma once

#include <SDL.h>

#include <string>

#include "platform/raster/sprite.h"
#include "platform/services/handle.h"
#include "platform/timeline/clock.h"

namespace lumora {

using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

/// The app's one window, and SDL for as long as it is open.
class Window {
public:
    /// Throws when there is no display to open it on.
    Window(const std::string& title, bool fullscreen);

    PixelSize size() const;
    Milliseconds refreshInterval() const;
    /// Where a pointer event's position lies on the stage.
    Point toStage(int x, int y) const;
    void showHandCursor(bool hand);

    Texture upload(Image image);
    void clear();
    void draw(const Sprite& sprite, SDL_Texture* texture);
    void present();

private:
    struct Library {
        Library();
        ~Library();
    };

    void drawTurned(const Matrix& placing, SDL_Texture* texture, SDL_Color tint);

    Library library_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Handle<SDL_Cursor, SDL_FreeCursor> handCursor_;
    SDL_BlendMode blend_;
};

}  // namespace lumora
