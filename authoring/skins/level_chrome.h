#pragma once

#include "authoring/kit/theme.h"
#include "authoring/skins/skin.h"
#include "controller/sheet.h"

namespace lumora {

/// The part of the stage that the HUD, the inventory and the back button leave free.
inline constexpr Rect PLAY_AREA{8, 54, 692, 384};
/// Where a view's hint is drawn, on a pale card that the hint button supplies.
inline constexpr Rect HINT_AREA{86, 84, 540, 320};
/// An item's picture, about its origin, at the size it flies at. A slot shows it smaller.
inline constexpr Rect ITEM_BOX{-48, -48, 96, 96};

/// Where the marker of a hotspot stands: on its middle, as large as the play area leaves room for
/// at the height of its pulse, and moved in from the edge only where even a small one would spill.
Pose hintMarkerPose(const Rect& hotspot);

/// Adds the controls that every level's scene clip carries, in the level's skin. Children are added
/// back to front, so each call comes after the pictures that it must lie over.
class LevelChrome {
public:
    /// The scene waits on its first frame. Next are "add", "start", "inst", "game", then all rooms
    /// and views, then "cong".
    static constexpr int FIRST_PLAY_FRAME = 6;

    /// `scene` has one frame for each of those.
    LevelChrome(const Studio& studio, const Sheet& sheet, SymbolBuilder& scene);

    /// First of all: the labels up to "game" with their screens, over a picture of the level that
    /// fills the stage, or a softer one where it is shaded.
    void addOpening(PictureId backdrop, PictureId shaded);
    /// The arrows to the neighbouring rooms, and the hint button.
    void addRoomControls(int frame, int room);
    /// The back button, and with a hint (in stage coordinates, inside `HINT_AREA`) its button.
    void addViewControls(int frame, std::optional<SymbolId> hint);
    void addInnerControls(int frame);
    /// Back, skip, reset and hint. The hint is the solved board, as large as the board itself.
    void addPuzzleControls(int frame, SymbolId solved);
    /// The symbol of a marker `hzoom<N>`, about its origin. `hintMarkerPose` places it.
    SymbolId hintMarker();
    /// Last of all: the game screen's controls, the label "cong", and the sound effects. Frame k of
    /// `items` shows item k in `ITEM_BOX`. What lies behind the ending is added before.
    void addGameScreen(SymbolId items);

private:
    void addStartScreen();
    void addInstructions();
    void addInventory(SymbolId items);
    void addTopRow();
    void addVideoHelp();
    void addHintButton(int frame, std::optional<PictureId> card, std::optional<SymbolId> hint);
    /// Adds a child that lives from "game" to the last view.
    SymbolBuilder::Child addInPlay(std::variant<PictureId, SymbolId, Text> content,
                                   std::string name = {});
    int lastPlayFrame() const { return scene_.frameCount() - 1; }

    Studio studio_;
    const Sheet& sheet_;
    SymbolBuilder& scene_;
    Texts texts_;
    Skin skin_;
};

}  // namespace lumora
