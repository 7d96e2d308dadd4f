/*
 * Draws two puzzles that share a dial with a turning pointer on the left and a console of buttons
 * on the right. In one, the pointer has to visit marks in a given order, shown by a chain of
 * lamps. In the other, tiles stand at the stops, each of which shows the token that belongs there.
 * Both compute the stops first, draw them into the ground, and then fill the playable clip and its
 * solved likeness from the same places.
 */
#include "puzzles/pointer_dial.h"

#include "authoring/boards/board_art.h"
#include "authoring/boards/board_builder.h"
#include "authoring/boards/families.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

constexpr Point HUB{272, 246};
constexpr float RADIUS = 168;
constexpr Point CONSOLE{542, 246};

std::string dialFace(const std::vector<Point>& stops, float size) {
    std::string markup = plate(HUB, RADIUS, "woodDark") + plate(HUB, 76, "paper");
    for (int tick = 0; tick < 48; ++tick) {
        // 48 ticks of 7.5 degrees make the full circle.
        const Point at = onCircle(HUB, 66, 7.5f * tick);
        markup += svg::circle(at, 1, R"(opacity=".5")");
    }
    for (const Point stop : stops) {
        // The link starts at the rim of the inner plate, in the stop's own direction. The socket
        // is drawn after it and covers its outer end.
        markup += board_art::link(onCircle(HUB, 76, bearing(HUB, stop)), stop, 3) +
                  board_art::socket(stop, size + 7);
    }
    return markup;
}

/// It points up, and its `hit` lies on the stop that is `reach` away.
SymbolId pointerOf(const Studio& studio, float reach) {
    // The hand is drawn around the origin, the point it turns about.
    const std::string hand =
        svg::path("M0-92L16-56 5-60 8 22 15 40 0 33-15 40-8 22-5-60-16-56z",
                  R"x(fill="url(#metalDark)" stroke="#120a06" stroke-width="1.5")x") +
        svg::path("M0-92L16-56 0-62-16-56z",
                  R"(fill="#d6332f" stroke="#120a06" stroke-width="1.5")") +
        plate({}, 13, "metal");
    SymbolBuilder pointer;
    pointer.add(studio.picture(hand, {-18, -96, 36, 140}));
    // The area turns with the hand, so it meets a stop only if the reach equals the radius on
    // which the stops were laid. Both boards pass the same constant to both.
    pointer.add(areaOf(studio, Rect::around({0, -reach}, 8, 8)), "hit");
    return studio.movie.add(pointer);
}

Text numeral(int number, Point centre, float size, Rgb color) {
    return {.text = std::to_string(number),
            .box = Rect::around(centre, size * 1.4f, size * 1.5f),
            .size = size,
            .color = color,
            .face = Text::Face::Serif,
            .bold = true};
}

/// A button that tells how many stops it turns by.
SymbolId stepButton(const Studio& studio, const std::string& knob, float size, const Text& count) {
    SymbolBuilder button;
    button.add(faceOf(studio, knob, size + 2));
    button.add(count);
    // The clickable outline is the bare size; only the drawing gets 2 more.
    return studio.movie.add(button.shape(roundOutline(size)));
}

SymbolId senseToggle(const Studio& studio, bool clockwise) {
    const std::string knob = turnKnob(studio.theme, clockwise, 54);
    // The first frame dims the knob with a dark disc on top, the second lays a glow beneath it.
    // The glow reaches 31 + 3 = 34 from the middle, which fits the picture's 70.
    SymbolBuilder toggle = flipBook(
        {faceOf(studio, knob + svg::circle({}, 21, R"(opacity=".3")"), 70),
         faceOf(studio,
                svg::circle(
                    {}, 31,
                    R"(fill="#2edaf7" stroke="#2edaf7" stroke-opacity=".4" stroke-width="6")") +
                    knob,
                70)},
        2);
    return studio.movie.add(toggle.shape(roundOutline(54)));
}

}  // namespace

Board draw(const Studio& studio, const BoardFile&, const DialSequence& rules) {
    constexpr float REACH = 125;
    constexpr float MARK = 56;
    // The first stop is at the top and the rest follow clockwise.
    const std::vector<Point> stops = ringPoints(rules.marks, HUB, REACH);
    // The lamps zigzag down the console, joined in the order in which they light.
    const auto lamp = [](int index) {
        // Lamp 0 stands at (506, 106), lamp 1 at (578, 135), and so on, 29 lower each time.
        return CONSOLE + Point{index % 2 ? 36.f : -36.f, -140.f + 29 * index};
    };
    const int lamps = static_cast<int>(rules.goal.size());
    std::string ground = dialFace(stops, MARK) + board_art::arrow(lamp(0) - Point{33, 0}, 90, 9);
    // Starts at 1 because each pass joins a lamp to the one before it. The arrow sits halfway and
    // points on.
    for (int index = 1; index < lamps; ++index) {
        const Point from = lamp(index - 1);
        const Point to = lamp(index);
        ground +=
            board_art::link(from, to, 4) + board_art::arrow((from + to) * 0.5f, bearing(from, to));
    }
    BoardBuilder board(studio, ground);

    const std::vector<SymbolId> marks = tokenFaces(studio, rules.marks, MARK);
    // Marks are named from h1, while the vectors count from 0.
    for (int index = 0; index < rules.marks; ++index)
        board.add(marks[index], numbered("h", index + 1), poseOf(stops[index]));
    for (int index = 0; index < lamps; ++index) {
        // A goal entry is the number of a stop, from 1, and picks the lamp's token too.
        const int kind = rules.goal[index] - 1;
        const SymbolId off = faceOf(studio, goalSocket(studio.theme, kind, {}, 44), 48);
        const SymbolId lit = faceOf(studio,
                                    svg::circle({}, 34, R"x(fill="url(#glow)")x") +
                                        board_art::token(studio.theme, kind, {}, 44),
                                    68);
        // The clip's lamps have an unlit and a lit frame; the likeness needs only the lit one.
        board.clip.add(studio.movie.add(flipBook({off, lit}, 2)), numbered("m", index + 1))
            .at(lamp(index));
        board.likeness.add(lit).at(lamp(index));
    }

    const SymbolId pointer = pointerOf(studio, REACH);
    // Unturned, the pointer is on the first stop.
    board.clip.add(pointer, "n").at(HUB);
    // The solved pointer rests on the last goal: with 8 marks and a final goal of 3, that is 90
    // degrees.
    board.likeness.add(pointer).at(poseOf(HUB, bearing(HUB, stops[rules.goal.back() - 1])));
    board.add(senseToggle(studio, true), "d1", poseOf(CONSOLE + Point{38, 54}));
    board.add(senseToggle(studio, false), "d2", poseOf(CONSOLE + Point{-38, 54}));
    const std::string knob = board_art::knob(studio.theme, "", {}, 52);
    for (int index = 0; index < std::ssize(rules.steps); ++index) {
        // Three buttons of 52 stand at -58, 0 and 58 from the middle, 6 apart.
        board.add(stepButton(studio, knob, 52, numeral(rules.steps[index], {}, 26, 0x2a1a0e)),
                  numbered("s", index + 1), poseOf(CONSOLE + Point{58.f * (index - 1), 124}));
    }
    return board.finish();
}

Board draw(const Studio& studio, const BoardFile&, const DialExchange& rules) {
    constexpr float REACH = 122;
    constexpr float TILE = 66;
    const int count = static_cast<int>(rules.frmArr.size());
    const std::vector<Point> stops = ringPoints(count, HUB, REACH);
    std::string ground = dialFace(stops, TILE);
    for (int index = 0; index < count; ++index) {
        const int kind = rules.crctArr[index] - 1;
        // The badge sits further out than the stop and 19 degrees clockwise of it, so that the
        // tile does not hide it.
        const Point beside = onCircle(HUB, 146, bearing(HUB, stops[index]) + 19);
        // The socket has the colour of the token that belongs there, and comes after the link to
        // cover its end.
        ground += board_art::link(stops[index], beside, 4) +
                  board_art::socket(stops[index], TILE + 11, board_art::colorOf(kind)) +
                  board_art::badge(studio.theme, kind, beside, 25);
    }
    BoardBuilder board(studio, ground);

    const std::vector<SymbolId> faces = tokenFaces(studio, count, TILE);
    // One symbol with a frame for each token serves all the stops, since any tile may come to any
    // of them. Frame k shows token k.
    const SymbolId tile = studio.movie.add(flipBook(faces, count));
    for (int index = 0; index < count; ++index) {
        board.clip.add(tile, numbered("n", index + 1)).at(stops[index]);
        // The solved picture places the wanted tokens directly.
        board.likeness.add(faces[rules.crctArr[index] - 1]).at(stops[index]);
    }
    // The names differ from the other dial, where the pointer is n and the lamps are m1 and up.
    board.add(pointerOf(studio, REACH), "m", poseOf(HUB));
    for (int index = 0; index < std::ssize(rules.steps); ++index) {
        // The sign is the sense of the turn, clockwise when positive, and the button's number is
        // the size without it.
        const int steps = rules.steps[index];
        const std::string knob =
            turnKnob(studio.theme, steps > 0, 92) + plate({30, 30}, 16, "hollow");
        // Two buttons stand 62 above and 62 below the middle of the console.
        board.add(stepButton(studio, knob, 96, numeral(std::abs(steps), {30, 30}, 18, 0xfff3cf)),
                  numbered("a", index + 1), poseOf(CONSOLE + Point{0, 124.f * index - 62}));
    }
    return board.finish();
}

}  // namespace lumora
