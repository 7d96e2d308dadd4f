/*
 * Works out which ways of drawing can tell an answer, then draws its signs as SVG. `of` reads the
 * bare numbers, `styles` weighs them against the STYLES table, `dress` settles the signs and
 * `wear` the medallion, and each step fills fields that the later ones read. So `dress` comes
 * before `wear`, and `sign` and `motif` come after both. A key that is not there, or a style that
 * cannot tell the answer, ends in an AuthoringError.
 */
#include "authoring/level/code.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "authoring/level/drawing.h"
#include "authoring/level/signs.h"
#include "authoring/level/subjects.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

using Style = Code::Style;

struct StyleRow {
    std::string_view name;
    Style style;
    // Zero for the path, which is for keypads alone.
    int usualPositions;  ///< of a wheel, unless the answer needs more
    // Compared with the keys of a keypad, or with the largest number in a dial lock's answer
    // before `dress` adds positions.
    int mostValues;
};

// `styles` lists the names in this order, and `dress` takes the first row with a given name, so
// names must differ.
constexpr StyleRow STYLES[]{{"symbols", Style::Symbols, 6, 16 + SHAPE_COUNT},
                            {"digits", Style::Digits, 9, 99},
                            {"count", Style::Count, 9, 16},
                            {"shapes", Style::Shapes, 6, SHAPE_COUNT},
                            {"arrows", Style::Arrows, 4, 8},
                            {"clock", Style::Clock, 12, 12},
                            {"heights", Style::Heights, 5, 8},
                            {"path", Style::Path, 0, 36}};

// Bold outlines that read as one thing at the size of a badge: a spiral shell there looks like a
// quill, and a lotus or a castle's towers like a flame. No flame either: it reads as a candle's, a
// match's, a torch's or a drop.
const Names EMBLEMS{"game/butterfly", "game/lion",        "game/shamrock",  "game/sea-star",
                    "game/feather",   "game/snowflake-1", "game/paw-print", "game/anchor",
                    "game/acorn",     "game/elephant",    "game/dolphin",   "game/owl",
                    "game/swan",      "game/mushroom",    "game/rabbit",    "game/lightning-helix"};
const Names MOTIF_COLOURS{"#b3261e", "#1f5fb0", "#2b7a33", "#7b3aa8",
                          "#c2610c", "#0f7c80", "#b02a72"};

// Looks for a full grid, from the squarest down to two rows: 12 keys give 3 rows of 4. Where none
// fits within 8 columns, the grid is about twice as wide as high and its last row stays short: 7
// keys give 4 columns, so rows of 4 and 3.
int keypadColumns(int keys) {
    if (keys <= 5) return keys;
    for (int rows = static_cast<int>(std::sqrt(keys)); rows > 1; --rows) {
        if (keys % rows == 0 && keys / rows <= 8) return keys / rows;
    }
    return std::min(8, static_cast<int>(std::ceil(std::sqrt(2 * keys))));
}

// The limits beyond the number of values. Counting on a keypad needs runs that average two presses
// or more: 1,1,1,3 has two runs in four presses and passes, while 1,1,3 has two in three and does
// not. A path visits no key twice, so a repeated key rules it out.
bool suits(const Code& code, Style style) {
    const int different = static_cast<int>(std::set(code.answer.begin(), code.answer.end()).size());
    const int runs = static_cast<int>(code.runs().size());
    switch (style) {
        case Style::Count:
            return code.dial ? code.length() <= 6 : runs <= 6 && code.length() >= 2 * runs;
        case Style::Path:
            return !code.dial && code.values >= 6 && different == code.length();
        case Style::Clock:
            return code.dial && code.length() <= 6;
        case Style::Heights:
            return code.dial;
        default:
            return true;
    }
}

}  // namespace

std::optional<Code> Code::of(const View& view) {
    Code code;
    if (const auto* lock = std::get_if<DialLock>(&view.mechanism); lock && !lock->answers.empty()) {
        code = {.dial = true, .answer = lock->answers, .values = std::ranges::max(lock->answers)};
        // The inner call finds how many rows hold the wheels at six to a row, the outer one
        // spreads them evenly over those rows: 8 wheels need 2 rows, so 4 columns rather than 6
        // and 2.
        code.columns = rowsFor(code.length(), rowsFor(code.length(), 6));
    } else if (const auto* keypad = std::get_if<Keypad>(&view.mechanism)) {
        code = {.answer = keypad->sequence,
                .values = keypad->buttons,
                .columns = keypadColumns(keypad->buttons)};
    } else {
        return {};
    }
    // A dial lock's `values` is its own largest answer, so for one only numbers below 1 can fail
    // here. A keypad also fails on an empty sequence or on a key past its last button.
    if (code.answer.empty() || std::ranges::min(code.answer) < 1 ||
        std::ranges::max(code.answer) > code.values)
        throw AuthoringError("the answer needs a key or position that is not there");
    return code;
}

// `dress` may raise `values`, so asking again afterwards can give fewer names: a wheel dressed in
// digits has at least 9 positions, too many for heights or arrows.
Names Code::styles() const {
    Names names;
    for (const StyleRow& row : STYLES) {
        if (values <= row.mostValues && suits(*this, row.style)) names.emplace_back(row.name);
    }
    return names;
}

void Code::dress(const std::string& styleName, const Theme& theme, Random& random,
                 const Names& shunned) {
    if (!includes(styles(), styleName))
        throw AuthoringError(fmt::format("the style {} cannot tell this answer; these can: {}",
                                         styleName, fmt::join(styles(), ", ")));
    const StyleRow& row = *std::ranges::find(STYLES, styleName, &StyleRow::name);
    style = row.style;
    // Extra positions keep a wheel from giving away its answer's largest number. The maximum keeps
    // every position that the answer needs.
    if (dial) values = std::max(values, row.usualPositions);
    // Past four positions `sign` turns the arrow by 45 degrees a step, so a wheel needs all eight
    // to go full circle: a largest answer of 5 gives 8 positions.
    if (dial && style == Style::Arrows && values > 4) values = 8;
    symbols = theme.symbols;
    random.shuffle(symbols);
    // A star on a wheel beside stars to find reads as wanting them: such signs come last, and
    // only a lock that needs every sign shows them.
    std::ranges::stable_partition(
        symbols, [&](const std::string& name) { return likenessAmong(name, shunned).empty(); });
    ink = theme.ink;
    // The first pass takes the shapes unlike anything shunned, the second the rest. Each shape
    // enters once, so `shapeOf` can reach them all.
    shapes.clear();
    for (const bool like : {false, true})
        for (int shape = 1; shape <= SHAPE_COUNT; ++shape)
            if (likenessAmong(std::string(shapeName(shape)), shunned).empty() != like)
                shapes.push_back(shape);
}

Names Code::shownShapes() const {
    const int known = static_cast<int>(symbols.size());
    const bool symbolic = style == Style::Symbols || (style == Style::Count && !dial);
    // Symbol signs turn to shapes only once the theme's symbols run out: 18 values with 16 symbols
    // show 2 shapes. With symbols to spare the number is negative and the loop adds nothing.
    const int shown = style == Style::Shapes ? values : symbolic ? values - known : 0;
    Names names;
    for (int value = 1; value <= std::min(shown, SHAPE_COUNT); ++value)
        names.emplace_back(shapeName(shapeOf(value)));
    return names;
}

// Reads the symbols that `dress` stored. The colour set here also paints the arrows and heights in
// `sign`.
void Code::wear(int ordinal, const Names& shunned) {
    Names emblems = EMBLEMS;
    // A motif like a wheel's sign or an item of the level reads as belonging to that.
    std::erase_if(emblems, [&](const std::string& name) {
        return includes(symbols, name) || !likenessAmong(name, shunned).empty();
    });
    // Emblem and colour wrap at different lengths. With all 16 emblems left, ordinals 0 and 7
    // share a colour but not an emblem.
    emblem = emblems[ordinal % emblems.size()];
    colour = MOTIF_COLOURS[ordinal % MOTIF_COLOURS.size()];
}

// Signs past the last shape begin again at the first. Before `dress` has filled `shapes`, the
// shapes keep their plain order.
int Code::shapeOf(int sign) const {
    const int nth = (sign - 1) % SHAPE_COUNT;
    return shapes.empty() ? nth + 1 : shapes.at(nth);
}

std::string Code::sign(int value, const Rect& box) const {
    const int known = static_cast<int>(symbols.size());
    switch (style) {
        case Style::Count:
            // Wheels count with numerals, while the keys of a keypad carry symbols, and its
            // presses do the counting.
            if (dial) return numeral(value, box, ink);
            [[fallthrough]];
        case Style::Symbols:
            // Named, as the shapes are, so that what a wheel shows can be read back.
            return value <= known
                       ? fmt::format(R"(<g data-sign="{}">{}</g>)", subjectOf(symbols[value - 1]),
                                     icon(symbols[value - 1], box, ink))
                       : colouredShape(shapeOf(value - known), box, ink);
        case Style::Digits:
            return numeral(value, box, ink);
        case Style::Shapes:
            return colouredShape(shapeOf(value), box, ink);
        case Style::Arrows:
            // Two values point half a turn apart, at 270 and 450 degrees. Otherwise value 3 stands
            // at 180 degrees among up to four and at 90 among more.
            return arrow(values == 2 ? 90 + 180 * value : (value - 1) * (values <= 4 ? 90 : 45),
                         box, colour);
        case Style::Clock:
            return clockFace(value, box, ink);
        case Style::Heights:
            return gauge(value, values, box, colour, ink);
        case Style::Path:
            // The same dot for every value: on a path the place of a key tells it apart, not its
            // sign.
            return svg::circle(box.centre(), box.width * 0.17f,
                               fmt::format(R"(fill="{}" opacity=".7")", ink));
    }
    return {};
}

// The outline is centred on the circle's edge, so it reaches 0.94 + 0.06 of the radius and just
// touches the box. The width alone sets the size, which suits a square box.
std::string Code::motif(const Rect& box) const {
    const float radius = box.width / 2;
    // Marked, so that what it shows can be read back from the movie.
    return "<g data-medallion=\"\">" +
           svg::circle(box.centre(), radius * 0.94f,
                       fmt::format(R"(fill="{}" stroke="#f1d58a" stroke-width="{:.2f}")", colour,
                                   radius * 0.12f)) +
           icon(emblem, scaled(box, 0.66f), "#fff6dc") + "</g>";
}

// Only neighbours are joined: 2,2,5,2 gives (2,2), (5,1), (2,1). A new run starts at zero because
// the line after it counts the press.
std::vector<std::pair<int, int>> Code::runs() const {
    std::vector<std::pair<int, int>> result;
    for (const int value : answer) {
        if (result.empty() || result.back().first != value) result.emplace_back(value, 0);
        ++result.back().second;
    }
    return result;
}

}  // namespace lumora
