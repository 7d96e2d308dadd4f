/*
 * Draws five wheels of faces round a ball that shows which face is asked for. Each wheel has a
 * fixed marker over one side, and the ball is a flip book with one frame for each stage. The clip
 * gets the wheels unturned, while the likeness turns them so that the first stage's face lies
 * under every marker. The rules must hold at least one stage, since the likeness takes the first.
 */
#include "levels/level003/face_wheel.h"

#include "authoring/boards/board_art.h"
#include "authoring/boards/board_builder.h"
#include "authoring/boards/families.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

constexpr float RADIUS = 76;
constexpr float ORBIT = 44;
constexpr float FACE = 46;
constexpr std::array<Point, FaceWheel::WHEELS> HUBS{
    {{188, 160}, {366, 160}, {544, 160}, {188, 332}, {544, 332}}};
constexpr Point BALL{366, 322};

SymbolId wheelOf(const Studio& studio, const std::vector<SymbolId>& faces) {
    std::string markup = plate({}, RADIUS, "wood");
    // Starting at 45 puts the spokes between the faces, which stand at multiples of 90.
    for (const Point end : ringPoints(FaceWheel::FACES, {}, RADIUS - 10, 45))
        markup += board_art::link({}, end, 3);
    SymbolBuilder wheel;
    wheel.add(faceOf(studio, markup + plate({}, 12, "metal"), 2 * RADIUS + 4));
    for (int face = 0; face < FaceWheel::FACES; ++face) {
        // Each face is turned by its own angle, so its top points to the rim and it stands upright
        // once the wheel brings it to the top.
        wheel.add(faces[face], numbered("b", face + 1))
            .at(poseOf(onCircle({}, ORBIT, 90.f * face), 90.f * face));
    }
    return studio.movie.add(wheel.shape(roundOutline(2 * RADIUS)));
}

/// A ring that is held over a face from beyond the rim, which lies upwards.
SymbolId markerOf(const Studio& studio) {
    SymbolBuilder marker;
    marker.add(faceOf(
        studio,
        board_art::rail("M0-26A26 26 0 1 0 .01-26", 4) + board_art::arrow({0, -32}, 180, 12), 92));
    // The shape is a box of 16 about the middle and not the whole ring. It stays well inside one
    // face of 46, as the next face's centre is 62 away.
    return studio.movie.add(marker.shape(Rect::around({}, 16, 16)));
}

/// The face that a stage asks for, over the row of all the stages.
SymbolId stageFace(const Studio& studio, const FaceWheel& rules, int stage) {
    std::string markup = board_art::token(studio.theme, rules.stages[stage] - 1, {}, 74);
    for (int other = 0; other < std::ssize(rules.stages); ++other) {
        // The row is centred under the token: three stages lie at -36, 0 and 36. Five reach 72 +
        // 15 = 87, just within the picture's half width of 90; a sixth would be cut.
        const Point at{(other - (rules.stages.size() - 1) / 2.f) * 36, 72};
        const int kind = rules.stages[other] - 1;
        markup += other < stage ? board_art::token(studio.theme, kind, at, 30)
                                : goalSocket(studio.theme, kind, at, 30);
        if (other == stage) markup += board_art::arrow(at - Point{0, 20}, 180, 6);
    }
    return faceOf(studio, markup, 180);
}

}  // namespace

Board draw(const Studio& studio, const BoardFile&, const FaceWheel& rules) {
    std::string ground;
    for (const Point hub : HUBS) ground += board_art::link(BALL, hub, 5);
    BoardBuilder board(studio, ground + plate(BALL, 48, "hollow"));

    std::vector<SymbolId> stages;
    for (int stage = 0; stage < std::ssize(rules.stages); ++stage)
        stages.push_back(stageFace(studio, rules, stage));
    board.clip.add(studio.movie.add(flipBook(stages, std::ssize(stages))), "ball").at(BALL).inert();
    // The likeness shows the first stage: the others are done in the same way.
    board.likeness.add(stages.front()).at(BALL);

    const SymbolId wheel = wheelOf(studio, tokenFaces(studio, FaceWheel::FACES, FACE));
    const SymbolId marker = markerOf(studio);
    for (int index = 0; index < FaceWheel::WHEELS; ++index) {
        const float side = 90.f * rules.markerSides[index];
        const Pose overFace = poseOf(onCircle(HUBS[index], ORBIT, side), side);
        board.clip.add(wheel, numbered("wheel", index + 1)).at(HUBS[index]);
        board.clip.add(marker, numbered("hit", index + 1)).at(overFace).inert();
        // Face n starts at 90 * (n - 1), so this turn carries it to the marker. For face 3 and
        // side 1 it is 90 - 180 = -90, which brings the face from 180 to 90.
        board.likeness.add(wheel).at(poseOf(HUBS[index], side - 90.f * (rules.stages.front() - 1)));
        board.likeness.add(marker).at(overFace);
    }
    return board.finish();
}

}  // namespace lumora
