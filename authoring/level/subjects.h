#pragma once

#include "authoring/level/catalogue.h"

// What a picture is a picture of, told by its name, so that a sign chosen to stand for nothing of
// the level never shows a thing that the level has: a snowflake badge beside a box of snowflakes
// reads as that box's.

namespace lumora {

/// What an icon, an item's kind or a display name shows, in lower case and with dashes:
/// "game/snowflake-1", "icon-g-snowflake-1" and "Snowflake" all show "snowflake".
std::string subjectOf(std::string_view name);

/// What an item shows wherever it is drawn, in its slot, its piece set's slot or on a tag: its
/// kind, its name, its icon and what it could be taken for, and those of the parts it is made of.
Names subjectsOf(const ItemKind& kind, std::string_view displayName, const Catalogue& catalogue);

/// Whether two subjects are one thing, or one a sort of the other, as a spiral shell is a shell.
bool sameThing(std::string_view one, std::string_view other);

/// The first of `subjects` that is the same thing as what `icon` shows; empty for none.
std::string likenessAmong(std::string_view icon, const Names& subjects);

}  // namespace lumora
