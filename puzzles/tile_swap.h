#pragma once

#include "puzzles/rules.h"
#include "puzzles/tile_board.h"

namespace lumora {

/// Two tiles, picked one after the other, exchange their pictures.
struct TileSwap {
    Frames arr1;                                    ///< the start
    Frames z1finarray = inOrder(std::ssize(arr1));  ///< the goal
    Neighbours adjarr;                              ///< without any, every two tiles may swap
    Shape shape;
    TileMotion motion{.pause = 200ms};
    Filter glow2;                ///< of a picked tile
    Milliseconds delay = 500ms;  ///< from the win to the level's next step

    bool maySwap(int first, int second) const;
    void strt(const Clip& board, PuzzleHost& host) const;
    std::vector<Gesture> solution() const;
};

/// Lets the player pick and swap the tiles of a board, whatever else moves them.
class TilePicker {
public:
    TilePicker(TileBoard& tiles, TileSwap rules);

private:
    void m_fun(int tile);
    void checkfun();
    void rest(Script then = {});

    TileBoard& tiles_;
    TileSwap rules_;
    int mc1_ = 0;           ///< the first pick
    bool selecte_ = false;  ///< busy with a pair
};

}  // namespace lumora
