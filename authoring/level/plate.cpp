#include "authoring/level/plate.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "authoring/level/drawing.h"
#include "authoring/level/framing.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

constexpr float CELL = 48;
constexpr float BAY = 52;
constexpr float RIM = 7;
constexpr float MOST_SCALE = 1.45f;
/// How far the plate's shadow reaches past its rim.
constexpr float SHADOW = 5;
constexpr Rect BUTTON{-25, -25, 50, 50};

std::string padlock(bool open) {
    return svg::circle({1, 2}, 22, R"(opacity=".5")") +
           svg::circle({}, 22, R"svg(fill="url(#trim)" stroke="#2a1a08")svg") +
           svg::circle({}, 18, open ? R"(fill="#2f8f3c")" : R"(fill="#fff" opacity=".3")") +
           icon(open ? "game/padlock-open" : "game/padlock", scaled(BUTTON, 0.54f),
                open ? "#f2ffe8" : "#2a1a08");
}

std::string wheelFace(const Rect& box) {
    return svg::verticalGradient("drum",
                                 {0x8c7c5c, 0xf2e8cc, 0xfffaea, 0xfffaea, 0xeadfc0, 0x7a6a4c}) +
           svg::rect(box, 5, R"svg(fill="url(#drum)" stroke="#1c1208" stroke-width="1.6")svg") +
           svg::path(fmt::format("M-4 {}h8l-4 4z", box.bottom() - 6),
                     R"(fill="#2a1a08" opacity=".55")");
}

std::string keyFace(const Rect& box, bool lit) {
    return (lit ? svg::verticalGradient("cap", {0xfff7b0, 0xffc233})
                : svg::verticalGradient("cap", {0xfffaea, 0xd8c9a2})) +
           svg::rect({box.x, box.y + 2, box.width, box.height}, 8,
                     R"(fill="#1c1208" opacity=".7")") +
           svg::rect(box, 8, R"svg(fill="url(#cap)" stroke="#3a2a12")svg") +
           svg::rect(box.grown(-2), 6, R"(fill="none" stroke="#fff" opacity=".7")");
}

}  // namespace

Plate::Plate(const Code& code) : code_(code) {
    const int rows = rowsFor(code.controls(), code.columns);
    cell_ = Rect::around({}, CELL, code.dial ? (rows == 1 ? 64 : 54) : CELL);
    controls_ = Rect::around({}, cell_.width * code.columns, cell_.height * rows);
    if (code.underneath) {
        // The controls move up by half a bay so that the row under them keeps the plate centred.
        controls_.y -= BAY / 2;
        box_ =
            Rect::around({}, std::max(controls_.width, 2 * BAY), controls_.height + BAY).grown(RIM);
    } else {
        box_ = Rect::around({}, controls_.width + 2 * BAY, controls_.height).grown(RIM);
    }
}

Pose Plate::on(const Rect& face, const Rect& bounds, const std::vector<Rect>& grips,
               const std::vector<Rect>& ornaments, const std::optional<Rect>& bayOff) const {
    const float fit = std::clamp(fitted(box_, scaled(face, 0.97f)).scaleX, LEAST_SCALE, MOST_SCALE);
    const Rect wanted = Rect::around(face.centre(), box_.width * fit, box_.height * fit);
    const auto shaded = [&](const Rect& plate) {
        return plate.grown(SHADOW * plate.width / box_.width);
    };
    const auto bayClear = [&](const Rect& plate) {
        if (!bayOff) return true;
        const float scale = plate.width / box_.width;
        const Point middle = plate.centre() + Point{bay().x * scale, bay().y * scale};
        return !buttonBox({middle.x, middle.y, scale, scale}).overlaps(*bayOff);
    };
    // A painted flower or scroll that sticks out from under the plate reads as a blob stuck to
    // it: the plate hides all of it or none.
    bool minding = true;
    const auto ornamentsKept = [&](const Rect& plate) {
        return !minding || std::ranges::none_of(ornaments, [&](const Rect& ornament) {
            return ornament.overlaps(shaded(plate)) && !holds(plate, ornament);
        });
    };
    // Its shadow falls past its rim, and a knob half in that shade reads as tucked under it.
    const auto clear = [&](const Rect& plate) {
        return bayClear(plate) && ornamentsKept(plate) &&
               std::ranges::none_of(grips,
                                    [&](const Rect& grip) { return grip.overlaps(shaded(plate)); });
    };
    // Where the face has no room beside them, a grip had better vanish under the wheels or keys
    // than peep out from under their edge, as if the strip were laid across it.
    const auto hidden = [&](const Rect& plate) {
        const float scale = plate.width / box_.width;
        const Rect keys =
            Rect{plate.x + (controls_.x - box_.x) * scale, plate.y + (controls_.y - box_.y) * scale,
                 controls_.width * scale, controls_.height * scale}
                .grown(RIM * LEAST_SCALE * 0.7f);
        return bayClear(plate) && ornamentsKept(plate) &&
               std::ranges::all_of(grips, [&](const Rect& grip) {
                   return !grip.overlaps(plate) || holds(keys, grip);
               });
    };
    // A plate laid over a handle or a knob hides what a player would try first: it slides along
    // the face, up or down before aside, and shrinks no smaller than a finger needs, to the
    // nearest place that leaves them in sight.
    const Rect start = keptInside(wanted, bounds);
    const Rect onFace = face.united(wanted);
    const float step = std::max(face.height, face.width) / 64;
    const auto nearest = [&](const Rect& room, const auto& good,
                             bool growing = false) -> std::optional<Rect> {
        std::optional<Rect> best;
        float least = std::numeric_limits<float>::max();
        std::vector<float> scales;
        for (float scale = fit; scale >= LEAST_SCALE - 0.001f; scale -= 0.05f)
            scales.push_back(scale);
        if (growing) {
            scales.clear();
            for (float scale = fit + 0.05f; scale <= MOST_SCALE + 0.001f; scale += 0.05f)
                scales.push_back(scale);
        }
        for (const float scale : scales) {
            const float shrink = std::abs(1 - scale / fit) * (face.width + face.height);
            for (float dy = -face.height / 2; dy <= face.height / 2; dy += step) {
                for (float dx = -face.width / 2; dx <= face.width / 2; dx += step) {
                    Rect moved = Rect::around(wanted.centre() + Point{dx, dy}, box_.width * scale,
                                              box_.height * scale);
                    if (growing && (moved.width > room.width || moved.height > room.height))
                        continue;
                    moved = keptInside(keptInside(moved, room), bounds);
                    const float cost = shrink + std::abs(moved.centre().y - wanted.centre().y) +
                                       2 * std::abs(moved.centre().x - wanted.centre().x);
                    if (cost < least && good(moved)) {
                        least = cost;
                        best = moved;
                    }
                }
            }
        }
        return best;
    };
    // A face smaller than the plate: it may stand out past the face by a rim or two.
    const Rect past = onFace.grown(2 * RIM * fit);
    const auto search = [&]() -> std::optional<Rect> {
        if (clear(start)) return start;
        if (const auto best = nearest(onFace, clear)) return best;
        if (hidden(start)) return start;
        if (const auto best = nearest(onFace, hidden)) return best;
        if (const auto best = nearest(past, clear)) return best;
        if (const auto best = nearest(past, hidden)) return best;
        // Larger, it may hide a painted flower whole where it has no room beside it.
        if (!minding || ornaments.empty()) return std::nullopt;
        if (const auto best = nearest(past, clear, true)) return best;
        return nearest(past, hidden, true);
    };
    if (const auto found = search()) return fitted(box_, *found);
    minding = false;
    return fitted(box_, search().value_or(start));
}

std::vector<Point> Plate::controlPlaces() const {
    std::vector<Point> places;
    for (const Rect& cell : gridCells(controls_, code_.controls(), code_.columns))
        places.push_back(cell.centre());
    return places;
}

Point Plate::bay() const {
    if (code_.underneath) return {box_.right() - RIM - BAY / 2, controls_.bottom() + BAY / 2};
    return {controls_.right() + BAY / 2 + 1, 0};
}

Point Plate::badge() const {
    if (code_.underneath) return {box_.x + RIM + BAY / 2, bay().y};
    return {-bay().x, 0};
}

float Plate::bayHeight() const {
    return code_.underneath ? BAY : controls_.height;
}

std::string Plate::lamps(int lit) const {
    const int count = code_.length();
    const Rect room = Rect::around({}, BAY - 14, std::min(bayHeight() - 8, 150.f));
    const int columns = bestColumns(room, count);
    const float size =
        std::min({room.width / columns, room.height / rowsFor(count, columns), 19.f});
    const Rect grid = Rect::around({}, size * columns, size * rowsFor(count, columns));
    std::string markup = svg::rect(grid.grown(3), 5, R"(fill="#17110b" stroke="#8a744a")");
    for (const Rect& lamp : gridCells(grid, count, columns)) {
        markup += svg::circle(lamp.centre(), size * 0.34f,
                              lit-- > 0 ? R"(fill="#8df06a" stroke="#e8ffd8" stroke-width=".6")"
                                        : R"(fill="#4a3f30" stroke="#75674e" stroke-width=".6")");
    }
    return markup;
}

PictureId Plate::strip(const Studio& studio, int lit) const {
    return studio.picture(lamps(lit), Rect::around({}, BAY, std::min(bayHeight(), 160.f)));
}

PictureId Plate::picture(const Studio& studio, bool withBay) const {
    // Without its button, a bay left empty at the end reads as a gap where something fell off:
    // the plate ends by its wheels instead.
    Rect plate = box_;
    if (!withBay && !code_.underneath) plate.width = controls_.right() + RIM - box_.x;
    // Under the wheels, a medallion at one end of a row with nothing at the other reads as a row
    // of wheels with some missing: alone there, it takes the middle.
    const Point medallion =
        code_.dial && !withBay && code_.underneath ? Point{controls_.centre().x, bay().y} : badge();
    std::string markup =
        svg::rect({plate.x + 2, plate.y + 4, plate.width, plate.height}, 12, R"(opacity=".45")") +
        svg::rect(plate, 11, R"svg(fill="url(#trim)" stroke="#24160a")svg") +
        svg::rect(plate.grown(-1.5f), 10, R"(fill="none" stroke="#fff" opacity=".4")") +
        svg::rect(plate.grown(-4.5f), 7, R"svg(fill="url(#metalDark)" stroke="#24160a")svg") +
        code_.motif(Rect::around(medallion, 42, 42));
    // A keypad's lamps fill the bay's end of the row.
    if (!code_.dial && !withBay && code_.underneath) markup += svg::placed(bayMarkup(), bay());
    // The room's copy has no strip of its own.
    if (!code_.dial) markup += svg::placed(lamps(0), bay());
    return studio.picture(markup, box_.grown(SHADOW));
}

std::string Plate::bayMarkup() const {
    // Plain: anything shaped like a key or a sign there reads as a second button.
    const Rect bay = Rect::around({}, BAY, std::min(bayHeight(), BAY));
    return svg::rect(bay.grown(-1), 4, R"svg(fill="url(#metalDark)")svg");
}

PictureId Plate::button(const Studio& studio, bool open) const {
    return studio.picture(padlock(open), BUTTON);
}

Rect Plate::buttonBox(const Pose& pose) {
    return pose.matrix().apply(BUTTON);
}

PictureId Plate::buttonPlate(const Studio& studio) const {
    const Rect back = BUTTON_SEAT.grown(-3);
    std::string markup =
        svg::rect({back.x + 2, back.y + 3, back.width, back.height}, 9, R"(opacity=".4")") +
        svg::rect(back, 9, R"svg(fill="url(#trim)" stroke="#24160a")svg") +
        svg::rect(back.grown(-1.5f), 8, R"(fill="none" stroke="#fff" opacity=".4")") +
        svg::rect(back.grown(-4), 6, R"svg(fill="url(#metalDark)" stroke="#24160a")svg");
    // A screw in each corner, clear of the padlock's rim, fastens it to the prop.
    for (const float x : {-21.f, 21.f}) {
        for (const float y : {-21.f, 21.f}) {
            markup += svg::circle({x, y}, 3, R"svg(fill="url(#trim)" stroke="#24160a")svg") +
                      svg::path(fmt::format("M{} {}l3 -3", x - 1.5f, y + 1.5f),
                                R"(stroke="#24160a" stroke-width=".9")");
        }
    }
    return studio.picture(markup, BUTTON_SEAT);
}

SymbolId Plate::control(const Studio& studio, int number) const {
    // A wheel never shows its last frame: arriving there sends it back to the first.
    SymbolBuilder symbol(code_.dial ? code_.values + 1 : 2);
    symbol.shape(cell_);
    for (int frame = 1; frame <= symbol.frameCount(); ++frame) {
        const int value = code_.dial ? (frame - 1) % code_.values + 1 : number;
        symbol.add(face(studio, value, !code_.dial && frame == 2)).on(frame);
    }
    return studio.movie.add(symbol);
}

PictureId Plate::face(const Studio& studio, int value, bool lit) const {
    const Rect face = cell_.grown(-2.5f);
    const std::string ground = code_.dial ? wheelFace(face) : keyFace(face, lit);
    return studio.picture(
        ground + code_.sign(value, code_.dial ? Rect{face.x + 3, face.y + 4, face.width - 6,
                                                     face.height - 11}
                                              : face.grown(-4)),
        cell_);
}

SymbolId Plate::companion(const Studio& studio) const {
    SymbolBuilder symbol(code_.dial ? 2 : 2 * code_.length());
    if (code_.dial) {
        // Only where the padlock is pressed: the lock's clip draws it, shut or open.
        SymbolBuilder spot;
        spot.shape(BUTTON);
        symbol.add(studio.movie.add(spot)).on(1);
    } else {
        for (int lit = 0; lit < code_.length(); ++lit)
            symbol.add(strip(studio, lit)).during(std::max(1, 2 * lit), 2 * lit + 1).inert();
    }
    return studio.movie.add(symbol);
}

}  // namespace lumora
