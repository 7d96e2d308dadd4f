#pragma once

#include "authoring/boards/board.h"

/// SVG markup for the parts that boards are made of, in the theme's materials.
namespace lumora::board_art {

/// The framed, cloth-lined panel that fills `BOARD_AREA`.
std::string panel();
/// A dark recess with a rim that lies outside the box.
std::string tray(const Rect& box);
/// Light and shade for the edges of a square tile, and a plain tile of a material with them.
std::string bevel(const Rect& box);
std::string slab(const Rect& box, std::string_view material);
/// A stud in each corner, for what does not move.
std::string rivets(const Rect& box);

/// An inlaid rail along an SVG path, and a straight one that shows two cells to be joined.
std::string rail(std::string_view outline, float width = 7);
std::string link(Point from, Point to, float width = 7);
/// A small arrowhead that points clockwise from the top.
std::string arrow(Point at, float degrees, float size = 7);

/// The colour of a kind of token. There are 16 kinds, from 0, each with a symbol of the theme.
std::string colorOf(int kind);
/// A round enamel token.
std::string token(const Theme& theme, int kind, Point centre, float size);
/// An ivory counter that shows its number.
std::string numberedToken(int number, Point centre, float size);
/// A plain token that no cell asks for, about the origin of a cell of that size.
std::string pebble(float size);
/// Likewise the stud in an empty cell, which gives a glow something to light.
std::string dimple(float size);
/// A round hollow for a token; the rim is a colour or a material such as "url(#metal)".
std::string socket(Point centre, float size, std::string_view rim = "url(#metalDark)");
/// A small flat sign that tells which kind of token a cell asks for.
std::string badge(const Theme& theme, int kind, Point centre, float size);
/// A round knob with a one-colour icon, such as "game/clockwise-rotation", or with none.
std::string knob(const Theme& theme, std::string_view iconName, Point centre, float size);

/// A window on the theme's cover, stretched over a box. One document can hold only one.
std::string cover(const Theme& theme, const Rect& window, const Rect& box);

}  // namespace lumora::board_art
