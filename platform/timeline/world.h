#pragma once

#include "platform/timeline/node.h"

namespace lumora {

/// Something that a clip has asked to happen later.
struct Task {
    enum class Kind { Delay, Interval, EveryFrame, Tween };

    Kind kind = Kind::Delay;
    std::weak_ptr<Node> owner;
    Milliseconds start{};
    Milliseconds length{};
    Script script;
    Tween to;
    Pose from;
    bool over = false;

    bool live() const;
    Milliseconds due() const { return start + length; }
};

/// What all the nodes of a stage share: time, and the pointer. Private to the timeline.
class World {
public:
    explicit World(const Clock& clock);
    ~World();

    /// While a script runs, the moment it was due at; otherwise the clock's time.
    Milliseconds present() const { return busy_ > 0 ? now_ : clock_.now(); }
    /// Runs everything that has fallen due, in the order of time.
    void catchUp();
    std::optional<Milliseconds> nextWake() const;
    bool atRest() const;

    Timer schedule(Task task);
    /// Notes a node that has begun to play.
    void enlist(const std::shared_ptr<Node>& node);
    /// Keeps an ended node until no script runs, since the running one may belong to it.
    void bury(std::shared_ptr<Node> node) { graves_.push_back(std::move(node)); }

    void pointerDown(Point position);
    void pointerMove(Point position);
    void pointerUp(Point position);
    void startDrag(const std::shared_ptr<Node>& node);
    void stopDrag(const Node& node);
    bool pressing() const { return pressed_.has_value(); }
    /// What the press under way hit, if it is still there.
    std::shared_ptr<Node> pressedTarget() const {
        return pressed_ && !pressed_->nodes.empty() ? pressed_->nodes.front().lock() : nullptr;
    }
    Node* hitAt(Point position) const { return root->hit(position); }

    std::shared_ptr<Node> root;
    Point pointer;
    bool dirty = true;
    unsigned upcomingVersion = 0;
    unsigned pastEnded = 0;  ///< how often what was shown before was said never to return

private:
    class Turn;
    /// A target and its ancestors, as they stood when it was hit.
    struct Path {
        std::vector<std::weak_ptr<Node>> nodes;
        std::string name;
    };

    std::optional<Milliseconds> nextFrame() const;
    std::shared_ptr<Task> nextTask() const;
    void moveTo(Milliseconds time);
    void runFrame();
    void run(Task& task);
    Path pathAt(Point position) const;
    void bubble(Pointer kind, const Path& path) const;
    void followPointer();
    void sweep();

    const Clock& clock_;
    Milliseconds now_;
    Milliseconds lastFrame_;
    int busy_ = 0;
    std::vector<std::shared_ptr<Task>> tasks_;
    std::vector<std::weak_ptr<Node>> players_;
    std::vector<std::shared_ptr<Node>> graves_;
    std::optional<Path> pressed_;
    std::weak_ptr<Node> dragged_;
    Point dragOffset_;
};

}  // namespace lumora
