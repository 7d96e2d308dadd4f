#include "authoring/look/likeness.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "authoring/kit/svg_numbers.h"
#include "authoring/level/svg_source.h"

namespace lumora {
namespace {

using Pairs = std::vector<std::pair<std::size_t, std::size_t>>;

/// What only measures, never paints.
const std::set<std::string_view> MARKERS{"spot",  "cavity", "face", "surface",
                                         "focus", "grip",   "aim",  "ornament"};
const std::set<std::string_view> DEFINITIONS{
    "defs",   "pattern", "clipPath", "linearGradient", "radialGradient", "mask", "filter",
    "symbol", "title",   "desc",     "metadata",       "style",          "text", "script"};

std::uint64_t hashOf(std::string_view text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const char letter : text)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 1099511628211ull;
    return hash;
}

using Rings = std::vector<std::vector<Point>>;

/// The points along an arc of a path, from its centre as the path's notation leaves it to be
/// found, so that a round end is round in the silhouette too.
void traceArc(Point from, Point to, double rx, double ry, double turn, bool large, bool sweep,
              std::vector<Point>& ring) {
    rx = std::abs(rx), ry = std::abs(ry);
    if (rx < 1e-6 || ry < 1e-6 || (from.x == to.x && from.y == to.y)) {
        ring.push_back(to);
        return;
    }
    const double angle = turn * M_PI / 180, cs = std::cos(angle), sn = std::sin(angle);
    const double hx = (from.x - to.x) / 2.0, hy = (from.y - to.y) / 2.0;
    const double x1 = cs * hx + sn * hy, y1 = -sn * hx + cs * hy;
    const double grow = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    if (grow > 1) rx *= std::sqrt(grow), ry *= std::sqrt(grow);
    const double top = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double bottom = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    double root = std::sqrt(std::max(0.0, top / bottom));
    if (large == sweep) root = -root;
    const double cx1 = root * rx * y1 / ry, cy1 = -root * ry * x1 / rx;
    const double cx = cs * cx1 - sn * cy1 + (from.x + to.x) / 2.0;
    const double cy = sn * cx1 + cs * cy1 + (from.y + to.y) / 2.0;
    const double start = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
    double span = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx) - start;
    if (sweep && span < 0) span += 2 * M_PI;
    if (!sweep && span > 0) span -= 2 * M_PI;
    constexpr int STEPS = 8;
    for (int step = 1; step <= STEPS; ++step) {
        const double at = start + span * step / STEPS;
        const double ex = rx * std::cos(at), ey = ry * std::sin(at);
        ring.push_back({float(cs * ex - sn * ey + cx), float(sn * ex + cs * ey + cy)});
    }
}

/// The steps of a path, absolute and in their plainest letters, the points they name, and the
/// outlines they trace, curves followed.
bool readPath(std::string_view data, std::string& steps, std::vector<Point>& points, Rings& rings) {
    SvgNumbers numbers(data);
    double x = 0, y = 0, startX = 0, startY = 0, controlX = 0, controlY = 0;
    char command = 0, previous = 0;
    const auto add = [&](double px, double py) {
        points.push_back({static_cast<float>(px), static_cast<float>(py)});
    };
    const auto trace = [&](Point point) {
        if (rings.empty()) rings.emplace_back();
        rings.back().push_back(point);
    };
    /// A curve from where the path stands through the last `count` points named.
    const auto traceCurve = [&](std::size_t count) {
        const Point p0{float(x), float(y)};
        const Point* p = &points[points.size() - count];
        for (const float t : {0.25f, 0.5f, 0.75f, 1.f}) {
            const float u = 1 - t;
            trace(count == 3 ? p0 * (u * u * u) + p[0] * (3 * u * u * t) + p[1] * (3 * u * t * t) +
                                   p[2] * (t * t * t)
                             : p0 * (u * u) + p[0] * (2 * u * t) + p[1] * (t * t));
        }
    };
    while (!numbers.atEnd()) {
        if (!numbers.startsNumber()) command = numbers.take();
        const bool relative = command >= 'a' && command <= 'z';
        const double baseX = relative ? x : 0, baseY = relative ? y : 0;
        const char kind = static_cast<char>(command | 0x20);
        const bool follows = (kind == 's' && (previous == 'c' || previous == 's')) ||
                             (kind == 't' && (previous == 'q' || previous == 't'));
        const double mirroredX = follows ? 2 * x - controlX : x;
        const double mirroredY = follows ? 2 * y - controlY : y;
        previous = kind;
        switch (kind) {
            case 'z':
                steps += 'Z';
                x = startX, y = startY;
                controlX = x, controlY = y;
                if (numbers.startsNumber()) return false;
                continue;
            case 'm':
            case 'l': {
                const auto px = numbers.next(), py = numbers.next();
                if (!px || !py) return false;
                x = baseX + *px, y = baseY + *py;
                add(x, y);
                if (kind == 'm') rings.emplace_back();
                trace(points.back());
                steps += kind == 'm' ? 'M' : 'L';
                if (kind == 'm') {
                    startX = x, startY = y;
                    command = relative ? 'l' : 'L';
                }
                break;
            }
            case 'h':
            case 'v': {
                const auto value = numbers.next();
                if (!value) return false;
                (kind == 'h' ? x : y) = (kind == 'h' ? baseX : baseY) + *value;
                add(x, y);
                trace(points.back());
                steps += 'L';
                break;
            }
            case 'c':
            case 's':
            case 'q':
            case 't': {
                const int pairs = kind == 'c' ? 3 : kind == 't' ? 1 : 2;
                if (kind == 's' || kind == 't') add(mirroredX, mirroredY);
                double px = 0, py = 0;
                controlX = mirroredX, controlY = mirroredY;
                for (int pair = 0; pair < pairs; ++pair) {
                    const auto nx = numbers.next(), ny = numbers.next();
                    if (!nx || !ny) return false;
                    px = baseX + *nx, py = baseY + *ny;
                    if (pair == pairs - 2) controlX = px, controlY = py;
                    add(px, py);
                }
                traceCurve(kind == 'c' || kind == 's' ? 3 : 2);
                x = px, y = py;
                steps += kind == 'c' || kind == 's' ? 'C' : 'Q';
                break;
            }
            case 'a': {
                const auto rx = numbers.next(), ry = numbers.next(), turn = numbers.next();
                const auto large = numbers.flag(), sweep = numbers.flag();
                const auto px = numbers.next(), py = numbers.next();
                if (!rx || !ry || !turn || !large || !sweep || !px || !py) return false;
                const Point from{float(x), float(y)};
                x = baseX + *px, y = baseY + *py;
                add(x, y);
                if (rings.empty()) rings.push_back({from});
                traceArc(from, points.back(), *rx, *ry, *turn, *large != 0, *sweep != 0,
                         rings.back());
                steps += 'A';
                break;
            }
            default:
                return false;
        }
    }
    return true;
}

double number(const pugi::xml_node& node, const char* name) {
    return plainNumber(node.attribute(name).value()).value_or(0);
}

float sideOf(const Rect& box) {
    return std::max(box.width, box.height);
}

/// The points of a shape as shares of its box's longer side, rounded, in one of the two ways that
/// mirroring gives: the same for every copy.
std::uint64_t outlineOf(const Stroke& stroke) {
    const float side = std::max(sideOf(stroke.box), 1e-3f);
    std::uint64_t best = 0;
    for (const bool mirrored : {false, true}) {
        std::string text = std::to_string(stroke.kind);
        for (const Point& point : stroke.points) {
            const float x = mirrored ? stroke.box.right() - point.x : point.x - stroke.box.x;
            text += fmt::format(" {} {}", std::lround(20 * x / side),
                                std::lround(20 * (point.y - stroke.box.y) / side));
        }
        const std::uint64_t hash = hashOf(text);
        best = mirrored ? std::min(best, hash) : hash;
    }
    return best;
}

/// The cells of its box that a shape's outlines enclose, by the even-odd rule.
Silhouette silhouetteOf(const Rings& rings) {
    std::vector<Point> all;
    for (const auto& ring : rings) all.insert(all.end(), ring.begin(), ring.end());
    const Rect box = Rect::enclosing(all);
    Silhouette shape;
    if (box.width <= 0 || box.height <= 0) return shape;
    std::vector<float> crossings;
    for (int row = 0; row < 16; ++row) {
        const float y = box.y + (float(row) + 0.5f) * box.height / 16;
        crossings.clear();
        for (const auto& ring : rings) {
            for (std::size_t k = 0; k < ring.size(); ++k) {
                const Point a = ring[k], b = ring[(k + 1) % ring.size()];
                if ((a.y > y) == (b.y > y)) continue;
                crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        }
        std::ranges::sort(crossings);
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            for (int column = 0; column < 16; ++column) {
                const float x = box.x + (float(column) + 0.5f) * box.width / 16;
                if (x >= crossings[k] && x < crossings[k + 1])
                    shape.rows[std::size_t(row)] |= std::uint16_t(1u << column);
            }
        }
    }
    return shape;
}

/// What a shape is painted with, as far as it tells whether the shape hides what is behind it.
struct Paint {
    std::string fill = "#000";
    float opacity = 1;
    float fillOpacity = 1;
    std::optional<Rect> clip;  ///< what its clip paths leave of the picture
};

/// What a shape belongs to, by the groups it stands in.
struct Belonging {
    bool building = false;
    bool held = false;
    std::string fixture;
    int furniture = -1;
};

class Reader {
public:
    explicit Reader(const pugi::xml_node& root) {
        for (const pugi::xpath_node& found : root.select_nodes("//*[@id]"))
            byId_[found.node().attribute("id").value()] = found.node();
    }

    void read(const pugi::xml_node& node, const Matrix& outer, Names marks, Belonging belongs,
              int depth, Paint paint = {}) {
        const std::string_view tag = node.name();
        if (node.type() != pugi::node_element || DEFINITIONS.contains(tag) || depth > 12) return;
        if (MARKERS.contains(node.attribute("class").value()) ||
            std::string_view(node.attribute("id").value()) == "light" ||
            std::string_view(node.attribute("display").value()) == "none")
            return;
        const auto own = transformOf(node.attribute("transform").value());
        if (!own) return;
        Matrix place = outer * *own;
        for (std::string& mark : wordsOf(node.attribute("data-decor")))
            marks.push_back(std::move(mark));
        // A fixture is the building's, as far as likeness goes, though the chrome may not cut it.
        belongs.building = belongs.building || node.attribute("data-building") ||
                           node.attribute("data-fixture") || node.attribute("data-held");
        belongs.held = belongs.held || node.attribute("data-held");
        if (const auto fixture = node.attribute("data-fixture")) belongs.fixture = fixture.value();
        if (belongs.furniture < 0 &&
            (node.attribute("data-decor") || node.attribute("data-fixture")))
            belongs.furniture = furnitureSeen_++;
        if (const auto fill = node.attribute("fill")) paint.fill = fill.value();
        paint.opacity *= float(plainNumber(node.attribute("opacity").value()).value_or(1));
        if (const auto fillOpacity = node.attribute("fill-opacity"))
            paint.fillOpacity = float(plainNumber(fillOpacity.value()).value_or(1));
        if (const auto clip = clipOf(node, place, depth)) {
            paint.clip = paint.clip ? paint.clip->intersection(*clip) : *clip;
        }

        std::string steps;
        std::string icon;
        std::vector<Point> points;
        Rings rings;
        double rounding = 0;
        if (tag == "path") {
            if (!readPath(node.attribute("d").value(), steps, points, rings)) return;
            steps.insert(0, "path ");
        } else if (tag == "rect") {
            const double x = number(node, "x"), y = number(node, "y");
            const double w = number(node, "width"), h = number(node, "height");
            points = {{float(x), float(y)},
                      {float(x + w), float(y)},
                      {float(x + w), float(y + h)},
                      {float(x), float(y + h)}};
            steps = node.attribute("rx") || node.attribute("ry") ? "round rect" : "rect";
            rounding = std::max(number(node, "rx"), number(node, "ry")) * std::abs(place.a);
        } else if (tag == "circle" || tag == "ellipse") {
            const double cx = number(node, "cx"), cy = number(node, "cy");
            const double rx = number(node, tag == "circle" ? "r" : "rx");
            const double ry = number(node, tag == "circle" ? "r" : "ry");
            points = {{float(cx - rx), float(cy)},
                      {float(cx), float(cy - ry)},
                      {float(cx + rx), float(cy)},
                      {float(cx), float(cy + ry)}};
            steps = "ellipse";
            rings.emplace_back();
            for (int step = 0; step < 16; ++step) {
                const double at = step * M_PI / 8;
                rings.back().push_back(
                    {float(cx + rx * std::cos(at)), float(cy + ry * std::sin(at))});
            }
        } else if (tag == "line") {
            points = {{float(number(node, "x1")), float(number(node, "y1"))},
                      {float(number(node, "x2")), float(number(node, "y2"))}};
            steps = "path ML";
        } else if (tag == "polygon" || tag == "polyline") {
            SvgNumbers numbers(node.attribute("points").value());
            steps = "path ";
            while (!numbers.atEnd()) {
                const auto x = numbers.next(), y = numbers.next();
                if (!x || !y) return;
                points.push_back({float(*x), float(*y)});
                steps += steps.size() == 5 ? 'M' : 'L';
            }
            if (tag == "polygon") steps += 'Z';
        } else if (tag == "use") {
            std::string href = node.attribute("href").value();
            if (href.empty()) href = node.attribute("xlink:href").value();
            const double x = number(node, "x"), y = number(node, "y");
            if (href.starts_with("icon:")) {
                const double w = number(node, "width"), h = number(node, "height");
                points = {{float(x), float(y)},
                          {float(x + w), float(y)},
                          {float(x + w), float(y + h)},
                          {float(x), float(y + h)}};
                steps = href;
                icon = href.substr(5);
            } else if (href.starts_with("#")) {
                const auto used = byId_.find(href.substr(1));
                if (used == byId_.end()) return;
                const Matrix moved = place * Matrix{1, 0, 0, 1, float(x), float(y)};
                const pugi::xml_node target = used->second;
                if (std::string_view(target.name()) == "symbol" ||
                    DEFINITIONS.contains(target.name())) {
                    for (const pugi::xml_node& child : target.children())
                        read(child, moved, marks, belongs, depth + 1, paint);
                } else {
                    read(target, moved, marks, belongs, depth + 1, paint);
                }
                return;
            }
        } else if (tag == "svg" || tag == "g" || tag == "a" || tag == "switch") {
            if (tag == "svg" && node.parent() && node.parent().type() == pugi::node_element) {
                place = place * nestedView(node);
            }
            for (const pugi::xml_node& child : node.children())
                read(child, place, marks, belongs, depth + 1, paint);
            return;
        } else {
            return;
        }
        if (points.empty()) return;
        if (rings.empty()) rings.push_back(points);
        for (std::vector<Point>& ring : rings) {
            for (Point& point : ring) point = place.apply(point);
        }
        Stroke stroke{.kind = hashOf(steps),
                      .icon = std::move(icon),
                      .marks = std::move(marks),
                      .building = belongs.building,
                      .held = belongs.held,
                      .fixture = std::move(belongs.fixture),
                      .furniture = belongs.furniture,
                      .opacity = paint.opacity};
        for (Point& point : points) point = place.apply(point);
        stroke.box = Rect::enclosing(points);
        stroke.points = std::move(points);
        stroke.outline = outlineOf(stroke);
        stroke.silhouette = silhouetteOf(rings);
        std::vector<Point> traced;
        for (const auto& ring : rings) {
            traced.insert(traced.end(), ring.begin(), ring.end());
            if (!ring.empty()) stroke.parts.push_back(Rect::enclosing(ring));
        }
        stroke.traced = Rect::enclosing(traced);
        stroke.shown = paint.clip ? stroke.traced.intersection(*paint.clip) : stroke.traced;
        stroke.pieces = std::max<int>(1, static_cast<int>(std::ranges::count(steps, 'M')));
        stroke.glow = paint.fill.starts_with("url(#shadow") ||
                      paint.fill.starts_with("url(#glow") || fadesOut(paint.fill);
        stroke.line = paint.fill == "none";
        const bool solid = paint.fill != "none" && paint.fill != "transparent" &&
                           !paint.fill.starts_with("url(#shadow") &&
                           !paint.fill.starts_with("url(#glow") && paint.opacity > 0.99f &&
                           paint.fillOpacity > 0.99f;
        const bool upright = place.b == 0 && place.c == 0;
        if (steps.ends_with("rect")) {
            stroke.covers =
                solid && upright && rounding < 0.1 * std::min(stroke.box.width, stroke.box.height);
        } else if (steps.starts_with("path M") && std::ranges::count(steps, 'M') == 1) {
            stroke.covers = solid && stroke.points.size() >= 3;
            stroke.polygon = stroke.covers;
        }
        strokes.push_back(std::move(stroke));
    }

    std::vector<Stroke> strokes;

private:
    int furnitureSeen_ = 0;

    /// The box that the node's clip path leaves, in the picture's coordinates.
    std::optional<Rect> clipOf(const pugi::xml_node& node, const Matrix& place, int depth) {
        std::string_view reference = node.attribute("clip-path").value();
        if (!reference.starts_with("url(#") || !reference.ends_with(")")) return std::nullopt;
        const auto found = byId_.find(reference.substr(5, reference.size() - 6));
        if (found == byId_.end()) return std::nullopt;
        const std::size_t before = strokes.size();
        for (const pugi::xml_node& child : found->second.children())
            read(child, place, {}, {}, depth + 1);
        Rect box{};
        for (std::size_t index = before; index < strokes.size(); ++index)
            box = index == before ? strokes[index].traced : box.united(strokes[index].traced);
        strokes.resize(before);
        return box;
    }

    /// Where a nested <svg> puts its view box.
    static Matrix nestedView(const pugi::xml_node& node) {
        const Matrix moved{1, 0, 0, 1, float(number(node, "x")), float(number(node, "y"))};
        SvgNumbers numbers(node.attribute("viewBox").value());
        const auto vx = numbers.next(), vy = numbers.next(), vw = numbers.next(),
                   vh = numbers.next();
        if (!vx || !vy || !vw || !vh || *vw <= 0 || *vh <= 0) return moved;
        const double sx = number(node, "width") / *vw, sy = number(node, "height") / *vh;
        const bool stretched =
            std::string_view(node.attribute("preserveAspectRatio").value()) == "none";
        const double least = std::min(sx, sy);
        const float kx = float(stretched ? sx : least), ky = float(stretched ? sy : least);
        return moved * Matrix{kx, 0, 0, ky, float(-*vx * kx), float(-*vy * ky)};
    }

    /// Whether a fill is a radial gradient that fades to nothing at its rim: a glow or a shadow.
    bool fadesOut(std::string_view fill) const {
        if (!fill.starts_with("url(#") || !fill.ends_with(")")) return false;
        const auto found = byId_.find(fill.substr(5, fill.size() - 6));
        if (found == byId_.end() || std::string_view(found->second.name()) != "radialGradient")
            return false;
        pugi::xml_node last;
        for (const pugi::xml_node& stop : found->second.children("stop")) last = stop;
        return last && plainNumber(last.attribute("stop-opacity").value()).value_or(1) < 0.05;
    }

    std::map<std::string, pugi::xml_node, std::less<>> byId_;
};

/// Where a box of the first picture lands in the second.
struct Map {
    float kx = 1, ky = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {kx * p.x + tx, ky * p.y + ty}; }
    Rect apply(const Rect& box) const {
        const Point a = apply(Point{box.x, box.y}), b = apply(Point{box.right(), box.bottom()});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
};

/// The even scale, and the mirror if `mirrored`, that lays `from` onto `to`.
Map evenMap(const Rect& from, const Rect& to, bool mirrored) {
    const float scale = sideOf(to) / std::max(sideOf(from), 1e-3f);
    const float kx = mirrored ? -scale : scale;
    return {kx, scale, (mirrored ? to.right() : to.x) - kx * from.x, to.y - scale * from.y};
}

/// Whether `map` lays the outline of `one` onto that of `other`, point by point.
bool laysOnto(const Stroke& one, const Stroke& other, const Map& map) {
    if (one.kind != other.kind || one.points.size() != other.points.size()) return false;
    const float slack = 0.03f * sideOf(other.box) + 0.6f;
    for (std::size_t k = 0; k < one.points.size(); ++k) {
        const Point p = map.apply(one.points[k]);
        if (std::abs(p.x - other.points[k].x) > slack || std::abs(p.y - other.points[k].y) > slack)
            return false;
    }
    return true;
}

/// A shape that is a drawing's own, not a dot, a line or a plain board, nor a scatter of small
/// marks such as corner studs or grain.
bool telling(const Stroke& stroke) {
    const std::size_t points = stroke.points.size();
    return points >= 10 && points >= 8 * std::size_t(stroke.pieces) && sideOf(stroke.box) >= 4;
}

Names sharedMarks(const std::vector<Stroke>& first, const std::vector<Stroke>& second,
                  const Pairs& pairs) {
    Names marks = first[pairs.front().first].marks;
    for (const auto& pair : pairs) {
        std::erase_if(marks, [&](const std::string& mark) {
            return !includes(first[pair.first].marks, mark) ||
                   !includes(second[pair.second].marks, mark);
        });
    }
    return marks;
}

Likeness likenessOf(const std::vector<Stroke>& first, const std::vector<Stroke>& second,
                    const Pairs& pairs, bool exact) {
    Likeness found{.first = first[pairs.front().first].box,
                   .second = second[pairs.front().second].box,
                   .exact = exact};
    for (const auto& [i, j] : pairs) {
        found.first = found.first.united(first[i].box);
        found.second = found.second.united(second[j].box);
    }
    found.marks = sharedMarks(first, second, pairs);
    found.pairs = pairs;
    return found;
}

bool sized(const Likeness& found, const Telling& telling) {
    for (const Rect& box : {found.first, found.second}) {
        if (sideOf(box) < telling.least || sideOf(box) > telling.most) return false;
    }
    return true;
}

/// Whether both stand within the stage: what runs past its edge is the room's walls and floor.
bool onStage(const Likeness& found) {
    const Rect stage = STAGE.grown(4);
    return std::ranges::all_of(std::array{found.first, found.second}, [&](const Rect& box) {
        return stage.contains({box.x, box.y}) && stage.contains({box.right(), box.bottom()});
    });
}

std::size_t pointsOf(const std::vector<Stroke>& strokes, const Pairs& pairs) {
    std::size_t count = 0;
    for (const auto& [i, j] : pairs) count += strokes[i].points.size();
    return count;
}

/// Copies: a telling shape of the first that lands on one of the second decides the map, and every
/// other shape that the map lays onto one of the second joins it.
std::vector<Likeness> exactCopies(const std::vector<Stroke>& first,
                                  const std::vector<Stroke>& second, const Telling& sizes) {
    std::map<std::uint64_t, std::vector<std::size_t>> byKind;
    for (std::size_t j = 0; j < second.size(); ++j) {
        if (!second[j].building) byKind[second[j].kind].push_back(j);
    }
    std::vector<Likeness> found;
    std::set<std::pair<std::size_t, std::size_t>> seen;
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (first[i].building || first[i].common || !telling(first[i])) continue;
        const auto twins = byKind.find(first[i].kind);
        if (twins == byKind.end()) continue;
        for (const std::size_t j : twins->second) {
            if (seen.contains({i, j})) continue;
            for (const bool mirrored : {false, true}) {
                const Map map = evenMap(first[i].box, second[j].box, mirrored);
                if (!laysOnto(first[i], second[j], map)) continue;
                Pairs pairs;
                std::set<std::size_t> taken;
                for (std::size_t k = 0; k < first.size(); ++k) {
                    if (first[k].building) continue;
                    const auto others = byKind.find(first[k].kind);
                    if (others == byKind.end()) continue;
                    for (const std::size_t m : others->second) {
                        if (taken.contains(m) || !laysOnto(first[k], second[m], map)) continue;
                        pairs.emplace_back(k, m);
                        taken.insert(m);
                        break;
                    }
                }
                for (const auto& pair : pairs) {
                    if (telling(first[pair.first])) seen.insert(pair);
                }
                if (pairs.size() < 2 || pointsOf(first, pairs) < 24) continue;
                Likeness copy = likenessOf(first, second, pairs, true);
                if (sized(copy, sizes)) found.push_back(std::move(copy));
            }
        }
    }
    return found;
}

/// The straight line through (from, to) pairs that fits them best, as a scale and a shift.
std::optional<std::pair<float, float>> fitLine(const std::vector<std::pair<float, float>>& pairs) {
    double meanA = 0, meanB = 0;
    for (const auto& [a, b] : pairs) meanA += a, meanB += b;
    meanA /= double(pairs.size()), meanB /= double(pairs.size());
    double across = 0, spread = 0;
    for (const auto& [a, b] : pairs) {
        across += (a - meanA) * (b - meanB);
        spread += (a - meanA) * (a - meanA);
    }
    if (spread < 1e-6 * double(pairs.size())) return {};
    const double scale = across / spread;
    return std::pair{float(scale), float(meanB - scale * meanA)};
}

/// The map that lays the boxes of the first shapes of `pairs` onto those of the second best, one
/// way and the other apart.
std::optional<Map> fitMap(const std::vector<Stroke>& first, const std::vector<Stroke>& second,
                          const Pairs& pairs) {
    std::vector<std::pair<float, float>> xs, ys;
    for (const auto& [i, j] : pairs) {
        const Rect& a = first[i].box;
        const Rect& b = second[j].box;
        xs.emplace_back(a.x, b.x), xs.emplace_back(a.right(), b.right());
        ys.emplace_back(a.y, b.y), ys.emplace_back(a.bottom(), b.bottom());
    }
    const auto x = fitLine(xs), y = fitLine(ys);
    if (!x || !y || y->first <= 0) return {};
    constexpr float MOST_STRETCH = 1.8f;
    const float stretch = std::abs(x->first) / y->first;
    if (stretch > MOST_STRETCH || stretch < 1 / MOST_STRETCH) return {};
    return Map{x->first, y->first, x->second, y->second};
}

/// Whether the shapes are most of what each picture paints where they stand: the same top on a
/// cupboard and on a chest is a board, and the rest of the two tells them apart.
bool wholeOf(const std::vector<Stroke>& first, const std::vector<Stroke>& second,
             const Pairs& pairs, const Likeness& found) {
    const auto others = [&](const std::vector<Stroke>& strokes, const Rect& box, auto side) {
        std::set<std::size_t> own;
        for (const auto& pair : pairs) own.insert(side(pair));
        std::size_t count = 0;
        for (std::size_t k = 0; k < strokes.size(); ++k) {
            if (!own.contains(k) && !strokes[k].building && box.contains(strokes[k].box.centre()))
                ++count;
        }
        return count;
    };
    return others(first, found.first, [](const auto& pair) { return pair.first; }) <=
               pairs.size() &&
           others(second, found.second, [](const auto& pair) { return pair.second; }) <=
               pairs.size();
}

/// The same shapes in the same order and places under one map, though it may stretch one way more
/// than the other: a plinth made taller, a shelf made longer. Two neighbours in painting order, of
/// two kinds, that land on two such of the other picture decide the map; the drawing then grows
/// by the next shapes that the map lays onto like ones, skipping a few on either side where one
/// picture has a face the other lacks, and the map is fitted afresh at each step.
std::vector<Likeness> looseCopies(const std::vector<Stroke>& first,
                                  const std::vector<Stroke>& second, const Telling& sizes) {
    constexpr std::size_t FEWEST = 5;
    constexpr std::size_t STEP = 4;  ///< the farthest that the next shape may stand in either
    std::vector<Likeness> found;
    std::set<std::pair<std::size_t, std::size_t>> seen;

    const auto lays = [&](const Map& map, std::size_t k, std::size_t m, float slack) {
        if (first[k].building || second[m].building || first[k].kind != second[m].kind)
            return false;
        const Rect a = map.apply(first[k].box);
        const Rect& b = second[m].box;
        const auto near = [&](Point p, Point q) {
            return std::abs(p.x - q.x) <= slack && std::abs(p.y - q.y) <= slack;
        };
        if (!near({a.x, a.y}, {b.x, b.y}) ||
            !near({a.right(), a.bottom()}, {b.right(), b.bottom()}))
            return false;
        // The outline of a shape of its own follows the map too, where texture, the same steps
        // to other places, does not.
        if (!telling(first[k])) return true;
        for (std::size_t n = 0; n < first[k].points.size(); ++n) {
            if (!near(map.apply(first[k].points[n]), second[m].points[n])) return false;
        }
        return true;
    };
    const auto slackOf = [&](const Pairs& pairs) {
        Rect box = second[pairs.front().second].box;
        for (const auto& [k, m] : pairs) box = box.united(second[m].box);
        return 0.07f * sideOf(box) + 1;
    };
    /// The next pair after `from` in the given direction that the map lays, the nearest first.
    const auto next = [&](const Map& map, std::pair<std::size_t, std::size_t> from, int way,
                          float slack) -> std::optional<std::pair<std::size_t, std::size_t>> {
        for (std::size_t reach = 2; reach <= 2 * STEP; ++reach) {
            for (std::size_t dk = 1; dk < reach && dk <= STEP; ++dk) {
                const std::size_t dm = reach - dk;
                if (dm > STEP) continue;
                const auto k = static_cast<std::ptrdiff_t>(from.first) + way * std::ptrdiff_t(dk);
                const auto m = static_cast<std::ptrdiff_t>(from.second) + way * std::ptrdiff_t(dm);
                if (k < 0 || m < 0 || k >= std::ssize(first) || m >= std::ssize(second)) continue;
                if (lays(map, std::size_t(k), std::size_t(m), slack))
                    return std::pair{std::size_t(k), std::size_t(m)};
            }
        }
        return {};
    };

    for (std::size_t i = 0; i < first.size(); ++i) {
        for (std::size_t i2 = i + 1; i2 < std::min(first.size(), i + 1 + STEP); ++i2) {
            if (first[i].building || first[i2].building || first[i].kind == first[i2].kind)
                continue;
            for (std::size_t j = 0; j < second.size(); ++j) {
                if (second[j].kind != first[i].kind || seen.contains({i, j})) continue;
                for (std::size_t j2 = j + 1; j2 < std::min(second.size(), j + 1 + STEP); ++j2) {
                    if (second[j2].kind != first[i2].kind) continue;
                    Pairs pairs{{i, j}, {i2, j2}};
                    auto map = fitMap(first, second, pairs);
                    if (!map || !lays(*map, i, j, slackOf(pairs)) ||
                        !lays(*map, i2, j2, slackOf(pairs)))
                        continue;
                    for (const int way : {1, -1}) {
                        while (map) {
                            const auto& end = way > 0 ? pairs.back() : pairs.front();
                            const auto more = next(*map, end, way, slackOf(pairs));
                            if (!more) break;
                            way > 0 ? pairs.push_back(*more)
                                    : (void)pairs.insert(pairs.begin(), *more);
                            if (auto refit = fitMap(first, second, pairs)) map = refit;
                        }
                    }
                    if (pairs.size() < FEWEST) continue;
                    for (const auto& pair : pairs) seen.insert(pair);
                    std::set<std::uint64_t> kinds;
                    for (const auto& [k, m] : pairs) kinds.insert(first[k].kind);
                    const std::size_t points = pointsOf(first, pairs);
                    const bool hasOwn = std::ranges::any_of(pairs, [&](const auto& pair) {
                        return telling(first[pair.first]) && !first[pair.first].common;
                    });
                    // Boards and slabs are four corners each, and every table has them: a run of
                    // them alone must be long to be one thing, as a plinth of three tiers is.
                    const bool shaped = std::ranges::any_of(pairs, [&](const auto& pair) {
                        return first[pair.first].points.size() > 4;
                    });
                    if (kinds.size() < 3 || points < 24) continue;
                    if (!shaped && (pairs.size() < 14 || points < 50)) continue;
                    if (!sizes.ofRoom && !hasOwn && (pairs.size() < 16 || points < 100)) continue;
                    Likeness copy = likenessOf(first, second, pairs, false);
                    if (sized(copy, sizes) && wholeOf(first, second, pairs, copy))
                        found.push_back(std::move(copy));
                }
            }
        }
    }
    return found;
}

/// What a shape is, as far as its silhouette goes: a board or a disc is in every drawing, a
/// shape of its own tells one from another.
enum class Sort { Dot, Thin, Board, Round, Icon, Shaped };

Sort sortOf(const Stroke& stroke) {
    static const Silhouette DISC = [] {
        Rings ring(1);
        for (int step = 0; step < 32; ++step) {
            const double at = step * M_PI / 16;
            ring[0].push_back({float(std::cos(at)), float(std::sin(at))});
        }
        return silhouetteOf(ring);
    }();
    if (!stroke.icon.empty()) return Sort::Icon;
    if (sideOf(stroke.traced) < 4) return Sort::Dot;
    const int filled = stroke.silhouette.filled();
    // A moulding or a rod is its length, whatever its ends.
    const float across = std::min(stroke.traced.width, stroke.traced.height);
    if (filled < 24 || across < 4 || sideOf(stroke.traced) > 6 * across) return Sort::Thin;
    if (filled >= 244) return Sort::Board;
    if (stroke.silhouette.overlap(DISC) >= 0.93f) return Sort::Round;
    return Sort::Shaped;
}

/// Marks the shapes that stand in a row or a column of their like, each apart from the others.
void markPatterns(std::vector<Stroke>& strokes) {
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const Rect& box = strokes[i].traced;
        if (sideOf(box) < 4) continue;
        int like = 0;
        for (std::size_t k = 0; k < strokes.size() && like < 2; ++k) {
            const Rect& other = strokes[k].traced;
            const Point away = other.centre() - box.centre();
            if (k == i || std::abs(other.width - box.width) > 0.1f * box.width + 1 ||
                std::abs(other.height - box.height) > 0.1f * box.height + 1 ||
                std::hypot(away.x, away.y) < 0.5f * sideOf(box))
                continue;
            const Silhouette& shape = strokes[k].silhouette;
            const bool inLine = std::abs(away.x) <= 1.5f || std::abs(away.y) <= 1.5f;
            if (inLine && std::max(shape.overlap(strokes[i].silhouette),
                                   shape.overlap(strokes[i].silhouette.mirrored())) >= 0.9f)
                ++like;
        }
        strokes[i].pattern = like >= 2;
    }
}

/// The scale of a map that stretches one way: the one nearer to keeping the size, as a piece
/// made longer keeps its height.
float evenScale(const Map& map) {
    const float kx = std::abs(map.kx), ky = std::abs(map.ky);
    return std::abs(std::log(kx)) < std::abs(std::log(ky)) ? kx : ky;
}

/// Whether parts found alike make a piece of furniture of their own, not a board or two that
/// every piece has: parts of their own shapes, or boards built up in some number, where a part
/// painted in layers (a face, its grain, its rim) counts once.
bool tellsApart(const std::vector<Stroke>& strokes, const std::vector<Sort>& sorts,
                const std::vector<Stroke>& others, const Pairs& pairs, const Rect& seedBox,
                const Telling& sizes) {
    std::vector<std::size_t> own, parts;
    int layers = 0;
    for (const auto& [k, m] : pairs) {
        const Stroke& stroke = strokes[k];
        const float slack = 0.08f * sideOf(stroke.traced) + 1;
        const bool known = std::ranges::any_of(parts, [&](std::size_t n) {
            const Rect& box = strokes[n].traced;
            return std::abs(box.x - stroke.traced.x) <= slack &&
                   std::abs(box.y - stroke.traced.y) <= slack &&
                   std::abs(box.right() - stroke.traced.right()) <= slack &&
                   std::abs(box.bottom() - stroke.traced.bottom()) <= slack;
        });
        if (!known && sorts[k] != Sort::Thin) parts.push_back(k);
        if (sorts[k] != Sort::Shaped) continue;
        ++layers;
        const bool shapeKnown = std::ranges::any_of(own, [&](std::size_t n) {
            return strokes[n].silhouette.overlap(stroke.silhouette) >= 0.9f;
        });
        if (!shapeKnown) own.push_back(k);
    }
    // Props are drawn from one kit of boards and frames: between two of them, only a shape of
    // their own tells.
    if (own.empty()) return sizes.ofRoom && parts.size() >= 5;
    if (own.size() >= 2 || (sizes.ofRoom && parts.size() >= 3)) return parts.size() >= 3;
    // One shape alone tells when it is no strip, and is painted in layers alike in both.
    const float across = std::min(seedBox.width, seedBox.height);
    const auto close = std::ranges::count_if(pairs, [&](const auto& pair) {
        const Silhouette& shape = strokes[pair.first].silhouette;
        const Silhouette& copy = others[pair.second].silhouette;
        return sorts[pair.first] == Sort::Shaped &&
               std::max(shape.overlap(copy), shape.mirrored().overlap(copy)) >= 0.88f;
    });
    return layers >= 3 && close >= 3 && sideOf(seedBox) <= 2.5f * across && across >= 16;
}

/// Drawings whose parts are alike in shape and stand alike under one map, which may stretch one
/// way more than the other: a shield drawn again with other curves, a counter made longer with
/// its panels, a lantern drawn again with other points. A part of some size in each decides the
/// map, and the parts around it join it that the map lays onto alike ones, or that keep their size
/// at the same distance from an end of it.
std::vector<Likeness> redrawnCopies(const std::vector<Stroke>& first,
                                    const std::vector<Stroke>& second, const Telling& sizes) {
    constexpr float ALIKE = 0.8f;
    constexpr float MOST_STRETCH = 1.8f;
    constexpr float LEAST_SEED = 16;
    std::vector<Sort> firstSorts, secondSorts;
    for (const Stroke& stroke : first) firstSorts.push_back(sortOf(stroke));
    for (const Stroke& stroke : second) secondSorts.push_back(sortOf(stroke));
    std::vector<Silhouette> flipped;
    for (const Stroke& stroke : first) flipped.push_back(stroke.silhouette.mirrored());
    const auto seeds = [&](const std::vector<Stroke>& strokes, const std::vector<Sort>& sorts,
                           std::size_t k) {
        const Rect& box = strokes[k].traced;
        if (strokes[k].building || strokes[k].pattern) return false;
        switch (sorts[k]) {
            case Sort::Board:
            case Sort::Round:
                return sideOf(box) >= LEAST_SEED;
            case Sort::Shaped:
                // Every kit has boards of every proportion: only a shape's own outline is
                // common.
                return !strokes[k].common && sideOf(box) >= LEAST_SEED / 2;
            default:
                return false;
        }
    };
    // The second's parts from left to right, to find those near a place quickly.
    std::vector<std::size_t> byLeft;
    for (std::size_t m = 0; m < second.size(); ++m) {
        if (!second[m].building && secondSorts[m] != Sort::Dot) byLeft.push_back(m);
    }
    std::ranges::sort(byLeft, {}, [&](std::size_t m) { return second[m].traced.x; });
    std::vector<std::size_t> secondSeeds;
    for (std::size_t j = 0; j < second.size(); ++j) {
        if (seeds(second, secondSorts, j)) secondSeeds.push_back(j);
    }

    // Stretched, a rim turns into a strip: what a part is made of counts, not its proportions.
    const auto madeOf = [](Sort sort, const Stroke& stroke) {
        if (sort != Sort::Thin || stroke.silhouette.filled() < 24 ||
            std::min(stroke.traced.width, stroke.traced.height) < 2)
            return sort;
        return stroke.silhouette.filled() >= 244 ? Sort::Board : Sort::Shaped;
    };
    const auto alike = [&](std::size_t k, std::size_t m, bool mirrored) {
        const Sort sort = madeOf(firstSorts[k], first[k]);
        if (sort != madeOf(secondSorts[m], second[m])) return false;
        switch (sort) {
            case Sort::Icon:
                return first[k].icon == second[m].icon;
            case Sort::Shaped:
                return (mirrored ? flipped[k] : first[k].silhouette)
                           .overlap(second[m].silhouette) >= ALIKE;
            default:
                return true;
        }
    };

    std::vector<Likeness> found;
    std::set<std::pair<std::size_t, std::size_t>> seen;
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (!seeds(first, firstSorts, i)) continue;
        const Rect& seedBox = first[i].traced;
        const Rect window = seedBox.grown(0.75f * sideOf(seedBox));
        std::vector<std::size_t> around;
        for (std::size_t k = 0; k < first.size(); ++k) {
            // What is far larger than the part it is found by is the wall, the floor or the
            // glow around.
            const Rect& box = first[k].traced;
            const bool huge = sideOf(box) > 2.5f * std::max(sideOf(seedBox), LEAST_SEED) ||
                              !window.contains({box.x, box.y}) ||
                              !window.contains({box.right(), box.bottom()});
            if (k != i && !first[k].building && firstSorts[k] != Sort::Dot && !huge)
                around.push_back(k);
        }
        std::ranges::sort(around, {}, [&](std::size_t k) {
            const Point away = first[k].traced.centre() - seedBox.centre();
            return std::hypot(away.x, away.y);
        });
        for (const std::size_t j : secondSeeds) {
            if (seen.contains({i, j})) continue;
            const Rect& to = second[j].traced;
            const float kx = to.width / std::max(seedBox.width, 1e-3f);
            const float ky = to.height / std::max(seedBox.height, 1e-3f);
            if (firstSorts[i] != secondSorts[j] || kx > MOST_STRETCH * ky || ky > MOST_STRETCH * kx)
                continue;
            for (const bool mirrored : {false, true}) {
                if (!alike(i, j, mirrored)) continue;
                const float sx = mirrored ? -kx : kx;
                Map map{sx, ky, (mirrored ? to.right() : to.x) - sx * seedBox.x,
                        to.y - ky * seedBox.y};
                Pairs pairs{{i, j}};
                std::set<std::size_t> taken{j};
                std::size_t missed = 0;
                const Rect reach = map.apply(window);
                for (const std::size_t k : around) {
                    // Most seeds are chance: a board on a board. Their neighbours soon say so.
                    if (pairs.size() == 1 && ++missed > 6) break;
                    const Rect& part = first[k].traced;
                    const Rect want = map.apply(part);
                    // Each side within a share of its own length, so that strips keep their
                    // thickness.
                    const float slackX = 0.06f * want.width + 0.03f * to.width + 1;
                    const float slackY = 0.06f * want.height + 0.03f * to.height + 1;
                    // Made longer, a piece keeps the size of its brackets, handles and panels:
                    // they stand at the same distance from one end, or in a row of more.
                    const bool row = first[k].pattern;
                    const float even = evenScale(map);
                    const float wide = part.width * even, high = part.height * even;
                    std::vector<Rect> places{want};
                    const float fromLeft = even * (part.x - seedBox.x);
                    const float fromRight = even * (seedBox.right() - part.right());
                    const float fromTop = even * (part.y - seedBox.y);
                    const float fromBottom = even * (seedBox.bottom() - part.bottom());
                    const float middleY = want.centre().y - high / 2;
                    const float middleX = want.centre().x - wide / 2;
                    for (const float x :
                         {mirrored ? to.right() - fromLeft - wide : to.x + fromLeft,
                          mirrored ? to.x + fromRight : to.right() - fromRight - wide})
                        places.push_back({x, middleY, wide, high});
                    for (const float y : {to.y + fromTop, to.bottom() - fromBottom - high})
                        places.push_back({middleX, y, wide, high});
                    const auto fits = [&](const Rect& b) {
                        if (row) {
                            const float small = 0.08f * std::max(wide, high) + 1;
                            return std::abs(b.width - wide) <= small &&
                                   std::abs(b.height - high) <= small &&
                                   std::abs(b.centre().y - want.centre().y) <= slackY &&
                                   std::abs(b.centre().x - want.centre().x) <=
                                       slackX + 0.5f * reach.width;
                        }
                        return std::ranges::any_of(places, [&](const Rect& place) {
                            const float sx = 0.06f * place.width + 0.03f * to.width + 1;
                            const float sy = 0.06f * place.height + 0.03f * to.height + 1;
                            return std::abs(b.x - place.x) <= sx && std::abs(b.y - place.y) <= sy &&
                                   std::abs(b.right() - place.right()) <= sx &&
                                   std::abs(b.bottom() - place.bottom()) <= sy;
                        });
                    };
                    float left = reach.x, right = reach.right();
                    if (!row) {
                        left = std::ranges::min(places, {}, &Rect::x).x - slackX - wide;
                        right = std::ranges::max(places, {}, &Rect::x).x + slackX + wide;
                    }
                    const auto from = std::ranges::lower_bound(
                        byLeft, left, {}, [&](std::size_t m) { return second[m].traced.x; });
                    for (auto at = from; at != byLeft.end(); ++at) {
                        const Rect& b = second[*at].traced;
                        if (b.x > right) break;
                        if (taken.contains(*at) || row != second[*at].pattern || !fits(b) ||
                            !alike(k, *at, mirrored))
                            continue;
                        pairs.emplace_back(k, *at);
                        taken.insert(*at);
                        break;
                    }
                }
                if (pairs.size() < 3 ||
                    !tellsApart(first, firstSorts, second, pairs, seedBox, sizes))
                    continue;
                Likeness copy = likenessOf(first, second, pairs, false);
                if (!sized(copy, sizes) || !onStage(copy) || !wholeOf(first, second, pairs, copy))
                    continue;
                for (const auto& pair : pairs) seen.insert(pair);
                found.push_back(std::move(copy));
                break;
            }
        }
    }
    return found;
}

/// Whether `board`, painted later, hides all of `stroke`.
bool hides(const Stroke& board, const Stroke& stroke) {
    const Rect& box = stroke.box;
    const Rect grown = board.box.grown(1);
    if (!board.covers || grown.x > box.x || grown.y > box.y || grown.right() < box.right() ||
        grown.bottom() < box.bottom())
        return false;
    if (!board.polygon) return true;
    // A point on the board's own edge counts as behind it.
    const Point middle = box.centre();
    return std::ranges::all_of(stroke.points, [&](Point point) {
        const Point away = middle - point;
        const float length = std::hypot(away.x, away.y);
        const Point inward = length < 1.5f ? middle : point + away * (1.5f / length);
        return polygonContains(board.points, inward);
    });
}

}  // namespace

int Silhouette::filled() const {
    int count = 0;
    for (const std::uint16_t row : rows) count += std::popcount(row);
    return count;
}

Silhouette Silhouette::mirrored() const {
    Silhouette flipped;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < 16; ++column) {
            if (rows[row] & (1u << column)) flipped.rows[row] |= std::uint16_t(1u << (15 - column));
        }
    }
    return flipped;
}

float Silhouette::overlap(const Silhouette& other) const {
    int both = 0, either = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        both += std::popcount(std::uint16_t(rows[row] & other.rows[row]));
        either += std::popcount(std::uint16_t(rows[row] | other.rows[row]));
    }
    return either == 0 ? 0 : float(both) / float(either);
}

std::vector<Stroke> strokesOf(const pugi::xml_node& svg, const Matrix& place) {
    Reader reader(svg);
    for (const pugi::xml_node& child : svg.children()) reader.read(child, place, {}, {}, 0);
    markPatterns(reader.strokes);
    return std::move(reader.strokes);
}

std::vector<Stroke> strokesOf(std::string_view markup, const Matrix& place) {
    pugi::xml_document document;
    const std::string text = "<svg>" + std::string(markup) + "</svg>";
    if (!document.load_buffer(text.data(), text.size())) return {};
    return strokesOf(document.child("svg"), place);
}

void dropHidden(std::vector<Stroke>& strokes) {
    std::vector<bool> hidden(strokes.size());
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        for (std::size_t k = i + 1; k < strokes.size() && !hidden[i]; ++k)
            hidden[i] = hides(strokes[k], strokes[i]);
    }
    std::size_t index = 0;
    std::erase_if(strokes, [&](const Stroke&) { return hidden[index++]; });
}

std::vector<Likeness> likenesses(const std::vector<Stroke>& first,
                                 const std::vector<Stroke>& second, const Telling& telling) {
    std::vector<Likeness> all = exactCopies(first, second, telling);
    for (Likeness& loose : looseCopies(first, second, telling)) all.push_back(std::move(loose));
    if (telling.redrawn) {
        for (Likeness& redrawn : redrawnCopies(first, second, telling))
            all.push_back(std::move(redrawn));
    }
    std::ranges::stable_sort(all, std::greater{},
                             [](const Likeness& copy) { return copy.pairs.size(); });
    // The largest of those that share a shape stands for them all.
    std::vector<Likeness> kept;
    std::set<std::size_t> firstTaken, secondTaken;
    for (Likeness& copy : all) {
        const bool overlaps = std::ranges::any_of(copy.pairs, [&](const auto& pair) {
            return firstTaken.contains(pair.first) || secondTaken.contains(pair.second);
        });
        if (overlaps) continue;
        for (const auto& [i, j] : copy.pairs) firstTaken.insert(i), secondTaken.insert(j);
        kept.push_back(std::move(copy));
    }
    return kept;
}

}  // namespace lumora
