#pragma once

#include "platform/timeline/clip.h"

namespace lumora {

class World;

/// What a `Clip` points at: an instance of a symbol, a picture or a text. Private to the timeline.
class Node : public std::enable_shared_from_this<Node> {
public:
    using Handler = std::function<void(const PointerEvent&)>;

    explicit Node(World& world);
    /// Becomes an instance of a symbol, on its frame 1.
    void instantiate(const Symbol& of);

    /// Moves to a frame and runs its scripts.
    void enter(int target);
    /// Runs the scripts of the frames on which this clip and its new children have just appeared.
    void arrive();
    void setPlaying(bool on);

    /// Adds the child that a placement of this clip's symbol describes.
    std::shared_ptr<Node> place(const Placement& placement);
    void attachOnTop(const std::shared_ptr<Node>& child);
    void detach();
    /// Detaches, and ends unless owned.
    void dismiss();

    int frameCount() const { return symbol ? symbol->frameCount : 1; }
    bool onStage() const;
    bool shown() const;
    /// Asks for a new picture of the stage, if this can be seen.
    void touch() const;
    Matrix stageMatrix() const;
    /// The upright box around everything inside, as the matrix maps it.
    Rect bounds(const Matrix& matrix) const;
    bool covers(Point local) const;
    /// The innermost clip that takes the pointer at a point of the parent.
    Node* hit(Point inParent);

    World& world;
    /// Unlike its address, never shared with another node, even after it has ended.
    const std::uint64_t serial;
    Node* parent = nullptr;
    std::vector<std::shared_ptr<Node>> children;  // by rising depth
    std::size_t depth = 0;
    std::string name;

    std::shared_ptr<const Movie> movie;
    const Placement* placement = nullptr;  // while the parent's timeline decides its life
    const Symbol* symbol = nullptr;
    std::optional<PictureId> picture;
    std::unique_ptr<Text> text;

    int frame = 1;
    bool playing = false;
    Milliseconds playingSince{};
    Pose pose;
    bool followsKeys = true;
    bool visible = true;
    std::optional<Filter> filter;
    bool takesInput = true;
    bool mouseChildren = true;
    bool handCursor = false;
    bool owned = false;
    bool gone = false;

    std::map<int, Script> scripts;
    std::map<Pointer, Handler> handlers;
    std::map<std::string, std::weak_ptr<Node>, std::less<>> aliases;
    std::vector<std::shared_ptr<void>> kept;
    std::optional<std::vector<std::string>> anticipated;
    /// Clips whose press leads to an anticipated label of another name.
    std::map<std::string, std::string, std::less<>> pressesLeadTo;
    /// Hidden children, of this frame or an anticipated one, that may be shown next.
    std::vector<std::string> mayShow;

private:
    void end();
    void insert(const std::shared_ptr<Node>& child);
    bool isDecoration() const { return name.empty() && handlers.empty(); }

    bool arrived_ = false;
};

inline bool livesOn(const Placement& placement, int frame) {
    return frame >= placement.firstFrame && frame <= placement.lastFrame;
}

}  // namespace lumora
