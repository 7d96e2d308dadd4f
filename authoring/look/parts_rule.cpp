#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "authoring/level/casting.h"
#include "authoring/level/drawing.h"
#include "authoring/level/exhibit.h"
#include "authoring/level/movie_checks.h"
#include "authoring/look/look_rules.h"
#include "authoring/look/placed.h"

namespace lumora {
namespace {

/// How much finer than `solidInk`'s own cells the grid is drawn: a cell is two stage units wide.
constexpr float FINE = 2;
/// A piece of this many cells, once its rim is worn off, is a thing a player tells apart: a knob
/// or a handle rather than the edge of a frame or the knuckle of a hinge.
constexpr int PIECE = 8;
/// How far from the line a door turns about its hinge's knuckles reach, in stage units.
constexpr float KNUCKLE = 10;
/// The share of a piece that lies on a part, shut, for it to be drawn on that part.
constexpr float ON = 0.8f;
/// A piece of the body this large over an open door is plainly in front of it.
constexpr int OVER_DOOR = 16;

/// The solid cells of a grid, by row, then column.
struct Cells {
    int columns = 0;
    int rows = 0;
    std::vector<bool> at;

    bool operator()(int column, int row) const {
        return column >= 0 && row >= 0 && column < columns && row < rows &&
               at[static_cast<std::size_t>(row * columns + column)];
    }
};

/// Where a child of the clip paints solid over `box` of the stage on the clip's present frame;
/// nothing once it is gone or faded.
Cells solidAt(const Placed& mechanism, std::size_t index, const Rect& box) {
    const Rect fine{box.x * FINE, box.y * FINE, box.width * FINE, box.height * FINE};
    const Placement& part = mechanism.parts()[index];
    const int frame = mechanism.clip.currentFrame();
    const std::string content =
        alive(part, frame) && part.visible && poseAt(part, frame).alpha >= FADED
            ? contentOf(*mechanism.clip.movie(), part, fmt::format("part{}", index))
            : "";
    const Matrix matrix = Matrix{FINE, 0, 0, FINE, 0, 0} * stageMatrixOf(mechanism.clip) *
                          poseAt(part, frame).matrix();
    const SolidInk solid =
        solidInk(fmt::format(R"svg(<g transform="matrix({} {} {} {} {} {})">{}</g>)svg", matrix.a,
                             matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty, content),
                 fine);
    return {solid.columns, solid.rows,
            content.empty() ? std::vector<bool>(solid.at.size()) : solid.at};
}

/// What is left of the cells once their rim is worn off: a strip two cells wide goes.
Cells worn(const Cells& cells) {
    Cells left = cells;
    for (int row = 0; row < cells.rows; ++row)
        for (int column = 0; column < cells.columns; ++column) {
            bool whole = true;
            for (int down = -1; down <= 1; ++down)
                for (int across = -1; across <= 1; ++across)
                    whole = whole && cells(column + across, row + down);
            left.at[static_cast<std::size_t>(row * cells.columns + column)] = whole;
        }
    return left;
}

/// The pieces that the cells make, counting neighbours across a corner: each its cells.
std::vector<std::vector<std::size_t>> piecesOf(Cells cells) {
    std::vector<std::vector<std::size_t>> pieces;
    for (std::size_t start = 0; start < cells.at.size(); ++start) {
        if (!cells.at[start]) continue;
        std::vector<std::size_t>& piece = pieces.emplace_back();
        std::vector<std::size_t> open{start};
        cells.at[start] = false;
        while (!open.empty()) {
            const auto cell = static_cast<int>(open.back());
            open.pop_back();
            piece.push_back(static_cast<std::size_t>(cell));
            for (int down = -1; down <= 1; ++down)
                for (int across = -1; across <= 1; ++across) {
                    const int column = cell % cells.columns + across;
                    const int row = cell / cells.columns + down;
                    if (!cells(column, row)) continue;
                    const auto next = static_cast<std::size_t>(row * cells.columns + column);
                    cells.at[next] = false;
                    open.push_back(next);
                }
        }
    }
    return pieces;
}

int largestPiece(const Cells& cells) {
    std::size_t largest = 0;
    for (const auto& piece : piecesOf(cells)) largest = std::max(largest, piece.size());
    return static_cast<int>(largest);
}

/// Only these of the cells.
Cells only(const Cells& cells, const std::vector<std::size_t>& piece) {
    Cells kept{cells.columns, cells.rows, std::vector<bool>(cells.at.size())};
    for (const std::size_t cell : piece) kept.at[cell] = cells.at[cell];
    return kept;
}

int count(const Cells& cells) {
    return static_cast<int>(std::ranges::count(cells.at, true));
}

/// The cells where `a` is solid, `b` is, and `c`, if it has any, is not.
Cells solidIn(const Cells& a, const Cells& b, const Cells& c) {
    Cells found = a;
    for (std::size_t cell = 0; cell < a.at.size(); ++cell)
        found.at[cell] = a.at[cell] && b.at[cell] && (c.at.empty() || !c.at[cell]);
    return found;
}

bool isClass(const Movie& movie, const Placement& part, std::string_view kind) {
    const auto* symbol = std::get_if<SymbolId>(&part.content);
    return symbol && movie[*symbol].className == kind;
}

/// A child that stays where it is through the opening, in sight at its start and at its end.
bool staysPut(const Placement& part, int frames) {
    const auto same = [&](const Key& key) {
        Pose pose = key.pose;
        pose.alpha = part.keys.front().pose.alpha;
        return pose == part.keys.front().pose;
    };
    return part.visible && alive(part, 1) && alive(part, frames) &&
           std::ranges::all_of(part.keys, same) && poseAt(part, 1).alpha >= FADED &&
           poseAt(part, frames).alpha >= FADED;
}

/// The line that a door or flap turns about, on the stage: upright for one that narrows.
struct HingeLine {
    std::size_t part = 0;  ///< of the clip, which turns about it
    Point at;
    bool swings = false;  ///< it narrows or shortens about the line, rather than turning
    bool upright = true;
    Rect shut;  ///< the door's own box, shut

    float distance(Point point) const {
        return std::abs(upright ? point.x - at.x : point.y - at.y);
    }
};

std::vector<HingeLine> hingesOf(const Placed& mechanism) {
    const Movie& movie = *mechanism.clip.movie();
    const int frames = mechanism.clip.totalFrames();
    std::vector<HingeLine> hinges;
    for (std::size_t index = 0; index < mechanism.parts().size(); ++index) {
        const Placement& part = mechanism.parts()[index];
        if (!isClass(movie, part, LEAF_CLASS) && !isClass(movie, part, ROLL_CLASS) &&
            !isClass(movie, part, LID_CLASS))
            continue;
        for (const Placement& inner : movie[std::get<SymbolId>(part.content)].children) {
            if (!isClass(movie, inner, HINGE_CLASS)) continue;
            mechanism.clip.gotoAndStop(1);
            const auto shut = mechanism.partAt(index);
            if (!shut) continue;
            const Pose at = poseAt(inner, 1);
            const Pose from = poseAt(part, 1);
            const Pose to = poseAt(part, frames);
            const bool across = from.scaleX != to.scaleX;
            const bool down = from.scaleY != to.scaleY;
            hinges.push_back({index, mechanism.clip.toStage(from.matrix().apply(Point{at.x, at.y})),
                              across != down && from.rotation == to.rotation, across, *shut});
        }
    }
    return hinges;
}

/// The cells that lie clear of the hinges: a knuckle or pin stays on the body as the door
/// turns about it.
Cells offHinges(Cells cells, const Rect& box, const std::vector<HingeLine>& hinges) {
    for (int row = 0; row < cells.rows; ++row)
        for (int column = 0; column < cells.columns; ++column) {
            const Point middle{box.x + (static_cast<float>(column) + 0.5f) * SolidInk::CELL / FINE,
                               box.y + (static_cast<float>(row) + 0.5f) * SolidInk::CELL / FINE};
            if (std::ranges::any_of(hinges, [&](const HingeLine& hinge) {
                    return hinge.swings && hinge.distance(middle) < KNUCKLE;
                }))
                cells.at[static_cast<std::size_t>(row * cells.columns + column)] = false;
        }
    return cells;
}

/// Whether a child only fades as the prop opens, as the gloom about a candle that is lit.
bool onlyFades(const Placement& part) {
    return std::ranges::all_of(part.keys, [&](const Key& key) {
        Pose pose = key.pose;
        pose.alpha = part.keys.front().pose.alpha;
        return pose == part.keys.front().pose;
    });
}

/// The middle of a cell of a grid over `box` of the stage.
Point middleOf(const Cells& cells, std::size_t cell, const Rect& box) {
    const auto column = static_cast<float>(cell % static_cast<std::size_t>(cells.columns));
    const auto row = static_cast<float>(cell / static_cast<std::size_t>(cells.columns));
    return {box.x + (column + 0.5f) * SolidInk::CELL / FINE,
            box.y + (row + 0.5f) * SolidInk::CELL / FINE};
}

void checkPartsOf(const std::string& label, const Placed& mechanism, Breaches& found) {
    const Movie& movie = *mechanism.clip.movie();
    const auto& parts = mechanism.parts();
    const int frames = mechanism.clip.totalFrames();
    if (frames < 2) return;
    const std::vector<HingeLine> hinges = hingesOf(mechanism);
    for (std::size_t piece = 1; piece < parts.size(); ++piece) {
        if (!staysPut(parts[piece], frames)) continue;
        mechanism.clip.gotoAndStop(1);
        const auto box = mechanism.partAt(piece);
        if (!box) continue;
        std::optional<Cells> drawn;
        std::vector<std::vector<std::size_t>> pieces;
        const std::string where =
            parts[piece].name.empty() ? mechanism.path : mechanism.path + "." + parts[piece].name;
        for (std::size_t under = 0; under < piece; ++under) {
            const Placement& part = parts[under];
            if (!part.name.empty() || onlyFades(part)) continue;
            mechanism.clip.gotoAndStop(1);
            const auto shut = mechanism.partAt(under);
            mechanism.clip.gotoAndStop(frames);
            const auto open = mechanism.partAt(under);
            if ((!shut || !shut->overlaps(*box)) && (!open || !open->overlaps(*box))) continue;
            // A door swung open, or its back come into sight beside the opening, is in front of
            // the body beside it; what the opening shows through is behind it.
            const bool leaf =
                isClass(movie, part, LEAF_CLASS) ||
                (!shut && open && std::ranges::any_of(hinges, [&](const HingeLine& hinge) {
                    return open->grown(SLACK).contains(hinge.at) &&
                           area(open->intersection(hinge.shut)) < 0.5f * area(*open);
                }));
            // What gives way and goes, a rope cut or a plank broken off, leaves the studs and
            // nails that held it; a door, lid or flap carries what is on it wherever it goes.
            const bool carried = open || isClass(movie, part, LEAF_CLASS) ||
                                 isClass(movie, part, LID_CLASS) ||
                                 isClass(movie, part, ROLL_CLASS);
            mechanism.clip.gotoAndStop(1);
            if (!drawn) {
                drawn = offHinges(solidAt(mechanism, piece, *box), *box, hinges);
                pieces = piecesOf(*drawn);
            }
            const Cells before = solidAt(mechanism, under, *box);
            mechanism.clip.gotoAndStop(frames);
            const Cells after = solidAt(mechanism, under, *box);
            for (const auto& cells : pieces) {
                const Cells one = only(*drawn, cells);
                // What the part hangs from or winds into, a rail or a hood over the drum, stays.
                const bool holds = std::ranges::any_of(hinges, [&](const HingeLine& hinge) {
                    return hinge.part == under && std::ranges::any_of(cells, [&](std::size_t cell) {
                               const Point middle = middleOf(one, cell, *box);
                               // Its knuckles are worn off the piece already.
                               return std::abs(middle.x - hinge.at.x) < 2 * KNUCKLE &&
                                      std::abs(middle.y - hinge.at.y) < 2 * KNUCKLE;
                           });
                });
                // Drawn on the part: nearly all of it lies on the part while shut.
                const bool on =
                    count(solidIn(one, before, {})) >= ON * static_cast<float>(cells.size());
                if (on && !holds && carried &&
                    largestPiece(worn(solidIn(one, before, after))) >= PIECE) {
                    found.push_back(
                        {label, where, frames,
                         "a piece drawn on a part that opens stays behind as it moves away"});
                    return;
                }
                if (leaf && largestPiece(worn(solidIn(one, after, before))) >= OVER_DOOR) {
                    found.push_back(
                        {label, where, frames,
                         "a piece of what stays lies over the door or flap swung open"});
                    return;
                }
            }
        }
    }
}

}  // namespace

Breaches checkParts(const BuiltLevel& level) {
    LevelOnStage shown(level.movie);
    const Clip& scene = shown.scene;
    Breaches found;
    for (const View& view : shownViews(level.sheet)) {
        if (!view.hasMechanism() || view.clip.empty() || !scene.gotoAndStop(view.label())) continue;
        if (const auto mechanism = placedIn(level.movie, scene, view.clip))
            checkPartsOf(view.label(), *mechanism, found);
    }
    return found;
}

}  // namespace lumora
