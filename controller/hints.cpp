/*
 * Arms the hint button in two ways: in a room it flashes markers over the spots that still have
 * something to show, and in a view it flips the button between its two frames. Room markers are
 * the scene's children whose names start with "hzoom".
 */
#include "controller/hints.h"

namespace lumora {
namespace {

std::vector<Clip> markersOf(const Clip& scene) {
    std::vector<Clip> markers = scene.children();
    std::erase_if(markers, [](const Clip& child) { return !child.name().starts_with("hzoom"); });
    return markers;
}

void checkzmbtn(const Level& level) {
    if (!level.sheet.options.silentRoomHint) level.playsound("click");
    for (const Clip& marker : markersOf(level.gameMc)) {
        // The number at the end of a marker's name leads to the zoom clip it belongs to; if that
        // clip is hidden, the marker stays dark.
        if (!level.gameMc[zoomLabel(trailingNumber(marker.name()))].visible()) continue;
        const Clip mark = marker["mc"];
        mark.show();
        mark.after(1000ms, [mark] { mark.hide(); });
    }
}

}  // namespace

void armRoomHint(const Level& level) {
    for (const Clip& marker : markersOf(level.gameMc)) {
        // A marker lies in the scene all the time and must not catch clicks meant for what is
        // under it.
        marker.setInputEnabled(false);
        marker["mc"].hide();
    }
    level.gameMc["hint_btn"].arm(Pointer::Click, [&level] { checkzmbtn(level); });
}

void armViewHint(const Level& level, bool due) {
    const Clip button = level.gameMc["hint_btn"];
    button.setVisible(due);
    button.arm(Pointer::Click,
               [button] { button.gotoAndStop(button.currentFrame() == 1 ? 2 : 1); });
}

}  // namespace lumora
