#pragma once

#include "authoring/kit/theme.h"
#include "authoring/level/prop.h"
#include "controller/sheet.h"
#include "platform/timeline/random.h"

namespace lumora {

/// The answer of a dial lock or keypad, with the signs that its wheels or keys and its clue share.
struct Code {
    enum class Style { Symbols, Digits, Count, Shapes, Arrows, Clock, Heights, Path };

    /// The plain facts, in the style of digits. Nothing for a view without a lock or keypad.
    static std::optional<Code> of(const View& view);

    /// The names of the styles that can tell this answer.
    Names styles() const;
    /// Chooses the signs, putting off those signs and shapes that look like any of `shunned`, the
    /// items of the level.
    void dress(const std::string& styleName, const Theme& theme, Random& random,
               const Names& shunned);
    /// The shapes that the wheels or keys show, by name.
    Names shownShapes() const;
    /// Chooses the medallion once every lock of the level is dressed. `ordinal` counts the
    /// level's locks, so that each gets its own motif, and the motif shows none of `shunned`.
    void wear(int ordinal, const Names& shunned);

    /// The shape that the `sign`th shape sign draws, both counted from 1.
    int shapeOf(int sign) const;
    /// What wheel position or key `value` shows, counted from 1.
    std::string sign(int value, const Rect& box) const;
    /// The medallion that both the lock and its clue wear.
    std::string motif(const Rect& box) const;
    /// The answer as runs of equal presses: the key, and how often.
    std::vector<std::pair<int, int>> runs() const;
    int length() const { return static_cast<int>(answer.size()); }
    /// How many wheels or keys there are.
    int controls() const { return dial ? length() : values; }

    bool dial = false;
    std::vector<int> answer;
    int values = 0;   ///< positions of a wheel, or keys
    int columns = 0;  ///< of wheels or keys on the plate
    /// The badge and the bay go in a row under the wheels or keys rather than at their sides, for
    /// a face too narrow for the long plate.
    bool underneath = false;
    Style style = Style::Digits;
    Names symbols;
    /// The shape that each shape sign draws, counted from 1: those like nothing of the level first.
    std::vector<int> shapes;
    std::string ink;
    std::string emblem;
    std::string colour;
};

}  // namespace lumora
