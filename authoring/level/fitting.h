#pragma once

#include <string>

#include "authoring/level/catalogue.h"
#include "controller/mechanism_kinds.h"

namespace lumora {

/// What becomes of a used item in the picture: a tool does its work and goes, a part stays fitted
/// on the spot that asks for it.
enum class Use { Tool, Part };

/// By what the item is: a wheel, a battery or a gear stays where it was fitted, while a knife, a
/// crowbar or a key leaves once it has done its work.
Use useOf(const ItemKind& kind);

/// The stage of a drop is filled with a part that stays: one that goes into a socket of its own
/// shape, or one that is a part by what it is. An item that the drop hands back is never left.
bool staysFitted(const Drop& drop, std::size_t stage, const ItemKind& kind, bool socket);

/// A fitted part comes to rest on its spot within this many frames of its drop.
inline constexpr int SEATING_FRAMES = 8;

/// The class of the clip, a shape with no picture, that marks where a seal or the prop is worked
/// by the item that opens it: a keyhole, a screw, a wick. A tag is kept off it.
inline constexpr const char* AIM_CLASS = "aim";
/// The class of the clip, a shape with no picture, that marks the whole drawing of a seal, as a
/// padlock with its hasp or a keyhole's plate, while it is shut. A tag is kept off it too.
inline constexpr const char* SEAL_CLASS = "seal";

/// The classes, numbered by stage from 1, of the empty clip that marks where a drop's part is
/// fitted or a piece sits, of the clip that holds a fitted part's picture, and of the clip that
/// holds a sign that asks for the item, which goes once it is used.
std::string spotClass(int stage);
std::string partClass(int stage);
std::string badgeClass(int stage);
/// The class of the empty clip, inside a sign, that says which item the sign shows.
std::string signClass(int item);
/// The stage that a class of those names, or 0 for any other class.
int stageOfSpot(std::string_view className);
int stageOfPart(std::string_view className);
int stageOfBadge(std::string_view className);
/// The item that a sign's class names, or 0.
int itemOfSign(std::string_view className);

}  // namespace lumora
