/*
 * Keeps the list of items the player holds and shows it in a strip of slots. `items_` is the
 * source: every change to it goes through `rearrange`, which redraws the slots and writes the list
 * to the record. Taking an object flies a picture of it to the next free slot before the item is
 * added, and a press on a slot either opens the item's inner view or drags it until it is dropped
 * through the listener.
 */
#include "controller/inventory.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/timeline/scrollbar.h"

namespace lumora {
namespace {

/// How much of the strip is on the screen, in its own units.
constexpr float VISIBLE_HEIGHT = 800;

}  // namespace

// Indices start at 0, but the slot clips are named from `i1`.
Clip Inventory::slot(std::size_t index) const {
    return mcContainer.child("i", static_cast<int>(index) + 1);
}

void Inventory::hideinventary() {
    mcContainer = level_.gameMc["mcContent"]["mcContainer"];
    height_ = mcContainer.localBounds().height;
    items_ = level_.record.inventory(level_.sheet.itemCount());
    // 0 stands for no item in all three.
    inspected_ = inUse_ = dragged_ = 0;
    homes_.clear();
    for (std::size_t index = 0; index < SLOT_COUNT; ++index) {
        const Clip clip = slot(index);
        // The resting places are noted here, for a dragged slot to return to and a taken item to
        // fly to.
        homes_.push_back(clip.position());
        clip.setMouseChildren(false);
        clip.arm(Pointer::Press, [this, index] { downFun(index); });
        clip.on(Pointer::LetGo, [this, index] { upFun(index); });
    }
    rearrange();
    bindScrollbar(level_.gameMc["_mcScrollbar"], [this](double position) { update(position); });
}

void Inventory::object_takenfun(const Clip& clip, const Object& object) {
    const LevelRecord& record = level_.record;
    // Already taken objects are hidden. One whose condition does not hold yet is left unarmed, and
    // shows only if it may be seen early.
    if (record.value(object.flag) >= object.takenAt) return clip.hide();
    if (!record.holds(object.when)) return clip.setVisible(object.seenEarly);
    clip.arm(Pointer::Click, [this, clip, &object] {
        // With a full strip the click does nothing and the object stays armed. This also keeps the
        // index into `homes_` in range when the flight begins.
        if (items_.size() >= SLOT_COUNT) return;
        level_.playsound("itemcollect");
        clip.hide();
        clip.disarm();
        clickFunction(object);
    });
}

void Inventory::clickFunction(const Object& object) {
    const Clip& scene = level_.gameMc;
    const Clip flying = scene["_tween1"];
    const Point from = scene.toLocal(level_.host.stage.pointer());
    const Point to = scene.toLocal(mcContainer.toStage(homes_[items_.size()]));
    // Input stays off until the item lands, so no second object can head for the same slot.
    level_.enablefalse();
    flying.gotoAndStop(object.item);
    flying.setPose({from.x, from.y});
    flying.raise();
    flying.show();

    // The flag changes with the item's arrival, so a game saved in between loses nothing.
    const Tween flight{.position = to, .scale = level_.sheet.options.smallItems ? 0.2F : 0.5F};
    flying.tween(flight, 800ms, [this, flying, &object] {
        flying.hide();
        items_.push_back(object.item);
        rearrange();
        level_.record.set(object.flag, level_.record.value(object.flag) + 1);
        level_.record.markSaved();
        level_.enabletrue();
    });
}

void Inventory::visiblefalse(int item) {
    const auto held = std::ranges::find(items_, item);
    if (held == items_.end()) return;
    items_.erase(held);
    rearrange();
}

void Inventory::setInspected(int item) {
    inspected_ = item;
    rearrange();
}

void Inventory::setInUse(int item) {
    // Redraws only when the tool really changes.
    if (std::exchange(inUse_, item) != item) rearrange();
}

// Items fill the slots without gaps: taking 7 out of 4, 7, 2 moves 2 up to the second slot and
// hides the third. An item that is inspected or in use keeps its place and only its slot is
// hidden, so the others do not shift.
void Inventory::rearrange() {
    for (std::size_t index = 0; index < SLOT_COUNT; ++index) {
        const Clip clip = slot(index);
        const bool placed = index < items_.size();
        if (placed) clip.gotoAndStop(items_[index]);
        clip.setVisible(placed && items_[index] != inspected_ && items_[index] != inUse_);
    }
    level_.record.setInventory(items_);
}

void Inventory::downFun(std::size_t index) {
    if (index >= items_.size()) return;
    const int item = items_[index];
    level_.gameMc["txtObject"].setText(
        level_.sheet.strInventoryObject[static_cast<std::size_t>(item)]);
    // An item with an inner view is never dragged, so `dragged_` stays 0 and letting go drops
    // nothing.
    if (const View* view = level_.sheet.innerViewOf(item)) return listener_.inspect(item, *view);
    dragged_ = item;
    slot(index).raise();
    slot(index).startDrag();
}

void Inventory::upFun(std::size_t index) {
    const Clip clip = slot(index);
    const int item = std::exchange(dragged_, 0);
    level_.gameMc["txtObject"].setText("");
    clip.stopDrag();
    // A delay may have begun an animation, or moved the items up, while this one was held.
    const bool stillHeld = index < items_.size() && items_[index] == item;
    // The listener gets the slot where it was let go, so the slot goes home only afterwards,
    // whether or not the drop was passed on.
    if (stillHeld && level_.gameMc.inputEnabled()) listener_.drop(item, clip);
    clip.setPosition(homes_[index]);
}

void Inventory::update(double position) const {
    // Rounds to whole units: with a height of 1200, position 0.5 moves the strip to -200 and
    // position 1 to -400, where its lower end meets the edge of the visible part.
    const auto y = static_cast<float>(-std::floor((height_ - VISIBLE_HEIGHT) * position + 0.5));
    mcContainer.tween(
        {.position = Point{mcContainer.position().x, y}, .ease = Ease::ExponentialOut},
        level_.sheet.options.smallItems ? 200ms : 500ms);
}

}  // namespace lumora
