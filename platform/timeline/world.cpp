/*
 * Runs the timeline by moving a time of its own, now_, towards the clock in steps. catchUp picks
 * the earliest frame or task that is due, moves the tweens to that moment and runs it, until
 * nothing up to the clock's time is left. Pointer input catches up first, then bubbles events from
 * the node that was hit up through its ancestors. Tasks and handlers run inside a Turn, and when
 * the outermost Turn ends, sweep drops finished tasks, stopped players and buried nodes.
 */
#include "platform/timeline/world.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/timeline/stage.h"

namespace lumora {
namespace {

/// Sums of frame times miss the frame's own moment by a rounding error.
constexpr Milliseconds SLACK{1e-4};

// Gives the first frame time after a moment: 0 and 20 ms both give about 33.3 ms, and that frame's
// own time gives the one at about 66.7 ms.
Milliseconds frameAfter(Milliseconds time) {
    return (std::floor((time + SLACK) / FRAME_TIME) + 1) * FRAME_TIME;
}

/// A loop that nobody can see is left standing, so that it never wakes the app.
bool moves(const Node& node) {
    return node.playing && (!node.symbol->autoplay || node.shown());
}

void applyTween(const Task& task, Node& node, Milliseconds now) {
    Pose goal = task.from;
    goal.x = task.to.position ? task.to.position->x : goal.x;
    goal.y = task.to.position ? task.to.position->y : goal.y;
    goal.scaleX = task.to.scale.value_or(goal.scaleX);
    goal.scaleY = task.to.scale.value_or(goal.scaleY);
    goal.rotation = task.to.rotation.value_or(goal.rotation);
    goal.alpha = task.to.alpha.value_or(goal.alpha);

    // A tween of 200 ms begun at 100 is at 0.25 at 150. One scheduled between turns may start
    // later than the moment being caught up with, and its negative share is held at 0 below.
    const double time = now + SLACK >= task.due() ? 1 : (now - task.start) / task.length;
    const Pose at =
        mix(task.from, goal, eased(task.to.ease, static_cast<float>(std::max(time, 0.0))));
    // Starts from the present pose and writes only what the tween names, so that a tween of
    // position and one of alpha can run together.
    Pose pose = node.pose;
    if (task.to.position) pose.x = at.x, pose.y = at.y;
    if (task.to.scale) pose.scaleX = at.scaleX, pose.scaleY = at.scaleY;
    if (task.to.rotation) pose.rotation = at.rotation;
    if (task.to.alpha) pose.alpha = at.alpha;
    Clip(node.weak_from_this()).setPose(pose);
}

}  // namespace

bool Task::live() const {
    const auto node = owner.lock();
    return !over && node && !node->gone;
}

/// One step of the game's thread, after which what has ended is swept away.
class World::Turn {
public:
    explicit Turn(World& world) : world_(world) { ++world_.busy_; }
    ~Turn() {
        if (--world_.busy_ == 0) world_.sweep();
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

private:
    World& world_;
};

World::World(const Clock& clock)
    : root(std::make_shared<Node>(*this)), clock_(clock), now_(clock.now()), lastFrame_(now_) {}

World::~World() {
    // The nodes refer to this world, so they are dismissed and swept while its lists still exist.
    root->dismiss();
    root.reset();
    sweep();
}

void World::sweep() {
    // Whatever is destroyed here may own further clips, and so bury or schedule more.
    while (!graves_.empty()) std::exchange(graves_, {});
    // Walks a detached list, since scripts that are dropped may own clips whose end schedules more
    // into tasks_.
    for (auto& task : std::exchange(tasks_, {})) {
        if (task->live()) tasks_.push_back(std::move(task));
    }
    std::erase_if(players_, [](const auto& player) {
        const auto node = player.lock();
        return !node || !node->playing;
    });
}

Timer World::schedule(Task task) {
    // Inside a turn this is the moment the running script was due at, so delays chained from one
    // another do not add up their lateness.
    task.start = present();
    return Timer(tasks_.emplace_back(std::make_shared<Task>(std::move(task))));
}

void World::enlist(const std::shared_ptr<Node>& node) {
    // A node listed twice would advance two frames at a time.
    if (std::ranges::none_of(players_, [&](const auto& player) { return player.lock() == node; }))
        players_.push_back(node);
}

std::optional<Milliseconds> World::nextFrame() const {
    std::optional<Milliseconds> since;
    const auto consider = [&](Milliseconds time) { since = std::min(since.value_or(time), time); };
    for (const auto& player : players_) {
        if (const auto node = player.lock(); node && moves(*node)) consider(node->playingSince);
    }
    for (const auto& task : tasks_) {
        if (task->kind == Task::Kind::EveryFrame && task->live()) consider(task->start);
    }
    if (!since) return std::nullopt;
    // A frame that falls on the present moment is still to come, unless it has been run.
    return frameAfter(std::max({*since, lastFrame_, now_ - 2 * SLACK}));
}

std::shared_ptr<Task> World::nextTask() const {
    std::shared_ptr<Task> first;
    for (const auto& task : tasks_) {
        if (task->kind == Task::Kind::EveryFrame || !task->live()) continue;
        // On a tie the task that stands first in the list wins.
        if (!first || task->due() < first->due()) first = task;
    }
    return first;
}

void World::catchUp() {
    // A script that calls back in must not start a second loop inside the first.
    if (busy_ > 0) return;
    const Turn turn(*this);
    const Milliseconds end = clock_.now();
    while (true) {
        // Both are looked up afresh on each pass, since a script may have scheduled or ended
        // something. Over 40 ms, an interval of 15 ms and a playing node, both begun at 0, run at
        // 15, 30 and about 33.3.
        const auto frame = nextFrame();
        const auto task = nextTask();
        const bool taskFirst = task && (!frame || task->due() <= *frame);
        const auto due = taskFirst ? task->due() : frame;
        if (!due || *due > end + SLACK) break;
        moveTo(*due);
        taskFirst ? run(*task) : runFrame();
    }
    moveTo(end);
    followPointer();
}

// Places the tweens before the due task runs, so that a tween has reached its goal when run ends
// it and calls its script.
void World::moveTo(Milliseconds time) {
    now_ = std::max(now_, time);
    for (const auto& task : tasks_) {
        if (task->kind == Task::Kind::Tween && task->live())
            applyTween(*task, *task->owner.lock(), now_);
    }
}

void World::runFrame() {
    lastFrame_ = now_;
    // Walks a copy, since entering a frame may enlist further players. A node that began to play
    // at this very moment waits for the next frame, and the last frame leads back to 1.
    for (const auto& player : std::vector(players_)) {
        const auto node = player.lock();
        if (node && moves(*node) && node->playingSince + SLACK < now_)
            node->enter(node->frame % node->frameCount() + 1);
    }
    for (const auto& task : std::vector(tasks_)) {
        if (task->kind == Task::Kind::EveryFrame && task->live() && task->start + SLACK < now_)
            task->script();
    }
}

void World::run(Task& task) {
    if (task.kind == Task::Kind::Interval) {
        // Counts on from the due time and not from the clock, so that the interval does not drift.
        task.start = task.due();
    } else {
        task.over = true;
    }
    if (task.script) task.script();
}

std::optional<Milliseconds> World::nextWake() const {
    const bool tweening = std::ranges::any_of(
        tasks_, [](const auto& task) { return task->kind == Task::Kind::Tween && task->live(); });
    if (dirty || tweening) return clock_.now();
    const auto frame = nextFrame();
    const auto task = nextTask();
    if (!task) return frame;
    return std::min(task->due(), frame.value_or(task->due()));
}

bool World::atRest() const {
    return std::ranges::none_of(tasks_,
                                [](const auto& task) {
                                    return task->kind != Task::Kind::Interval && task->live();
                                }) &&
           std::ranges::none_of(players_, [](const auto& player) {
               const auto node = player.lock();
               return node && node->playing && !node->symbol->autoplay;
           });
}

World::Path World::pathAt(Point position) const {
    Path path;
    Node* node = hitAt(position);
    if (node) path.name = node->name;
    for (; node; node = node->parent) path.nodes.push_back(node->weak_from_this());
    return path;
}

void World::bubble(Pointer kind, const Path& path) const {
    if (path.nodes.empty()) return;
    const PointerEvent event{Clip(path.nodes.front()), path.name, pointer};
    for (const auto& step : path.nodes) {
        const auto node = step.lock();
        if (!node || node->gone) continue;
        // A copy, since the handler may replace itself.
        if (const auto handler = node->handlers.find(kind); handler != node->handlers.end())
            Node::Handler(handler->second)(event);
    }
}

void World::pointerDown(Point position) {
    catchUp();
    const Turn turn(*this);
    pointer = position;
    pressed_ = pathAt(position);
    // Passes a copy, since a handler may end the press and so clear pressed_ during the walk.
    bubble(Pointer::Press, Path(*pressed_));
}

void World::pointerMove(Point position) {
    catchUp();
    const Turn turn(*this);
    pointer = position;
    followPointer();
    if (pressed_) bubble(Pointer::Move, Path(*pressed_));
}

void World::pointerUp(Point position) {
    // Moves there first, so that a dragged clip and the Move handlers reach the place of release.
    // That may itself end the press, hence the check below.
    if (position != pointer) pointerMove(position);
    catchUp();
    if (!pressed_) return;
    const Turn turn(*this);
    const Path pressed = *std::exchange(pressed_, std::nullopt);
    const Path released = pathAt(position);
    const bool click = !pressed.nodes.empty() && !released.nodes.empty() &&
                       pressed.nodes.front().lock() == released.nodes.front().lock();
    bubble(Pointer::Release, released);
    bubble(Pointer::LetGo, pressed);
    if (click) bubble(Pointer::Click, released);
}

void World::startDrag(const std::shared_ptr<Node>& node) {
    if (!node->parent) return;
    dragged_ = node;
    // Keeps the clip's distance from the pointer: grabbed at x 90 with its origin at 100, it
    // stands at 130 when the pointer reaches 120.
    dragOffset_ = Point{node->pose.x, node->pose.y} - Clip(dragged_).parent().toLocal(pointer);
}

void World::stopDrag(const Node& node) {
    if (dragged_.lock().get() == &node) dragged_.reset();
}

void World::followPointer() {
    const Clip dragged(dragged_);
    if (dragged) dragged.setPosition(dragged.parent().toLocal(pointer) + dragOffset_);
}

}  // namespace lumora
