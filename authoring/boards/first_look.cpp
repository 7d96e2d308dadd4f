#include "authoring/boards/first_look.h"

namespace lumora {
namespace {

/// A level that is not there: no sound, no input switch, and a win goes nowhere.
class NoLevel final : public PuzzleHost {
public:
    void enablefalse() override {}
    void enabletrue() override {}
    void playsound(std::string_view) override {}
    bool armed() const override { return true; }
    void won(Milliseconds) override {}
};

// A set-up that animates its start would be caught in the middle; none takes this long.
constexpr Milliseconds LONGEST_SETTLE = 5s;

}  // namespace

Clip setUpAsFirstSeen(Stage& stage, ManualClock& clock, const Clip& scene,
                      const MiniPuzzle& puzzle) {
    Clip board = scene.child("puzz", puzzle.number);
    if (!board) return board;
    // Boards hold on to their host until they end, and this one has nothing to lose.
    static NoLevel level;
    puzzle.rules->strt(board, level);
    for (Milliseconds waited = 0ms; !stage.atRest() && waited < LONGEST_SETTLE;
         waited += FRAME_TIME) {
        clock.advance(FRAME_TIME);
        stage.advance();
    }
    return board;
}

}  // namespace lumora
