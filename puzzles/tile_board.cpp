/*
 * Keeps a row of tiles and the pictures they show, and animates moves between them. Tiles only
 * seem to change places: `carry` moves the clips, and `land` puts them back home and passes their
 * pictures on in `frames_`. So tile numbers and `homes_` stay fixed, and a position is fully told
 * by `frames_`.
 */
#include "puzzles/tile_board.h"

namespace lumora {

TileBoard::TileBoard(Clip board, PuzzleHost& host, Frames start, const char* prefix)
    : board_(std::move(board)), host_(host), prefix_(prefix), frames_(std::move(start)) {
    // The poses are taken before anything moves, since `land` returns the tiles to them.
    for (int number = 1; number <= std::ssize(frames_); ++number)
        homes_.push_back(tile(number).pose());
    show();
}

void TileBoard::armTiles(const Handler& onClick) {
    arm(prefix_, std::ssize(frames_), onClick);
}

void TileBoard::armButtons(int count, const Handler& onClick) {
    arm("n", count, onClick);
}

void TileBoard::arm(std::string_view prefix, int count, const Handler& onClick) {
    if (!host_.armed()) return;
    for (int number = 1; number <= count; ++number) {
        // Kept so that `win` can disarm what was armed through this class.
        armed_.push_back(board_.child(prefix, number));
        armed_.back().arm(Pointer::Click, [onClick, number] { onClick(number); });
    }
}

void TileBoard::raise(int number) const {
    tile(number).raise();
    // Goal marks that lie over the tiles stay there.
    board_["marks"].raise();
}

void TileBoard::light(int number, const Filter& glow) const {
    raise(number);
    tile(number).setFilter(glow);
}

void TileBoard::dim() const {
    for (int number = 1; number <= std::ssize(frames_); ++number)
        tile(number).setFilter(std::nullopt);
}

void TileBoard::carry(Cells cycle, const TileMotion& motion, Script done) {
    host_.enablefalse();
    // Counts the tiles still under way; the last to arrive runs `finish`. There is one counter for
    // the board, so moves must not overlap, and an empty `cycle` would leave input off.
    moving_ = cycle.size();
    const Script finish = [this, cycle, done = std::move(done)] {
        land(cycle);
        done();
    };
    const Script arrived = [this, finish, pause = motion.pause] {
        if (--moving_ > 0) return;
        if (pause > 0ms)
            board_.after(pause, finish);
        else
            finish();
    };
    for (std::size_t at = 0; at < cycle.size(); ++at) {
        // For the cycle 2, 5, 3, tile 2 goes to the home of 5, 5 to that of 3, and 3 wraps round
        // to that of 2.
        const Pose& to = homes_[cycle[(at + 1) % cycle.size()] - 1];
        const Tween way = motion.aboutPivot ? Tween{.rotation = to.rotation}
                                            : Tween{.position = Point{to.x, to.y}};
        tile(cycle[at]).tween(way, motion.time, arrived);
    }
}

void TileBoard::land(const Cells& cycle) {
    for (const int number : cycle) tile(number).setPose(homes_[number - 1]);
    set(turned(frames_, cycle));
    // Comes before `done`, which may start another move and turn input off again.
    host_.enabletrue();
}

void TileBoard::set(Frames frames) {
    frames_ = std::move(frames);
    show();
}

void TileBoard::show() const {
    for (int number = 1; number <= std::ssize(frames_); ++number)
        tile(number).gotoAndStop(frames_[number - 1]);
}

void TileBoard::win(Milliseconds delay) {
    // Disarming comes first, because reporting the win may end the board.
    for (const Clip& clip : armed_) clip.disarm();
    host_.won(delay);
}

}  // namespace lumora
