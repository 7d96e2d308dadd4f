// A close-up's backdrop is the room the player just looked at, through the close-up's camera. What
// stands there is drawn as the room shows it at that moment: the door shut while the room has it
// shut, the bucket on its side once tipped. No part of a thing is drawn without the rest of it, as
// a lock plate floating where its door is not, and a thing of which too little shows to tell its
// state is left out rather than read as another: a rim and a handle read as a bucket standing.
// And a piece of the room that the backdrop draws apart from the rest ends where no straight edge
// shows, as a seam through a basket would where two pieces meet faded otherwise.
// Nor does a piece drawn with few pixels end in one that is not clear, as a tag drawn small on a
// box would show as a block where the box around it fades.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "authoring/level/casting.h"
#include "authoring/level/drawing.h"
#include "authoring/level/framing.h"
#include "authoring/level/movie_checks.h"
#include "authoring/look/look_rules.h"
#include "authoring/look/placed.h"
#include "authoring/look/states.h"
#include "platform/raster/camera.h"
#include "platform/raster/svg_raster.h"

namespace lumora {
namespace {

/// A thing of the room that a close-up's backdrop shows, under its clip's name in both.
struct Neighbour {
    const View* view;
    SymbolId inRoom;
    Matrix roomOnStage;  ///< the room's copy, through the close-up's camera
    SymbolId shown;
    Matrix shownOnStage;
    std::set<int> states;
};

/// A close-up that shows its room behind its prop.
struct Backdrop {
    const View* view;
    int frame;
    int room;
    int roomFrame;
    Matrix camera;  ///< from the room's screen to the close-up's
    std::vector<Neighbour> neighbours;
    /// The clip of the thing looked at, which hides what stands behind it.
    std::optional<std::pair<SymbolId, Matrix>> prop;
};

/// Every close-up of the level with its room behind it, and the things of that room that it shows.
std::vector<Backdrop> backdropsOf(const BuiltLevel& level, const std::vector<View>& views) {
    const Movie& movie = level.movie;
    const Symbol& scene = sceneOf(movie);
    const auto frameOf = [&](const std::string& label) {
        const auto found = std::ranges::find(scene.labels, label, &Label::name);
        return found == scene.labels.end() ? 0 : found->frame;
    };
    std::vector<Backdrop> found;
    for (const View& view : views) {
        const int frame = frameOf(view.label());
        const int roomFrame = frameOf(roomLabel(view.room));
        if (view.inner || frame == 0 || roomFrame == 0 || level.sheet.findPuzzle(view.label()))
            continue;
        const Placement* room = backdropOn(movie, scene, roomFrame);
        const Placement* seen = backdropOn(movie, scene, frame);
        const auto fromRoom = room ? poseAt(*room, roomFrame).matrix().inverse() : std::nullopt;
        if (!seen || !fromRoom) continue;
        Backdrop backdrop{
            &view, frame, view.room, roomFrame, poseAt(*seen, frame).matrix() * *fromRoom, {}};
        for (const View& other : views) {
            // A view of the thing looked at, as its inner view, shows no neighbour.
            if (&other == &view || other.inner || other.room != view.room || other.clip.empty() ||
                other.clip == view.clip)
                continue;
            const Placement* copy = placedOn(scene, roomFrame, other.clip);
            const Placement* shown = placedOn(scene, frame, other.clip);
            const auto* inRoom = copy ? std::get_if<SymbolId>(&copy->content) : nullptr;
            const auto* drawn = shown ? std::get_if<SymbolId>(&shown->content) : nullptr;
            if (!inRoom || !drawn) continue;
            backdrop.neighbours.push_back(
                {&other, *inRoom, backdrop.camera * poseAt(*copy, roomFrame).matrix(), *drawn,
                 poseAt(*shown, frame).matrix(), statesOf(other, movie[*inRoom].frameCount)});
        }
        if (const Placement* prop = view.clip.empty() ? nullptr : placedOn(scene, frame, view.clip))
            if (const auto* symbol = std::get_if<SymbolId>(&prop->content))
                backdrop.prop.emplace(*symbol, poseAt(*prop, frame).matrix());
        found.push_back(std::move(backdrop));
    }
    return found;
}

/// The squares of a grid, by row then column, that have a solid square within `by` of them.
std::vector<bool> grown(const SolidInk& ink, int by) {
    std::vector<bool> near(ink.at.size(), false);
    for (int y = 0; y < ink.rows; ++y) {
        for (int x = 0; x < ink.columns; ++x) {
            if (!ink.at[static_cast<std::size_t>(y * ink.columns + x)]) continue;
            for (int ny = std::max(0, y - by); ny <= std::min(ink.rows - 1, y + by); ++ny)
                for (int nx = std::max(0, x - by); nx <= std::min(ink.columns - 1, x + by); ++nx)
                    near[static_cast<std::size_t>(ny * ink.columns + nx)] = true;
        }
    }
    return near;
}

/// The middle of a square of the grid.
Point centreOf(const SolidInk& ink, std::size_t cell) {
    const auto x = static_cast<float>(cell % static_cast<std::size_t>(ink.columns));
    const auto y = static_cast<float>(cell / static_cast<std::size_t>(ink.columns));
    return {ink.box.x + (x + 0.5f) * SolidInk::CELL, ink.box.y + (y + 0.5f) * SolidInk::CELL};
}

/// Whether a point lies clear of the chrome and of the fades before it.
bool unfaded(Point at) {
    return std::ranges::any_of(UNFADED, [&](const Rect& box) { return box.contains(at); });
}

/// A neighbour in one state, as the room paints it and as the close-up does, on one grid.
struct Compared {
    SolidInk room;
    SolidInk shown;
};

/// The box of the stage's grid around all that a neighbour draws in its states, in the room and
/// in the close-up, so that its states compare square by square.
Rect gridAround(const Movie& movie, const Neighbour& neighbour) {
    const Rect reach =
        neighbour.roomOnStage.apply(drawnReach(movie, neighbour.inRoom, neighbour.states))
            .united(
                neighbour.shownOnStage.apply(drawnReach(movie, neighbour.shown, neighbour.states)))
            .grown(SolidInk::CELL)
            .intersection(STAGE);
    const float x = std::floor(reach.x / SolidInk::CELL) * SolidInk::CELL;
    const float y = std::floor(reach.y / SolidInk::CELL) * SolidInk::CELL;
    return {x, y, reach.right() - x, reach.bottom() - y};
}

Compared compared(const Movie& movie, const Neighbour& neighbour, int state, const Rect& box) {
    return {solidInk(movie, neighbour.inRoom, state, neighbour.roomOnStage, box),
            solidInk(movie, neighbour.shown, state, neighbour.shownOnStage, box)};
}

/// The squares of `box` that the thing looked at hides in all its states.
std::vector<bool> hiddenByProp(const BuiltLevel& level, const Backdrop& backdrop, const Rect& box) {
    const SolidInk none = solidInk("", box);
    std::vector<bool> hidden(none.at.size(), false);
    if (!backdrop.prop) return hidden;
    const auto& [symbol, onStage] = *backdrop.prop;
    bool first = true;
    for (const int state : statesOf(*backdrop.view, level.movie[symbol].frameCount)) {
        const SolidInk ink = solidInk(level.movie, symbol, state, onStage, box);
        for (std::size_t cell = 0; cell < hidden.size(); ++cell)
            hidden[cell] = ink.at[cell] && (first || hidden[cell]);
        first = false;
    }
    return hidden;
}

int solidCount(const std::vector<bool>& cells) {
    return static_cast<int>(std::ranges::count(cells, true));
}

/// Above this likeness, two states of a thing look the same, give or take a glint.
constexpr float SAME_STATE = 0.9f;
/// Two colours this far apart in a channel, from 0 to 255, are of two things.
constexpr int OTHER_COLOUR = 80;
/// A close-up may paint this share of a neighbour in other colours than its room: the grain of
/// straw or wood that its blur leaves out.
constexpr float UNLIKE = 0.25f;

bool apart(std::uint32_t one, std::uint32_t other) {
    for (const int shift : {0, 8, 16}) {
        const int a = static_cast<int>((one >> shift) & 0xff);
        const int b = static_cast<int>((other >> shift) & 0xff);
        if (std::abs(a - b) > OTHER_COLOUR) return true;
    }
    return false;
}

/// Fewer squares than this astray is the rounding of a cut's edge.
constexpr int FEW = 16;
/// A close-up may draw this share of a neighbour where its room's copy does not: its blur.
constexpr float ASTRAY = 0.05f;
/// Of what the room's copy paints clear of the chrome and its fades, a close-up that draws the
/// thing at all draws all but this share.
constexpr float MISSING = 0.25f;
/// Less than this share of what the room paints of a thing that changes, on the stage, drawn whole,
/// and what is drawn cannot tell which state it is in.
constexpr float TOLD = 0.2f;

/// More than this share of what the room paints of a thing, short of the inventory's column, left
/// undrawn or faded under the bars, and what a close-up draws of it is its foot or its top: the
/// rest lies under the top bar or the link icons, whose buttons do not hide it as the column does.
constexpr float UNDER_BARS = 0.8f;

/// The pixels of a picture as their lightness, from 0 to 255.
struct Lightness {
    int width = 0;
    int height = 0;
    std::vector<float> at;

    explicit Lightness(const Image& image)
        : width(image.size.width), height(image.size.height), at(image.pixels.size()) {
        for (std::size_t i = 0; i < at.size(); ++i) {
            const std::uint32_t pixel = image.pixels[i];
            at[i] = 0.299f * static_cast<float>((pixel >> 16) & 0xff) +
                    0.587f * static_cast<float>((pixel >> 8) & 0xff) +
                    0.114f * static_cast<float>(pixel & 0xff);
        }
    }
    /// Held to the picture, read between pixels.
    float operator()(float x, float y) const {
        x = std::clamp(x, 0.f, static_cast<float>(width - 1));
        y = std::clamp(y, 0.f, static_cast<float>(height - 1));
        const int x0 = std::min(static_cast<int>(x), width - 2);
        const int y0 = std::min(static_cast<int>(y), height - 2);
        const float fx = x - static_cast<float>(x0);
        const float fy = y - static_cast<float>(y0);
        const auto px = [&](int px, int py) {
            return at[static_cast<std::size_t>(py * width + px)];
        };
        return (1 - fy) * ((1 - fx) * px(x0, y0) + fx * px(x0 + 1, y0)) +
               fy * ((1 - fx) * px(x0, y0 + 1) + fx * px(x0 + 1, y0 + 1));
    }
};

/// A step in lightness this large, across a few pixels and along a straight line, shows as an
/// edge.
constexpr float STEP = 10;
/// An edge rises over no more than this each side of it, blurred as the backdrop is.
constexpr int EDGE_HALF = 2;
/// And its step is at least twice what it is this far from it: a fade is a slope, not an edge.
constexpr int SLOPE_AWAY = 7;
/// A straight edge runs at least this long, in stage units. Along as much, the grain of wood or
/// wicker averages out.
constexpr int STRAIGHT = 30;
/// A run of an edge is looked for in windows this far apart.
constexpr int WINDOW_STEP = 10;
/// Where an edge of the close-up finds one this much fainter or more in the room, the room has it.
constexpr float ROOM_HAS = 0.5f;
/// Kept clear of where the chrome covers a backdrop, whose cuts end under it.
constexpr float UNDER_CHROME = 6;

/// A straight edge of a picture, across one line of it.
struct Edge {
    bool upright;  ///< runs down the stage
    int across;    ///< its column, or row
    int from;
    int to;
};

/// A point of a line across or down a picture.
Point pointOf(bool upright, float across, float along) {
    return upright ? Point{across, along} : Point{along, across};
}

/// The mean step in lightness across a line, from `from` to `to` along it, measured `half` each
/// side of it through `toShot`.
float meanStep(const Lightness& shot, const Matrix& toShot, bool upright, float across, int from,
               int to, float half) {
    float sum = 0;
    for (int along = from; along < to; ++along) {
        const Point before =
            toShot.apply(pointOf(upright, across - half, static_cast<float>(along)));
        const Point after =
            toShot.apply(pointOf(upright, across + half, static_cast<float>(along)));
        sum += shot(after.x, after.y) - shot(before.x, before.y);
    }
    return sum / static_cast<float>(std::max(1, to - from));
}

/// Where two shots of one screen differ, and round it by `by` pixels: what the close-up draws in
/// front of its backdrop.
std::vector<bool> differing(const Lightness& one, const Lightness& other, int by) {
    std::vector<bool> apart(one.at.size(), false);
    for (std::size_t i = 0; i < apart.size(); ++i)
        apart[i] = std::abs(one.at[i] - other.at[i]) > STEP / 2;
    // Grown along rows, then along columns.
    const auto grow = [&](bool rows) {
        std::vector<bool> grown(apart.size(), false);
        for (int y = 0; y < one.height; ++y) {
            for (int x = 0; x < one.width; ++x) {
                if (!apart[static_cast<std::size_t>(y * one.width + x)]) continue;
                for (int d = -by; d <= by; ++d) {
                    const int nx = rows ? x + d : x, ny = rows ? y : y + d;
                    if (nx >= 0 && ny >= 0 && nx < one.width && ny < one.height)
                        grown[static_cast<std::size_t>(ny * one.width + nx)] = true;
                }
            }
        }
        apart = std::move(grown);
    };
    grow(true);
    grow(false);
    return apart;
}

/// Marks where the close-up draws something sharp that goes by no name and that its room's screen
/// lacks, as the thing looked at where its view has no clip, grown by `by`.
void coverSharp(const Movie& movie, int frame, int roomFrame, int by, std::vector<bool>& covered) {
    for (const Placement& child : sceneOf(movie).children) {
        if (!child.name.empty() || !alive(child, frame) || alive(child, roomFrame) ||
            !inFocus(movie, child.content))
            continue;
        const Matrix matrix = poseAt(child, frame).matrix();
        const auto* symbol = std::get_if<SymbolId>(&child.content);
        const auto* picture = std::get_if<PictureId>(&child.content);
        const Rect drawn = symbol    ? matrix.apply(drawnReach(movie, *symbol))
                           : picture ? matrix.apply(movie[*picture].bounds)
                                     : Rect{};
        const Rect box = drawn.grown(static_cast<float>(by)).intersection(STAGE);
        // A tint over the whole stage is no thing.
        if (box.empty() || box == STAGE) continue;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.bottom()); ++y)
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x)
                covered[static_cast<std::size_t>(y) * static_cast<std::size_t>(STAGE.width) +
                        static_cast<std::size_t>(x)] = true;
    }
}

/// The straight edges that run up or down, or across, the clear boxes of a close-up's shot, but
/// where `covered` says that the close-up draws over its backdrop.
std::vector<Edge> straightEdges(const Lightness& shot, const std::vector<bool>& covered,
                                bool upright) {
    const int lines = upright ? shot.width : shot.height;
    const int length = upright ? shot.height : shot.width;
    const auto clear = [&](int across, int along) {
        const Point point = pointOf(upright, static_cast<float>(across), static_cast<float>(along));
        return !covered[static_cast<std::size_t>(point.y) * static_cast<std::size_t>(shot.width) +
                        static_cast<std::size_t>(point.x)] &&
               std::ranges::any_of(CLEAR, [&](const Rect& box) {
                   return box.grown(-UNDER_CHROME).contains(point);
               });
    };
    std::vector<Edge> found;
    for (int across = SLOPE_AWAY + EDGE_HALF; across < lines - SLOPE_AWAY - EDGE_HALF; ++across) {
        std::optional<Edge> run;
        float sign = 0;  // of the run's step: dark to light, or light to dark
        for (int from = 0; from + STRAIGHT <= length; from += WINDOW_STEP) {
            const int to = from + STRAIGHT;
            float here = 0;
            bool edge = true;
            for (int along = from; along < to && edge; ++along)
                edge = clear(across, along) && clear(across - SLOPE_AWAY, along) &&
                       clear(across + SLOPE_AWAY, along);
            if (edge) {
                const auto step = [&](int at) {
                    return meanStep(shot, {}, upright, static_cast<float>(at), from, to, EDGE_HALF);
                };
                here = step(across);
                edge = std::abs(here) >= STEP &&
                       std::abs(here) >= 2 * std::max(std::abs(step(across - SLOPE_AWAY)),
                                                      std::abs(step(across + SLOPE_AWAY)));
            }
            if (edge && run && run->to >= from && here * sign > 0) {
                run->to = to;
            } else if (edge) {
                if (run) found.push_back(*run);
                run = Edge{upright, across, from, to};
                sign = here;
            }
        }
        if (run) found.push_back(*run);
    }
    return found;
}

/// Whether a shot has an edge where `toShot` puts `edge` of the close-up's shot, along most of it:
/// the room's screen, enlarged by the close-up's camera, where it lies within a few of its pixels;
/// or the close-up's own backdrop, alone.
bool shotHas(const Lightness& shot, const Matrix& toShot, const Edge& edge, float step) {
    // A pixel of the shot, in the close-up's units.
    const float pixel = 1 / std::max(std::abs(toShot.a), std::abs(toShot.d));
    for (float off = -3 * pixel; off <= 3 * pixel; off += pixel / 2) {
        const float there = static_cast<float>(edge.across) + off;
        if (std::abs(meanStep(shot, toShot, edge.upright, there, edge.from, edge.to,
                              std::max(pixel, 1.f))) >= ROOM_HAS * std::abs(step))
            return true;
    }
    return false;
}

/// Sets each of the named clips of the scene's present frame that are views' things to its
/// `index`th state, or its last.
void toState(const Clip& scene, const std::vector<View>& views, int room, std::size_t index) {
    for (const View& view : views) {
        if (view.room != room || view.clip.empty()) continue;
        const Clip clip = scene[view.clip];
        if (!clip) continue;
        const std::set<int> states = statesOf(view, clip.totalFrames());
        clip.gotoAndStop(*std::next(
            states.begin(), static_cast<std::ptrdiff_t>(std::min(index, states.size() - 1))));
    }
}

/// Past this opacity, the last pixels of a picture drawn with few of them end it in a block.
constexpr float BLOCK_EDGE = 0.25f;

/// A picture that a neighbour draws in a state, and where.
struct Drawn {
    PictureId picture;
    Matrix onStage;
    bool operator==(const Drawn&) const = default;
};

/// The pictures that a symbol draws on `frame` through `toStage`; the clips in it show their first
/// frames, as they do until a script moves them.
void drawnBy(const Movie& movie, SymbolId symbol, int frame, const Matrix& toStage,
             std::vector<Drawn>& found) {
    for (const Placement& child : movie[symbol].children) {
        if (!alive(child, frame) || !child.visible) continue;
        const Pose pose = poseAt(child, frame);
        if (pose.alpha <= 0) continue;
        const Matrix matrix = toStage * pose.matrix();
        if (const auto* inner = std::get_if<SymbolId>(&child.content))
            drawnBy(movie, *inner, 1, matrix, found);
        else if (const auto* id = std::get_if<PictureId>(&child.content))
            if (std::ranges::find(found, Drawn{*id, matrix}) == found.end())
                found.push_back({*id, matrix});
    }
}

/// Where on the stage a picture drawn with fewer pixels ends in one that is not clear, as the
/// renderer rasterises it there; nothing where its last pixels are clear, or lie under the
/// chrome.
std::optional<Point> blockEdgeOf(const Movie& movie, const Drawn& drawn) {
    const Picture& picture = movie[drawn.picture];
    if (picture.shrink <= 1 || picture.opaque || picture.bounds.empty()) return std::nullopt;
    const Matrix& m = drawn.onStage;
    const auto pixels = [&](float units, float scale) {
        return std::max(1, static_cast<int>(std::lround(units * scale / picture.shrink)));
    };
    const Enlarged scale = enlargement(m);
    const PixelSize size{pixels(picture.bounds.width, scale.x),
                         pixels(picture.bounds.height, scale.y)};
    // A lid swung edge on is a sliver, all edge, and no block.
    if (size.width < 3 || size.height < 3) return std::nullopt;
    const Image image = rasteriseSvg(movie.documents[picture.document], picture.bounds, size);
    const auto w = static_cast<int>(size.width);
    const auto h = static_cast<int>(size.height);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (x != 0 && y != 0 && x != w - 1 && y != h - 1) continue;
            if (static_cast<float>(image.at(x, y) >> 24) <= BLOCK_EDGE * 255) continue;
            const Point at = m.apply(
                Point{picture.bounds.x + (static_cast<float>(x) + 0.5f) * picture.bounds.width /
                                             static_cast<float>(w),
                      picture.bounds.y + (static_cast<float>(y) + 0.5f) * picture.bounds.height /
                                             static_cast<float>(h)});
            if (std::ranges::any_of(
                    CLEAR, [&](const Rect& box) { return box.grown(-UNDER_CHROME).contains(at); }))
                return at;
        }
    }
    return std::nullopt;
}

/// The room's drawings of a neighbour in its states other than `state`.
std::vector<const SolidInk*> othersThan(const std::map<int, Compared>& states, int state) {
    std::vector<const SolidInk*> others;
    for (const auto& [other, ink] : states) {
        if (other != state) others.push_back(&ink.room);
    }
    return others;
}

}  // namespace

Breaches checkBackdropStates(const BuiltLevel& level) {
    const std::vector<View> views = shownViews(level.sheet);
    Breaches found;
    for (const Backdrop& backdrop : backdropsOf(level, views)) {
        for (const Neighbour& neighbour : backdrop.neighbours) {
            const Rect box = gridAround(level.movie, neighbour);
            for (const int state : neighbour.states) {
                const auto [room, shown] = compared(level.movie, neighbour, state, box);
                const std::vector<bool> near = grown(room, 2);
                // Where it paints what the room does not, or the room paints it otherwise: the
                // landscape through an open doorway where the room has the door shut.
                int astray = 0, unlike = 0, both = 0;
                for (std::size_t cell = 0; cell < shown.at.size(); ++cell) {
                    astray += shown.at[cell] && !near[cell] ? 1 : 0;
                    if (!shown.at[cell] || !room.at[cell]) continue;
                    ++both;
                    unlike += apart(shown.colour[cell], room.colour[cell]) ? 1 : 0;
                }
                if (astray > std::max(FEW, static_cast<int>(ASTRAY * solidCount(shown.at))) ||
                    unlike > std::max(FEW, static_cast<int>(UNLIKE * static_cast<float>(both))))
                    found.push_back(
                        {backdrop.view->label(), neighbour.view->clip, state,
                         "draws a neighbour otherwise than its room shows it in this state"});
            }
        }
    }
    return found;
}

Breaches checkBackdropParts(const BuiltLevel& level) {
    const std::vector<View> views = shownViews(level.sheet);
    Breaches found;
    for (const Backdrop& backdrop : backdropsOf(level, views)) {
        for (const Neighbour& neighbour : backdrop.neighbours) {
            std::map<int, Compared> states;
            const Rect box = gridAround(level.movie, neighbour);
            for (const int state : neighbour.states)
                states.emplace(state, compared(level.movie, neighbour, state, box));
            const bool changes = std::ranges::any_of(states, [&](const auto& state) {
                return likeness(states.begin()->second.room, state.second.room) < SAME_STATE;
            });
            for (const auto& [state, ink] : states) {
                const int drawn = solidCount(ink.shown.at);
                if (drawn == 0) continue;
                // Drawn whole, past the fades of its cut.
                const auto whole = static_cast<int>(std::ranges::count_if(
                    ink.shown.opacity,
                    [](std::uint8_t opacity) { return opacity >= SolidInk::WHOLE; }));
                // What the thing looked at hides of it is not seen in the room either.
                const std::vector<bool> hidden = hiddenByProp(level, backdrop, box);
                const std::vector<bool> near = grown(ink.shown, 1);
                int seen = 0, clear = 0, missing = 0, beforeColumn = 0, faded = 0;
                for (std::size_t cell = 0; cell < ink.room.at.size(); ++cell) {
                    if (!ink.room.at[cell] || hidden[cell]) continue;
                    ++seen;
                    if (const Point at = centreOf(ink.room, cell); at.x < UNFADED[0].right()) {
                        ++beforeColumn;
                        faded +=
                            underTheBars(at) && ink.shown.opacity[cell] < SolidInk::WHOLE ? 1 : 0;
                    }
                    if (!unfaded(centreOf(ink.room, cell))) continue;
                    ++clear;
                    missing += near[cell] ? 0 : 1;
                }
                if (missing > std::max(FEW, static_cast<int>(MISSING * static_cast<float>(clear))))
                    found.push_back({backdrop.view->label(), neighbour.view->clip, state,
                                     "draws a part of a neighbour without the rest of it, which "
                                     "the room shows and the camera sees"});
                else if (static_cast<float>(faded) >
                         std::max(static_cast<float>(FEW),
                                  UNDER_BARS * static_cast<float>(beforeColumn)))
                    found.push_back({backdrop.view->label(), neighbour.view->clip, state,
                                     "draws only the foot or the top of a neighbour, whose most "
                                     "the top bar or the link icons would cover"});
                else if (changes && static_cast<float>(whole) < TOLD * static_cast<float>(seen) &&
                         !ownInk(ink.room, othersThan(states, state), hidden, &ink.shown)
                              .toldApart())
                    found.push_back({backdrop.view->label(), neighbour.view->clip, state,
                                     "draws too little of a neighbour to tell which state it is "
                                     "in"});
            }
        }
    }
    return found;
}

Breaches checkBackdropEdges(const BuiltLevel& level) {
    const std::vector<View> views = shownViews(level.sheet);
    const std::vector<Backdrop> backdrops = backdropsOf(level, views);
    if (backdrops.empty()) return {};
    LevelOnStage shown(level.movie);
    const Clip& scene = shown.scene;
    Camera camera({static_cast<int>(STAGE.width), static_cast<int>(STAGE.height)});
    // The room's screen in a state, without the thing that the close-up looks at: the close-up
    // is shot without it too.
    const auto roomIn = [&](const Backdrop& backdrop, std::size_t index) {
        scene.gotoAndStop(roomLabel(backdrop.room));
        toState(scene, views, backdrop.room, index);
        if (const Clip own = backdrop.view->clip.empty() ? Clip{} : scene[backdrop.view->clip])
            own.hide();
        return Lightness(camera.shoot(shown.stage));
    };
    // The backdrop's own picture of the room, alone: an edge that it has is the room's, as a
    // window's bars behind a chimney faded before the top bar.
    const Symbol& frames = sceneOf(level.movie);
    const auto alone = std::make_shared<Movie>(level.movie);
    const auto holder = static_cast<SymbolId>(alone->symbols.size());
    alone->symbols.emplace_back();
    const auto backdropAlone = [&](const Backdrop& backdrop) {
        Placement only = *backdropOn(level.movie, frames, backdrop.frame);
        only.keys = {Key{1, poseAt(only, backdrop.frame)}};
        only.firstFrame = only.lastFrame = 1;
        alone->symbols[static_cast<std::size_t>(holder)].children = {std::move(only)};
        return Lightness(camera.shoot(alone, holder));
    };
    Breaches found;
    for (const Backdrop& backdrop : backdrops) {
        const auto toRoom = backdrop.camera.inverse();
        if (!toRoom) continue;
        const Lightness plain = backdropAlone(backdrop);
        std::size_t states = 1;
        for (const Neighbour& neighbour : backdrop.neighbours)
            states = std::max(states, neighbour.states.size());
        std::set<std::string, std::less<>> beside;
        for (const Neighbour& neighbour : backdrop.neighbours) beside.insert(neighbour.view->clip);
        for (std::size_t index = 0; index < states; ++index) {
            const Lightness room = roomIn(backdrop, index);
            scene.gotoAndStop(backdrop.view->label());
            // The backdrop alone: what is worked here has edges of its own.
            for (const Clip& child : scene.children())
                if (!beside.contains(child.name())) child.hide();
            toState(scene, views, backdrop.room, index);
            const Image image = camera.shoot(shown.stage);
            for (const Clip& child : scene.children()) child.show();
            const Image whole = camera.shoot(shown.stage);
            const Lightness shot(image);
            // Behind the prop and the rest of what is worked here, the backdrop is not seen.
            std::vector<bool> covered = differing(shot, Lightness(whole), UNDER_CHROME + 2);
            coverSharp(level.movie, backdrop.frame, backdrop.roomFrame, UNDER_CHROME + 2, covered);
            for (const bool upright : {true, false}) {
                for (const Edge& edge : straightEdges(shot, covered, upright)) {
                    const float step = meanStep(shot, {}, upright, static_cast<float>(edge.across),
                                                edge.from, edge.to, EDGE_HALF);
                    if (shotHas(plain, {}, edge, step) || shotHas(room, *toRoom, edge, step))
                        continue;
                    found.push_back(
                        {backdrop.view->label(), "", 0,
                         fmt::format("draws a straight edge that its room does not have, {} at "
                                     "{} from {} to {}, with the things around in state {}",
                                     upright ? "down the stage" : "across it", edge.across,
                                     edge.from, edge.to, index + 1)});
                    break;
                }
            }
        }
    }
    return found;
}

Breaches checkBackdropBlocks(const BuiltLevel& level) {
    const std::vector<View> views = shownViews(level.sheet);
    Breaches found;
    for (const Backdrop& backdrop : backdropsOf(level, views)) {
        for (const Neighbour& neighbour : backdrop.neighbours) {
            for (const int state : neighbour.states) {
                std::vector<Drawn> drawn;
                drawnBy(level.movie, neighbour.shown, state, neighbour.shownOnStage, drawn);
                for (const Drawn& each : drawn) {
                    const std::optional<Point> at = blockEdgeOf(level.movie, each);
                    if (!at) continue;
                    found.push_back({backdrop.view->label(), neighbour.view->clip, state,
                                     fmt::format("draws a part of a neighbour that ends in a "
                                                 "block at {:.0f}, {:.0f}: its last pixels are "
                                                 "not clear",
                                                 at->x, at->y)});
                    break;
                }
            }
        }
    }
    return found;
}

}  // namespace lumora
