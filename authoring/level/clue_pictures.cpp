#include "authoring/level/clue_pictures.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "authoring/level/drawing.h"
#include "authoring/level/signs.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

/// Clues are drawn this wide and then scaled, so that lines keep their weight on any surface.
constexpr float WIDTH = 300;
constexpr int MOST_PIPS = 6;
/// A thing to count is drawn no larger than this, so that a lone one stays a thing in a heap.
constexpr float LARGEST_THING = 64;
/// The share of its cell in a heap that a thing fills. Many icons fill their box edge to edge:
/// closer, a column of ladders reads as one ladder, and a row of robots as a frieze.
constexpr float THING_IN_CELL = 0.8f;

/// The least sizes on the stage at which a player reads a mark of a clue at 1280 by 768: the height
/// of a number, of a sign, of a thing in a heap, the width of a pip, and the thickness of a bar of
/// a gauge, which is read by counting its bars.
constexpr float LEAST_NUMBER = 10;
constexpr float LEAST_SIGN = 16;
constexpr float LEAST_THING = 9;
constexpr float LEAST_PIP = 3.5f;
constexpr float LEAST_BAR = 4;

/// How far the smallest mark drawn is above the least size for its kind, and the marks that are
/// counted together, in the sheet's units.
struct Legibility {
    float share = std::numeric_limits<float>::infinity();
    std::vector<MarkGroup> groups;
    void note(float size, float least) { share = std::min(share, size / least); }
};

std::string filled(std::string_view colour, float opacity = 1) {
    return fmt::format(R"(fill="{}" opacity="{}")", colour, opacity);
}

std::string stroked(std::string_view colour, float width, float opacity,
                    std::string_view dashes = "none") {
    return fmt::format(
        R"(fill="none" stroke="{}" stroke-width="{:.1f}" opacity="{}" stroke-dasharray="{}" stroke-linecap="round" stroke-linejoin="round")",
        colour, width, opacity, dashes);
}

/// Up to this many pips stand in one row; more stand in two, as on a die, so that a place mark
/// stays narrow and the gap to its neighbour's stays wider than the gaps between its own pips.
constexpr int PIPS_IN_A_ROW = 3;

/// The pips of a place mark of `size` about `at`, each a circle in its box.
std::vector<Rect> pipsOf(int place, Point at, float size) {
    const int rows = place > PIPS_IN_A_ROW ? 2 : 1;
    const int columns = rowsFor(place, rows);
    std::vector<Rect> pips;
    for (const Rect& cell :
         gridCells(Rect::around(at, size * 0.56f * columns, size * 0.5f * rows), place, columns))
        pips.push_back(Rect::around(cell.centre(), size * 0.42f, size * 0.42f));
    return pips;
}

/// Says which place in the answer a sign has: by pips in a short answer, else by a number.
std::string placeMark(const Code& code, int place, int length, Point at, float size,
                      Legibility& legibility) {
    if (length > MOST_PIPS) {
        legibility.note(size * 0.9f, LEAST_NUMBER);
        return svg::circle(at, size * 0.62f, filled(code.colour)) +
               numeral(place, Rect::around(at, size, size * 0.9f), "#fff");
    }
    const std::vector<Rect> pips = pipsOf(place, at, size);
    legibility.note(pips.front().width, LEAST_PIP);
    legibility.groups.push_back({true, pips});
    std::string markup;
    for (const Rect& pip : pips)
        markup += svg::circle(pip.centre(), pip.width / 2, filled(code.colour));
    return markup;
}

/// The room that `placeMark` takes, so that a sign and its mark are reckoned as one.
Rect placeMarkBox(int place, int length, Point at, float size) {
    const float width = length > MOST_PIPS
                            ? size * 1.24f
                            : size * 0.56f * rowsFor(place, place > PIPS_IN_A_ROW ? 2 : 1);
    return Rect::around(at, std::max(width, size * 0.5f), size * 1.24f);
}

/// Where another part of the clue holds the sign.
std::string gap(const Code& code, const Rect& box) {
    return svg::rect(scaled(box, 0.85f), box.width * 0.15f, stroked(code.ink, 1.4f, 0.45f, "3 4"));
}

std::string signsInOrder(const Code& code, const Clue& clue, const Rect& box,
                         std::vector<Rect>& shown, Legibility& legibility) {
    const int length = code.length();
    const float aspect = code.style == Code::Style::Heights ? 0.5f : 0.78f;
    const auto widthIn = [&](int columns) {
        return std::min(
            {box.width / columns, box.height / rowsFor(length, columns) * aspect, 96.f});
    };
    // Wheels are shown in the rows they have on the plate, and a short answer in one row, unless
    // that would squeeze the signs into a strip of the box: tall columns of blocks in three rows
    // come out as thin bars down the middle of a wide sheet.
    const int best = bestColumns(box, length, aspect);
    const int usual = code.dial ? code.columns : length <= MOST_PIPS ? length : best;
    const int columns = widthIn(usual) >= 0.8f * widthIn(best) ? usual : best;
    const int rows = rowsFor(length, columns);
    const float width = widthIn(columns);
    const float height = width / aspect;
    // A single row with room to spare winds like a trail.
    const bool winds = rows == 1 && length > 2 && code.style != Code::Style::Heights;
    const float sway = winds ? std::min((box.height - height) / 2, height * 0.45f) : 0;
    const Rect grid =
        Rect::around(box.centre(), std::min(box.width, width * columns * 1.3f), height * rows);

    std::string markup;
    int place = 0;
    Point last;
    for (const Rect& cell : gridCells(grid, length, columns)) {
        const float top = cell.y + (place % 2 ? -sway : sway);
        // A number says the place by itself, so it gets more room than the pips do.
        const float mark = width * (length > MOST_PIPS ? 0.35f : 0.29f);
        const Rect sign{cell.centre().x - width * 0.42f, top + width * 0.04f, width * 0.84f,
                        height - mark * 1.5f};
        if (sway > height * 0.3f && place > 0) {
            const Point step = sign.centre() - last;
            const Point from = last + step * 0.38f;
            markup += svg::path(fmt::format("M{:.1f} {:.1f}l{:.1f} {:.1f}", from.x, from.y,
                                            step.x * 0.24f, step.y * 0.24f),
                                stroked(code.colour, 1.8f, 0.7f, "2 4"));
        }
        last = sign.centre();
        const Point markAt{last.x, top + height - mark * 0.7f};
        if (clue.shows(place, length)) {
            shown.push_back(sign.united(placeMarkBox(place + 1, length, markAt, mark)));
            legibility.note(std::min(sign.width, sign.height), LEAST_SIGN);
            // As `gauge` draws its bars.
            if (code.style == Code::Style::Heights)
                legibility.note(sign.height / code.values * 0.7f, LEAST_BAR);
        }
        markup += clue.shows(place, length) ? code.sign(code.answer[place], sign) : gap(code, sign);
        markup += placeMark(code, ++place, length, markAt, mark, legibility);
    }
    return markup;
}

/// Things to count: for a wheel its number, for a keypad how often to press that key.
std::string heaps(const Code& code, const Clue& clue, const Rect& box, std::vector<Rect>& shown,
                  Legibility& legibility) {
    auto groups = code.runs();
    if (code.dial) {
        groups.clear();
        for (const int value : code.answer) groups.emplace_back(groups.size() + 1, value);
    }
    const int length = static_cast<int>(groups.size());
    // The place marks under the trays.
    constexpr float MARK = 15;
    const auto trayIn = [&](const Rect& cell) {
        return Rect{cell.x, cell.y, cell.width, cell.height - MARK - 2}.grown(-3);
    };
    // Each heap is as large as its own tray allows: sized for the largest heap, a pair beside a
    // heap of nine, or one shown beside the gaps of the others, is a few specks. A heap keeps a
    // margin in its tray of more than the gaps between its things, which the things' own outlines
    // widen, so that two heaps never read as one.
    struct Heap {
        int columns;
        float size;
    };
    const auto heapIn = [&](const Rect& room, int count) {
        const int columns = bestColumns(room, count);
        return Heap{columns, std::min({room.width / (columns + 0.6f),
                                       room.height / rowsFor(count, columns), LARGEST_THING})};
    };
    // The trays stand in one row, unless rows of them draw the things plainly larger: five
    // narrow trays across a sheet leave a thing a few pixels.
    int trays = length;
    float largest = 0;
    for (int columns = length; columns >= 1; --columns) {
        // Of two that take as many rows, the one with fewer trays to a row has the wider trays.
        if (columns > 1 && rowsFor(length, columns - 1) == rowsFor(length, columns)) continue;
        float least = std::numeric_limits<float>::infinity();
        int at = 0;
        for (const Rect& cell : gridCells(box, length, columns))
            least = std::min(least, heapIn(trayIn(cell).grown(-2), groups[at++].second).size);
        if (least > largest * 1.15f) {
            largest = least;
            trays = columns;
        }
    }
    std::string markup;
    int place = 0;
    for (const Rect& cell : gridCells(box, length, trays)) {
        const auto [symbol, count] = groups[place];
        const Rect tray = trayIn(cell);
        if (clue.shows(place, length)) {
            markup += svg::rect(tray, 7, filled(code.ink, 0.09f));
            const Rect room = tray.grown(-2);
            const auto [columns, size] = heapIn(room, count);
            const Rect heap =
                Rect::around(room.centre(), size * columns, size * rowsFor(count, columns));
            shown.push_back(heap.united(placeMarkBox(
                place + 1, length, {cell.centre().x, cell.bottom() - MARK / 2 - 1}, MARK)));
            legibility.note(size * THING_IN_CELL, LEAST_THING);
            MarkGroup& things = legibility.groups.emplace_back(MarkGroup{false, {}});
            for (const Rect& one : gridCells(heap, count, columns)) {
                things.marks.push_back(scaled(one, THING_IN_CELL));
                markup += icon(code.symbols[(symbol - 1) % code.symbols.size()],
                               things.marks.back(), code.ink);
            }
        } else {
            markup += gap(code, tray);
        }
        markup += placeMark(code, ++place, length, {cell.centre().x, cell.bottom() - MARK / 2 - 1},
                            MARK, legibility);
    }
    return markup;
}

/// The keys as they stand on the plate, as wide as they are high.
Rect keysOf(const Code& code) {
    return {0, 0, static_cast<float>(code.columns),
            static_cast<float>(rowsFor(code.values, code.columns))};
}

std::string pathOverKeys(const Code& code, const Clue& clue, const Rect& box,
                         std::vector<Rect>& shown, Legibility& legibility) {
    const Rect keys = keysOf(code);
    const auto cells = gridCells(fitted(keys, box).matrix().apply(keys), code.values, code.columns);
    const float size = cells.front().width;
    std::string markup;
    for (const Rect& cell : cells)
        markup += svg::rect(scaled(cell, 0.86f), size * 0.16f, filled(code.ink, 0.16f));
    // The numbers are what is read: each fills the key it stands on, and the way between them
    // only joins the keys.
    std::string stops;
    for (int place = 0; place < code.length(); ++place) {
        if (!clue.shows(place, code.length())) continue;
        const Point at = cells[code.answer[place] - 1].centre();
        shown.push_back(cells[code.answer[place] - 1]);
        if (place > 0 && clue.shows(place - 1, code.length())) {
            const Point from = cells[code.answer[place - 1] - 1].centre();
            markup +=
                svg::path(fmt::format("M{:.1f} {:.1f}L{:.1f} {:.1f}", from.x, from.y, at.x, at.y),
                          stroked(code.colour, size * 0.1f, 0.6f));
        }
        const float disc = size * 0.44f;
        const float high = place + 1 > 9 ? disc * 1.05f : disc * 1.25f;
        legibility.note(place + 1 > 9 ? high * 0.86f : high, LEAST_NUMBER);
        stops += svg::circle(at + Point{size * 0.03f, size * 0.05f}, disc,
                             R"(fill="#000" opacity=".25")") +
                 svg::circle(at, disc, filled(code.colour)) +
                 svg::circle(at, disc * 0.86f,
                             R"(fill="none" stroke="#fff" stroke-opacity=".35" stroke-width="1")") +
                 numeral(place + 1, Rect::around(at, disc * 1.5f, high), "#fff");
    }
    return markup + stops;
}

using Layout = std::string (*)(const Code&, const Clue&, const Rect&, std::vector<Rect>&,
                               Legibility&);

Layout layoutOf(const Code& code) {
    return code.style == Code::Style::Count  ? heaps
           : code.style == Code::Style::Path ? pathOverKeys
                                             : signsInOrder;
}

struct Framed {
    std::string markup;
    std::vector<Rect> shown;        ///< in the box's units
    float legibility = 0;           ///< the smallest mark over the least for its kind, in box units
    std::vector<MarkGroup> groups;  ///< in the box's units
};

/// The answer under the lock's motif, inside a border of its colour, or beside the motif where
/// that draws it larger.
Framed framed(const Code& code, const Clue& clue, const Rect& box, Layout layout) {
    const float scale = std::sqrt(box.width * box.height * 1.5f) / WIDTH;
    const Rect sheet{0, 0, box.width / scale, box.height / scale};
    constexpr float MOTIF = 38;
    const Rect under{9, MOTIF + 2, sheet.width - 18, sheet.height - MOTIF - 10};
    const Rect beside{MOTIF + 2, 9, sheet.width - MOTIF - 10, sheet.height - 18};
    // In a low strip the motif goes beside the answer, which then has the strip's whole height.
    std::vector<Rect> signs;
    Legibility legibility;
    std::string answer = layout(code, clue, under, signs, legibility);
    bool aside = false;
    {
        std::vector<Rect> besideSigns;
        Legibility besideLegibility;
        std::string besideAnswer = layout(code, clue, beside, besideSigns, besideLegibility);
        if (besideLegibility.share > legibility.share * 1.05f) {
            aside = true;
            answer = std::move(besideAnswer);
            signs = std::move(besideSigns);
            legibility = std::move(besideLegibility);
        }
    }
    const Rect border = aside ? Rect{MOTIF / 2, 3, sheet.width - MOTIF / 2 - 3, sheet.height - 6}
                              : Rect{3, MOTIF / 2, sheet.width - 6, sheet.height - MOTIF / 2 - 3};
    const Rect motif = aside ? Rect{0, (sheet.height - MOTIF) / 2, MOTIF, MOTIF}
                             : Rect{(sheet.width - MOTIF) / 2, 0, MOTIF, MOTIF};
    Framed result;
    const auto toBox = [&](const Rect& sign) {
        return Rect{box.x + sign.x * scale, box.y + sign.y * scale, sign.width * scale,
                    sign.height * scale};
    };
    for (const Rect& sign : signs) result.shown.push_back(toBox(sign));
    for (MarkGroup& group : legibility.groups) {
        for (Rect& mark : group.marks) mark = toBox(mark);
        result.groups.push_back(std::move(group));
    }
    result.legibility = legibility.share * scale;
    result.markup = svg::placed(
        svg::rect(border, 9, stroked(code.colour, 2, 0.8f)) + code.motif(motif) + answer,
        {box.x, box.y}, scale);
    return result;
}

/// The hint of a keypad's counted presses is their heaps too: one even run of them would wrap
/// to a second row in the middle of a run, and nothing would say where one ends.
Layout hintLayoutOf(const Code& code) {
    return code.style == Code::Style::Count && code.dial ? signsInOrder : layoutOf(code);
}

}  // namespace

std::string cluePicture(const Code& code, const Clue& clue, const Rect& box,
                        std::vector<Rect>* shown) {
    Framed drawn = framed(code, clue, box, layoutOf(code));
    if (shown) shown->insert(shown->end(), drawn.shown.begin(), drawn.shown.end());
    return std::move(drawn.markup);
}

float clueLegibility(const Code& code, const Clue& clue, const Rect& box) {
    return framed(code, clue, box, layoutOf(code)).legibility;
}

std::vector<MarkGroup> clueGroups(const Code& code, const Clue& clue, const Rect& box) {
    return framed(code, clue, box, layoutOf(code)).groups;
}

std::string hintPicture(const Code& code, const Rect& box) {
    return framed(code, {}, box, hintLayoutOf(code)).markup;
}

std::vector<MarkGroup> hintGroups(const Code& code, const Rect& box) {
    return framed(code, {}, box, hintLayoutOf(code)).groups;
}

float readableWidth(const Code& code) {
    if (code.style == Code::Style::Count)
        return code.dial ? std::max(200.f, 62.f * code.length()) : 280;
    const int signs = code.style == Code::Style::Path ? code.values / 2 : code.length();
    const float forOne = code.style == Code::Style::Clock ? 120 : code.length() > 6 ? 68 : 80;
    return std::min(440.f, forOne * std::sqrt(std::max(3.f, static_cast<float>(signs))));
}

std::string paperCard(const Rect& box) {
    const float unit = box.width / 100;
    return svg::rect({box.x + unit, box.y + 1.6f * unit, box.width, box.height}, 2 * unit,
                     R"(opacity=".45")") +
           svg::rect(
               box, 1.5f * unit,
               fmt::format(R"svg(fill="url(#paper)" stroke="#6b4a22" stroke-width="{:.2f}")svg",
                           unit * 0.4f));
}

std::string flourish(const Rect& box, std::string_view ink) {
    const std::string half =
        svg::path("M6 0C16-14 30-12 34-2C36 6 26 9 24 3M6 0C20 12 36 16 46 2M0-7L5 0L0 7",
                  stroked(ink, 1.4f, 0.3f));
    return svg::placed(half + R"svg(<g transform="scale(-1 1)">)svg" + half + "</g>", box.centre(),
                       box.width / 125);
}

}  // namespace lumora
