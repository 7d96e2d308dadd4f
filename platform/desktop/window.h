#pragma once

#include <SDL.h>

#include <span>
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
    PixelSize sizeOf(SDL_Texture* texture) const;

    /// Whether the last frame presented is kept whole, at the screen's size, to be drawn over.
    bool keepsFrame() const { return keptValid_ && keptSize_ == size(); }
    /// Whether it is kept on the screen itself, and so costs nothing to keep.
    bool keepsOnScreen() const { return screenKeeps_; }
    /// With `keep`, draws the frame into a picture that outlives it, so that the next need redraw
    /// only what changed; false when the renderer cannot. Otherwise straight to the screen.
    bool startFrame(bool keep);
    /// Such as when the renderer lost what it kept, pictures composed among it.
    void forgetFrame() {
        keptValid_ = false;
        ++losses_;
    }
    /// Changes whenever what was composed may have been lost.
    unsigned losses() const { return losses_; }

    void clear(const Rect& area);
    void draw(const Sprite& sprite, SDL_Texture* texture) { draw(sprite, texture, sprite.visible); }
    /// Touches only the pixels of `area` within the sprite's.
    void draw(const Sprite& sprite, SDL_Texture* texture, const Rect& area);
    void present();
    /// Draws sprites into a picture of the screen's size, between frames; none if the renderer
    /// cannot.
    Texture compose(std::span<const Sprite> sprites, std::span<SDL_Texture* const> textures);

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
    Texture kept_;
    PixelSize keptSize_;
    void (*flushGl_)() = nullptr;
    unsigned losses_ = 0;
    bool screenKeeps_ = false;
    bool keptValid_ = false;
    bool drawingKept_ = false;
};

}  // namespace lumora
