#pragma once

#include "levels/composer/recipe.h"
#include "platform/timeline/random.h"

namespace lumora {

/// What stands between the player and something they need.
enum class Obstacle {
    Loose,      ///< nothing: it lies about
    Hiding,     ///< a lid or a cloth
    WallClue,   ///< a lock whose clue is in plain sight somewhere
    NoteClue,   ///< a lock whose clue is an item
    TornClue,   ///< a lock whose clue is in two pieces
    DustyClue,  ///< a lock whose clue a tool uncovers
    Tool,
    TwoTools,  ///< one after the other
    Set,       ///< sockets for a collection
    Gate,      ///< sockets, and then a mini-puzzle
    Vessel,    ///< it is inside an item that a tool opens
    Assembly,  ///< it is a tool in two parts
};

/// A level's dependencies, with no names or numbers yet. It is grown backwards from the exit: each
/// obstacle is put before something already needed, and needs things of its own, so there can be no
/// dead end and no circle.
struct Plan {
    struct Node {
        Obstacle obstacle = Obstacle::Loose;
        std::vector<int> needs;  ///< items
        std::vector<int> gives;  ///< items; none for the exit
    };
    struct Item {
        int user = 0;    ///< node
        int giver = -1;  ///< node
    };

    /// Grows plans until one is of the recipe's size and leaves the player a choice of things to
    /// do.
    static Plan grow(const Recipe& recipe, Random& random);

    /// The nodes in an order in which they can be played. The exit is last.
    std::vector<int> playOrder() const;

    std::vector<Node> nodes;  ///< the exit first
    std::vector<Item> items;
};

}  // namespace lumora
