#include "authoring/look/likeness.h"

#include <fmt/core.h>

#include <algorithm>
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
                                         "focus", "grip",   "aim"};
const std::set<std::string_view> DEFINITIONS{
    "defs",   "pattern", "clipPath", "linearGradient", "radialGradient", "mask", "filter",
    "symbol", "title",   "desc",     "metadata",       "style",          "text", "script"};

std::uint64_t hashOf(std::string_view text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const char letter : text)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 1099511628211ull;
    return hash;
}

/// The steps of a path, absolute and in their plainest letters, and the points they name.
bool readPath(std::string_view data, std::string& steps, std::vector<Point>& points) {
    SvgNumbers numbers(data);
    double x = 0, y = 0, startX = 0, startY = 0, controlX = 0, controlY = 0;
    char command = 0, previous = 0;
    const auto add = [&](double px, double py) {
        points.push_back({static_cast<float>(px), static_cast<float>(py)});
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
                x = px, y = py;
                steps += kind == 'c' || kind == 's' ? 'C' : 'Q';
                break;
            }
            case 'a': {
                const auto rx = numbers.next(), ry = numbers.next(), turn = numbers.next();
                const auto large = numbers.flag(), sweep = numbers.flag();
                const auto px = numbers.next(), py = numbers.next();
                if (!rx || !ry || !turn || !large || !sweep || !px || !py) return false;
                x = baseX + *px, y = baseY + *py;
                add(x, y);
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

/// What a shape is painted with, as far as it tells whether the shape hides what is behind it.
struct Paint {
    std::string fill = "#000";
    float opacity = 1;
    float fillOpacity = 1;
};

class Reader {
public:
    explicit Reader(const pugi::xml_node& root) {
        for (const pugi::xpath_node& found : root.select_nodes("//*[@id]"))
            byId_[found.node().attribute("id").value()] = found.node();
    }

    void read(const pugi::xml_node& node, const Matrix& outer, Names marks, bool building,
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
        building = building || node.attribute("data-building");
        if (const auto fill = node.attribute("fill")) paint.fill = fill.value();
        paint.opacity *= float(plainNumber(node.attribute("opacity").value()).value_or(1));
        if (const auto fillOpacity = node.attribute("fill-opacity"))
            paint.fillOpacity = float(plainNumber(fillOpacity.value()).value_or(1));

        std::string steps;
        std::string icon;
        std::vector<Point> points;
        double rounding = 0;
        if (tag == "path") {
            if (!readPath(node.attribute("d").value(), steps, points)) return;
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
                        read(child, moved, marks, building, depth + 1, paint);
                } else {
                    read(target, moved, marks, building, depth + 1, paint);
                }
                return;
            }
        } else if (tag == "svg" || tag == "g" || tag == "a" || tag == "switch") {
            if (tag == "svg" && node.parent() && node.parent().type() == pugi::node_element) {
                place = place * nestedView(node);
            }
            for (const pugi::xml_node& child : node.children())
                read(child, place, marks, building, depth + 1, paint);
            return;
        } else {
            return;
        }
        if (points.empty()) return;
        Stroke stroke{.kind = hashOf(steps),
                      .icon = std::move(icon),
                      .marks = std::move(marks),
                      .building = building};
        for (Point& point : points) point = place.apply(point);
        stroke.box = Rect::enclosing(points);
        stroke.points = std::move(points);
        stroke.outline = outlineOf(stroke);
        stroke.pieces = std::max<int>(1, static_cast<int>(std::ranges::count(steps, 'M')));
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

std::vector<Stroke> strokesOf(const pugi::xml_node& svg, const Matrix& place) {
    Reader reader(svg);
    for (const pugi::xml_node& child : svg.children()) reader.read(child, place, {}, false, 0);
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
