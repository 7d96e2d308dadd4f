/*
 * Lays out a game of hidden pairs as face-down cards, with a second picture in which all of them
 * lie face up. The cards are shuffled from a fixed seed, and their order then decides which place
 * each one takes. Places come from the file or, if it has none, from centred rows. Board and
 * likeness start from the same ground and are filled in one loop, so a card stands at the same
 * place in both.
 */
#include "puzzles/memory_pairs.h"

#include <random>

#include "authoring/boards/board_art.h"
#include "authoring/boards/families.h"
#include "authoring/boards/tile_set.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

/// Rows that differ by a card at most, the longer ones outside, each centred.
std::vector<Point> rowPoints(int count) {
    // Up to 10 cards make 2 rows, 16 or more than 18 make 4, and the rest make 3.
    const int rows = count <= 10 ? 2 : count == 16 || count > 18 ? 4 : 3;
    std::vector<Point> points;
    for (int row = 0; row < rows; ++row) {
        // The remainder goes to the last row first, then to the rows from the top. For 14 cards in
        // 3 rows it is 2, and the lengths are 5, 4 and 5.
        const int length = count / rows + ((row + 1) % rows < count % rows);
        // Five cards run from -2.5 to 1.5 and four from -2 to 1. Both are centred on -0.5, and the
        // fitting removes that shared offset.
        for (int at = 0; at < length; ++at) points.push_back({at - length / 2.f, 1.f * row});
    }
    return points;
}

// Not std::shuffle, whose order differs from one library to the next.
std::vector<MemoryPairs::Card> dealt(const MemoryPairs& rules) {
    // The standard fixes the numbers that mt19937 draws from a seed, so the same deal gives the
    // same order on each platform. The swaps fill the places from the back, each from the cards
    // still left.
    std::vector<MemoryPairs::Card> cards = rules.cards();
    std::mt19937 random(rules.deal);
    for (std::size_t left = cards.size(); left > 1; --left)
        std::swap(cards[left - 1], cards[random() % left]);
    return cards;
}

std::string blankCard(const Rect& box, std::string_view material) {
    // The shadow, shifted by 2 and 3, goes first, then the rim, then the material 4 further in.
    return svg::rect({box.x + 2, box.y + 3, box.width, box.height}, 8, R"(opacity=".45")") +
           svg::rect(box, 8, R"x(fill="url(#trim)" stroke="#120a06")x") +
           svg::rect(
               box.grown(-4), 5,
               fmt::format(R"x(fill="url(#{})" stroke="#000" stroke-opacity=".4")x", material));
}

std::string cardBack(const Rect& box) {
    std::string rosette =
        svg::circle({}, 27, R"x(fill="none" stroke="url(#trim)" stroke-width="2")x");
    // The diagonal petals are smaller and come first, so that the upright ones lie over them.
    for (const int degrees : {45, 135, 0, 90}) {
        rosette += fmt::format(
            R"x(<path transform="rotate({}) scale({})" d="M0-36L7 0 0 36-7 0z" fill="url(#trim)" )x"
            R"(stroke="#120a06" stroke-opacity=".6"/>)",
            degrees, degrees % 90 == 0 ? 1 : 0.66);
    }
    rosette += svg::circle({}, 6, R"x(fill="url(#cloth)" stroke="#120a06")x");
    return blankCard(box, "paint") +
           svg::rect(box.grown(-9), 3, R"(fill="none" stroke="#fff" stroke-opacity=".3")") +
           svg::placed(rosette, {}, box.width / 100);
}

}  // namespace

Board draw(const Studio& studio, const BoardFile& file, const MemoryPairs& rules) {
    const std::vector<MemoryPairs::Card> cards = dealt(rules);
    std::vector<Point> places = file.cells(std::ssize(cards));
    if (places.empty()) places = rowPoints(std::ssize(cards));
    const Layout layout = fitted(places, {}, {.fill = 0.88f, .margin = 0.12f});
    // Centred on the origin, so one drawing serves at any place.
    const Rect box = Rect::around({}, layout.cellSize, layout.cellSize);
    const auto face = [&](const std::string& markup) {
        // The extra 8 leaves room for the shadow, which reaches past the card.
        return faceOf(studio, markup, box.width + 8);
    };

    std::string ground = board_art::panel();
    for (const Point place : layout.cells) {
        ground += svg::placed(
            svg::rect(box.grown(-3), 7, R"(fill-opacity=".25" stroke="#fff" stroke-opacity=".12")"),
            place);
    }
    SymbolBuilder board;
    board.add(studio.picture(ground, BOARD_AREA));
    // Copied once the ground is in and before any card is.
    SymbolBuilder likeness = board;

    // One symbol serves as the back of all the cards.
    const SymbolId back = face(cardBack(box));
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const SymbolId front =
            face(blankCard(box, "paper") +
                 board_art::token(studio.theme, cards[index].pair - 1, {}, box.width * 0.74f));
        SymbolBuilder card(MemoryPairs::FOUND);
        card.add(back).on(MemoryPairs::DOWN);
        card.add(front).during(MemoryPairs::UP, MemoryPairs::FOUND);
        board.add(studio.movie.add(card.shape(box)), cards[index].name).at(layout.cells[index]);
        likeness.add(front).at(layout.cells[index]);
    }
    return {studio.movie.add(board), studio.movie.add(likeness)};
}

}  // namespace lumora
