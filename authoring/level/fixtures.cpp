#include "authoring/level/fixtures.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <ranges>

#include "authoring/level/exhibit.h"
#include "authoring/level/fitting.h"
#include "authoring/level/grips.h"
#include "authoring/level/plate.h"
#include "authoring/level/tool_motion.h"
#include "authoring/skins/level_chrome.h"
#include "authoring/ui/svg.h"

namespace lumora {
namespace {

/// About the origin of the item that it takes.
constexpr Rect SOCKET_BOX{-66, -66, 132, 132};
/// The well that a socket sinks into the face, inside its box, and the rounding of its corners.
constexpr float SOCKET_RIM = 6;
constexpr float SOCKET_ROUND = 22;
// In stage units.
constexpr float LARGEST_SOCKET = 140;
constexpr float TAG_SIZE = 70;
constexpr float TOOL_SCALE = 1.5f;
constexpr float LEAST_TOOL_SCALE = 1;
/// How much larger than the heap that the art draws the thing given lies in its place.
constexpr float GIVEN_GROWTH = 1.3f;
/// How much larger a tool may be than the part of a seal that it works on.
constexpr float TOOL_REACH = 1.1f;

auto fixedAt(const Pose& pose) {
    return [pose](int) { return pose; };
}

/// The material that the prop is mostly made of, of those a socket may be cut into.
std::string materialOf(const Prop& prop) {
    std::string best = "metal";
    std::size_t most = 0;
    for (const char* material : {"wood", "stone", "metal"}) {
        const std::string fill = fmt::format("url(#{}", material);
        std::size_t count = 0;
        for (const Prop::Part& part : prop.parts) {
            for (auto at = part.markup.find(fill); at != std::string::npos;
                 at = part.markup.find(fill, at + 1))
                ++count;
        }
        if (count > most) {
            most = count;
            best = material;
        }
    }
    return best;
}

/// How many solid squares of a drawing lie above and left of each corner of its grid on the
/// stage, to count those under any box at once.
struct InkCount {
    Rect area;
    SolidInk solid;
    std::vector<int> sums;

    /// The solid squares under a box, and how many squares it covers; none of one out of the area.
    std::pair<int, int> under(const Rect& box) const {
        const int columns = solid.columns;
        const int left = static_cast<int>(std::floor((box.x - area.x) / SolidInk::CELL));
        const int top = static_cast<int>(std::floor((box.y - area.y) / SolidInk::CELL));
        const int right = static_cast<int>(std::ceil((box.right() - area.x) / SolidInk::CELL));
        const int bottom = static_cast<int>(std::ceil((box.bottom() - area.y) / SolidInk::CELL));
        if (left < 0 || top < 0 || right > columns || bottom > solid.rows) return {0, 1};
        const auto at = [&](int column, int row) {
            return sums[static_cast<std::size_t>(row * (columns + 1) + column)];
        };
        return {at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top),
                (right - left) * (bottom - top)};
    }
    /// Whether the box lies wholly on the drawing.
    bool solidUnder(const Rect& box) const {
        const auto [solidSquares, squares] = under(box);
        return solidSquares == squares;
    }
};

/// `drawn`, in the prop's units with its definitions, as the camera shows it within `area`.
InkCount countInk(const Rig& rig, const std::string& drawn, const Rect& area) {
    const Studio& studio = rig.production.studio;
    const Matrix camera = rig.framing.camera.matrix();
    const std::string markup =
        fmt::format(R"svg(<g transform="matrix({} {} {} {} {} {})">{}</g>)svg", camera.a, camera.b,
                    camera.c, camera.d, camera.tx, camera.ty, rig.prop.defs + drawn);
    InkCount count{
        area,
        solidInk(studio.art.withIcons(definitionsFor(markup, studio.theme.materials) + markup),
                 area),
        {}};
    const SolidInk& solid = count.solid;
    const int columns = solid.columns;
    count.sums.assign(static_cast<std::size_t>((columns + 1) * (solid.rows + 1)), 0);
    std::vector<int>& sums = count.sums;
    for (int row = 0; row < solid.rows; ++row)
        for (int column = 0; column < columns; ++column)
            sums[static_cast<std::size_t>((row + 1) * (columns + 1) + column + 1)] =
                solid.at[static_cast<std::size_t>(row * columns + column)] +
                sums[static_cast<std::size_t>((row + 1) * (columns + 1) + column)] +
                sums[static_cast<std::size_t>(row * (columns + 1) + column + 1)] -
                sums[static_cast<std::size_t>(row * (columns + 1) + column)];
    return count;
}

/// The least scale of a button standing aside, at which a finger still finds it.
constexpr float LEAST_BUTTON = 0.82f;
/// How finely a place for it is looked for, in stage units.
constexpr float BUTTON_STEP = 2;
/// How many points of the opening are drawn to see where the moving parts pass.
constexpr int SWEEP_SAMPLES = 8;

/// Where a button that may not stay on its plate goes on the prop's body, on the stage: on what
/// never moves, clear of all that the opening sweeps or brings out, of the grips and painted
/// decoration, the cards and the chrome, and as near the plate's bay as it can be. `byTheDoor`
/// keeps it above or beside the face that opens.
std::optional<Pose> onFixedBody(const Rig& rig, const Pose& bay, const Rect& plate,
                                const Rect& objects, bool byTheDoor) {
    const Prop& prop = rig.prop;
    const Matrix camera = rig.framing.camera.matrix();
    // What moves is followed by its drawing through the opening rather than by its box: a round
    // cover leaves the corners of its box to the ring it hangs on.
    std::string still;
    std::string moving;
    std::vector<Rect> kept{plate, objects};
    for (const Prop::Part& part : prop.parts) {
        if (!part.motion.moves() && part.motion.open == Pose{} && !part.badge) {
            still += part.markup;
            continue;
        }
        for (int step = 0; step <= SWEEP_SAMPLES; ++step) {
            const Pose pose = part.motion.at(static_cast<float>(step) / SWEEP_SAMPLES);
            if (pose.alpha < 0.05f) continue;
            const Matrix at = pose.matrix();
            moving += fmt::format(R"svg(<g transform="matrix({} {} {} {} {} {})">{}</g>)svg", at.a,
                                  at.b, at.c, at.d, at.tx, at.ty, part.markup);
        }
    }
    for (const auto* markers : {&prop.grips, &prop.ornaments})
        for (const Prop::Marker& marker : *markers)
            for (const float share : {0.f, 0.5f, 1.f})
                kept.push_back(camera.apply(marker.motion.at(share).matrix().apply(marker.box)));
    for (const Framing::Card& card : rig.framing.cards) kept.push_back(card.box);
    for (const Rect& control : controlsOver(rig.view)) kept.push_back(control);
    if (still.empty()) return std::nullopt;

    const Rect area = camera.apply(prop.box).grown(8).intersection(STAGE);
    const InkCount body = countInk(rig, still, area);
    const InkCount sweep = countInk(rig, moving, area);
    const auto onBody = [&](const Rect& seat) {
        return body.solidUnder(seat) &&
               (moving.empty() || sweep.under(seat.grown(SolidInk::CELL)).first == 0);
    };

    // It reads as the lock of what it stands beside: on the frame by the opening face, above or
    // beside it, and not below, where a drawer front or a panel of its own would take it for its
    // lock.
    const Rect door = camera.apply(prop.face->box);
    const auto nearDoor = [&](const Rect& seat) {
        return seat.centre().y <= door.bottom() &&
               door.grown(std::max(seat.width, seat.height) * 1.5f).overlaps(seat);
    };
    std::optional<Pose> best;
    float least = std::numeric_limits<float>::max();
    for (float scale = std::max(bay.scaleX, LEAST_BUTTON); scale >= LEAST_BUTTON - 0.001f;
         scale -= 0.05f) {
        for (float y = area.y; y <= area.bottom(); y += BUTTON_STEP) {
            for (float x = area.x; x <= area.right(); x += BUTTON_STEP) {
                const Pose at{x, y, scale, scale};
                const Rect seat = at.matrix().apply(Plate::BUTTON_SEAT);
                const float cost = std::hypot(x - bay.x, y - bay.y);
                if (cost >= least || (byTheDoor && !nearDoor(seat)) || !offChrome(seat) ||
                    !onBody(seat) ||
                    std::ranges::any_of(kept, [&](const Rect& box) { return box.overlaps(seat); }))
                    continue;
                least = cost;
                best = at;
            }
        }
        if (best) return best;
    }
    return best;
}

/// The rimmed tile of a socket or a tag, with a picture of an item on it.
PictureId tilePicture(const Studio& studio, const std::string& item) {
    const Rect tile = SOCKET_BOX.grown(-5);
    return studio.picture(
        svg::rect({tile.x + 2, tile.y + 4, tile.width, tile.height}, 30, R"(opacity=".45")") +
            svg::rect(tile, 30, R"svg(fill="url(#trim)" stroke="#24160a" stroke-width="1.5")svg") +
            svg::rect(tile.grown(-6), 24,
                      R"svg(fill="url(#stoneLight)" stroke="#24160a" stroke-width="1.5")svg") +
            svg::rect(tile.grown(-7), 23, R"(fill="#fff" opacity=".2")") +
            svg::placed(item, {}, 0.92f),
        SOCKET_BOX);
}

/// An empty socket: a well sunk into the face, in the shade of its upper left rim, with the
/// hollow of what it takes pressed into its floor. A raised, rimmed tile would read as a button
/// or as a lock's symbol, to be pressed or set rather than filled.
PictureId socketPicture(const Studio& studio, const std::string& hollow,
                        const std::string& material) {
    const Rect well = SOCKET_BOX.grown(-SOCKET_RIM);
    constexpr float ROUND = SOCKET_ROUND;
    constexpr float LOWER_WALL = 9;
    const std::string gradients =
        R"svg(<linearGradient id="rimShade" x1=".1" x2=".35" y2="1"><stop offset="0" stop-opacity=".8"/><stop offset=".22" stop-opacity=".4"/><stop offset=".5" stop-opacity="0"/></linearGradient>)svg"
        R"svg(<linearGradient id="wallLit" x2="0" y2="1"><stop offset="0" stop-color="#fff" stop-opacity="0"/><stop offset="1" stop-color="#fff" stop-opacity=".3"/></linearGradient>)svg";
    return studio.picture(
        gradients +
            // The face's edge round the cut: lit on the lower right, where the light falls into
            // it, and dark on the upper left.
            svg::rect({well.x + 2.5f, well.y + 3, well.width, well.height}, ROUND,
                      R"(fill="#fff" opacity=".5")") +
            svg::rect({well.x - 2, well.y - 2, well.width, well.height}, ROUND,
                      R"(opacity=".45")") +
            svg::rect(well, ROUND,
                      fmt::format(R"svg(fill="url(#{}Dark)" stroke="#140c06" stroke-width="2")svg",
                                  material)) +
            svg::rect(well, ROUND, R"(fill="#fff" opacity=".1")") +
            // Seen from a little above, the lower wall of the well takes the light, and the
            // upper rim throws its shade down over the floor.
            svg::rect({well.x, well.bottom() - LOWER_WALL * 2, well.width, LOWER_WALL * 2}, ROUND,
                      R"svg(fill="url(#wallLit)")svg") +
            svg::placed(hollow, {0, 2}, 0.94f) +
            svg::rect(well, ROUND, R"svg(fill="url(#rimShade)")svg"),
        SOCKET_BOX);
}

/// What a socket or seal laid on the face covers of it, and what it hides whole of what lies
/// within: a well all but its rounded corners, while a seal's drawing is seldom as square as its
/// box, and hides nothing for sure.
struct Cover {
    Rect covers;
    Rect hides;
};

/// The cover of the socket or seal laid in the cell of that number; nothing where it holds
/// neither.
using Footprint = std::function<Cover(const Rect& cell, std::size_t number)>;

/// The cover of a socket laid in the cell.
Cover socketIn(const Rig& rig, const Rect& cell) {
    const float largest = LARGEST_SOCKET * rig.unit();
    const Matrix toFace =
        fitted(SOCKET_BOX, cell.intersection(Rect::around(cell.centre(), largest, largest)))
            .matrix();
    // A box whose corners touch the rounding of the well's corners.
    const float rounding = SOCKET_ROUND * (1 - std::numbers::sqrt2_v<float> / 2);
    return {toFace.apply(SOCKET_BOX.grown(-SOCKET_RIM)),
            toFace.apply(SOCKET_BOX.grown(-SOCKET_RIM - rounding))};
}

/// Whether a row of sockets or seals in these cells leaves part of a decoration in sight beside
/// one of them or between them: each is hidden whole under one, or clear of them all.
bool showsPartOf(const std::vector<Rect>& cells, const Footprint& footprint,
                 const std::vector<Rect>& ornaments) {
    std::vector<Cover> drawn;
    Rect row;
    for (std::size_t number = 0; number < cells.size(); ++number) {
        drawn.push_back(footprint(cells[number], number));
        row = row.united(drawn.back().covers);
    }
    return std::ranges::any_of(ornaments, [&](const Rect& ornament) {
        const bool hidden = std::ranges::any_of(drawn, [&](const Cover& cover) {
            return !cover.hides.empty() && cover.hides.united(ornament) == cover.hides;
        });
        return ornament.overlaps(row) && !hidden;
    });
}

/// The cells of a row of sockets or seals. Sockets keep off the prop's knobs and handles too; a
/// seal may lie over them, as dust on a tray does.
std::vector<Rect> faceCells(const Rig& rig, std::size_t count, float aspect, bool sockets,
                            const Footprint& footprint) {
    const Rect& face = rig.prop.face->box;
    const int cells = static_cast<int>(count);
    const auto laid = [&](const Rect& region) {
        return gridCells(region, cells, bestColumns(region, cells, aspect));
    };
    // A knob or a painted medallion half under a socket pokes out between the wells.
    std::vector<Rect> ornaments;
    std::vector<const std::vector<Prop::Marker>*> kept{&rig.prop.ornaments};
    if (sockets) kept.push_back(&rig.prop.grips);
    for (const auto* markers : kept)
        for (const Prop::Marker& marker : *markers) {
            const Rect painted = marker.motion.at(0).matrix().apply(marker.box);
            if (painted.overlaps(face)) ornaments.push_back(painted);
        }
    std::vector<Rect> best = laid(face);
    // An inner view wears its seals where its item in the slot shows them.
    if (rig.view.inner || !showsPartOf(best, footprint, ornaments)) return best;
    // Else the row moves to the largest stretch of the face beside the decoration, above, below
    // or to a side of it, the sockets as large as that stretch lets them be.
    const auto size = [&](const std::vector<Rect>& row) {
        float least = std::numeric_limits<float>::max();
        for (std::size_t number = 0; number < row.size(); ++number) {
            const Rect seen = footprint(row[number], number).covers;
            if (!seen.empty()) least = std::min({least, seen.width, seen.height});
        }
        return least;
    };
    std::vector<Rect> regions{face};
    bool found = false;
    for (int depth = 0; depth < 3; ++depth) {
        std::vector<Rect> next;
        for (const Rect& region : regions)
            for (const Rect& ornament : ornaments) {
                if (!ornament.overlaps(region)) continue;
                for (const Rect& side : {
                         Rect{region.x, region.y, region.width, ornament.y - region.y},
                         Rect{region.x, ornament.bottom(), region.width,
                              region.bottom() - ornament.bottom()},
                         Rect{region.x, region.y, ornament.x - region.x, region.height},
                         Rect{ornament.right(), region.y, region.right() - ornament.right(),
                              region.height},
                     }) {
                    // A little clear of the decoration's edge.
                    const Rect clear = side.grown(-2);
                    if (clear.width < 8 || clear.height < 8) continue;
                    next.push_back(clear);
                    const std::vector<Rect> row = laid(clear);
                    if (showsPartOf(row, footprint, ornaments)) continue;
                    if (!found || size(row) > size(best)) best = row;
                    found = true;
                }
            }
        if (found) break;
        regions = std::move(next);
    }
    return best;
}

/// Adds an empty socket, and returns where its item sits.
Pose addSocket(Rig& rig, int item, const Rect& cell, bool stays) {
    const float largest = LARGEST_SOCKET * rig.unit();
    const Pose pose =
        fitted(SOCKET_BOX, cell.intersection(Rect::around(cell.centre(), largest, largest)));
    const Studio& studio = rig.production.studio;
    // Cut into what the prop is made of.
    const PictureId socket = socketPicture(studio, rig.production.items.at(item).hollow(studio.art),
                                           materialOf(rig.prop));
    rig.mount(rig.clip.add(socket).inert(), stays, rig.life(), fixedAt(pose));
    return within(pose, {0, 0, 0.96f, 0.96f});
}

/// Where a part stays fitted: on the face, or on a part of the prop that a marker names.
struct Holder {
    bool stays = true;                 ///< on the face, as `Rig::mount` has it
    const Prop::Marker* on = nullptr;  ///< in place of the face
};

void hold(Rig& rig, SymbolBuilder::Child child, const Holder& holder, Span span,
          const std::function<Pose(int)>& pose) {
    if (!holder.on) {
        rig.mount(child, holder.stays, span, pose);
        return;
    }
    animate(child, span, [&](int frame) {
        return within(holder.on->motion.at(rig.opening.share(frame)), pose(frame));
    });
}

/// The part comes down onto `seat` and stays there, fitted, to the last frame, with an empty clip
/// at `spot` for the check to find it by. A wheel turns over `turning` as it works.
void addSeated(Rig& rig, int item, int stage, const Pose& seat, Point spot, Span work,
               const Holder& holder, std::optional<Span> turning = std::nullopt) {
    MovieBuilder& movie = rig.production.studio.movie;
    hold(rig, rig.clip.add(movie.add(SymbolBuilder().className(spotClass(stage)))).inert(), holder,
         rig.life(), fixedAt({spot.x, spot.y}));
    SymbolBuilder part;
    part.className(partClass(stage)).add(rig.production.itemPicture(item));
    const Span settling{work.first, std::min(work.last, work.first + SEATING_FRAMES)};
    hold(rig, rig.clip.add(movie.add(part)).inert(), holder, {work.first + 1, rig.life().last},
         [&](int frame) {
             Pose pose = within(
                 seat, mix({0, -24, 1.5f, 1.5f}, {}, eased(Ease::Out, settling.share(frame))));
             if (turning) pose.rotation += 360 * eased(Ease::InOut, turning->share(frame));
             return pose;
         });
}

void addSettling(Rig& rig, int item, int stage, const Rect& cell, Span work, bool stays) {
    const Pose seat = addSocket(rig, item, cell, stays);
    addSeated(rig, item, stage, seat, {seat.x, seat.y}, work, {stays});
}

/// How an item lies fitted in `spot`: as large as it fits, and laid along it where it runs the
/// other way, as a battery in its bay, or on the slant, as a fuse in its holder.
Pose seatedIn(const Rig& rig, int item, const Rect& spot) {
    const Studio& studio = rig.production.studio;
    const std::string markup = rig.production.items.at(item).picture(studio.art);
    const Rect ink = inkOf(studio, markup);
    const bool tall = ink.height > ink.width * 1.3f;
    const bool wide = ink.width > ink.height * 1.3f;
    if (!tall && !wide && spot.width >= spot.height * 1.5f) {
        const std::string document =
            studio.art.withIcons(definitionsFor(markup, studio.theme.materials) + markup);
        if (const auto flat = laidFlat(document, ink, spot)) return *flat;
    }
    if (!tall || spot.width < spot.height * 1.5f) return fitted(ink, spot);
    // A quarter turn takes its top to the right.
    const float scale = std::min(spot.width / ink.height, spot.height / ink.width);
    const Point middle = ink.centre();
    const Point turned{-middle.y * scale, middle.x * scale};
    return {spot.centre().x - turned.x, spot.centre().y - turned.y, scale, scale, 90};
}

/// Adds a seal that gives way in the second half of the work, to `verbs`, the item's, and returns
/// where it stands.
Pose addSeal(Rig& rig, const Prop& seal, int stage, const Rect& cell, Span work, bool stays,
             const Names& verbs) {
    // It gives way by the first of the item's verbs that it wants, as a rope to a flame.
    const auto by = std::ranges::find_if(
        verbs, [&](const std::string& verb) { return includes(seal.wants, verb); });
    const Pose pose = fitted(seal.box, scaled(cell, 1.04f));
    const Span giving{(work.first + work.last) / 2, work.last};
    MovieBuilder& movie = rig.production.studio.movie;
    for (const Prop::Part& part : seal.parts) {
        if (!part.by.empty() && (by == verbs.end() || !includes(part.by, *by))) continue;
        const PictureId picture = tightPicture(rig.production.studio, seal.defs + part.markup);
        // A sign of what it wants has said all it had to once that is used.
        const Span life{1, part.badge                    ? work.first
                           : part.motion.open.alpha == 0 ? work.last
                                                         : rig.life().last};
        SymbolBuilder badge;
        if (part.badge) badge.className(badgeClass(stage)).add(picture);
        auto child = part.badge ? rig.clip.add(movie.add(badge)) : rig.clip.add(picture);
        rig.mount(child.inert(), stays, life,
                  [&](int frame) { return within(pose, part.motion.at(giving.share(frame))); });
    }
    // Where it is worked and held, which its tag keeps off while it is shut.
    const auto mark = [&](const char* kind, const Rect& box) {
        SymbolBuilder marker;
        marker.className(kind).shape(box);
        rig.mount(rig.clip.add(movie.add(marker)).inert(), stays, {1, work.first}, fixedAt(pose));
    };
    mark(SEAL_CLASS, inkOf(rig.production.studio, seal.still()));
    if (seal.aim) mark(AIM_CLASS, seal.aim->box);
    for (const Prop::Marker& grip : seal.grips) mark(GRIP_CLASS, grip.box);
    return pose;
}

/// Whether the target's own art shows that it wants this item and no other of the level's: it
/// carries a sign of what it wants, as a rusty bolt its drop of oil, and nothing else the player
/// holds would do there. Any other picture of a crack, a knot or a flame tells what to do, not
/// with what.
bool signsItself(const Prop& target, int item, const ItemLooks& items) {
    const ItemLook& wanted = items.at(item);
    // No picture could stand for all that reveals: lenses, lamps, pencils and sprays.
    if (!wanted.dye.empty() || includes(target.wants, "reveal")) return false;
    return std::ranges::any_of(target.parts, &Prop::Part::badge) &&
           shareAny(target.wants, wanted.kind.verbs) &&
           std::ranges::none_of(items, [&](const auto& other) {
               return other.first != item && other.second.kind.name != wanted.kind.name &&
                      shareAny(target.wants, other.second.kind.verbs);
           });
}

/// What a tag keeps clear of, in the prop's coordinates: the seals, their grips and aims, the
/// prop's own grips and aim, and the tags already placed.
struct TagRoom {
    std::vector<Rect> kept;
    std::vector<Rect> seals;  ///< the drawing of each
};

/// How far a tag stands from a thing, edge to edge; none where they overlap.
float apart(const Rect& tag, const Rect& thing) {
    return std::hypot(std::max({0.f, thing.x - tag.right(), tag.x - thing.right()}),
                      std::max({0.f, thing.y - tag.bottom(), tag.y - thing.bottom()}));
}

/// Where a tag stands: beside what it opens rather than over it, as near as it can be, wholly on
/// the prop's shut drawing, where it reads as that prop's, and clear of the seals, the grips, the
/// aims, the other tags, the cards and the chrome. Beside a seal on the opening face it stays on
/// that face: on a door's leaf rather than over its frame or the wall. Where no such place is
/// found it shrinks a little, and only then takes the corner of its cell, as it always used to.
/// Nor does it go under `over`, the parts drawn after it, as a roller shutter's drum.
Rect tagPlace(const Rig& rig, const Rect& cell, const Rect& opens, const TagRoom& room,
              const InkCount& drawn, const std::optional<InkCount>& over) {
    const Matrix camera = rig.framing.camera.matrix();
    std::vector<Rect> onStage;
    // A card that only comes out as the prop opens is not there beside the tag, which goes first.
    for (const Framing::Card& card : rig.framing.cards)
        if (!card.whenOpen) onStage.push_back(card.box);
    for (const Rect& control : controlsOver(rig.view)) onStage.push_back(control);
    const Rect& face = rig.prop.face->box;
    const bool onTheFace = face.contains(opens.centre());
    const float full = TAG_SIZE * rig.unit();
    for (const bool faceOnly : {true, false}) {
        if (faceOnly && !onTheFace) continue;
        for (const float shrink : {1.f, 0.85f, 0.7f, 0.6f}) {
            const float size = full * shrink;
            const float gap = full * 0.08f;
            const float step = full * 0.1f;
            std::optional<Rect> best;
            float least = std::numeric_limits<float>::max();
            for (float dy = -full * 3; dy <= full * 3; dy += step) {
                for (float dx = -full * 3; dx <= full * 3; dx += step) {
                    // Set about the thing's lower right, where it was always looked for first.
                    const Point middle{opens.right() + dx, opens.bottom() + dy};
                    const Rect tag = Rect::around(middle, size, size);
                    const float dxOut =
                        std::max({0.f, opens.x - tag.right(), tag.x - opens.right()});
                    const float dyOut =
                        std::max({0.f, opens.y - tag.bottom(), tag.y - opens.bottom()});
                    // Near the thing, and right of it before any other side; wholly below it, it
                    // would read as the tag of a drawer or panel there.
                    const float cost = std::hypot(dxOut, dyOut) +
                                       (tag.centre().x < opens.x ? gap : 0) +
                                       (tag.centre().y < opens.y ? gap : 0) +
                                       (tag.y > opens.bottom() - gap ? full * 0.5f : 0);
                    if (cost >= least || (faceOnly && !holds(face, tag))) continue;
                    // Nearer another seal, it reads as that one's: an oil can's by a padlock.
                    if (std::ranges::any_of(room.seals, [&](const Rect& seal) {
                            return apart(seal, opens) > 0 &&
                                   apart(tag, seal) < apart(tag, opens) + gap;
                        }))
                        continue;
                    const Rect seen = camera.apply(tag);
                    if (!offChrome(seen) || !drawn.solidUnder(seen) ||
                        (over && over->under(seen).first > 0) ||
                        std::ranges::any_of(
                            room.kept,
                            [&](const Rect& box) { return box.grown(gap).overlaps(tag); }) ||
                        std::ranges::any_of(onStage,
                                            [&](const Rect& box) { return box.overlaps(seen); }))
                        continue;
                    least = cost;
                    best = tag;
                }
            }
            if (best) return *best;
        }
    }
    // A prop that is all aim, as a heap of leaves to sweep, or crowded with seals leaves no room
    // on itself: its tag stands just off it, clear of its outline rather than hanging over it, and
    // never below, where in the room the link icons are.
    const Rect prop = camera.apply(rig.prop.box);
    const Rect area = Rect{prop.x - TAG_SIZE, prop.y - TAG_SIZE, prop.width + 2 * TAG_SIZE,
                           prop.height + TAG_SIZE}
                          .intersection(PLAY_AREA);
    const float gap = full * 0.08f;
    std::optional<Rect> best;
    float least = std::numeric_limits<float>::max();
    for (float dy = -full * 2.5f; dy <= full * 2.5f; dy += full * 0.1f) {
        for (float dx = -full * 2.5f; dx <= full * 2.5f; dx += full * 0.1f) {
            const Rect tag = Rect::around({opens.right() + dx, opens.bottom() + dy}, full, full);
            const Rect seen = camera.apply(tag);
            const float dxOut = std::max({0.f, opens.x - tag.right(), tag.x - opens.right()});
            const float dyOut = std::max({0.f, opens.y - tag.bottom(), tag.y - opens.bottom()});
            const float cost = std::hypot(dxOut, dyOut) + (tag.centre().x < opens.x ? gap : 0) +
                               (tag.centre().y < opens.y ? gap : 0);
            if (cost >= least || !offChrome(seen) || !holds(area, seen) ||
                drawn.under(seen).first > 0 || (over && over->under(seen).first > 0) ||
                std::ranges::any_of(
                    room.kept, [&](const Rect& box) { return box.grown(gap).overlaps(tag); }) ||
                std::ranges::any_of(onStage, [&](const Rect& box) { return box.overlaps(seen); }))
                continue;
            least = cost;
            best = tag;
        }
    }
    if (best) return *best;
    return Rect::around({cell.right() - full * 0.4f, cell.bottom() - full * 0.4f}, full, full);
}

/// Shows which item is wanted where the prop or its seal cannot tell, beside what it opens.
void addTag(Rig& rig, int item, int stage, const Rect& place, Span work) {
    const Pose pose = fitted(SOCKET_BOX, place);
    const Studio& studio = rig.production.studio;
    // Most tools are pale, and so is the tile.
    const std::string ground = svg::rect(SOCKET_BOX.grown(-7), 26, R"(fill="#3a3440")");
    const PictureId tag =
        tilePicture(studio, ground + rig.production.items.at(item).picture(studio.art));
    SymbolBuilder badge;
    badge.className(badgeClass(stage)).add(tag);
    badge.add(studio.movie.add(SymbolBuilder().className(signClass(item))));
    rig.mount(rig.clip.add(studio.movie.add(badge)).inert(), true, {1, work.first}, fixedAt(pose));
}

/// What a seal placed at `pose` keeps clear of tags: its whole drawing, its grips and its aim.
void keepSealClear(const Rig& rig, const Prop& seal, const Pose& pose, TagRoom& room) {
    const Matrix at = pose.matrix();
    room.kept.push_back(at.apply(inkOf(rig.production.studio, seal.still())));
    room.seals.push_back(room.kept.back());
    for (const Prop::Marker& grip : seal.grips) room.kept.push_back(at.apply(grip.box));
    if (seal.aim) room.kept.push_back(at.apply(seal.aim->box));
}

/// The scale of a part within the item that a bare held item is made into, where the made item
/// takes the held one's place at its own size.
std::optional<float> joinScale(const Rig& rig, int item) {
    const View& view = rig.view;
    if (!view.inner || !rig.prop.name.empty() || view.objects.size() != 1) return std::nullopt;
    const ItemLook& made = rig.production.items.at(view.objects.front().item);
    if (made.joined.empty()) return std::nullopt;
    const std::string& kind = rig.production.items.at(item).kind.name;
    const auto join = std::ranges::find(made.kind.joins, kind, &Join::part);
    if (join == made.kind.joins.end()) return std::nullopt;
    return std::abs(join->scale);
}

/// `largest` is the height, in the prop's units, that the tool may have at most.
float toolScale(const Rig& rig, int item, float largest) {
    // No larger than what it works on, where that leaves it plain to see: a key the size of its
    // box reads as another thing.
    const float scale = std::clamp(largest / ITEM_BOX.height, LEAST_TOOL_SCALE * rig.unit(),
                                   TOOL_SCALE * rig.unit());
    // A part of what the held item is made into comes at the size it has there, or the made
    // item would look like less than its parts.
    return joinScale(rig, item).value_or(scale);
}

void addTool(Rig& rig, int item, const Names& wanted, Point aim, Span work, float largest) {
    const Names& verbs = rig.production.items.at(item).kind.verbs;
    const auto shared = std::ranges::find_first_of(verbs, wanted);
    const std::string verb = shared != verbs.end() ? *shared
                             : !wanted.empty()     ? wanted.front()
                             : !verbs.empty()      ? verbs.front()
                                                   : "";
    const float scale = toolScale(rig, item, largest);
    animate(rig.clip.add(rig.production.itemPicture(item)).inert(), {work.first + 1, work.last},
            [&](int frame) {
                return within({aim.x, aim.y, scale, scale}, toolAt(verb, work.share(frame)));
            });
}

}  // namespace

SceneChild addLock(Rig& rig, const Code& code) {
    const Studio& studio = rig.production.studio;
    const Plate plate(code);
    const Matrix camera = rig.framing.camera.matrix();
    const Rect onProp = camera.apply(rig.prop.face->box);
    const auto seen = [&](const std::vector<Prop::Marker>& markers) {
        std::vector<Rect> boxes;
        for (const Prop::Marker& marker : markers)
            boxes.push_back((camera * marker.motion.at(0).matrix()).apply(marker.box));
        return boxes;
    };
    const std::vector<Rect> grips = seen(rig.prop.grips);
    const std::vector<Rect> ornaments = seen(rig.prop.ornaments);
    const Rect objects =
        camera.apply(objectsReach(rig.production, rig.view, rig.prop, rig.framing));
    Pose onStage = plate.on(onProp, rig.framing.area, grips, ornaments);
    Pose pose = rig.fromStage(onStage);
    bool stays = rig.staysOnFace(pose.matrix().apply(plate.box()));
    const Span opened{2, rig.life().last};
    Pose bay = within(onStage, {plate.bay().x, plate.bay().y});
    // Such a level leaves `lock1` on its first frame once the lock is open, where it still takes
    // the pointer; where the plate goes and the objects come in its place, it stands aside, on the
    // prop's body, or else the plate moves along the face until its bay is clear of them.
    const bool plateGoes = code.dial && (!stays || rig.prop.face->motion.moves());
    const bool inTheWay = plateGoes && rig.production.sheet.options.openedLockShowsShut &&
                          plate.buttonBox(bay).overlaps(objects);
    std::optional<Pose> seat;
    // By the door first; else the plate moves along the face, as a button on a drawer front
    // below would read as the drawer's lock; on the body anywhere only where the face has no room.
    const Rect plateOnStage = onStage.matrix().apply(plate.box());
    if (inTheWay) seat = onFixedBody(rig, bay, plateOnStage, objects, true);
    if (inTheWay && !seat) {
        const Pose moved = plate.on(onProp, rig.framing.area, grips, ornaments, objects);
        const Pose movedBay = within(moved, {plate.bay().x, plate.bay().y});
        if (!plate.buttonBox(movedBay).overlaps(objects)) {
            onStage = moved;
            pose = rig.fromStage(onStage);
            stays = rig.staysOnFace(pose.matrix().apply(plate.box()));
            bay = movedBay;
        } else {
            seat = onFixedBody(rig, bay, plateOnStage, objects, false);
            if (!seat)
                throw AuthoringError(fmt::format("level {} {}: no room on {} for the lock's button",
                                                 rig.production.sheet.number, rig.view.label(),
                                                 rig.prop.name));
        }
    }
    const bool aside = seat.has_value();

    rig.mount(rig.clip.add(plate.picture(studio, !aside)).inert(), stays, rig.life(),
              fixedAt(pose));
    const Pose inBay = within(pose, {plate.bay().x, plate.bay().y});
    if (code.dial && !aside) {
        // Drawn here rather than by `lock1`, so that it is open on every frame from the opening
        // on, in the close-up and in the room.
        rig.mount(rig.clip.add(plate.button(studio, false)).inert(), stays, {1, 1}, fixedAt(inBay));
        rig.mount(rig.clip.add(plate.button(studio, true)).inert(), stays, opened, fixedAt(inBay));
    } else if (!code.dial) {
        const PictureId allLit = plate.strip(studio, code.length());
        rig.mount(rig.clip.add(allLit).inert(), stays, opened, fixedAt(inBay));
        // The scene's strip hides it until the last press.
        rig.shutCloseUp.push_back({{}, studio.movie.still(allLit), inBay});
    }
    int number = 0;
    for (const Point& place : plate.controlPlaces()) {
        ++number;
        const Pose at = within(pose, {place.x, place.y});
        const std::string name = "q" + std::to_string(number);
        if (!code.dial) {
            rig.mount(rig.clip.add(plate.control(studio, number), name), stays, rig.life(),
                      fixedAt(at));
            continue;
        }
        // Wheels start afresh at each visit, so an opened lock shows its answer in their place.
        rig.mount(rig.clip.add(plate.control(studio, number), name), stays, {1, 1}, fixedAt(at));
        rig.mount(rig.clip.add(plate.face(studio, code.answer[number - 1])).inert(), stays, opened,
                  fixedAt(at));
    }

    if (aside) {
        // On the prop's body, screwed to what never moves, where the opening neither passes
        // over it nor brings anything out under it: it stays there, and shows the lock open.
        bay = *seat;
        const Pose onBody = rig.fromStage(bay);
        rig.clip.add(plate.buttonPlate(studio)).at(onBody).inert();
        rig.clip.add(plate.button(studio, false)).at(onBody).on(1).inert();
        rig.clip.add(plate.button(studio, true)).at(onBody).during(2, rig.life().last).inert();
    }
    return {code.dial ? "lock1" : "loadMc1", plate.companion(studio), bay};
}

void addSockets(Rig& rig, const PieceSet& set) {
    // What the player put in stays in sight on the part it sits in, and goes with it as it opens:
    // pieces that fade before the panel moves read as taken back.
    constexpr bool stays = true;
    auto piece = set.pieces.begin();
    int number = 0;
    const auto wells = [&](const Rect& cell, std::size_t) { return socketIn(rig, cell); };
    for (const Rect& cell : faceCells(rig, set.pieces.size(), 1, true, wells)) {
        const Pose seat = addSocket(rig, piece->item, cell, stays);
        // For the check, which finds each piece there from frame 2 on.
        rig.mount(rig.clip
                      .add(rig.production.studio.movie.add(
                          SymbolBuilder().className(spotClass(++number))))
                      .inert(),
                  stays, rig.life(), fixedAt({seat.x, seat.y}));
        const SymbolId symbol =
            rig.production.studio.movie.still(rig.production.itemPicture(piece->item));
        // The start script shows those that are in; from frame 2 on they all are.
        rig.clip.add(symbol, piece->child)
            .at(within(rig.prop.face->motion.at(0), seat))
            .on(1)
            .hidden()
            .inert();
        rig.mount(rig.clip.add(symbol, piece->child).inert(), stays, {2, rig.life().last},
                  fixedAt(seat));
        ++piece;
    }
}

void addStages(Rig& rig, const Drop& drop) {
    const Names& seals = rig.production.scene.views.at(rig.view.label()).seals;
    const bool stays = rig.staysOnFace(rig.prop.face->box);
    // A seal hides what its drawing covers, which may be narrower than its box.
    std::vector<Rect> inks;
    for (std::size_t stage = 0; stage < drop.stages.size(); ++stage)
        inks.push_back(seals[stage] == Scene::SOCKET || seals[stage] == Scene::NONE
                           ? Rect{}
                           : inkOf(rig.production.studio,
                                   rig.production.catalogue.seal(seals[stage]).still()));
    const auto drawn = [&](const Rect& cell, std::size_t stage) {
        if (seals[stage] == Scene::SOCKET) return socketIn(rig, cell);
        if (seals[stage] == Scene::NONE) return Cover{};
        const Prop& seal = rig.production.catalogue.seal(seals[stage]);
        return Cover{fitted(seal.box, scaled(cell, 1.04f)).matrix().apply(inks[stage]), {}};
    };
    const auto cells = faceCells(rig, drop.stages.size(), includes(seals, Scene::SOCKET) ? 1 : 1.4f,
                                 includes(seals, Scene::SOCKET), drawn);
    // Tags keep clear of every seal of the view, of their grips and aims, and of the prop's.
    TagRoom room;
    for (const Prop::Marker& grip : rig.prop.grips) room.kept.push_back(grip.box);
    if (rig.prop.aim) room.kept.push_back(rig.prop.aim->box);
    for (std::size_t stage = 0; stage < drop.stages.size(); ++stage) {
        if (seals[stage] == Scene::SOCKET || seals[stage] == Scene::NONE) continue;
        const Prop& seal = rig.production.catalogue.seal(seals[stage]);
        keepSealClear(rig, seal, fitted(seal.box, scaled(cells[stage], 1.04f)), room);
    }
    // What the tags must lie on: the prop as it is found, shut, without its definitions.
    const Rect around =
        rig.framing.camera.matrix().apply(rig.prop.box).grown(TAG_SIZE).intersection(STAGE);
    const InkCount body = countInk(rig, rig.prop.still().substr(rig.prop.defs.size()), around);
    // The parts drawn after the tags, which would hide them.
    std::optional<InkCount> over;
    if (const std::size_t cover = coverOf(rig.prop); cover < rig.prop.parts.size()) {
        Prop front = rig.prop;
        front.parts.erase(front.parts.begin(),
                          front.parts.begin() + static_cast<std::ptrdiff_t>(cover));
        front.cavity.reset();
        over = countInk(rig, front.still().substr(front.defs.size()), around);
    }
    for (std::size_t stage = 0; stage < drop.stages.size(); ++stage) {
        const std::vector<int>& items = drop.stages[stage].items;
        const int item = items[stage % items.size()];
        const int number = static_cast<int>(stage) + 1;
        const ItemLook& look = rig.production.items.at(item);
        const Span work = rig.stages[stage];
        if (seals[stage] == Scene::SOCKET) {
            addSettling(rig, item, number, cells[stage], work, stays);
            continue;
        }
        const Prop& target =
            seals[stage] == Scene::NONE ? rig.prop : rig.production.catalogue.seal(seals[stage]);
        const bool sealed = &target != &rig.prop;
        const Pose sealPose =
            sealed ? addSeal(rig, target, number, cells[stage], work, stays, look.kind.verbs)
                   : Pose{};
        const Point aim =
            sealed ? sealPose.matrix().apply((target.aim ? target.aim->box : target.box).centre())
                   : (target.aim ? target.aim : target.face)->box.centre();
        // A seal's own badge says what to do more than with what, as an arrow on a crank's
        // axle, and a drop of oil is a few pixels: a seal always wears its item's tag. The prop
        // itself goes without where its own sign is plain and no other item would seem to do.
        if (sealed || drop.stages.size() > 1 || !signsItself(target, item, rig.production.items)) {
            // Beside the seal, or beside where the prop itself is worked.
            const Rect opens =
                sealed ? sealPose.matrix().apply(inkOf(rig.production.studio, target.still()))
                       : (target.aim ? target.aim : target.face)->box.intersection(cells[stage]);
            const Rect place =
                tagPlace(rig, cells[stage], opens.empty() ? cells[stage] : opens, room, body, over);
            room.kept.push_back(place);
            addTag(rig, item, number, place, work);
            if (!sealed && target.aim) {
                SymbolBuilder marker;
                marker.className(AIM_CLASS).shape(target.aim->box);
                hold(rig, rig.clip.add(rig.production.studio.movie.add(marker)).inert(),
                     {stays, &*target.aim}, {1, work.first}, fixedAt({}));
            }
        }
        // A key is held to its lock, and a blade to its rope: about as large as they are.
        const Rect worked = target.aim ? target.aim->box : target.box;
        const float largest = sealed ? fitted(target.box, scaled(cells[stage], 1.04f)).scaleX *
                                           std::max(worked.width, worked.height) * TOOL_REACH
                                     : std::numeric_limits<float>::infinity();
        if (!staysFitted(drop, stage, look.kind, false)) {
            addTool(rig, item, target.wants, aim, work, largest);
            continue;
        }
        // A part is fitted where the target asks for it, or else where a tool would work, at a
        // tool's size.
        const float size = toolScale(rig, item, largest) * ITEM_BOX.height;
        const Rect spot = !target.seat ? Rect::around(aim, size, size)
                          : sealed     ? sealPose.matrix().apply(target.seat->box)
                                       : target.seat->box;
        // Something round that cranks turns while it works: on a seal as the seal gives way, on
        // the prop as the prop opens.
        const Rect ink = inkOf(rig.production.studio, look.picture(rig.production.studio.art));
        const bool round = std::abs(ink.width - ink.height) < 0.15f * ink.width;
        const std::optional<Span> turning =
            !round || !includes(look.kind.verbs, "crank") ? std::nullopt
            : sealed ? std::optional<Span>({(work.first + work.last) / 2, work.last})
                     : std::optional<Span>(rig.opening);
        // On a seal it goes where the seal goes; on the prop, with the part that holds its seat
        // or its aim, which seldom moves.
        const auto& marker = target.seat ? target.seat : target.aim ? target.aim : target.face;
        const Holder holder{stays, sealed ? nullptr : &*marker};
        addSeated(rig, item, number, seatedIn(rig, item, spot), spot.centre(), work, holder,
                  turning);
    }
}

std::string givenMarkup(const Rig& rig, const Prop::Part& part, int stage) {
    const Drop& drop = std::get<Drop>(rig.view.mechanism);
    const std::vector<int>& items = drop.stages.at(stage - 1).items;
    const Studio& studio = rig.production.studio;
    const std::string picture =
        rig.production.items.at(items[(stage - 1) % items.size()]).picture(studio.art);
    // A little larger than the heap the art draws, as the thing has to be known at a glance; it
    // rests where the heap does.
    const Rect heap = inkOf(studio, rig.prop.defs + part.markup);
    const Rect ink = inkOf(studio, picture).intersection(ITEM_BOX);
    const float scale =
        std::min(heap.width * GIVEN_GROWTH / ink.width, heap.height * GIVEN_GROWTH / ink.height);
    const Point at{heap.centre().x - ink.centre().x * scale, heap.bottom() - ink.bottom() * scale};
    return fmt::format(R"svg(<g transform="translate({} {}) scale({})">{}</g>)svg", at.x, at.y,
                       scale, picture);
}

}  // namespace lumora
