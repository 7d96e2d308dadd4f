#pragma once

#include "authoring/ui/widgets.h"

/// The app's small panels. Each stops presses on what lies under it, and is in stage coordinates
/// unless it says otherwise.
namespace lumora::screens {

/// A clip with a dimmer and a panel in the middle of the stage, to be filled further.
struct Dialog : SymbolBuilder {
    Dialog(const Widgets& ui, float width, float height, std::string_view titleKey, int frames = 1);

    /// A point given from the middle of the panel's top edge.
    Point at(float x, float y) const { return {box.centre().x + x, box.y + y}; }
    /// A sentence across the panel, with its middle `y` below the top edge.
    Child say(std::string_view key, float y);
    /// `name` is the close button's.
    SymbolId finish(std::string name);

    const Widgets& ui;
    Rect box;
};

/// About its origin.
SymbolId pausePopup(const Widgets& ui);
SymbolId exitDialog(const Widgets& ui);
SymbolId moreGamesPopup(const Widgets& ui);
SymbolId optionsPanel(const Widgets& ui);
SymbolId shareDialog(const Widgets& ui);
/// An icon and a sentence, with a `btnClose`.
SymbolId notice(const Widgets& ui, std::string_view icon, std::string_view key);

}  // namespace lumora::screens
