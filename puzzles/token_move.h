#pragma once

#include "puzzles/rules.h"
#include "puzzles/tile_board.h"

namespace lumora {

/// What some boards of mode B show in place of the usual white glow.
inline constexpr Filter RED_GLOW{.color = 0xff0000, .blur = 6};

/// A picked token moves to an empty cell that is joined to its own.
struct TokenMove {
    enum class Mode {
        A,  ///< the token slides, and stays picked
        B,  ///< the token slides and rests, and must be picked for each move
        C,  ///< the token hops at once and stays picked; the cells are `q<k>`, with a marker `mc`
    };

    /// A goal that asks for arithmetic: the tokens on these cells, each worth the number of its
    /// frame, add up to the total.
    struct Sum {
        Cells cells;
        int total = 0;
    };

    Mode mode = Mode::A;
    int empty = 0;           ///< the frame of an empty cell
    Frames frmarr;           ///< the start
    Frames crctArr;          ///< the goal, which may hold `ANY_FRAME`
    std::optional<Sum> sum;  ///< asked besides the goal
    Neighbours adjarr;       ///< without any, a token may move to every empty cell
    Shape shape;
    Filter glow{.kind = mode == Mode::A ? Filter::Kind::InnerGlow : Filter::Kind::OuterGlow};
    bool trail = false;              ///< mode A: a vacated cell glows until the next pick
    Milliseconds time = 200ms;       ///< of a slide, and in mode B of the pause after it
    Milliseconds pickClear = 100ms;  ///< mode B: cells ignore clicks this long after a move

    const char* prefix() const { return mode == Mode::C ? "q" : "i"; }
    bool joins(int from, int to) const { return adjarr.empty() || contains(adjarr[from - 1], to); }
    bool won(const Frames& frames) const;
    /// A position that wins.
    Frames solved() const;
    void strt(const Clip& board, PuzzleHost& host) const;
    std::vector<Gesture> solution() const;
};

/// Mode B's clicks: lets the player pick a token and then an empty cell.
class TokenPicker {
public:
    struct Setup {
        int empty = 0;
        Filter glow;
        Milliseconds time = 200ms;
        Milliseconds pickClear = 100ms;
        /// Asked as a move is about to start; false refuses it.
        std::function<bool(int from, int to)> begins;
        /// Asked after each move.
        std::function<bool()> solved;
    };

    TokenPicker(TileBoard& cells, Setup setup);

private:
    void m_fun(int cell);
    void checkfun();
    void rest(Script then = {});

    TileBoard& cells_;
    Setup setup_;
    int mc1_ = 0;           ///< the pick
    bool selecte_ = false;  ///< busy with a move or a refusal
};

}  // namespace lumora
