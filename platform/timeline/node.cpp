/*
 * Keeps the live tree of clips in step with the timelines of their symbols. Entering a frame
 * dismisses children whose span has ended, re-poses those that stay, places the new ones, and only
 * then runs scripts, parent before child. Children are shared pointers while `parent` is a plain
 * one, so the code that cuts a node loose clears the link and holds the node until it is done.
 * What can be seen marks the world dirty through `touch`.
 */
#include "platform/timeline/node.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/timeline/world.h"

namespace lumora {
namespace {

std::atomic<std::uint64_t> nextSerial = 1;

}  // namespace

Node::Node(World& world) : world(world), serial(nextSerial++) {}

// Needs `movie` set and a shared pointer already owning this node, for `place` and `setPlaying`.
// No script runs here; that waits for `arrive`.
void Node::instantiate(const Symbol& of) {
    symbol = &of;
    for (const Placement& child : of.children) {
        if (livesOn(child, 1)) place(child);
    }
    setPlaying(of.autoplay);
}

std::shared_ptr<Node> Node::place(const Placement& source) {
    auto child = std::make_shared<Node>(world);
    child->movie = movie;
    child->placement = &source;
    // The depth is the index within the symbol's list, so `source` must be an element of that list
    // and not a copy.
    child->depth = static_cast<std::size_t>(&source - symbol->children.data());
    child->name = source.name;
    child->pose = poseAt(source, frame);
    child->visible = source.visible;
    child->takesInput = source.takesInput;
    if (const auto* id = std::get_if<SymbolId>(&source.content)) {
        child->instantiate((*movie)[*id]);
    } else if (const auto* field = std::get_if<Text>(&source.content)) {
        // A copy, so that changes to this text leave the shared movie as it is.
        child->text = std::make_unique<Text>(*field);
    } else {
        child->picture = std::get<PictureId>(source.content);
    }
    insert(child);
    return child;
}

void Node::insert(const std::shared_ptr<Node>& child) {
    child->parent = this;
    // Among equal depths the newcomer goes last, and so on top.
    children.insert(std::ranges::upper_bound(children, child->depth, {}, &Node::depth), child);
}

void Node::attachOnTop(const std::shared_ptr<Node>& child) {
    child->detach();
    // Stays above every depth the timeline may still fill: with 5 placements and only depth 2
    // alive, the child gets 5, and the next one 6.
    child->depth = std::max(symbol ? symbol->children.size() : 0,
                            children.empty() ? 0 : children.back()->depth + 1);
    insert(child);
    child->touch();
    ++world.upcomingVersion;
}

void Node::detach() {
    if (!parent) return;
    // Must precede the cut, since `shown` climbs through the parent to the root.
    touch();
    const auto self = shared_from_this();
    std::erase(std::exchange(parent, nullptr)->children, self);
}

void Node::dismiss() {
    const auto self = shared_from_this();
    detach();
    if (owned) {
        placement = nullptr;
    } else {
        end();
        world.bury(self);
    }
}

void Node::end() {
    gone = true;
    playing = false;
    for (const auto& child : children) {
        if (child->owned) {
            child->parent = nullptr;
            child->placement = nullptr;
        } else {
            child->end();
        }
    }
    // Left until after the loop, which erasing would upset.
    std::erase_if(children, [](const auto& child) { return child->owned; });
}

void Node::enter(int target) {
    if (target == frame) return;
    const int before = std::exchange(frame, target);
    touch();

    // A copy, because `dismiss` erases from `children`.
    for (const auto& child : std::vector(children)) {
        if (!child->placement) continue;
        if (!livesOn(*child->placement, frame)) {
            child->dismiss();
        } else if (child->followsKeys) {
            child->pose = poseAt(*child->placement, frame);
        }
    }
    // Going from frame 3 to 7 places a child of 6 to 9, but one of 4 to 5 never appears. A child
    // that a script removed midway returns only when its span is entered afresh.
    for (const Placement& child : symbol->children) {
        if (livesOn(child, frame) && !livesOn(child, before)) {
            place(child);
            ++world.upcomingVersion;
        }
    }
    arrived_ = false;
    arrive();
}

void Node::arrive() {
    if (arrived_ || gone) return;
    // Set before the script runs, so that a nested call does not run it twice.
    arrived_ = true;
    if (const auto script = scripts.find(frame); script != scripts.end() && script->second) {
        // A copy, since the script may replace itself.
        Script(script->second)();
    }
    if (children.empty()) return;
    // A child that stayed from the previous frame has already arrived and returns at once.
    for (const auto& child : std::vector(children)) child->arrive();
}

void Node::setPlaying(bool on) {
    // A clip of one frame cannot play, whatever is asked.
    on = on && frameCount() > 1;
    if (on) {
        playingSince = world.present();
        world.enlist(shared_from_this());
    }
    playing = on;
}

bool Node::onStage() const {
    return parent ? parent->onStage() : this == world.root.get();
}

bool Node::shown() const {
    return visible && (parent ? parent->shown() : this == world.root.get());
}

void Node::touch() const {
    if (!world.dirty && shown()) world.dirty = true;
}

Matrix Node::stageMatrix() const {
    return parent ? parent->stageMatrix() * pose.matrix() : pose.matrix();
}

Rect Node::bounds(const Matrix& matrix) const {
    if (picture) return matrix.apply((*movie)[*picture].bounds);
    if (text) return matrix.apply(text->box);
    // A shape stands for the whole clip, so its children are not measured. Hidden children of
    // other clips do count.
    if (symbol && !symbol->shape.empty()) return matrix.apply(Rect::enclosing(symbol->shape));
    Rect all;
    for (const auto& child : children)
        all = all.united(child->bounds(matrix * child->pose.matrix()));
    return all;
}

bool Node::covers(Point local) const {
    if (picture || text) return bounds({}).contains(local);
    if (symbol && !symbol->shape.empty()) return polygonContains(symbol->shape, local);
    return std::ranges::any_of(children, [&](const auto& child) {
        // A pose squashed to nothing has no inverse and covers no point.
        const auto inverse = child->pose.matrix().inverse();
        return inverse && child->covers(inverse->apply(local));
    });
}

Node* Node::hit(Point inParent) {
    if (!visible || !takesInput) return nullptr;
    const auto inverse = pose.matrix().inverse();
    if (!inverse) return nullptr;
    const Point local = inverse->apply(inParent);
    if (picture || text) return covers(local) ? this : nullptr;
    if (symbol && symbol->mask && !symbol->mask->contains(local)) return nullptr;

    const bool shaped = symbol && !symbol->shape.empty();
    // From the top down, the reverse of painting order.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        Node* found = (*child)->hit(local);
        if (!found) continue;
        // A nameless picture without handlers inside a named button is decoration, so the button
        // takes the pointer. If this clip has a shape, the search goes on and the shape decides at
        // the end.
        if (mouseChildren && !found->isDecoration()) return found;
        if (!shaped) return this;
    }
    return shaped && covers(local) ? this : nullptr;
}

}  // namespace lumora
