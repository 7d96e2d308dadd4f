/*
 * Draws a board of sliding track tiles with a marker that is steered by four arrow buttons. The
 * cells are fitted to the left of a strip kept for the arrow pad, then a face is made for each
 * tile frame, and the set is assembled from them. The picture of the solved board comes from
 * replaying the rules' own moves. The face of the last cell's frame changes on the way, so the
 * order of the steps matters.
 */
#include "levels/level093/marker_path.h"

#include "authoring/boards/board_art.h"
#include "authoring/boards/families.h"
#include "authoring/boards/tile_set.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

constexpr float PAD_REACH = 38;
// 76 for the reach on both sides, 41 for a button and 14 to spare make 131.
constexpr float PAD_WIDTH = 2 * PAD_REACH + BUTTON_SIZE + 14;

float angleOf(int side) {
    // Sides are numbered clockwise from Up, a quarter turn each.
    return 90.f * (side - MarkerPath::Up);
}

/// A stone with a groove from its middle to each open side. One without any is an iron block.
std::string trackTile(const std::vector<int>& sides, float size) {
    const Rect box = Rect::around({}, size, size);
    if (sides.empty()) return board_art::slab(box, "metalDark");
    std::string outline;
    for (const int side : sides) {
        // For a tile of 60, the side after Up ends at (30, 0), the middle of the right edge, where
        // the groove meets that of the next tile.
        const Point edge = onCircle({}, size / 2, angleOf(side));
        outline += fmt::format("M0 0L{:g} {:g}", edge.x, edge.y);
    }
    return board_art::slab(box, "stone") + board_art::rail(outline, size / 5);
}

/// The far corner's flag stands in a ring of the marker's colour.
std::string finish(const Rect& cell) {
    return board_art::socket(cell.centre(), cell.width * 0.66f, board_art::colorOf(0)) +
           icon("game/checkered-flag", cell.grown(-cell.width * 0.31f), "#fff");
}

}  // namespace

Board draw(const Studio& studio, const BoardFile& file, const MarkerPath& rules) {
    const BlankSlide& slide = rules.slide;
    const int count = std::ssize(slide.frmArr2);
    Rect room = PLAY_AREA.grown(-10);
    // The strip on the right belongs to the pad.
    room.width -= PAD_WIDTH;
    TileSet set{.layout = fitted(cellPoints(file, count, slide.shape), {}, {.area = room})};
    const float size = set.layout.cellSize;
    set.outline = squareOutline(size);
    for (int frame = 1; frame < slide.blank; ++frame)
        set.faces[frame] = faceOf(studio, trackTile(rules.connectors[frame - 1], size), size);
    const std::string lastTrack = trackTile(rules.connectors[slide.frmArr2.back() - 1], size);
    // Replaces the plain face made in the loop. Faces go by frame, not by cell, so a second tile
    // with this frame would carry the flag too.
    set.faces[slide.frmArr2.back()] =
        faceOf(studio, lastTrack + finish(Rect::around({}, size, size)), size);

    const Point pad{PLAY_AREA.right() - PAD_WIDTH / 2, PLAY_AREA.centre().y};
    const std::string marker = board_art::token(studio.theme, 0, {}, size * 0.56f);
    set.ground = board_art::panel() + board_art::tray(set.layout.bounds()) +
                 board_art::socket(pad, 2 * PAD_REACH + 16, "url(#trim)") +
                 svg::placed(marker, pad, 0.7f);
    for (const int cell : slide.fixed) set.marks += board_art::rivets(set.layout.cell(cell));
    for (int side = MarkerPath::Up; side <= MarkerPath::Left; ++side) {
        const std::string pointer = fmt::format(
            R"x(<path transform="rotate({:g})" d="M0-11L9 1H3.5V9H-3.5V1H-9z" fill="{}"/>)x",
            angleOf(side), studio.theme.ink);
        // The pad is already in stage coordinates, so its places join the layout after the
        // fitting. Places and button symbols are pushed in pairs to keep their indices equal.
        set.layout.buttons.push_back(onCircle(pad, PAD_REACH, angleOf(side)));
        set.buttons.push_back(
            buttonOf(studio, board_art::knob(studio.theme, "", {}, BUTTON_SIZE) + pointer));
    }

    // Built while the last frame still shows the flag. The marker is a hidden child of the tile.
    SymbolBuilder tile = set.tile(slide.blank);
    tile.add(faceOf(studio, marker, size * 0.64f), "mc").hidden();

    // Starts from the opening frames and applies each move in turn, so the moves must be a full
    // solution.
    MarkerPath::State won{slide.frmArr2};
    for (const MarkerPath::Move move : rules.moves()) won = rules.after(won, move);
    // In the solved picture the marker has arrived and takes the flag's place.
    set.faces[slide.frmArr2.back()] = faceOf(studio, lastTrack + marker, size);
    return set.assemble(studio, {tile}, won.frames);
}

}  // namespace lumora
