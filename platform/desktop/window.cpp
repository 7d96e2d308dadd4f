/*
 * Opens the SDL window and draws sprites into it, either straight to the screen or into a kept
 * picture that the next frame can draw over. A frame runs from startFrame through clear and draw
 * to present, which copies the kept picture to the screen if one was used. The blend mode and
 * whether the screen itself keeps frames are settled once, in the constructor, and steer uploading
 * and drawing from then on. The library_ member is declared before the handles, so SDL is shut
 * down after they are freed.
 */
#include "platform/desktop/window.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace lumora {
namespace {

constexpr PixelSize PREFERRED_SIZE{1200, 720};
constexpr PixelSize SMALLEST_SIZE{400, 240};
constexpr int USUAL_REFRESH_RATE = 60;

// Belongs right after the SDL call it judges, since SDL_GetError tells of the latest error.
void require(bool success) {
    if (!success) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
}

PixelSize startingSize(bool fullscreen) {
    // Holds the preferred size in case SDL cannot tell the display's bounds. With 1024 by 700
    // usable the window gets just that; with 1920 by 1040 it gets 1200 by 720.
    SDL_Rect room{0, 0, PREFERRED_SIZE.width, PREFERRED_SIZE.height};
    // Without a window manager, as in a kiosk, nobody would enlarge the window later.
    if (fullscreen && SDL_GetDisplayBounds(0, &room) == 0) return {room.w, room.h};
    SDL_GetDisplayUsableBounds(0, &room);
    return {std::min(room.w, PREFERRED_SIZE.width), std::min(room.h, PREFERRED_SIZE.height)};
}

/// Premultiplied alpha scales without dark fringes, but SDL's software renderer lacks it.
SDL_BlendMode bestBlend(SDL_Renderer* renderer) {
    // The result is source + destination * (1 - source alpha): the source is not multiplied by its
    // alpha again.
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Setting the mode serves as the test, as a renderer that lacks it returns an error.
    const bool known = SDL_SetRenderDrawBlendMode(renderer, premultiplied) == 0;
    return known ? premultiplied : SDL_BLENDMODE_BLEND;
}

/// Whether a frame stays on the screen after it is presented, for the next to draw over. SDL's own
/// renderer draws on the window's surface, which it keeps. Mesa's software rasterisers present on
/// X11 by copying, and there a full-screen copy costs more processor time than a small change.
bool screenKeepsFrames(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    const std::string_view name = info.name;
    if (name == "software") return true;
    // glGetString can only be asked while a GL context is current.
    if (!name.starts_with("opengl") || std::string_view(SDL_GetCurrentVideoDriver()) != "x11" ||
        !SDL_GL_GetCurrentContext())
        return false;
    constexpr unsigned GL_RENDERER = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* answer = getString ? getString(GL_RENDERER) : nullptr;
    const std::string_view rasteriser = answer ? reinterpret_cast<const char*>(answer) : "";
    return rasteriser.starts_with("llvmpipe") || rasteriser.starts_with("softpipe");
}

// Divides the colours by alpha for the plain blend mode, which multiplies them again. A channel of
// 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0 returns early, which also avoids dividing
// by zero, and the minimum keeps a channel larger than its alpha from spilling into the next.
std::uint32_t unmultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) return pixel;
    std::uint32_t result = pixel & SOLID;
    for (const int shift : {0, 8, 16})
        result |= std::min(255U, (pixel >> shift & 255) * 255 / alpha) << shift;
    return result;
}

SDL_Rect toSdl(const Rect& pixels) {
    return {static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
            static_cast<int>(pixels.height)};
}

}  // namespace

Window::Library::Library() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    require(SDL_Init(SDL_INIT_VIDEO) == 0);
    // SDL's last resort is a window that nobody can see or close.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" &&
        !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // The destructor does not run for an object whose constructor throws, so SDL is shut down
        // here. An offscreen driver that was asked for by hint is let through.
        SDL_Quit();
        throw std::runtime_error("cannot open a window: there is no display");
    }
    // SDL may begin text input on its own when video starts.
    SDL_StopTextInput();
}

Window::Library::~Library() {
    SDL_Quit();
}

Window::Window(const std::string& title, bool fullscreen) {
    const auto [width, height] = startingSize(fullscreen);
    // Hidden at first, because choosing a renderer may make the window anew.
    window_.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
            (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)));
    require(window_ != nullptr);
    SDL_SetWindowMinimumSize(window_.get(), SMALLEST_SIZE.width, SMALLEST_SIZE.height);
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    require(renderer_ != nullptr);
    blend_ = bestBlend(renderer_.get());
    screenKeeps_ = screenKeepsFrames(renderer_.get());
    if (SDL_GL_GetCurrentContext())
        flushGl_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    handCursor_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    SDL_ShowWindow(window_.get());
}

PixelSize Window::size() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
}

// A rate of 0, from a display that does not tell or a failed query, counts as 60 Hz.
Milliseconds Window::refreshInterval() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    return Milliseconds(1s) / (mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE);
}

Point Window::toStage(int x, int y) const {
    int width = 1;
    int height = 1;
    // Pointer events come in window units, not in the pixels that size gives, and the two differ
    // on high-density displays. At x = 600 in a window 1200 wide, the result is half of
    // STAGE.width.
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<float>(x) * STAGE.width / static_cast<float>(width),
            static_cast<float>(y) * STAGE.height / static_cast<float>(height)};
}

void Window::showHandCursor(bool hand) {
    SDL_Cursor* cursor = hand ? handCursor_.get() : SDL_GetDefaultCursor();
    if (cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
}

Texture Window::upload(Image image) {
    // The image was passed by value, so its pixels can be rewritten in place.
    if (blend_ == SDL_BLENDMODE_BLEND)
        std::ranges::transform(image.pixels, image.pixels.begin(), unmultiplied);
    Texture texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STATIC, image.size.width,
                                      image.size.height));
    // The last argument is bytes per row, at 4 a pixel: 400 for an image 100 wide.
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.size.width * 4);
    return texture;
}

PixelSize Window::sizeOf(SDL_Texture* texture) const {
    PixelSize size;
    SDL_QueryTexture(texture, nullptr, nullptr, &size.width, &size.height);
    return size;
}

bool Window::startFrame(bool keep) {
    // Stays false until present, so a frame left half drawn is not taken for a whole one.
    keptValid_ = false;
    drawingKept_ = false;
    SDL_Renderer* renderer = renderer_.get();
    SDL_SetRenderTarget(renderer, nullptr);
    if (screenKeeps_) {
        // Noted so that keepsFrame says no once the window has changed size. Here the answer is
        // true whatever `keep` says.
        keptSize_ = size();
        return drawingKept_ = true;
    }
    if (!keep || !SDL_RenderTargetSupported(renderer)) return false;
    const PixelSize now = size();
    if (!kept_ || keptSize_ != now) {
        kept_.reset();  // first, so that two never take up the memory together
        kept_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      now.width, now.height));
        keptSize_ = now;
        if (!kept_) return false;
        // The picture is copied to the screen pixel for pixel, with nothing to blend or smooth.
        SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(kept_.get(), SDL_ScaleModeNearest);
    }
    drawingKept_ = SDL_SetRenderTarget(renderer, kept_.get()) == 0;
    return drawingKept_;
}

void Window::clear(const Rect& area) {
    const SDL_Rect pixels = toSdl(area);
    // The clip stays set afterwards; draw sets its own, and present lifts it before copying a kept
    // picture.
    SDL_RenderSetClipRect(renderer_.get(), &pixels);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer_.get(), &pixels);
}

void Window::draw(const Sprite& sprite, SDL_Texture* texture, const Rect& area) {
    const auto alpha = static_cast<Uint8>(sprite.alpha * 255);
    // Premultiplied colours must fade along with alpha: at 0.5 both are 127. With plain blending
    // the renderer applies alpha to the colours itself, so they stay at 255.
    const Uint8 shade = blend_ == SDL_BLENDMODE_BLEND ? 255 : alpha;
    const Rect within = sprite.visible.intersection(area);
    if (within.empty()) return;  // an empty clip would be none at all
    const SDL_Rect visible = toSdl(within);
    SDL_RenderSetClipRect(renderer_.get(), &visible);
    SDL_SetTextureBlendMode(texture, sprite.solid ? SDL_BLENDMODE_NONE : blend_);
    const Matrix& m = sprite.placing;
    // SDL_RenderCopy fills an upright box only, so other placings go by their corners. The tint is
    // handed over because SDL_RenderGeometry takes colour from the vertices.
    if (m.b != 0 || m.c != 0 || m.a < 0 || m.d < 0)
        return drawTurned(m, texture, {shade, shade, shade, alpha});
    const SDL_Rect box = toSdl(m.apply(UNIT_SQUARE));
    SDL_SetTextureColorMod(texture, shade, shade, shade);
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_RenderCopy(renderer_.get(), texture, nullptr, &box);
}

void Window::drawTurned(const Matrix& placing, SDL_Texture* texture, SDL_Color tint) {
    // The same pair serves as a point of the unit square to be placed and as the texture
    // coordinate there.
    const auto corner = [&](float u, float v) {
        const Point at = placing.apply(Point{u, v});
        return SDL_Vertex{{at.x, at.y}, tint, {u, v}};
    };
    const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    // Two triangles that share the diagonal from corner 0 to corner 2 make up the four-sided
    // shape.
    constexpr std::array TRIANGLES{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_.get(), texture, corners.data(), corners.size(), TRIANGLES.data(),
                       TRIANGLES.size());
}

// Sprites and textures are paired by index, so there must be at least as many textures as sprites.
// Drawing ends with the screen as target, which would divert a frame already begun in kept_; hence
// it belongs between frames.
Texture Window::compose(std::span<const Sprite> sprites, std::span<SDL_Texture* const> textures) {
    SDL_Renderer* renderer = renderer_.get();
    const PixelSize now = size();
    if (!SDL_RenderTargetSupported(renderer)) return {};
    Texture picture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      now.width, now.height));
    if (!picture || SDL_SetRenderTarget(renderer, picture.get()) != 0) return {};
    SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeNearest);
    // A new target texture has undefined contents, so it is blacked out before anything is blended
    // in.
    clear(wholeOf(now));
    for (std::size_t i = 0; i < sprites.size(); ++i) draw(sprites[i], textures[i]);
    SDL_SetRenderTarget(renderer, nullptr);
    // Set it going now, or the renderer may leave it all until the picture is drawn.
    SDL_RenderFlush(renderer);
    // SDL's flush only passes its queued commands to GL; this has GL begin on them. It is null
    // when no GL context was current at opening.
    if (flushGl_) flushGl_();
    return picture;
}

void Window::present() {
    // Only a frame drawn into kept_ needs copying. The clip is lifted first, or it could cut the
    // copy short.
    if (drawingKept_ && !screenKeeps_) {
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        SDL_RenderCopy(renderer_.get(), kept_.get(), nullptr, nullptr);
    }
    // A frame drawn without keeping leaves keptValid_ false, so the next one cannot build on it.
    if (drawingKept_) {
        drawingKept_ = false;
        keptValid_ = true;
    }
    SDL_RenderPresent(renderer_.get());
}

}  // namespace lumora
