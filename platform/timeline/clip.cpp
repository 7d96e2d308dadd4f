/*
 * Turns calls on weak handles into reads and writes of timeline nodes. Handle methods get a live
 * node from lock(), and the helpers at the top accept a null one, so a vanished clip yields zero
 * values or no effect. Changes of look go through restyle or touch the node themselves, while news
 * about what may be shown next bumps a counter in the world. Timed work is handed to that world as
 * a task, to which a timer keeps only a weak reference. Owning handles add a strong reference and
 * a flag on the node.
 */
#include "platform/timeline/clip.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/timeline/world.h"

namespace lumora {
namespace {

/// A field of the node, or the type's zero when the node is gone.
template <class T>
T read(const std::shared_ptr<Node>& node, T Node::*field) {
    return node ? (*node).*field : T{};
}

template <class T>
void write(const std::shared_ptr<Node>& node, T Node::*field, T value) {
    if (node) (*node).*field = std::move(value);
}

/// Likewise, for a field that can be seen.
template <class T>
void restyle(const std::shared_ptr<Node>& node, T Node::*field, T value) {
    // An equal value leaves before any touch, so setting the same look again costs nothing.
    if (!node || (*node).*field == value) return;
    // Touched on both sides of the write, once with the old look and once with the new: a pose
    // change affects the place left as well as the place reached.
    node->touch();
    (*node).*field = std::move(value);
    node->touch();
}

void jump(const std::shared_ptr<Node>& node, int frame, bool play) {
    if (!node) return;
    // Set before entering, because the frame's script runs inside enter and a stop() in it must
    // have the last word.
    node->setPlaying(play);
    node->enter(std::clamp(frame, 1, node->frameCount()));
}

bool jump(const std::shared_ptr<Node>& node, std::string_view name, bool play) {
    if (!node || !node->symbol) return false;
    const auto label = std::ranges::find(node->symbol->labels, name, &Label::name);
    if (label == node->symbol->labels.end()) return false;
    jump(node, label->frame, play);
    return true;
}

// Binds a task to its clip and records the pose at this moment, which is where a tween sets out
// from. With no node the timer is empty, and its running() is false.
Timer schedule(const std::shared_ptr<Node>& node, Task task) {
    if (!node) return {};
    task.owner = node;
    task.from = node->pose;
    return node->world.schedule(std::move(task));
}

}  // namespace

void Timer::cancel() const {
    // Only marks the task; the timer holds no strong reference and so cannot free it.
    if (const auto task = task_.lock()) task->over = true;
}

bool Timer::running() const {
    const auto task = task_.lock();
    return task && task->live();
}

std::shared_ptr<Node> Clip::lock() const {
    auto node = node_.lock();
    // A node can outlive its clip while some shared pointer still holds it, so the gone flag
    // counts as well as the pointer.
    return node && !node->gone ? node : nullptr;
}

Clip::operator bool() const {
    return lock() != nullptr;
}
// Compares live nodes, so two handles whose clips are gone are equal, and both equal an empty
// handle.
bool Clip::operator==(const Clip& other) const {
    return lock() == other.lock();
}
std::string Clip::name() const {
    return read(lock(), &Node::name);
}

Clip Clip::parent() const {
    Node* parent = read(lock(), &Node::parent);
    return parent ? Clip(parent->weak_from_this()) : Clip();
}

Clip Clip::operator[](std::string_view name) const {
    const auto node = lock();
    // An empty name must stop here, or it would match the first unnamed decoration among the
    // children.
    if (!node || name.empty()) return {};
    if (const auto alias = node->aliases.find(name); alias != node->aliases.end()) {
        // An alias whose target is gone falls through to a child of the same name.
        if (Clip target(alias->second); target) return target;
    }
    const auto child = std::ranges::find(node->children, name, &Node::name);
    return child == node->children.end() ? Clip() : Clip(*child);
}

Clip Clip::child(std::string_view prefix, int number) const {
    return (*this)[std::string(prefix) + std::to_string(number)];
}

// Resolves one name per call: "a.b.c" looks up "a", then asks that clip for "b.c". A missing link
// gives an empty clip, on which the remaining names also find nothing.
Clip Clip::find(std::string_view path) const {
    const auto dot = path.find('.');
    const Clip first = (*this)[path.substr(0, dot)];
    return dot == std::string_view::npos ? first : first.find(path.substr(dot + 1));
}

std::vector<Clip> Clip::children() const {
    std::vector<Clip> named;
    for (const auto& child : read(lock(), &Node::children)) {
        if (!child->name.empty()) named.emplace_back(child);
    }
    return named;
}

// Climbs from the other clip through its parents; past the root the handle is empty, which ends
// the recursion with false.
bool Clip::contains(const Clip& other) const {
    return other && (other == *this || contains(other.parent()));
}

void Clip::alias(std::string name, const Clip& target) const {
    // Stores the weak pointer, so an alias does not keep its target alive.
    if (const auto node = lock()) node->aliases.insert_or_assign(std::move(name), target.node_);
}

void Clip::addChild(const Clip& child) const {
    const auto node = lock();
    // Refuses a child that is this clip or one of its ancestors, which would close the tree into a
    // loop.
    if (!node || !child || child.contains(*this)) return;
    // Without a placement the child is no longer bound to a span of frames, and renew() returns it
    // unchanged.
    child.lock()->placement = nullptr;
    node->attachOnTop(child.lock());
}

void Clip::remove() const {
    if (const auto node = lock(); node && node->parent) node->dismiss();
}

void Clip::raise() const {
    if (const auto node = lock(); node && node->parent) node->parent->attachOnTop(node);
}

Clip Clip::renew() const {
    const auto node = lock();
    if (!node || !node->placement) return *this;
    // Parent and placement are fetched before dismiss takes the node out of the tree. Handles to
    // the old node do not move to the fresh one, so callers must go on with the returned clip.
    Node& parent = *node->parent;
    const Placement& placement = *node->placement;
    node->dismiss();
    const auto fresh = parent.place(placement);
    fresh->touch();
    fresh->arrive();
    return Clip(fresh);
}

void Clip::keep(std::shared_ptr<void> object) const {
    if (const auto node = lock()) node->kept.push_back(std::move(object));
}

bool Clip::onStage() const {
    const auto node = lock();
    return node && node->onStage();
}

std::shared_ptr<const Movie> Clip::movie() const {
    return read(lock(), &Node::movie);
}
int Clip::currentFrame() const {
    return read(lock(), &Node::frame);
}

int Clip::totalFrames() const {
    const auto node = lock();
    return node ? node->frameCount() : 0;
}

std::string Clip::currentLabel() const {
    const auto all = labels();
    // Relies on labels being in frame order. With labels on frames 1, 10 and 20, frame 15 finds
    // the one on 20 and steps back to 10; before the first label the result is empty.
    const auto next = std::ranges::upper_bound(all, currentFrame(), {}, &Label::frame);
    return next == all.begin() ? "" : std::prev(next)->name;
}

// The span is a view into the symbol, not a copy, so it must not outlive the movie.
std::span<const Label> Clip::labels() const {
    const Symbol* symbol = read(lock(), &Node::symbol);
    return symbol ? symbol->labels : std::span<const Label>();
}

bool Clip::playing() const {
    return read(lock(), &Node::playing);
}

void Clip::play() const {
    // Re-entering the current frame runs no script, so this just sets the clip going; one already
    // playing is left alone.
    if (!playing()) gotoAndPlay(currentFrame());
}

void Clip::stop() const {
    write(lock(), &Node::playing, false);
}
void Clip::gotoAndStop(int frame) const {
    jump(lock(), frame, false);
}
void Clip::gotoAndPlay(int frame) const {
    jump(lock(), frame, true);
}
bool Clip::gotoAndStop(std::string_view label) const {
    return jump(lock(), label, false);
}
bool Clip::gotoAndPlay(std::string_view label) const {
    return jump(lock(), label, true);
}

void Clip::addFrameScript(int frame, Script script) const {
    if (const auto node = lock()) node->scripts[frame] = std::move(script);
}

void Clip::anticipate(std::vector<std::string> labels,
                      std::map<std::string, std::string, std::less<>> pressesLeadTo,
                      std::vector<std::string> mayShow) const {
    const auto node = lock();
    if (!node) return;
    // Each call replaces all three sets, so an argument left out clears what was given before.
    node->anticipated = std::move(labels);
    node->pressesLeadTo = std::move(pressesLeadTo);
    node->mayShow = std::move(mayShow);
    ++node->world.upcomingVersion;
}

void Clip::endPast() const {
    if (const auto node = lock()) ++node->world.pastEnded;
}

bool Clip::visible() const {
    return read(lock(), &Node::visible);
}

void Clip::setVisible(bool visible) const {
    const auto node = lock();
    // Only a change from hidden to visible counts; hiding, or showing a visible clip, leaves the
    // version as it is.
    if (node && visible && !node->visible) ++node->world.upcomingVersion;
    restyle(node, &Node::visible, visible);
}

bool Clip::shown() const {
    const auto node = lock();
    return node && node->shown();
}

Pose Clip::pose() const {
    return read(lock(), &Node::pose);
}

void Clip::setPose(const Pose& pose) const {
    const auto node = lock();
    // Comes before restyle, which returns early on an equal pose: setting even the present pose
    // frees the clip from its keys.
    write(node, &Node::followsKeys, false);
    restyle(node, &Node::pose, pose);
}

Point Clip::position() const {
    const Pose now = pose();
    return {now.x, now.y};
}

void Clip::setPosition(Point position) const {
    Pose moved = pose();
    moved.x = position.x;
    moved.y = position.y;
    setPose(moved);
}

void Clip::setRotation(float degrees) const {
    Pose turned = pose();
    turned.rotation = degrees;
    setPose(turned);
}

std::optional<Filter> Clip::filter() const {
    return read(lock(), &Node::filter);
}
void Clip::setFilter(std::optional<Filter> filter) const {
    restyle(lock(), &Node::filter, filter);
}

std::string Clip::text() const {
    const auto node = lock();
    return node && node->text ? node->text->text : "";
}

void Clip::setText(std::string text) const {
    const auto node = lock();
    if (!node || !node->text || node->text->text == text) return;
    node->text->text = std::move(text);
    node->touch();
}

Rect Clip::localBounds() const {
    const auto node = lock();
    return node ? node->bounds({}) : Rect{};
}

Rect Clip::bounds() const {
    const auto node = lock();
    return node ? node->bounds(node->stageMatrix()) : Rect{};
}

Point Clip::toStage(Point local) const {
    const auto node = lock();
    return node ? node->stageMatrix().apply(local) : Point{};
}

Point Clip::toLocal(Point stage) const {
    const auto node = lock();
    const auto inverse = node ? node->stageMatrix().inverse() : std::nullopt;
    // A clip scaled to nothing has no inverse, and the answer is then the origin.
    return inverse ? inverse->apply(stage) : Point{};
}

bool Clip::hitTestObject(const Clip& other) const {
    return bounds().overlaps(other.bounds());
}

bool Clip::hitTestPoint(Point stage) const {
    const auto node = lock();
    // The inverse is checked first because toLocal would otherwise answer with the origin, which
    // the clip may well cover.
    return node && node->stageMatrix().inverse() && node->covers(toLocal(stage));
}

void Clip::on(Pointer event, std::function<void(const PointerEvent&)> handler) const {
    if (const auto node = lock()) node->handlers[event] = std::move(handler);
}

void Clip::on(Pointer event, Script handler) const {
    on(event, [handler = std::move(handler)](const PointerEvent&) { handler(); });
}

void Clip::off(Pointer event) const {
    if (const auto node = lock()) node->handlers.erase(event);
}

void Clip::arm(Pointer event, Script handler) const {
    setHandCursor(true);
    on(event, std::move(handler));
}

void Clip::disarm() const {
    setHandCursor(false);
    write(lock(), &Node::handlers, {});
}

bool Clip::handCursor() const {
    return read(lock(), &Node::handCursor);
}
void Clip::setHandCursor(bool hand) const {
    write(lock(), &Node::handCursor, hand);
}
bool Clip::inputEnabled() const {
    return read(lock(), &Node::takesInput);
}
void Clip::setInputEnabled(bool enabled) const {
    write(lock(), &Node::takesInput, enabled);
}
void Clip::setMouseChildren(bool enabled) const {
    write(lock(), &Node::mouseChildren, enabled);
}

void Clip::startDrag() const {
    if (const auto node = lock()) node->world.startDrag(node);
}

void Clip::stopDrag() const {
    if (const auto node = lock()) node->world.stopDrag(*node);
}

Timer Clip::after(Milliseconds delay, Script script) const {
    return schedule(lock(),
                    {.kind = Task::Kind::Delay, .length = delay, .script = std::move(script)});
}

Timer Clip::every(Milliseconds interval, Script script) const {
    return schedule(lock(), {.kind = Task::Kind::Interval,
                             .length = std::max(interval, Milliseconds(1)),
                             .script = std::move(script)});
}

Timer Clip::everyFrame(Script script) const {
    return schedule(lock(), {.kind = Task::Kind::EveryFrame, .script = std::move(script)});
}

Timer Clip::tween(const Tween& to, Milliseconds duration, Script done) const {
    return schedule(
        lock(),
        {.kind = Task::Kind::Tween, .length = duration, .script = std::move(done), .to = to});
}

// The strong reference keeps the node alive off the stage, and the flag keeps removal from ending
// it.
OwnedClip::OwnedClip(const Clip& clip) : Clip(clip), owned_(clip.lock()) {
    write(owned_, &Node::owned, true);
}

OwnedClip::OwnedClip(OwnedClip&& other) noexcept {
    *this = std::move(other);
}

OwnedClip& OwnedClip::operator=(OwnedClip&& other) noexcept {
    // The inner exchange empties the other owner before the outer one stores its node here and
    // hands back the old one. In a self-move old is therefore null, and the clip is kept.
    const auto old = std::exchange(owned_, std::exchange(other.owned_, nullptr));
    other.node_.reset();
    // Follows the reset, so that a self-move gets its weak handle back.
    node_ = owned_;
    if (old && old != owned_) {
        // The flag is cleared first, since dismissing a clip still marked as owned would not end
        // it.
        old->owned = false;
        old->dismiss();
    }
    return *this;
}

OwnedClip::~OwnedClip() {
    if (!owned_) return;
    owned_->owned = false;
    owned_->dismiss();
}

int trailingNumber(std::string_view name) {
    // For "q12" the last non-digit is at 0, so one character goes and "12" remains. A name of
    // digits alone gives npos, and npos + 1 wraps to 0, removing nothing.
    name.remove_prefix(name.find_last_not_of("0123456789") + 1);
    int number = 0;
    // With no digits, or a number too large for int, from_chars leaves the 0 in place.
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number;
}

}  // namespace lumora
