/*
 * Draws a sliding puzzle whose gear tiles turn and light up. The still parts, which are the panel,
 * the path marks and the plates, go into a tile set; two kinds of tile are then built from it, one
 * for each way of turning. The gear's face is set twice, before and after the tiles are built, so
 * the order of the steps in draw() matters.
 */
#include "levels/level020/gear_chain.h"

#include "authoring/boards/board_art.h"
#include "authoring/boards/families.h"
#include "authoring/boards/tile_set.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

constexpr int TEETH = 12;
constexpr float TOOTH = 360.f / TEETH;

std::string gear(float size) {
    const float radius = size / 2;
    std::string outline;
    for (int tooth = 0; tooth < TEETH; ++tooth) {
        // Each tooth is four corners, given as a share of the tooth's 30 degrees and of the
        // radius. Tooth 0 rises from -9 to -4.5, runs flat to 4.5 and falls to 9; the next starts
        // at 21, which leaves a gap of 12 at the root.
        for (const auto& [share, reach] :
             {std::pair{-0.3f, 0.8f}, {-0.15f, 0.99f}, {0.15f, 0.99f}, {0.3f, 0.8f}}) {
            const Point corner = onCircle({}, radius * reach, (tooth + share) * TOOTH);
            outline += fmt::format("{}{:g} {:g}", outline.empty() ? 'M' : 'L', corner.x, corner.y);
        }
    }
    // A flat colour, since a gradient's light would turn with the wheel.
    std::string markup =
        svg::path(outline + "z", R"(fill="#d9ab45" stroke="#3d2a0c" stroke-width="1.3")") +
        svg::circle({}, radius * 0.68f, R"(fill="#b3842b" stroke="#f3dc9a" stroke-width="1.4")");
    for (const Point hole : ringPoints(6, {}, radius * 0.45f))
        markup += svg::circle(hole, radius * 0.14f, R"(fill="#2a1c0a")");
    return markup;
}

/// The wheel looks the same after two teeth, which closes the loop.
SymbolId turningGear(const Studio& studio, SymbolId wheel, bool clockwise) {
    constexpr int FRAMES = 24;
    // Half a tooth, 15 degrees, puts a gap of this wheel where its neighbour has a tooth. As the
    // two turn opposite ways at one speed, they stay in mesh.
    const float from = clockwise ? 0 : TOOTH / 2;
    // The last frame stops one step short of two teeth: 60 * 23 / 24 = 57.5, or 2.5 a frame. The
    // jump back to frame 1 is then the missing 2.5, and no frame is shown twice.
    const float way = (clockwise ? 2 : -2) * TOOTH * (FRAMES - 1) / FRAMES;
    SymbolBuilder clip(FRAMES);
    clip.autoplay()
        .add(wheel)
        .key(1, {.rotation = from}, Ease::Linear)
        .key(FRAMES, {.rotation = from + way});
    return studio.movie.add(clip);
}

/// The gear's axle, which lights up while it turns.
SymbolId axle(const Studio& studio, float size) {
    const auto cap = [&](std::string_view fill) {
        const std::string paint =
            fmt::format(R"(fill="{}" stroke="#2a1c0a" stroke-width="1.4")", fill);
        return faceOf(studio, svg::circle({}, size * 0.1f, paint), size / 4);
    };
    SymbolBuilder clip(2);
    clip.add(cap("url(#metal)")).on(1);
    clip.add(cap("#6dff8a")).on(2);
    return studio.movie.add(clip);
}

/// A lit frame over each cell that needs a gear, and studs on the fixed ones.
std::string pathMarks(const Layout& layout, const BlankSlide& slide) {
    std::string markup;
    for (const int cell : inOrder(std::ssize(slide.array))) {
        const bool fixed = contains(slide.fixed, cell);
        if (fixed) markup += board_art::rivets(layout.cell(cell));
        // Fixed cells are framed whatever the goal says of them; others only when it asks for a
        // certain frame.
        if (!fixed && slide.array[cell - 1] == ANY_FRAME) continue;
        // The inset of 2.5 keeps the wider stroke, which reaches 2.25 outwards, inside the cell.
        const Rect frame = layout.cell(cell).grown(-2.5f);
        markup += svg::rect(frame, 5, R"(fill="none" stroke="#06210d" stroke-width="4.5")") +
                  svg::rect(frame, 5, R"(fill="none" stroke="#6dff8a" stroke-width="2.5")");
    }
    return markup;
}

}  // namespace

Board draw(const Studio& studio, const BoardFile& file, const GearChain& rules) {
    const BlankSlide& slide = rules.slide;
    TileSet set{.layout = fitted(cellPoints(file, std::ssize(slide.frmArr2), slide.shape), {},
                                 {.area = PLAY_AREA.grown(-14)})};
    const float size = set.layout.cellSize;
    const Rect box = Rect::around({}, size, size);
    const std::string plate = board_art::slab(box, "metalDark");
    set.ground = board_art::panel() + board_art::tray(set.layout.bounds());
    set.marks = pathMarks(set.layout, slide);
    set.outline = squareOutline(size);
    // Only the bare plate for now, since the tiles get a turning wheel of their own above it.
    set.faces[GearChain::GEAR] = faceOf(studio, plate, size);
    set.faces[GearChain::PLAIN] = faceOf(
        studio,
        board_art::slab(box, "wood") + svg::rect(box.grown(-size / 5), 3, R"(opacity=".14")") +
            board_art::bevel(box.grown(-size / 5)),
        size);

    // With an odd number of columns, two kinds of tile in turn make meshing gears run against
    // each other.
    const SymbolId wheel = faceOf(studio, gear(size), size + 2);
    std::vector<SymbolBuilder> tiles;
    // With three columns the cell below number 1 is number 4, of the other kind; with four columns
    // it would be number 5, of the same kind.
    for (const bool clockwise : {true, false}) {
        // The reference holds only until the next emplace_back, which may move the builders.
        SymbolBuilder& tile = tiles.emplace_back(set.tile(slide.blank));
        showOnlyOn(tile.add(turningGear(studio, wheel, clockwise), "mc"), GearChain::GEAR);
        showOnlyOn(tile.add(axle(studio, size), "w1"), GearChain::GEAR);
    }
    // The still gear comes in after the tiles have taken the bare plate; set earlier, it would
    // show beneath the turning one.
    set.faces[GearChain::GEAR] = faceOf(studio, plate + gear(size), size);
    return set.assemble(studio, tiles, slide.solved());
}

}  // namespace lumora
