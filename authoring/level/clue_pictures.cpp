#include "authoring/level/clue_pictures.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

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

std::string filled(std::string_view colour, float opacity = 1) {
    return fmt::format(R"(fill="{}" opacity="{}")", colour, opacity);
}

std::string stroked(std::string_view colour, float width, float opacity,
                    std::string_view dashes = "none") {
    return fmt::format(
        R"(fill="none" stroke="{}" stroke-width="{:.1f}" opacity="{}" stroke-dasharray="{}" stroke-linecap="round" stroke-linejoin="round")",
        colour, width, opacity, dashes);
}

/// Says which place in the answer a sign has: by pips in a short answer, else by a number.
std::string placeMark(const Code& code, int place, int length, Point at, float size) {
    if (length > MOST_PIPS) {
        return svg::circle(at, size * 0.62f, filled(code.colour)) +
               numeral(place, Rect::around(at, size, size * 0.9f), "#fff");
    }
    std::string pips;
    for (const Rect& pip : gridCells(Rect::around(at, size * 0.56f * place, size), place, place))
        pips += svg::circle(pip.centre(), size * 0.21f, filled(code.colour));
    return pips;
}

/// The room that `placeMark` takes, so that a sign and its mark are reckoned as one.
Rect placeMarkBox(int place, int length, Point at, float size) {
    const float width = length > MOST_PIPS ? size * 1.24f : size * 0.56f * place;
    return Rect::around(at, std::max(width, size * 0.5f), size * 1.24f);
}

/// Where another part of the clue holds the sign.
std::string gap(const Code& code, const Rect& box) {
    return svg::rect(scaled(box, 0.85f), box.width * 0.15f, stroked(code.ink, 1.4f, 0.45f, "3 4"));
}

std::string signsInOrder(const Code& code, const Clue& clue, const Rect& box,
                         std::vector<Rect>& shown) {
    const int length = code.length();
    const float aspect = code.style == Code::Style::Heights ? 0.5f : 0.78f;
    // Wheels are shown in the rows they have on the plate.
    const int columns = code.dial             ? code.columns
                        : length <= MOST_PIPS ? length
                                              : bestColumns(box, length, aspect);
    const int rows = rowsFor(length, columns);
    const float width = std::min({box.width / columns, box.height / rows * aspect, 96.f});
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
        const float mark = width * 0.29f;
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
        if (clue.shows(place, length))
            shown.push_back(sign.united(placeMarkBox(place + 1, length, markAt, mark)));
        markup += clue.shows(place, length) ? code.sign(code.answer[place], sign) : gap(code, sign);
        markup += placeMark(code, ++place, length, markAt, mark);
    }
    return markup;
}

/// Things to count: for a wheel its number, for a keypad how often to press that key.
std::string heaps(const Code& code, const Clue& clue, const Rect& box, std::vector<Rect>& shown) {
    auto groups = code.runs();
    if (code.dial) {
        groups.clear();
        for (const int value : code.answer) groups.emplace_back(groups.size() + 1, value);
    }
    const int length = static_cast<int>(groups.size());
    std::string markup;
    int place = 0;
    for (const Rect& cell : gridCells(box, length, length)) {
        const auto [symbol, count] = groups[place];
        const Rect tray = Rect{cell.x, cell.y, cell.width, cell.height - 14}.grown(-3);
        if (clue.shows(place, length)) {
            markup += svg::rect(tray, 7, filled(code.ink, 0.09f));
            // Each heap is as large as its own tray allows: sized for the largest heap, a pair
            // beside a heap of nine, or one shown beside the gaps of the others, is a few specks.
            const Rect room = tray.grown(-2);
            const int columns = bestColumns(room, count);
            const float size = std::min(
                {room.width / columns, room.height / rowsFor(count, columns), LARGEST_THING});
            const Rect heap =
                Rect::around(room.centre(), size * columns, size * rowsFor(count, columns));
            shown.push_back(heap.united(
                placeMarkBox(place + 1, length, {cell.centre().x, cell.bottom() - 8}, 13)));
            for (const Rect& one : gridCells(heap, count, columns))
                markup += icon(code.symbols[(symbol - 1) % code.symbols.size()], scaled(one, 0.88f),
                               code.ink);
        } else {
            markup += gap(code, tray);
        }
        markup += placeMark(code, ++place, length, {cell.centre().x, cell.bottom() - 8}, 13);
    }
    return markup;
}

std::string pathOverKeys(const Code& code, const Clue& clue, const Rect& box,
                         std::vector<Rect>& shown) {
    const Rect keys{0, 0, static_cast<float>(code.columns),
                    static_cast<float>(rowsFor(code.values, code.columns))};
    const auto cells = gridCells(fitted(keys, box).matrix().apply(keys), code.values, code.columns);
    const float size = cells.front().width;
    std::string markup;
    for (const Rect& cell : cells)
        markup += svg::rect(scaled(cell, 0.86f), size * 0.16f, filled(code.ink, 0.16f));
    std::string stops;
    for (int place = 0; place < code.length(); ++place) {
        if (!clue.shows(place, code.length())) continue;
        const Point at = cells[code.answer[place] - 1].centre();
        shown.push_back(cells[code.answer[place] - 1]);
        if (place > 0 && clue.shows(place - 1, code.length())) {
            const Point from = cells[code.answer[place - 1] - 1].centre();
            markup +=
                svg::path(fmt::format("M{:.1f} {:.1f}L{:.1f} {:.1f}", from.x, from.y, at.x, at.y),
                          stroked(code.colour, size * 0.07f, 0.55f));
        }
        stops += placeMark(code, place + 1, MOST_PIPS + 1, at, size * 0.5f);
    }
    return markup + stops;
}

using Layout = std::string (*)(const Code&, const Clue&, const Rect&, std::vector<Rect>&);

/// The answer under the lock's motif, inside a border of its colour.
std::string framed(const Code& code, const Clue& clue, const Rect& box, Layout layout,
                   std::vector<Rect>* shown = nullptr) {
    const float scale = std::sqrt(box.width * box.height * 1.5f) / WIDTH;
    const Rect sheet{0, 0, box.width / scale, box.height / scale};
    constexpr float MOTIF = 38;
    const Rect border{3, MOTIF / 2, sheet.width - 6, sheet.height - MOTIF / 2 - 3};
    const Rect inside{9, MOTIF + 2, sheet.width - 18, sheet.height - MOTIF - 10};
    std::vector<Rect> signs;
    const std::string answer = layout(code, clue, inside, signs);
    if (shown) {
        for (const Rect& sign : signs)
            shown->push_back({box.x + sign.x * scale, box.y + sign.y * scale, sign.width * scale,
                              sign.height * scale});
    }
    return svg::placed(svg::rect(border, 9, stroked(code.colour, 2, 0.8f)) +
                           code.motif({(sheet.width - MOTIF) / 2, 0, MOTIF, MOTIF}) + answer,
                       {box.x, box.y}, scale);
}

}  // namespace

std::string cluePicture(const Code& code, const Clue& clue, const Rect& box,
                        std::vector<Rect>* shown) {
    return framed(code, clue, box,
                  code.style == Code::Style::Count  ? heaps
                  : code.style == Code::Style::Path ? pathOverKeys
                                                    : signsInOrder,
                  shown);
}

std::string hintPicture(const Code& code, const Rect& box) {
    return framed(code, {}, box, code.style == Code::Style::Path ? pathOverKeys : signsInOrder);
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
