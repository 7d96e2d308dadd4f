#pragma once

#include "authoring/boards/board.h"
#include "authoring/boards/board_file.h"
#include "puzzles/tiles.h"

namespace lumora {

/// What the frame of a board's panel leaves free.
inline constexpr Rect PLAY_AREA{BOARD_AREA.x + 16, BOARD_AREA.y + 16, BOARD_AREA.width - 32,
                                BOARD_AREA.height - 32};
inline constexpr float BUTTON_SIZE = 41;

float distance(Point a, Point b);
/// The point at that angle, clockwise from the top.
Point onCircle(Point centre, float radius, float degrees);
/// The angle at which `to` lies from `from`, clockwise from the top.
float bearing(Point from, Point to);
Point centroid(const std::vector<Point>& points);
/// The distance between the two points that are nearest to each other.
float pitch(const std::vector<Point>& points);

/// One unit apart, row by row.
std::vector<Point> gridPoints(int count, int columns);
std::vector<Point> ringPoints(int count, Point centre, float radius, float fromDegrees = 0);
/// Where the file puts the cells, or else where their shape does.
std::vector<Point> cellPoints(const BoardFile& file, int count, const Shape& shape);

/// Where the cells and buttons of a board stand. Cell or button k is at index k - 1.
struct Layout {
    std::vector<Point> cells;
    std::vector<Point> buttons;
    float cellSize = 0;

    std::vector<Point> placesOf(const Cells& numbers) const;
    Rect cell(int number) const { return Rect::around(cells[number - 1], cellSize, cellSize); }
    /// The box around all the cells.
    Rect bounds() const;
};

/// How a layout fills its room.
struct Fit {
    Rect area = PLAY_AREA;
    float fill = 1;      ///< the share of the pitch that a cell takes; less leaves room for links
    float largest = 96;  ///< of a cell
    float margin = 0;    ///< kept free beyond the outer cells, as a share of a cell
};

/// Scales and centres places of any unit into stage coordinates.
Layout fitted(std::vector<Point> cells, std::vector<Point> buttons, const Fit& fit);

}  // namespace lumora
