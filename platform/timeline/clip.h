#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>

#include "platform/timeline/clock.h"
#include "platform/timeline/movie.h"

namespace lumora {

class Node;
class OwnedClip;
struct PointerEvent;
struct Task;

using Script = std::function<void()>;

/// Every pointer event starts at the innermost named clip under the pointer and bubbles up.
enum class Pointer : std::uint8_t {
    Press,
    Release,  ///< over this clip, wherever the press was
    Click,    ///< press and release on the same clip
    Move,     ///< while the press that began here is held, wherever the pointer is
    LetGo,  ///< the end of the press that began here, wherever the pointer is, even with input off
};

/// A delay, interval, per-frame callback or tween. It ends with the clip that owns it.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<Task> task) : task_(std::move(task)) {}
    void cancel() const;
    bool running() const;

private:
    std::weak_ptr<Task> task_;
};

/// What a tween changes; the rest of the pose is left alone.
struct Tween {
    std::optional<Point> position;
    std::optional<float> scale;
    std::optional<float> rotation;
    std::optional<float> alpha;
    Ease ease = Ease::Out;
};

/// A weak handle to a clip or text field, cheap to copy. Acting on a clip that is gone, or was
/// never there, does nothing, and asking it gives zero, so `scene["a"]["b"].hide()` is always safe.
class Clip {
public:
    Clip() = default;
    explicit Clip(std::weak_ptr<Node> node) : node_(std::move(node)) {}

    explicit operator bool() const;
    bool operator==(const Clip& other) const;

    // The tree.

    std::string name() const;
    Clip parent() const;
    /// The child or alias of that name.
    Clip operator[](std::string_view name) const;
    /// The child named by a prefix and a number, such as "q3".
    Clip child(std::string_view prefix, int number) const;
    /// Follows names joined by dots.
    Clip find(std::string_view path) const;
    /// The named children, back to front.
    std::vector<Clip> children() const;
    /// Whether `other` is this clip or lies inside it.
    bool contains(const Clip& other) const;
    /// Makes `name` lead to a clip elsewhere, before any child of that name, while that clip lives.
    void alias(std::string name, const Clip& target) const;
    /// Puts a clip on top of the children, taking it from its parent. It stays through every frame.
    void addChild(const Clip& child) const;
    /// Takes the clip from its parent. That ends it, unless an `OwnedClip` holds it.
    void remove() const;
    /// Moves the clip on top of its siblings.
    void raise() const;
    /// Makes a timeline child anew, as if its span had just been entered, and returns the new one.
    Clip renew() const;
    /// Ties an object's life to the clip's.
    void keep(std::shared_ptr<void> object) const;
    bool onStage() const;
    std::shared_ptr<const Movie> movie() const;

    // The timeline. A jump runs the frame's script, then the scripts that it attached to the new
    // children's first frames, and only then returns. A jump to the current frame runs nothing.

    int currentFrame() const;
    int totalFrames() const;
    /// The label on or last before the current frame.
    std::string currentLabel() const;
    std::span<const Label> labels() const;
    bool playing() const;
    void play() const;
    void stop() const;
    /// Frame numbers are held within the timeline.
    void gotoAndStop(int frame) const;
    void gotoAndPlay(int frame) const;
    /// False, and nothing changes, when there is no such label.
    bool gotoAndStop(std::string_view label) const;
    bool gotoAndPlay(std::string_view label) const;
    /// Replaces the script that runs when the clip arrives on that frame.
    void addFrameScript(int frame, Script script) const;
    /// Names the labels that may be shown next, so that their pictures can be made ready. A press
    /// on a clip named like one leads there, and `pressesLeadTo` names the clips that lead to
    /// another. `mayShow` names the children, hidden on this frame or on those labels, that a
    /// script may show next.
    void anticipate(std::vector<std::string> labels,
                    std::map<std::string, std::string, std::less<>> pressesLeadTo = {},
                    std::vector<std::string> mayShow = {}) const;
    /// Says that nothing the stage showed before, other than what it shows now, is shown again,
    /// so that the pictures kept for it may go.
    void endPast() const;

    // Looks.

    bool visible() const;
    void setVisible(bool visible) const;
    void show() const { setVisible(true); }
    void hide() const { setVisible(false); }
    /// On the stage, and visible with all its ancestors.
    bool shown() const;
    Pose pose() const;
    /// From now on the clip no longer follows its keys.
    void setPose(const Pose& pose) const;
    Point position() const;
    void setPosition(Point position) const;
    void setRotation(float degrees) const;
    std::optional<Filter> filter() const;
    void setFilter(std::optional<Filter> filter) const;
    std::string text() const;
    void setText(std::string text) const;

    // Measures. Hidden children count; filters and masks do not.

    /// In the clip's own coordinates.
    Rect localBounds() const;
    /// In stage coordinates.
    Rect bounds() const;
    Point toStage(Point local) const;
    Point toLocal(Point stage) const;
    /// Whether the two bounding boxes overlap.
    bool hitTestObject(const Clip& other) const;
    /// Whether a stage point lies in the clip's shape, or without one in a picture of it.
    bool hitTestPoint(Point stage) const;

    // Input.

    /// Sets the clip's one handler of that event.
    void on(Pointer event, std::function<void(const PointerEvent&)> handler) const;
    void on(Pointer event, Script handler) const;
    void off(Pointer event) const;
    /// Makes a button of the clip: the hand cursor, and a handler.
    void arm(Pointer event, Script handler) const;
    /// Takes the hand cursor and every handler away.
    void disarm() const;
    bool handCursor() const;
    void setHandCursor(bool hand) const;
    /// With input off the pointer passes through the clip and all its children.
    bool inputEnabled() const;
    void setInputEnabled(bool enabled) const;
    /// With false the clip itself is hit in place of its children.
    void setMouseChildren(bool enabled) const;
    /// Follows the pointer at its present offset, until `stopDrag` or another clip's drag.
    void startDrag() const;
    void stopDrag() const;

    // Time. All of these end with the clip.

    Timer after(Milliseconds delay, Script script) const;
    Timer every(Milliseconds interval, Script script) const;
    /// Runs after each frame's timelines have moved. The stage is not at rest while it is attached.
    Timer everyFrame(Script script) const;
    Timer tween(const Tween& to, Milliseconds duration, Script done = {}) const;

private:
    friend class Stage;
    friend class OwnedClip;
    std::shared_ptr<Node> lock() const;

    std::weak_ptr<Node> node_;
};

struct PointerEvent {
    Clip target;  ///< the innermost clip that was hit
    /// The target's name, which outlasts a handler that ends the target.
    std::string name;
    Point position;  ///< in stage coordinates
};

/// Owns a clip, on or off the stage: the clip is taken from its parent and ends with its owner.
class OwnedClip : public Clip {
public:
    OwnedClip() = default;
    /// Takes over a clip; it stays where it is until it is added elsewhere.
    explicit OwnedClip(const Clip& clip);
    OwnedClip(OwnedClip&& other) noexcept;
    OwnedClip& operator=(OwnedClip&& other) noexcept;
    ~OwnedClip();

private:
    std::shared_ptr<Node> owned_;
};

/// The number that ends a name such as "q12", or 0.
int trailingNumber(std::string_view name);

}  // namespace lumora
