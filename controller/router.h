#pragma once

#include <map>

#include "controller/mechanisms.h"

namespace lumora {

/// Moves the player between rooms, zoom views and inner views, and sets each up on arrival.
class Router {
public:
    Router(Level& level, Inventory& inventory, Mechanisms& mechanisms)
        : level_(level), inventory_(inventory), mechanisms_(mechanisms) {}

    /// Starts following clicks, at the saved label or else in the first room.
    void start();
    void stop() const;

    void mainHandler(int room);
    void viewHandler(const View& view);
    /// Stores the label on screen as the one to continue at, with the room its back button leads
    /// to. The back room is likeliest next, then `alsoAhead`.
    void arriveInZoom(int backRoom, std::vector<std::string> alsoAhead = {});
    /// Shows the things of a room on the screen in front as the room has them, still and out of
    /// reach, but for `except`: what stands beside a zoom view's prop, or around a puzzle's board.
    void showStill(int room, const View* except = nullptr);
    /// Opens an item's inner view, unless one is open already.
    void inspect(int item, const View& view);
    /// Goes to a zoom view from wherever the player is.
    void jumpTo(const std::string& label);

private:
    void zoomFun(const std::string& name);
    void openZoom(const std::string& label) const;
    void goBack() const;
    void closeInnerView() const;
    void inerwindowfun(const std::vector<UsedItems>& table) const;
    void anticipate(std::vector<std::string> labels,
                    std::map<std::string, std::string, std::less<>> pressesLeadTo = {}) const;

    Level& level_;
    Inventory& inventory_;
    Mechanisms& mechanisms_;
    std::string backFrame;
    std::string lastFrame;
};

}  // namespace lumora
