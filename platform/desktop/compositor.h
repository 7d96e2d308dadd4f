#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <variant>

#include "platform/desktop/raster_workers.h"
#include "platform/desktop/window.h"
#include "platform/raster/sprite_recorder.h"
#include "platform/timeline/stage.h"

namespace lumora {

/// Shows the stage in the window from a cache of textures, which workers fill ahead of need.
class Compositor {
public:
    /// `wake` is called from another thread when `prepare` has work.
    Compositor(Window& window, Stage& stage, const Clock& clock, std::function<void()> wake);

    /// Presents a whole frame, waiting for any raster that it cannot do without.
    void draw();
    /// Takes in finished rasters and orders the next. True when a new frame would be sharper.
    bool prepare();
    /// Whether the workers are still making rasters, or giving back what that took.
    bool drawingAhead() { return workers_.busy(); }
    /// Whether the screen that the press under way leads to is drawn ahead.
    bool foreseeing() const { return foreseen_.has_value(); }
    /// What the kept textures take, which moves between the limit and a screen below it.
    std::size_t cachedBytes() const { return textures_.bytes(); }
    /// The clock time at which `prepare` next has work of its own.
    std::optional<Milliseconds> nextWake() const;

private:
    /// Enough of a sprite as drawn to tell whether its pixels changed since.
    struct Drawn {
        RasterKey raster;  ///< of the texture drawn, which may stand in for the sprite's own
        Matrix placing;
        Rect visible;
        float alpha = 1;
        bool solid = false;

        bool operator==(const Drawn&) const = default;
    };

    /// The screen that the press under way leads to, drawn ahead into one picture, so that the
    /// release shows it at the cost of one copy and what turned out otherwise.
    struct Foreseen {
        std::uint64_t screen;
        std::vector<Drawn> drawn;
        Texture picture;
        unsigned losses;  ///< of the window, when it was composed
    };

    /// A sprite of a screen as it last looked, and how to make its raster again. Its movie is not
    /// kept alive for it: a screen of a level that has ended never comes back.
    struct Seen {
        /// A glow or blur over a group, whose recipe would hold on to the movie.
        struct Unkept {};

        Drawn drawn;  ///< with the sprite's own raster, not one that stood in
        Rect recipeWindow;
        std::variant<std::weak_ptr<const std::string>, Text, Unkept> source;

        explicit Seen(const Sprite& sprite);
        /// Nothing once the movie has gone, or for a glow or blur.
        std::optional<RasterRecipe> recipe() const;
    };

    /// A raster for which one of another size is standing in.
    struct Rough {
        RasterRecipe recipe;
        Milliseconds orderAt;  ///< not before, as the scale may still be changing
        bool ordered = false;
    };

    /// Where the pixels of two frames may differ.
    static std::vector<Rect> changedParts(std::span<const Drawn> before,
                                          std::span<const Drawn> after);
    static Rect changedArea(std::span<const Drawn> before, std::span<const Drawn> after);
    /// True when a raster it had to make can sharpen the frame shown.
    bool foresee(std::uint64_t screen);
    /// The picture of the foreseen screen, when it is the one to draw and differs little from it.
    SDL_Texture* foreseenPicture(std::uint64_t screen, std::span<const Drawn> drawn,
                                 std::vector<Rect>& differs) const;
    /// Lets go of all that the screen now drawn does not show.
    void forgetPast();
    void findRasters();
    bool collect();
    void order();
    std::size_t byteLimit() const;

    Window& window_;
    Stage& stage_;
    const Clock& clock_;
    SpriteRecorder recorder_;
    RasterCache<Texture> textures_;
    PixelSize size_;
    std::vector<Sprite> shown_;
    std::vector<Drawn> drawn_;  ///< as last presented
    std::map<RasterKey, Rough> rough_;
    std::optional<Foreseen> foreseen_;
    /// How each screen last looked, the likeliest look when it comes back.
    std::map<std::uint64_t, std::vector<Seen>> lastSeen_;
    std::optional<unsigned> orderedVersion_;
    unsigned pastEnded_ = 0;
    RasterWorkers workers_;
};

}  // namespace lumora
