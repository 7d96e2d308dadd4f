/*
 * Draws a puzzle into a movie, puts it on a private stage and runs its rules with the rig as their
 * host. Gestures find a point with pointOn and reach the board as pointer events on the stage.
 * Time passes only through wait, which moves the manual clock and the stage together; settle
 * repeats it until the stage is at rest. What the rules report back gathers in sounds and wins for
 * a test to read.
 */
#include "board_rig.h"

#include "controller/puzzle_frame.h"
#include "levels/written_levels.h"
#include "platform/raster/camera.h"
#include "tests/support/clip_look.h"

namespace lumora {
namespace {

MiniPuzzle written(int level, int number) {
    for (const WrittenPuzzle& entry : writtenPuzzles()) {
        if (entry.level == level && entry.make().number == number) return entry.make();
    }
    throw std::invalid_argument("no such puzzle");
}

}  // namespace

BoardRig::BoardRig(int level, MiniPuzzle puzzle, bool clueSeen, const std::string& theme,
                   bool solved)
    : puzzle_(std::move(puzzle)), clueSeen_(clueSeen), solved_(solved) {
    // Static, so the art is loaded once and shared by the rigs that follow.
    static const ArtLibrary art(LUMORA_SOURCE_DIR);
    MovieBuilder builder;
    // The order matters: drawing fills the builder, finish consumes it to make the movie, and the
    // clip is created from that movie. The rules come last, when the board is on the stage and
    // clueSeen_ and solved_ already answer for armed and solved.
    drawn_ = drawBoard({builder, art, Theme::load(art, theme)}, level, puzzle_);
    movie_ = std::make_shared<Movie>(std::move(builder).finish(drawn_.clip));
    board_ = stage_.create(movie_, drawn_.clip, "puzz");
    stage_.root().addChild(board_);
    setUpBoard(*puzzle_.rules, board_, *this);
    settle();
}

BoardRig::BoardRig(Solved, int level, MiniPuzzle puzzle)
    : BoardRig(level, std::move(puzzle), true, "manor", true) {}

BoardRig::BoardRig(int level, int number, bool clueSeen)
    : BoardRig(level, written(level, number), clueSeen) {}

// The middle if the pointer hits the clip there, or else any point where it does.
Point BoardRig::pointOn(const std::string& path) const {
    // Tries 25 points of the bounds. For a box of 100 by 40 at the origin the first is (50, 20)
    // and the next (30, 20). A clip wholly covered by others throws, so a test cannot press what a
    // player could not.
    const Clip clip = board_.find(path);
    const Rect box = clip.bounds();
    for (const float down : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
        for (const float across : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
            const Point point{box.x + across * box.width, box.y + down * box.height};
            if (clip.contains(stage_.hitAt(point))) return point;
        }
    }
    throw std::runtime_error("the pointer cannot reach " + path);
}

void BoardRig::click(const std::string& path) {
    const Point point = pointOn(path);
    stage_.pointerDown(point);
    stage_.pointerUp(point);
}

void BoardRig::make(const Gesture& gesture) {
    if (gesture.kind == Gesture::Kind::Click) return click(gesture.path);

    constexpr int STEPS = 8;
    const Point from = pointOn(gesture.path);
    // Measured from centre to centre, not from the point grabbed: a piece taken off-centre keeps
    // that distance and still lands centred on its target.
    const Point way = gesture.kind == Gesture::Kind::DragBy
                          ? gesture.offset
                          : board_.find(gesture.target).bounds().centre() -
                                board_.find(gesture.path).bounds().centre();
    stage_.pointerDown(from);
    // Moves in eighths with a frame between them, so the board sees a drag under way and not a
    // single jump. The last step already stands where the pointer is released.
    for (int step = 1; step <= STEPS; ++step) {
        stage_.pointerMove(from + way * (static_cast<float>(step) / STEPS));
        wait(FRAME_TIME);
    }
    stage_.pointerUp(from + way);
}

void BoardRig::play(const std::vector<Gesture>& gestures) {
    for (const Gesture& gesture : gestures) {
        make(gesture);
        settle();
    }
}

void BoardRig::wait(Milliseconds time) {
    // A last part of a frame still advances the stage: two and a half frames make three steps, the
    // last half as long. Zero does nothing.
    for (; time > 0ms; time -= FRAME_TIME) {
        clock_.advance(std::min(time, FRAME_TIME));
        stage_.advance();
    }
}

void BoardRig::settle() {
    // Gives up after 30 seconds of the board's own time, so an animation that never ends fails the
    // test and does not hang it.
    for (Milliseconds waited = 0ms; !stage_.atRest(); waited += FRAME_TIME) {
        if (waited > 30s) throw std::runtime_error("the board never comes to rest");
        wait(FRAME_TIME);
    }
}

Frames BoardRig::frames(std::string_view prefix) const {
    Frames frames;
    // Counts from 1 and stops at the first number without a child, so children after a gap are
    // left out.
    while (const Clip tile = board_.child(prefix, std::ssize(frames) + 1))
        frames.push_back(tile.currentFrame());
    return frames;
}

std::vector<std::string> BoardRig::look() const {
    return lookOf(board_);
}

void BoardRig::pokeEverywhere() {
    constexpr int ACROSS = 16;
    constexpr int DOWN = 12;
    std::vector<Point> points;
    for (int row = 0; row < DOWN; ++row) {
        for (int column = 0; column < ACROSS; ++column) {
            // The half puts each point in the middle of its cell: the first column lies 1/32 of
            // the width from the left edge.
            points.push_back({BOARD_AREA.x + (column + 0.5f) * BOARD_AREA.width / ACROSS,
                              BOARD_AREA.y + (row + 0.5f) * BOARD_AREA.height / DOWN});
        }
    }
    // Clicks in reading order pick pieces and then the buttons that move them.
    for (const Point point : points) {
        stage_.pointerDown(point);
        stage_.pointerUp(point);
        settle();
    }
    const Point middle = BOARD_AREA.centre();
    for (const Point point : points) {
        stage_.pointerDown(point);
        for (int step = 1; step <= 4; ++step) {
            stage_.pointerMove(point + (middle - point) * (step / 4.f));
            wait(FRAME_TIME);
        }
        stage_.pointerUp(middle);
        settle();
    }
}

void BoardRig::shoot(const std::filesystem::path& file, bool solved) {
    Camera camera({1200, 804}, 0x303030);
    // The solved likeness comes from the movie, not from the stage, so taking it leaves the board
    // in play as it was.
    const Rect view = BOARD_AREA.grown(9);
    (solved ? camera.shoot(movie_, drawn_.solved, 1, view) : camera.shoot(stage_, view))
        .savePng(file);
}

}  // namespace lumora
