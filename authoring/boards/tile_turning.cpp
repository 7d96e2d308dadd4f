/*
 * Draws two kinds of puzzle whose tiles turn in place. A TileSet is prepared first, as pieces of
 * the cover or as dials, with its faces keyed by tile number. TurningBoard then makes a clip of
 * each face with one frame per angle, and puts the face at its goal angle in the likeness. Tiles
 * of the first kind have a single frame and share a button beside them; those of the second have
 * as many frames as their length.
 */
#include "puzzles/tile_turning.h"

#include <algorithm>

#include "authoring/boards/board_art.h"
#include "authoring/boards/families.h"
#include "authoring/boards/tile_set.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

constexpr float TURN_BUTTON_SIZE = 66;

// Frame 1 is upright, and the last frame stops one step short of a full turn: 4 frames give 0, 90,
// 180 and 270. `length` must not be 0.
float angleOf(int frame, int length) {
    return 360.f * (frame - 1) / length;
}

/// Boards whose tiles each keep their own picture: `set.faces` is by tile, not by frame.
struct TurningBoard {
    // Reads the ground, faces, cells and outline of the set; its marks, angles, buttons and prefix
    // have no effect here. Face numbers start at 1 and index the cells, `lengths` and `goal`, so
    // all three must reach the highest number.
    TurningBoard(const Studio& studio, const TileSet& set, const Frames& lengths,
                 const Frames& goal) {
        const PictureId ground = studio.picture(set.ground, BOARD_AREA);
        clip.add(ground);
        likeness.add(ground);
        for (const auto& [number, face] : set.faces) {
            const int length = lengths[number - 1];
            const Point place = set.layout.cells[number - 1];
            SymbolBuilder tile(length);
            for (const int frame : inOrder(length))
                tile.add(face).on(frame).at(Pose{.rotation = angleOf(frame, length)});
            clip.add(studio.movie.add(tile.shape(set.outline)), fmt::format("i{}", number))
                .at(place);
            likeness.add(face).at(
                Pose{.x = place.x, .y = place.y, .rotation = angleOf(goal[number - 1], length)});
        }
    }

    Board finish(const Studio& studio) const {
        return {studio.movie.add(clip), studio.movie.add(likeness)};
    }

    // Open to the caller, who can add more children until `finish` puts both into the movie.
    SymbolBuilder clip;
    SymbolBuilder likeness;
};

// The goal in counting order ties picture n to cell n, which is the keying that TurningBoard
// expects.
TileSet pieces(const Studio& studio, const BoardFile& file, int count, const Shape& shape) {
    return pictureTiles(studio, {.cells = cellPoints(file, count, shape), .goal = inOrder(count)});
}

SymbolId turnButton(const Studio& studio) {
    const SymbolId knob = faceOf(
        studio, board_art::knob(studio.theme, "game/clockwise-rotation", {}, TURN_BUTTON_SIZE),
        TURN_BUTTON_SIZE);
    SymbolBuilder button(2);
    button.add(knob).on(1);
    // The second frame shows the same knob smaller and one unit lower, while the button's outline
    // keeps its full size.
    button.add(knob).on(2).at(0, 1, 0.88f);
    return studio.movie.add(button.shape(roundOutline(TURN_BUTTON_SIZE)));
}

/// A dial's face, with a tick for each frame and a jewel where its hand must point.
std::string dialFace(const Theme& theme, Point centre, float size, int length, int goal) {
    const float radius = size / 2;
    std::string markup = board_art::knob(theme, "", centre, size);
    for (const int frame : inOrder(length)) {
        markup += svg::circle(onCircle(centre, radius * 0.69f, angleOf(frame, length)),
                              size * 0.022f, fmt::format(R"(fill="{}")", theme.ink));
    }
    // The jewel's inner edge, at 0.86 - 0.17 = 0.69 of the radius, just reaches the middle of the
    // ring of ticks.
    const Point jewel = onCircle(centre, radius * 0.86f, angleOf(goal, length));
    return markup +
           svg::circle(jewel, size * 0.085f,
                       fmt::format(R"(fill="{}" stroke="#120a06" stroke-width="1.5")",
                                   board_art::colorOf(0))) +
           svg::circle(jewel - Point{2, 2}, size * 0.025f, R"(fill="#fff" opacity=".7")");
}

// Drawn for a dial 100 wide, then scaled: at size 130 the tip is 36 * 1.3 = 46.8 from the centre,
// just past the ticks at 44.85. It points up, to agree with the angle of frame 1.
std::string dialHand(const Theme& theme, float size) {
    return svg::placed(
        svg::path("M0-34L6-4 4 12H-4L-6-4z", fmt::format(R"(fill="{}")", theme.ink)) +
            svg::path("M0-36L8-17 0-21-8-17z",
                      fmt::format(R"(fill="{}" stroke="#120a06")", board_art::colorOf(0))) +
            svg::circle({}, 6, R"x(fill="url(#trim)" stroke="#120a06")x"),
        {}, size / 100);
}

/// Of the card beside the dials, and the room between them.
constexpr float CARD_WIDTH = 124;
constexpr float CARD_GAP = 26;

/// A card beside the dials with them drawn small as they must end, links and all: the jewels
/// alone read as studs on the rim.
std::string goalCard(const Theme& theme, const Layout& layout, const TileStepping& rules) {
    const Rect box = layout.bounds();
    // A layout of 416 by 208 gets a scale of 104 / 416 = 0.25 and a card of 124 by 72, with 10
    // units to spare on each side.
    const float scale = (CARD_WIDTH - 20) / std::max(box.width, box.height);
    const Point middle{(box.right() + PLAY_AREA.right() + 6) / 2, box.centre().y};
    const Rect card = Rect::around(middle, CARD_WIDTH, box.height * scale + 20);
    const auto small = [&](Point cell) { return middle + (cell - box.centre()) * scale; };
    const float radius = layout.cellSize / 2 * scale;
    const std::string ink = fmt::format(R"(fill="{}")", theme.ink);
    std::string markup = board_art::tray(card) + svg::rect(card, 2, R"x(fill="url(#paper)")x");
    for (std::size_t dial = 0; dial < rules.adjarr.size(); ++dial) {
        for (const int to : rules.adjarr[dial]) {
            const Point from = small(layout.cells[dial]);
            const Point onto = small(layout.cells[to - 1]);
            markup += board_art::link(from, onto, 2) +
                      board_art::arrow(centroid({from, onto}), bearing(from, onto), 4);
        }
    }
    // The hand's path data is repeated from `dialHand`, so a change of shape has to be made in
    // both. The scale brings its tip, 36 units out, to the rim of the pale disc.
    for (std::size_t dial = 0; dial < rules.crarr.size(); ++dial) {
        const Point at = small(layout.cells[dial]);
        markup +=
            svg::circle(at, radius, R"x(fill="url(#trim)" stroke="#120a06" stroke-width="1")x") +
            svg::circle(at, radius * 0.8f, R"x(fill="#f4ead2")x") +
            fmt::format(R"x(<g transform="translate({:g} {:g}) rotate({:g}) scale({:g})">)x"
                        R"(<path d="M0-34L6-4 4 12H-4L-6-4z" {}/>)"
                        R"(<path d="M0-36L8-17 0-21-8-17z" fill="{}"/></g>)",
                        at.x, at.y, angleOf(rules.crarr[dial], rules.lengths[dial]),
                        radius * 0.8f / 36, ink, board_art::colorOf(0));
    }
    return markup;
}

/// Dials, with an arrow from each to those that it drives, and a card of how they must end.
TileSet dials(const Studio& studio, const BoardFile& file, const TileStepping& rules) {
    const Cells numbers = inOrder(std::ssize(rules.frmarr));
    Rect room = PLAY_AREA.grown(-12);
    // Keeps 124 + 26 = 150 units of width free before the dials are fitted, since the card is
    // placed by where the fitted dials end.
    room.width -= CARD_WIDTH + CARD_GAP;
    TileSet set{.layout = fitted(cellPoints(file, std::ssize(numbers), rules.shape), {},
                                 {.area = room, .fill = 0.74f, .largest = 130, .margin = 0.1f}),
                .ground = board_art::panel()};
    set.ground += goalCard(studio.theme, set.layout, rules);
    const float size = set.layout.cellSize;
    set.outline = roundOutline(size);
    // `adjarr` needs an entry for each dial, an empty one where it drives none. The links go into
    // the ground before the faces, which then cover their ends.
    for (const int dial : numbers) {
        const Point from = set.layout.cells[dial - 1];
        for (const Point to : set.layout.placesOf(rules.adjarr[dial - 1])) {
            set.ground += board_art::link(from, to, 9) +
                          board_art::arrow(centroid({from, to}), bearing(from, to), 14);
        }
    }
    // One symbol serves all the dials: what differs between them is drawn into the ground.
    const SymbolId hand = faceOf(studio, dialHand(studio.theme, size), size);
    for (const int dial : numbers) {
        set.ground += dialFace(studio.theme, set.layout.cells[dial - 1], size,
                               rules.lengths[dial - 1], rules.crarr[dial - 1]);
        set.faces[dial] = hand;
    }
    return set;
}

/// Square pieces of a picture fit only at quarter turns, and cannot show links or other goals.
bool makesPicture(const TileStepping& rules) {
    // Lengths of 1, 2 and 4 pass, while 3 leaves a remainder. As frames count from 1, a greatest
    // goal of 1 means that all tiles end upright.
    return std::ranges::all_of(rules.lengths, [](int length) { return 4 % length == 0; }) &&
           std::ranges::all_of(rules.adjarr, &Cells::empty) && std::ranges::max(rules.crarr) == 1;
}

}  // namespace

Board draw(const Studio& studio, const BoardFile& file, const TileTurning& rules) {
    // Frame 1 of 1 has an angle of 0, so the same list of ones serves as the lengths and as the
    // goal.
    const Frames upright(rules.nearr.size(), 1);
    const TileSet set = pieces(studio, file, std::ssize(upright), rules.shape);
    TurningBoard board(studio, set, upright, upright);
    board.clip.add(turnButton(studio), "btns")
        .at((set.layout.bounds().right() + PLAY_AREA.right() + 6) / 2,
            PLAY_AREA.bottom() - TURN_BUTTON_SIZE * 0.85f);
    return board.finish(studio);
}

Board draw(const Studio& studio, const BoardFile& file, const TileStepping& rules) {
    const TileSet set = makesPicture(rules)
                            ? pieces(studio, file, std::ssize(rules.frmarr), rules.shape)
                            : dials(studio, file, rules);
    return TurningBoard(studio, set, rules.lengths, rules.crarr).finish(studio);
}

}  // namespace lumora
