#pragma once

#include "authoring/boards/board.h"
#include "authoring/level/clue_trail.h"
#include "authoring/level/code.h"
#include "authoring/level/item_looks.h"
#include "authoring/level/tearing.h"

namespace lumora {

/// What is settled for the whole level before any view is drawn.
struct Production {
    /// `scene` has been through `castScene`.
    Production(const Studio& studio, const Catalogue& catalogue, const Sheet& sheet,
               const Scene& scene);

    /// In `ITEM_BOX`.
    PictureId itemPicture(int item) const;
    /// Null for a view without a lock or keypad.
    const Code* codeOf(const View& view) const;
    std::vector<Clue> cluesIn(const View& view) const;
    /// The width in stage units that these clues need between them.
    float widthFor(const std::vector<Clue>& clues) const;
    /// The clues side by side in a pale box.
    SymbolId drawClues(const std::vector<Clue>& clues, const Rect& box) const;
    /// As `clueLegibility`, for the least legible of the clues that `drawClues` lays out in `box`;
    /// a board's strip counts as legible.
    float legibilityOf(const std::vector<Clue>& clues, const Rect& box) const;
    /// The same as markup, for what an item carries.
    std::string clueMarkup(const std::vector<Clue>& clues, const Rect& box) const;
    /// Where those two lay each clue out, and the signs it shows.
    std::vector<LaidClue> laidClues(const std::vector<Clue>& clues, const Rect& box) const;
    /// How the sheet of a view's clue pieces is torn.
    const Tearing& tearingOf(const View& view) const;
    /// What the view's hint button shows.
    SymbolId drawHint(const View& view) const;

    const Studio& studio;
    const Catalogue& catalogue;
    const Sheet& sheet;
    const Scene& scene;
    ItemLooks items;
    ClueTrail trail;
    std::map<std::string, Code> codes;        ///< by label
    std::map<std::string, Board> boards;      ///< by label
    std::map<std::string, Tearing> tearings;  ///< by label, for views of clue pieces
};

}  // namespace lumora
