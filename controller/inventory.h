#pragma once

#include "controller/level.h"

namespace lumora {

/// The strip of slots: taking objects, showing and scrolling the items, and dragging them.
class Inventory {
public:
    struct Listener {
        /// An item that has an inner view was pressed.
        std::function<void(int item, const View& view)> inspect;
        /// An item was let go with its slot there.
        std::function<void(int item, const Clip& slot)> drop;
    };

    Inventory(Level& level, Listener listener) : level_(level), listener_(std::move(listener)) {}

    /// Rebuilds the slots from the record and arms them.
    void hideinventary();
    /// Hides an object that has been taken, and otherwise lets a click take it.
    void object_takenfun(const Clip& clip, const Object& object);
    /// Takes an item out and closes the gap. One that is not held changes nothing.
    void visiblefalse(int item);
    /// Hides an item's slot while its inner view is open; 0 shows it again.
    void setInspected(int item);
    /// Hides the slot of a kept tool while it is at work; 0 shows it again.
    void setInUse(int item);
    const std::vector<int>& items() const { return items_; }

private:
    Clip slot(std::size_t index) const;
    void clickFunction(const Object& object);
    void downFun(std::size_t index);
    void upFun(std::size_t index);
    void rearrange();
    void update(double position) const;

    Level& level_;
    Listener listener_;
    Clip mcContainer;
    float height_ = 0;
    std::vector<Point> homes_;
    std::vector<int> items_;
    int inspected_ = 0;
    int inUse_ = 0;
    int dragged_ = 0;
};

}  // namespace lumora
