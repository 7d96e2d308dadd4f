/*
 * Draws a ring of outer discs round a centre one, each joined to it by a tube that carries a ball
 * out and back. The hubs are laid out first, then the channels and goal badges are painted as the
 * ground, and the discs and tubes go on top. Clip and likeness share the same disc and tube
 * builders and differ in the mark handed in: a flip book of balls for the clip, an empty symbol
 * for the likeness, whose balls are added singly.
 */
#include "levels/level063/discs_and_tubes.h"

#include "authoring/boards/board_art.h"
#include "authoring/boards/board_builder.h"
#include "authoring/boards/families.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

using Discs = DiscsAndTubes;

constexpr Point HUB = {366, 246};
constexpr float RADIUS = 60;
constexpr float SPACING = 160;
// Neighbouring marks are 34 times the root of 2, or 48, apart, so sockets of 41 do not touch; they
// reach 54.5 from the hub, within the radius of 60.
constexpr float ORBIT = 34;
constexpr float BALL = 37;

/// Where a mark, a tube or an outer disc lies from its hub. The cross stands askew to fit the
/// panel.
float angleOf(int index) {
    // Index 0 is at -45, up and to the left, and index 2 at 135, straight across from it.
    return 90.f * index - 45;
}

Point markPlace(Point hub, int index) {
    return onCircle(hub, ORBIT, angleOf(index));
}

SymbolId discOf(const Studio& studio, SymbolId mark, const std::string& color) {
    std::string markup =
        plate({}, RADIUS, "wood") +
        svg::circle({}, RADIUS - 5,
                    fmt::format(R"(fill="none" stroke="{}" stroke-width="4")", color));
    for (int index = 0; index < 4; ++index)
        markup += board_art::socket(markPlace({}, index), BALL + 4);
    SymbolBuilder disc;
    disc.add(faceOf(studio, markup + plate({}, 9, "metal"), 2 * RADIUS + 4));
    for (int index = 0; index < 4; ++index)
        disc.add(mark, numbered("i", index + 1)).at(markPlace({}, index)).inert();
    return studio.movie.add(disc.shape(roundOutline(2 * RADIUS)));
}

/// The arrow on a tube tells which way it carries next.
SymbolId tubeOf(const Studio& studio, SymbolId mark, float outwards) {
    const auto ballAt = [&](float end) {
        // An end of -1 or 1 puts the ball 80 - 34 = 46 from the tube's middle. That is 34 or 126
        // from the centre hub, exactly on the facing marks of the two discs, so a change of
        // SPACING or ORBIT keeps them in line.
        return poseOf(onCircle({}, end * (SPACING / 2 - ORBIT), outwards));
    };
    SymbolBuilder tube(Discs::TUBE_FRAMES);
    tube.add(faceOf(studio, arrowKnob(studio.theme, outwards, BUTTON_SIZE), 44))
        .during(Discs::READY_OUT, Discs::READY_IN - 1);
    tube.add(faceOf(studio, arrowKnob(studio.theme, outwards + 180, BUTTON_SIZE), 44))
        .during(Discs::READY_IN, Discs::TUBE_FRAMES);
    // The last key repeats the first place, so the ball is back at the centre's end when the clip
    // runs out.
    tube.add(mark, "mc")
        .key(Discs::READY_OUT, ballAt(-1), Ease::Linear)
        .key(Discs::READY_IN, ballAt(1), Ease::Linear)
        .key(Discs::TUBE_FRAMES, ballAt(-1))
        .inert();
    return studio.movie.add(tube.shape(roundOutline(BUTTON_SIZE + 4)));
}

}  // namespace

Board draw(const Studio& studio, const BoardFile&, const DiscsAndTubes& rules) {
    // The tubes are placed by angleOf() in steps of 90, so the hubs must start from the same angle
    // and be four to line up with them.
    std::vector<Point> hubs = ringPoints(Discs::TUBES, HUB, SPACING, angleOf(0));
    std::string ground;
    for (int index = 0; index < Discs::TUBES; ++index) {
        const Point hub = hubs[index];
        const Point sign = hub + Point{hub.x < HUB.x ? -106.f : 106.f, 0};
        ground += channel(fmt::format("M{:g} {:g}L{:g} {:g}", HUB.x, HUB.y, hub.x, hub.y), 40) +
                  board_art::link(hub, sign, 5) +
                  board_art::badge(studio.theme, rules.goal[index] - 1, sign, 46);
    }
    // The centre goes last, so that the outer discs keep the indexes that the goal uses.
    hubs.push_back(HUB);
    BoardBuilder board(studio, ground);

    std::vector<SymbolId> faces = tokenFaces(studio, Discs::TUBES, BALL);
    faces.push_back(
        faceOf(studio,
               plate({}, BALL / 2, "metal") +
                   svg::path("M-8-8L8 8M8-8L-8 8",
                             R"(stroke="#120a06" stroke-width="4" stroke-linecap="round")"),
               BALL + 4));
    const SymbolId mark = studio.movie.add(flipBook(faces, Discs::EMPTY));
    const SymbolId noMark = studio.movie.add(SymbolBuilder());
    for (int index = 0; index < Discs::CENTRE; ++index) {
        const bool outer = index < Discs::TUBES;
        const std::string color = outer ? board_art::colorOf(rules.goal[index] - 1) : "none";
        board.clip.add(discOf(studio, mark, color), numbered("b", index + 1)).at(hubs[index]);
        board.likeness.add(discOf(studio, noMark, color)).at(hubs[index]);
        for (int place = 0; place < 4; ++place) {
            // An outer disc is shown full of its goal's ball, the centre as it starts. Frames
            // count from 1, hence the face at one less.
            const int frame = outer ? rules.goal[index] : rules.start[index][place];
            if (frame != Discs::EMPTY)
                board.likeness.add(faces[frame - 1]).at(markPlace(hubs[index], place));
        }
    }
    for (int index = 0; index < Discs::TUBES; ++index) {
        const Point middle = (HUB + hubs[index]) * 0.5f;
        board.clip.add(tubeOf(studio, mark, angleOf(index)), numbered("r", index + 1)).at(middle);
        board.likeness.add(tubeOf(studio, noMark, angleOf(index) + 180)).at(middle);
    }
    return board.finish();
}

}  // namespace lumora
