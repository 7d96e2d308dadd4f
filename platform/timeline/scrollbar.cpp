/*
 * Measures thumb and track once, then lets one handler turn each press or move into a thumb
 * position and a share from 0 to 1.
 */
#include "platform/timeline/scrollbar.h"

#include <algorithm>

namespace lumora {

void bindScrollbar(const Clip& bar, std::function<void(double)> moved) {
    const Clip thumb = bar["thumb"];
    const Rect track = bar["track"].pose().matrix().apply(bar["track"].localBounds());
    const float length = thumb.pose().matrix().apply(thumb.localBounds()).height;
    const float top = track.y + length / 2;
    // Kept at 1 or more, so that a thumb as long as its track causes no division by zero.
    const float travel = std::max(track.height - length, 1.F);
    thumb.setPosition({thumb.position().x, top});

    const auto follow = [=, moved = std::move(moved)](const PointerEvent& event) {
        const float share = std::clamp((bar.toLocal(event.position).y - top) / travel, 0.F, 1.F);
        thumb.setPosition({thumb.position().x, top + share * travel});
        moved(share);
    };
    bar.setHandCursor(true);
    bar.on(Pointer::Press, follow);
    bar.on(Pointer::Move, follow);
}

}  // namespace lumora
