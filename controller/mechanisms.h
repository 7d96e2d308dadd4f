#pragma once

#include <optional>

#include "controller/inventory.h"

namespace lumora {

/// Brings a view's content to life from the flags: its objects, its clip's scripts, and drops.
class Mechanisms {
public:
    /// `finish` ends the level, one second after its exit has opened.
    Mechanisms(Level& level, Inventory& inventory, Script finish)
        : level_(level), inventory_(inventory), finish_(std::move(finish)) {}

    /// The scene has arrived on the view.
    void enter(const View& view);
    /// The scene has arrived in the view's room, whose copy shows the same state but takes no
    /// presses.
    void showInRoom(const View& view);
    /// A close-up shows the view's clip beside its own prop: in the state that its room shows,
    /// worked out from the flags alone, and taking no presses. No script runs, so it changes no
    /// flag, sound, input or motion.
    void showStill(const View& view) const;
    /// Offers an item, let go with its slot there, to the view on screen.
    void drop(const View& view, int item, const Clip& slot);
    /// The puzzle that entering the view goes straight on to: its own mechanism is worked, and its
    /// gate waits for the puzzle.
    std::optional<int> puzzleBehind(const View& view) const;

private:
    void attachScripts(const View& view, const Clip& clip);
    void startScript(const View& view, const Clip& clip);
    void gateScript(const View& view, const Clip& clip) const;
    void stopScript(const View& view, const Clip& clip);
    void exitScript(const View& view);
    void arm(const View& view, const Clip& clip);
    void showCluePieces(const View& view, const Clip& holder) const;
    void derive(const std::vector<Derivation>& rules) const;
    void dropOnStage(const Drop& drop, const Clip& clip, int item);
    void dropPiece(const PieceSet& set, const Clip& clip, int item);
    int stillFrame(const View& view, const Clip& clip) const;
    void showObjects(const View& view, const Clip& holder) const;
    bool onScreen(const View& view) const;
    Clip holderOf(const View& view) const;

    Level& level_;
    Inventory& inventory_;
    Script finish_;
};

}  // namespace lumora
