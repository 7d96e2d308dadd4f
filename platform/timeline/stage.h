#pragma once

#include "platform/timeline/clip.h"
#include "platform/timeline/renderer.h"

namespace lumora {

class World;

inline constexpr Milliseconds FRAME_TIME{1000.0 / 30};

/// The root of all clips, with their time and their pointer. It must outlive every `OwnedClip`.
class Stage {
public:
    explicit Stage(const Clock& clock);
    ~Stage();

    Clip root() const;
    /// A new clip of a movie's symbol, not yet on the stage.
    OwnedClip create(std::shared_ptr<const Movie> movie, SymbolId symbol, std::string name = {});
    /// Likewise by class name; no clip when the movie has no such class.
    OwnedClip create(std::shared_ptr<const Movie> movie, std::string_view className,
                     std::string name = {});
    /// A clip with no pictures, to hold children or own timers.
    OwnedClip createEmpty(std::string name = {});

    /// Catches up with the clock, skipping no frame. Returns whether anything needs drawing.
    bool advance();
    /// The clock time at which `advance` next has work; nothing while only input can change things.
    std::optional<Milliseconds> nextWake() const;
    /// No tween, delay, per-frame callback or playing clip is left. Intervals and autoplay loops do
    /// not count.
    bool atRest() const;

    void pointerDown(Point position);
    void pointerMove(Point position);
    void pointerUp(Point position);
    /// Ends a press whose release will never come, as a release far off the stage.
    void pointerLost();
    Point pointer() const;
    /// The clip that a press there would go to.
    Clip hitAt(Point position) const;
    /// Whether the pointer is over a clip that asks for the hand cursor.
    bool wantsHandCursor() const;

    void draw(Renderer& renderer);
    /// Passes the pictures that may be needed soon, likeliest first: the anticipated labels, where
    /// the game says it may go next, then the other frames of the clips now shown. What those
    /// frames hold hidden is left out. Only `Renderer::picture` is called.
    void drawUpcoming(Renderer& renderer) const;
    /// Tells screens apart by the frames of the clips that say where they may go next.
    std::uint64_t screen() const;
    /// The screens that the anticipated labels lead to, as `screen` would tell them there,
    /// likeliest first.
    std::vector<std::uint64_t> upcomingScreens() const;
    /// The screen that the press under way leads to, as `screen` will tell it after the release:
    /// known when the pressed clip, or one of its parents, leads to an anticipated label.
    std::optional<std::uint64_t> pressLeadsTo() const;
    /// Draws the whole stage as that screen would first show, before the scripts of its arrival.
    void drawPressLeadsTo(Renderer& renderer) const;
    /// Changes whenever `drawUpcoming` may have something new to say.
    unsigned upcomingVersion() const;
    /// Changes whenever a script says that what was shown before will not come back.
    unsigned pastEnded() const;

private:
    std::unique_ptr<World> world_;
};

}  // namespace lumora
