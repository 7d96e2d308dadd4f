/*
 * Cuts the cover picture into interlocking pieces and lays them out twice: in their places in the
 * frame, named h1 onwards, and loose around it, named i1 onwards. Both use the same symbol for a
 * piece. The loose ones are added to the clip alone and so are no part of the likeness. An index
 * counts along the rows, and the piece's column and row, its outline and its part of the picture
 * all follow from it.
 */
#include "levels/level028/jigsaw.h"

#include "authoring/boards/board_art.h"
#include "authoring/boards/board_builder.h"
#include "authoring/boards/families.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

constexpr float PIECE = 64;
constexpr float TAB = 17;  // how far one stands out

/// Where the loose pieces lie: round the frame, and far from their order.
constexpr std::array<Point, 15> HEAP{{{590, 292},
                                      {332, 384},
                                      {142, 204},
                                      {470, 322},
                                      {146, 376},
                                      {586, 120},
                                      {246, 322},
                                      {586, 378},
                                      {144, 118},
                                      {408, 384},
                                      {358, 320},
                                      {500, 386},
                                      {140, 290},
                                      {240, 386},
                                      {592, 206}}};

/// A piece's outline about its middle. Tabs and notches alternate like the squares of a chessboard.
std::string outlineOf(const Jigsaw& rules, int column, int row) {
    // The sides run clockwise from the top, as do the angles of 90 * side below.
    const std::array<bool, 4> straight{row == 0, column == rules.columns - 1, row == rules.rows - 1,
                                       column == 0};
    // Three curves, as distances along an edge and out from it.
    constexpr std::array<Point, 9> CURVES{
        {{-1, 0}, {-16, 15}, {0, 15}, {16, 15}, {1, 0}, {9, 0}, {9, 0}, {32, 0}, {32, 0}}};
    // The path starts at the top left corner, and each side ends where the next begins. The curves
    // end at 32 along the edge, which is half of PIECE, so the two must change together.
    std::string outline = fmt::format("M{0:g} {0:g}", -PIECE / 2);
    for (int side = 0; side < 4; ++side) {
        const Point out = onCircle({}, 1, 90.f * side);
        const Point along{-out.y, out.x};
        // Neighbours always differ here: the right side of piece 0,0 gives 1, a tab, and the left
        // side of piece 1,0 gives 4, a notch. The curve is the same from either end, so the two
        // edges fit. On the frame's border 0 flattens it to a straight line.
        const float bulge = straight[side] ? 0 : (column + row + side) % 2 ? 1 : -1;
        const auto place = [&](Point p) {
            const Point at = along * p.x + out * (PIECE / 2 + p.y * bulge);
            return fmt::format(" {:g} {:g}", at.x, at.y);
        };
        outline += "L" + place({-9, 0}) + "C";
        for (const Point point : CURVES) outline += place(point);
    }
    return outline + "z";
}

}  // namespace

Board draw(const Studio& studio, const BoardFile&, const Jigsaw& rules) {
    const Rect frame = Rect::around({366, 178}, rules.columns * PIECE, rules.rows * PIECE);
    const float toCover = COVER.width / frame.width;
    // The margin takes in the tabs, which stand 15 out, and half of the 1.8 stroke.
    const Rect box = Rect::around({}, PIECE, PIECE).grown(TAB);
    const SymbolId hit = areaOf(studio, Rect::around({}, 26, 26));
    const auto placeOf = [&](int index) {
        return Point{frame.x, frame.y} +
               Point{index % rules.columns + 0.5f, index / rules.columns + 0.5f} * PIECE;
    };

    std::string ground = board_art::tray(frame) + svg::rect(frame, 0, R"x(fill="url(#paper)")x");
    std::vector<SymbolId> pieces;
    for (int index = 0; index < rules.pieceCount(); ++index) {
        const std::string outline = outlineOf(rules, index % rules.columns, index / rules.columns);
        ground +=
            svg::placed(svg::path(outline, R"(fill="none" stroke="#000" stroke-opacity=".25")"),
                        placeOf(index));
        // The piece's offset from the frame's middle is scaled by the widths' ratio and applied
        // from the cover's middle. One scale serves both directions, so the picture is not
        // stretched.
        const Point centre = COVER.centre() + (placeOf(index) - frame.centre()) * toCover;
        const Rect window = Rect::around(centre, box.width * toCover, box.height * toCover);
        const std::string markup =
            fmt::format(
                R"x(<clipPath id="cut"><path d="{}"/></clipPath><g clip-path="url(#cut)">{}</g>)x",
                outline, board_art::cover(studio.theme, window, box)) +
            svg::path(outline, R"(fill="none" stroke="#120a06" stroke-width="1.8")") +
            svg::path(outline, R"(fill="none" stroke="#fff3cf" stroke-width=".8" opacity=".8")");
        SymbolBuilder piece;
        piece.add(studio.picture(markup, box));
        piece.add(hit, "hit").inert();
        // The shape is the plain square of 64, without the tabs and notches.
        pieces.push_back(studio.movie.add(piece.shape(squareOutline(PIECE))));
    }

    BoardBuilder board(studio, ground);
    for (int index = 0; index < rules.pieceCount(); ++index)
        board.add(pieces[index], numbered("h", index + 1), poseOf(placeOf(index)));
    // The heap has 15 places, so a puzzle with more pieces makes at() throw.
    for (int index = 0; index < rules.pieceCount(); ++index)
        board.clip.add(pieces[index], numbered("i", index + 1)).at(HEAP.at(index));
    return board.finish();
}

}  // namespace lumora
