#include "levels/level034/eject_ring.h"

#include "authoring/boards/board_art.h"
#include "authoring/boards/families.h"
#include "authoring/boards/tile_set.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

/// Of a socket's size.
constexpr float TOKEN = 0.82f;
/// Of what is written on a card.
constexpr std::string_view INK = "#2a1a0e";

/// A steel counter with a cog on it, which belongs out of the dial.
std::string spare(const Theme& theme, Point centre, float size) {
    return svg::circle(centre + Point{0.02f, 0.04f} * size, size / 2, R"(opacity=".45")") +
           svg::circle(centre, size / 2, R"x(fill="url(#metalDark)" stroke="#120a06")x") +
           svg::circle(centre, size * 0.4f, R"x(fill="url(#metal)")x") +
           icon("game/cog", Rect::around(centre, size * 0.62f, size * 0.62f), theme.ink);
}

/// The dial's round rail, with an arrow between every two counters the way the dial turns.
std::string dialRail(const Layout& layout, Point middle, float radius) {
    std::string markup = board_art::rail(
        fmt::format("M{0:g} {1:g}a{2:g} {2:g} 0 1 0 0.01 0z", middle.x, middle.y - radius, radius));
    for (int tile = 1; tile <= EjectRing::RING; ++tile) {
        const Point next = layout.cells[tile % EjectRing::RING];
        const float between = bearing(middle, centroid({layout.cells[tile - 1], next}));
        markup += board_art::arrow(onCircle(middle, radius, between), between + 90, 8);
    }
    return markup;
}

/// The eject button's round: mouth to tray to well and back, with its arrows.
std::string ejectRail(const Layout& layout) {
    const Cells loop = EjectRing::groupOf(EjectRing::EJECT);
    std::string markup;
    for (std::size_t index = 0; index < loop.size(); ++index) {
        const Point from = layout.cells[loop[index] - 1];
        const Point to = layout.cells[loop[(index + 1) % loop.size()] - 1];
        markup += board_art::link(from, to);
    }
    for (std::size_t index = 0; index < loop.size(); ++index) {
        const Point from = layout.cells[loop[index] - 1];
        const Point to = layout.cells[loop[(index + 1) % loop.size()] - 1];
        markup += board_art::arrow(centroid({from, to}), bearing(from, to), 8);
    }
    return markup;
}

/// A card with the dial as it must read: 1 to 8 round it in the way it turns, with the turning
/// sign in the middle, since it may read so from any counter.
std::string goalCard(Point centre, float radius) {
    std::string markup = svg::circle(centre + Point{0, 3}, radius + 3, R"(opacity=".45")") +
                         svg::circle(centre, radius + 3,
                                     R"x(fill="url(#trim)" stroke="#120a06" stroke-width="2")x") +
                         svg::circle(centre, radius, R"x(fill="url(#paper)")x");
    const float ring = radius * 0.68f;
    const float step = 360.0f / EjectRing::RING;
    markup += svg::circle(
        centre, ring,
        fmt::format(R"(fill="none" stroke="{}" stroke-width="{:g}")", INK, radius * 0.04f));
    for (int number = 1; number <= EjectRing::RING; ++number) {
        const float at = (number - 1) * step;
        const Point between = onCircle(centre, ring, at + step / 2);
        markup +=
            fmt::format(R"x(<path transform="translate({:g} {:g}) rotate({:g}) scale({:g})" )x"
                        R"(d="M0-1L1 .8 0 .35-1 .8z" fill="{}"/>)",
                        between.x, between.y, at + step / 2 + 90, radius * 0.1f, INK);
        markup += board_art::numberedToken(number, onCircle(centre, ring, at), radius * 0.42f);
    }
    return markup +
           icon("game/clockwise-rotation", Rect::around(centre, radius * 0.5f, radius * 0.5f), INK);
}

SymbolId ejectButton(const Studio& studio) {
    const std::string sign = fmt::format(
        R"(<path d="M0-12L12 2H-12z" fill="{0}"/><rect x="-12" y="6" width="24" height="5" fill="{0}"/>)",
        studio.theme.ink);
    return buttonOf(studio, board_art::knob(studio.theme, "", {}, BUTTON_SIZE) + sign);
}

}  // namespace

Board draw(const Studio& studio, const BoardFile& file, const EjectRing& rules) {
    // The mouth faces the tray and the well, to the right of the dial.
    std::vector<Point> cells = ringPoints(EjectRing::RING, {0, 0}, 1.6f, 90);
    cells.push_back({2.9f, -1.05f});
    cells.push_back({2.9f, 1.05f});
    TilePlan plan{.cells = cells, .buttons = {{0, 0}, {3.95f, 0}}};
    if (const std::vector<Point> placed = file.cells(std::ssize(cells)); !placed.empty())
        plan.cells = placed;
    // The goal's card stands above the eject button; its rim is kept in the room.
    constexpr Point CARD{4.75f, -1.2f};
    constexpr float CARD_RADIUS = 0.95f;
    for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f})
        plan.buttons.push_back(onCircle(CARD, CARD_RADIUS, degrees));
    // Room is left round the dial for its plate.
    const Layout layout =
        fitted(plan.cells, plan.buttons, {.fill = 0.76f, .largest = 78, .margin = 0.42f});
    const float size = layout.cellSize;
    const Point middle = layout.buttons[EjectRing::TURN - 1];
    const float radius = distance(middle, layout.cells[0]);

    TileSet set{.layout = layout, .outline = roundOutline(size)};
    set.ground = board_art::panel() +
                 svg::circle(middle, radius + size * 0.6f,
                             R"x(fill="url(#trim)" stroke="#120a06" stroke-width="2")x") +
                 svg::circle(middle, radius + size * 0.5f, R"x(fill="url(#clothDark)")x") +
                 dialRail(layout, middle, radius) + ejectRail(layout);
    const std::vector<Point> rim(layout.buttons.begin() + 2, layout.buttons.end());
    set.ground += goalCard(centroid(rim), distance(rim[0], rim[2]) / 2);
    for (int tile = 1; tile <= EjectRing::WELL; ++tile)
        set.ground += board_art::socket(layout.cells[tile - 1], size);
    // The tray and the well ask for the spares.
    for (const int tile : {EjectRing::TRAY, EjectRing::WELL}) {
        const Point at = layout.cells[tile - 1] + Point{size * 0.62f, -size * 0.42f};
        set.marks += svg::circle(at, size * 0.2f, R"(fill="#120a06")") +
                     icon("game/cog", Rect::around(at, size * 0.32f, size * 0.32f), "#fff3cf");
    }
    for (int number = 1; number <= EjectRing::RING; ++number)
        set.faces[number] =
            faceOf(studio, board_art::numberedToken(number, {}, size * TOKEN), size);
    for (const int frame : {EjectRing::FIRST_SPARE, EjectRing::SECOND_SPARE})
        set.faces[frame] = faceOf(studio, spare(studio.theme, {}, size * TOKEN), size);
    set.buttons = {
        buttonOf(studio, board_art::knob(studio.theme, "game/clockwise-rotation", {}, BUTTON_SIZE)),
        ejectButton(studio)};
    return set.assemble(studio, rules.finish());
}

}  // namespace lumora
