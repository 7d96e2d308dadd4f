/*
 * Rewrites SVG markup into a form with less work left for the renderer. The markup is parsed into
 * a tree, on which Rewriter first copies each pattern it understands into a reusable tile, then
 * replaces pattern fills by clipped grids of those tiles, removes the patterns or tiles left over,
 * and last folds the opacity of shapes into their paint. The helpers before it measure shapes and
 * look up inherited properties, and return nothing for input they cannot handle. Such a shape or
 * pattern is then left as it was, and markup that does not parse is returned unchanged.
 */
#include "authoring/kit/quick_svg.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <vector>

#include "authoring/kit/svg_numbers.h"
#include "platform/timeline/geometry.h"

namespace lumora {
namespace {

/// Beyond this a pattern stays a pattern, as its tiles would make the document too large.
constexpr int MOST_TILES = 4000;
/// Tiles in one row above which the rows are drawn as copies of the first.
constexpr int FEWEST_TILES_FOR_ROWS = 48;

// shapeBox has to know each of these names: it takes whatever is not a path, polygon, polyline or
// rect for a circle or an ellipse, so a name added here needs a branch there.
const std::set<std::string_view> SHAPES{"rect", "circle", "ellipse", "path", "polygon", "polyline"};

/// The inherited properties, with their initial values where a pattern may have to restore one.
const std::map<std::string_view, std::string_view> INHERITED{
    {"clip-rule", "nonzero"},    {"color", "#000"},           {"fill", "#000"},
    {"fill-opacity", "1"},       {"fill-rule", "nonzero"},    {"marker-start", "none"},
    {"marker-mid", "none"},      {"marker-end", "none"},      {"paint-order", "normal"},
    {"shape-rendering", "auto"}, {"stroke", "none"},          {"stroke-dasharray", "none"},
    {"stroke-dashoffset", "0"},  {"stroke-linecap", "butt"},  {"stroke-linejoin", "miter"},
    {"stroke-miterlimit", "4"},  {"stroke-opacity", "1"},     {"stroke-width", "1"},
    {"visibility", "visible"},   {"image-rendering", "auto"}, {"color-interpolation", "sRGB"}};

/// Inherited properties whose initial value depends on the reader: a pattern whose drawing would
/// see another value is left alone.
const std::set<std::string_view> UNKNOWN_INITIAL{"font",           "font-family",  "font-size",
                                                 "font-style",     "font-weight",  "text-anchor",
                                                 "letter-spacing", "word-spacing", "direction"};

std::string number(double value) {
    // Going through float gives the shortest text that reads back as the same float:
    // 0.30000000000000004 is written as 0.3.
    return fmt::format("{}", static_cast<float>(value));
}

std::optional<double> numberAttribute(pugi::xml_node node, const char* name, double otherwise) {
    // A missing attribute gives the default, while one that plainNumber cannot read gives nothing,
    // which callers take as a reason to leave the element alone.
    const pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? plainNumber(attribute.value()) : otherwise;
}

/// Grows a box to hold points.
struct Extent {
    // Starts inside out, so that the first point sets all four sides. If no point was added, left
    // is still greater than right and box() returns nothing; a single point gives a box of no
    // size.
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;

    void add(double x, double y) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    std::optional<Rect> box() const {
        if (left > right) return {};
        return Rect{static_cast<float>(left), static_cast<float>(top),
                    static_cast<float>(right - left), static_cast<float>(bottom - top)};
    }
};

/// A box that holds the path: its points and control points, and around each arc its reach.
std::optional<Rect> pathBox(std::string_view data) {
    // The box may be larger than the path. It only decides how many tiles fillWithTiles lays, and
    // the clip cuts those to the outline.
    SvgNumbers numbers(data);
    Extent extent;
    // The current point, and the start of the subpath, to which z returns.
    double x = 0, y = 0, startX = 0, startY = 0;
    double controlX = 0, controlY = 0;  // the last curve's last control point
    char command = 0, previous = 0;
    while (!numbers.atEnd()) {
        // A number where a command could stand repeats the last command, as path data allows: L 1
        // 2 3 4 draws two lines. Data that begins with a number leaves the command at 0 and ends
        // in the default case.
        if (!numbers.startsNumber()) command = numbers.take();
        const bool relative = command >= 'a' && command <= 'z';
        // Fixed for the whole segment: in a relative curve every pair counts from the point where
        // the curve starts, not from the pair before.
        const double baseX = relative ? x : 0;
        const double baseY = relative ? y : 0;
        const auto point = [&](std::optional<double> px, std::optional<double> py) {
            if (!px || !py) return false;
            extent.add(baseX + *px, baseY + *py);
            return true;
        };
        // Setting this bit turns a capital letter into its small one, so that C and c share a
        // case; `relative` has already noted the difference.
        const char kind = static_cast<char>(command | 0x20);
        // The mirror applies only after a curve of the same family; otherwise the control point is
        // the current point. At 10, 0 with the last control point at 7, 5, the mirrored one is 13,
        // -5.
        const bool follows = (kind == 's' && (previous == 'c' || previous == 's')) ||
                             (kind == 't' && (previous == 'q' || previous == 't'));
        // A smooth curve's first control point mirrors the last one, and may lie outside.
        const double mirroredX = follows ? 2 * x - controlX : x;
        const double mirroredY = follows ? 2 * y - controlY : y;
        if (kind == 's' || kind == 't') extent.add(mirroredX, mirroredY);
        previous = kind;
        // For t this is already the control point that a following t mirrors. For c, s and q it is
        // overwritten below, and after other commands it is not read.
        controlX = mirroredX, controlY = mirroredY;
        switch (kind) {
            case 'z':
                x = startX, y = startY;
                // A number here would repeat z, which consumes nothing, so without this return the
                // loop would never end.
                if (numbers.startsNumber()) return {};
                continue;
            case 'm':
            case 'l':
            case 't': {
                // The declarators are evaluated from left to right, so x is read before y. Passing
                // both next() calls straight to point would lose that order.
                const auto px = numbers.next(), py = numbers.next();
                if (!point(px, py)) return {};
                x = baseX + *px, y = baseY + *py;
                if ((command | 0x20) == 'm') {
                    startX = x, startY = y;
                    // Further pairs after a move are lines: M 0 0 10 0 moves to 0, 0 and draws to
                    // 10, 0. The subpath start must stay at the first pair.
                    command = relative ? 'l' : 'L';
                }
                break;
            }
            case 'h': {
                const auto px = numbers.next();
                if (!px) return {};
                x = baseX + *px;
                extent.add(x, y);
                break;
            }
            case 'v': {
                const auto py = numbers.next();
                if (!py) return {};
                y = baseY + *py;
                extent.add(x, y);
                break;
            }
            case 'c':
            case 's':
            case 'q': {
                // c has two control points and an end point, while s and q have one and an end
                // point, as the first control point of s is implied.
                const int pairs = (command | 0x20) == 'c' ? 3 : 2;
                double px = 0, py = 0;
                for (int pair = 0; pair < pairs; ++pair) {
                    const auto nx = numbers.next(), ny = numbers.next();
                    if (!point(nx, ny)) return {};
                    // The last but one pair is the last control point: pair 1 of c, and pair 0 of
                    // s and q.
                    if (pair == pairs - 2) controlX = baseX + *nx, controlY = baseY + *ny;
                    px = baseX + *nx, py = baseY + *ny;
                }
                x = px, y = py;
                break;
            }
            case 'a': {
                const auto rx = numbers.next(), ry = numbers.next(), turn = numbers.next();
                // The flags have their own reader because path data may run them together with the
                // next number: 015 can mean the flags 0 and 1 and then 5.
                const auto large = numbers.flag(), sweep = numbers.flag();
                const auto px = numbers.next(), py = numbers.next();
                if (!rx || !ry || !turn || !large || !sweep || !px || !py) return {};
                const double endX = baseX + *px, endY = baseY + *py;
                // An arc stays within its largest radius of either end, or within half its
                // chord where the radii are too small to reach.
                const double reach = std::max(2 * std::max(std::abs(*rx), std::abs(*ry)),
                                              std::hypot(endX - x, endY - y));
                for (const auto& [cx, cy] : {std::pair{x, y}, std::pair{endX, endY}}) {
                    extent.add(cx - reach, cy - reach);
                    extent.add(cx + reach, cy + reach);
                }
                x = endX, y = endY;
                break;
            }
            default:
                return {};
        }
    }
    return extent.box();
}

/// The box of a shape in its own user space, or nothing where it has units or percentages.
std::optional<Rect> shapeBox(pugi::xml_node shape) {
    const std::string_view name = shape.name();
    if (name == "path") return pathBox(shape.attribute("d").value());
    if (name == "polygon" || name == "polyline") {
        SvgNumbers numbers(shape.attribute("points").value());
        Extent extent;
        while (!numbers.atEnd()) {
            const auto x = numbers.next(), y = numbers.next();
            // One unreadable or unpaired coordinate gives up the whole shape, as a box from the
            // rest could be too small and leave part of the fill without tiles.
            if (!x || !y) return {};
            extent.add(*x, *y);
        }
        return extent.box();
    }
    const auto get = [&](const char* attribute) { return numberAttribute(shape, attribute, 0); };
    if (name == "rect") {
        const auto x = get("x"), y = get("y"), width = get("width"), height = get("height");
        if (!x || !y || !width || !height) return {};
        return Rect{static_cast<float>(*x), static_cast<float>(*y), static_cast<float>(*width),
                    static_cast<float>(*height)};
    }
    const auto cx = get("cx"), cy = get("cy");
    const auto rx = get(name == "circle" ? "r" : "rx");
    const auto ry = get(name == "circle" ? "r" : "ry");
    if (!cx || !cy || !rx || !ry) return {};
    // A circle at cx 50 with r 20 gives a left edge of 30 and a width of 40.
    return Rect{static_cast<float>(*cx - *rx), static_cast<float>(*cy - *ry),
                static_cast<float>(2 * *rx), static_cast<float>(2 * *ry)};
}

/// The value that an inherited property has at this node.
std::string_view inheritedAt(pugi::xml_node node, std::string_view property) {
    // The nearest attribute wins, starting with the node's own. The walk ends at the document
    // node, which is not an element.
    for (; node && node.type() == pugi::node_element; node = node.parent()) {
        if (const pugi::xml_attribute own = node.attribute(std::string(property).c_str()))
            return own.value();
    }
    const auto initial = INHERITED.find(property);
    // An empty result means that no initial value is listed. fillWithTiles relies on this to
    // recognise the properties of UNKNOWN_INITIAL.
    return initial == INHERITED.end() ? std::string_view() : initial->second;
}

/// The inherited properties that any of these nodes or their ancestors set.
std::set<std::string> propertiesAbove(std::initializer_list<pugi::xml_node> nodes) {
    // Only these names need comparing: a property that neither side sets has its initial value on
    // both.
    std::set<std::string> properties;
    for (pugi::xml_node node : nodes) {
        for (; node && node.type() == pugi::node_element; node = node.parent()) {
            for (const pugi::xml_attribute attribute : node.attributes()) {
                const std::string_view name = attribute.name();
                if (INHERITED.contains(name) || UNKNOWN_INITIAL.contains(name))
                    properties.emplace(name);
            }
        }
    }
    return properties;
}

bool isNone(std::string_view paint) {
    return paint == "none";
}

// The cell is given in the pattern's own space, and `transform` leads from there to the space of
// the shape that it fills. `tile` stays empty until run() has made the group.
struct Pattern {
    pugi::xml_node node;
    double x = 0, y = 0, width = 0, height = 0;
    Matrix transform;
    std::string tile;  ///< the id of its drawing, as a group
};

/// A pattern in user space with only the attributes that are understood.
std::optional<Pattern> simplePattern(pugi::xml_node node) {
    static const std::set<std::string_view> understood{
        "id", "x", "y", "width", "height", "patternUnits", "patternTransform"};
    // An attribute outside the list, such as viewBox or an href to another pattern, changes the
    // drawing in ways not handled here, so the pattern is refused.
    for (const pugi::xml_attribute attribute : node.attributes())
        if (!understood.contains(attribute.name())) return {};
    // A missing patternUnits is refused too, since its default measures the cell by the box of the
    // shape.
    if (std::string_view(node.attribute("patternUnits").value()) != "userSpaceOnUse") return {};
    Pattern pattern{node};
    const auto x = numberAttribute(node, "x", 0), y = numberAttribute(node, "y", 0);
    const auto width = numberAttribute(node, "width", 0);
    const auto height = numberAttribute(node, "height", 0);
    const auto transform = transformOf(node.attribute("patternTransform").value());
    // A cell without width or height has to be refused, as fillWithTiles divides by both.
    if (!x || !y || !width || !height || !transform || *width <= 0 || *height <= 0) return {};
    pattern.x = *x, pattern.y = *y, pattern.width = *width, pattern.height = *height;
    pattern.transform = *transform;
    return pattern;
}

// Works in place on the parsed tree. The steps of run() share `ids_`, which keeps new ids unique,
// and `patterns_`, which leads from a fill value to its pattern.
class Rewriter {
public:
    explicit Rewriter(pugi::xml_node root) : root_(root) {
        // All ids in the document are noted before any is made, so that newId can avoid them.
        for (const pugi::xpath_node found : root.select_nodes("//*[@id]"))
            ids_.emplace(found.node().attribute("id").value());
    }

    void run() {
        pugi::xml_node defs;
        for (const pugi::xpath_node found : root_.select_nodes("//pattern[@id]")) {
            auto pattern = simplePattern(found.node());
            if (!pattern) continue;
            // Made only when the first usable pattern turns up, so other markup gets no empty
            // element.
            if (!defs) defs = root_.prepend_child("defs");
            pattern->tile = newId();
            pugi::xml_node tile = defs.append_child("g");
            tile.append_attribute("id") = pattern->tile.c_str();
            // A pattern's drawing is cut at the edges of its cell.
            pugi::xml_node cell = tile.append_child("svg");
            cell.append_attribute("width") = number(pattern->width).c_str();
            cell.append_attribute("height") = number(pattern->height).c_str();
            cell.append_attribute("overflow") = "hidden";
            // Copied and not moved, because shapes that cannot be tiled still need the pattern
            // itself.
            for (const pugi::xml_node child : pattern->node.children()) cell.append_copy(child);
            // The key is the complete fill value, such as url(#dots), so that a fill can be looked
            // up as it stands. A value with anything more in it, such as a fallback colour, finds
            // no match.
            patterns_.emplace(std::string("url(#") + found.node().attribute("id").value() + ")",
                              std::move(*pattern));
        }
        // The list is complete before the tree changes, so the outlines that fillWithTiles adds
        // are not visited. It includes the shapes in the tiles just made, which may have pattern
        // fills of their own.
        for (const pugi::xml_node shape : shapesOutsidePatterns())
            if (const pugi::xml_attribute fill = shape.attribute("fill"))
                if (const auto pattern = patterns_.find(fill.value()); pattern != patterns_.end())
                    fillWithTiles(shape, pattern->second);
        dropUnused();
        // Listed afresh, as dropUnused may have removed some of the earlier shapes and their
        // handles would point to freed nodes.
        for (const pugi::xml_node shape : shapesOutsidePatterns()) foldOpacity(shape);
    }

private:
    std::string newId() {
        for (;;) {
            std::string id = "quick" + std::to_string(++lastId_);
            // Inserting also reserves the id. If the markup already has quick1, the first new id
            // is quick2.
            if (ids_.insert(id).second) return id;
        }
    }

    std::vector<pugi::xml_node> shapesOutsidePatterns() const {
        std::vector<pugi::xml_node> shapes;
        // A stack instead of recursion. Shapes do not come out in document order, which is fine
        // because each is handled by itself.
        std::vector<pugi::xml_node> open{root_};
        while (!open.empty()) {
            const pugi::xml_node node = open.back();
            open.pop_back();
            for (const pugi::xml_node child : node.children()) {
                if (child.type() != pugi::node_element) continue;
                const std::string_view name = child.name();
                if (name == "pattern") continue;
                if (SHAPES.contains(name)) shapes.push_back(child);
                open.push_back(child);
            }
        }
        return shapes;
    }

    /// Puts the pattern's tiles, clipped to the shape, where the shape's fill was.
    void fillWithTiles(pugi::xml_node shape, const Pattern& pattern) {
        static const std::set<std::string_view> moved{"transform", "opacity", "clip-path", "mask"};
        // These shapes stay as they are. A filter has to see the fill and stroke together, a style
        // could override the attributes read below, and display would hide the shape but not its
        // tiles.
        if (shape.attribute("filter") || shape.attribute("style") || shape.attribute("display") ||
            shape.first_child())
            return;
        const auto box = shapeBox(shape);
        const auto transform = transformOf(shape.attribute("transform").value());
        const auto inverse = pattern.transform.inverse();
        // The shape's transform is only tested for being readable here; its text moves to a common
        // group below. The inverse is needed to find the cells.
        if (!box || !transform || !inverse) return;

        // The tiles draw as the pattern's own drawing would, whatever stands around the shape.
        std::map<std::string, std::string> restored;
        // The tiles will stand beside the shape and inherit from its parent, while the pattern's
        // drawing inherits from where the pattern stands. With stroke red around the shape and
        // none around the pattern, stroke="none" has to be restored on the tiles.
        for (const std::string& property : propertiesAbove({shape.parent(), pattern.node})) {
            const std::string_view here = inheritedAt(shape.parent(), property);
            const std::string_view there = inheritedAt(pattern.node, property);
            if (here == there) continue;
            if (there.empty()) return;
            restored.emplace(property, there);
        }

        // The shape's box as seen from the pattern's space, where the cells form an upright grid.
        const Rect cells = inverse->apply(*box);
        const auto cellBefore = [](double from, double origin, double size) {
            return static_cast<int>(std::floor((from - origin) / size));
        };
        const auto cellAfter = [](double to, double origin, double size) {
            return static_cast<int>(std::ceil((to - origin) / size));
        };
        // With cells of 10 from 0 and a box from 25 to 47, left is 2 and the cell after the end is
        // 5, which gives 3 columns at 20, 30 and 40. The lower limit of 1 matters for a box of no
        // width on a cell edge.
        const int left = cellBefore(cells.x, pattern.x, pattern.width);
        const int top = cellBefore(cells.y, pattern.y, pattern.height);
        const int columns = std::max(cellAfter(cells.right(), pattern.x, pattern.width) - left, 1);
        const int rows = std::max(cellAfter(cells.bottom(), pattern.y, pattern.height) - top, 1);
        if (static_cast<long>(columns) * rows > MOST_TILES) return;

        // The tree changes from here on. Every early return stands above this line, so a shape is
        // either converted completely or not touched.
        pugi::xml_node parent = shape.parent();
        pugi::xml_node place = shape;
        // These attributes apply to fill and stroke alike, so they move to a group that holds both
        // the tiles and the shape. Left on the shape, they would miss the tiles.
        if (std::ranges::any_of(moved, [&](auto name) { return shape.attribute(name.data()); })) {
            place = parent.insert_child_before("g", shape);
            for (const std::string_view name : moved) {
                if (const pugi::xml_attribute attribute = shape.attribute(name.data())) {
                    // The value is copied before the attribute is removed, because removal frees
                    // it.
                    place.append_attribute(name.data()) = attribute.value();
                    shape.remove_attribute(attribute);
                }
            }
            parent = place;
            // The shape now lies in the group, which carries no inherited property, so the lookups
            // below still find the same values.
            shape = place.append_move(shape);
            place = shape;
        }

        // Inserted before the shape, so that the shape's stroke is painted over the tiles, as it
        // was over the fill.
        pugi::xml_node tiles = parent.insert_child_before("g", place);
        const std::string clip = newId();
        tiles.append_attribute("clip-path") = ("url(#" + clip + ")").c_str();
        // The shape's fill opacity acts on the pattern as a whole, so it becomes the opacity of
        // the group and not of the single tiles.
        const auto fillOpacity = plainNumber(inheritedAt(shape, "fill-opacity"));
        if (fillOpacity && *fillOpacity < 1)
            tiles.append_attribute("opacity") = number(*fillOpacity).c_str();
        for (const auto& [property, value] : restored)
            tiles.append_attribute(property.c_str()) = value.c_str();

        pugi::xml_node outline = tiles.append_child("clipPath");
        outline.append_attribute("id") = clip.c_str();
        pugi::xml_node copy = outline.append_child(shape.name());
        // Only the geometry is copied, as paint means nothing to a clip. A transform cannot be
        // left on the shape at this point, since it moved to the group above.
        static const std::set<std::string_view> geometry{
            "d", "points", "x", "y", "width", "height", "rx", "ry", "cx", "cy", "r"};
        for (const pugi::xml_attribute attribute : shape.attributes())
            if (geometry.contains(attribute.name()))
                copy.append_attribute(attribute.name()) = attribute.value();
        // Inside a clip path, clip-rule decides what counts as inside, so it takes over the
        // shape's fill-rule and holes stay holes.
        copy.append_attribute("clip-rule") = std::string(inheritedAt(shape, "fill-rule")).c_str();

        // The pattern's transform goes on this inner group, because the clip on the outer one is
        // measured in the shape's space.
        pugi::xml_node grid = tiles.append_child("g");
        if (pattern.transform != Matrix{}) {
            const Matrix& m = pattern.transform;
            grid.append_attribute("transform") =
                fmt::format("matrix({} {} {} {} {} {})", m.a, m.b, m.c, m.d, m.tx, m.ty).c_str();
        }
        const auto cell = [&](pugi::xml_node into, const std::string& what, double x, double y) {
            pugi::xml_node use = into.append_child("use");
            use.append_attribute("href") = ("#" + what).c_str();
            if (x != 0) use.append_attribute("x") = number(x).c_str();
            if (y != 0) use.append_attribute("y") = number(y).c_str();
        };
        const double y0 = pattern.y + top * pattern.height;
        // For 60 columns and 50 rows this takes 60 uses for the first row and 49 for its copies,
        // instead of 3000.
        if (columns >= FEWEST_TILES_FOR_ROWS && rows > 1) {
            // One row drawn, and the others as copies of it.
            const std::string row = newId();
            pugi::xml_node first = grid.append_child("g");
            first.append_attribute("id") = row.c_str();
            for (int column = 0; column < columns; ++column)
                cell(first, pattern.tile, pattern.x + (left + column) * pattern.width, y0);
            // The offset counts from the first row, whose uses already include y0.
            for (int line = 1; line < rows; ++line) cell(grid, row, 0, line * pattern.height);
        } else {
            for (int line = 0; line < rows; ++line)
                for (int column = 0; column < columns; ++column)
                    cell(grid, pattern.tile, pattern.x + (left + column) * pattern.width,
                         y0 + line * pattern.height);
        }
        // The shape stays for its stroke. Dropping the reference also lets dropUnused see that the
        // pattern is no longer needed here.
        shape.attribute("fill") = "none";
    }

    /// Removes the patterns that nothing paints with any more, or their tiles if something does.
    void dropUnused() {
        std::set<std::string> painted;
        std::vector<pugi::xml_node> open{root_};
        while (!open.empty()) {
            const pugi::xml_node node = open.back();
            open.pop_back();
            for (const pugi::xml_attribute attribute : node.attributes()) {
                const std::string_view value = attribute.value();
                // Both forms of reference are stored in the form of the keys of `patterns_`. A
                // colour such as #fff gets in too, which can at worst keep a pattern.
                if (value.starts_with("url(#")) painted.emplace(value);
                if (value.starts_with("#")) painted.emplace("url(" + std::string(value) + ")");
            }
            for (const pugi::xml_node child : node.children())
                if (child.type() == pugi::node_element) open.push_back(child);
        }
        for (auto& [reference, pattern] : patterns_) {
            if (!painted.contains(reference)) {
                pattern.node.parent().remove_child(pattern.node);
                continue;
            }
            // Named apart, as clang before 16 cannot capture a structured binding.
            const std::string& id = pattern.tile;
            const std::string tile = "#" + id;
            // The pattern stays because something still paints with it. Its tile stays as well if
            // another shape could be tiled, which shows in a use that points to it.
            const bool tiled = !root_
                                    .find_node([&](pugi::xml_node node) {
                                        return std::string_view(node.name()) == "use" &&
                                               tile == node.attribute("href").value();
                                    })
                                    .empty();
            if (!tiled) {
                // No shape took the tile, so the copy of the drawing would only make the document
                // larger.
                const pugi::xml_node group = root_.find_node(
                    [&](pugi::xml_node node) { return id == node.attribute("id").value(); });
                group.parent().remove_child(group);
            }
        }
    }

    /// Moves the opacity of a shape into its one paint.
    void foldOpacity(pugi::xml_node shape) {
        const pugi::xml_attribute opacity = shape.attribute("opacity");
        if (!opacity) return;
        const auto value = plainNumber(opacity.value());
        if (!value) return;
        // Full opacity changes nothing, so the attribute can go.
        if (*value >= 1) {
            shape.remove_attribute(opacity);
            return;
        }
        // Markers are drawn with the shape and fade with its opacity, but the shape's fill or
        // stroke opacity would not fade them.
        for (const char* marker : {"marker-start", "marker-mid", "marker-end"})
            if (!isNone(inheritedAt(shape, marker))) return;
        const bool fills = !isNone(inheritedAt(shape, "fill"));
        const bool strokes = !isNone(inheritedAt(shape, "stroke"));
        // The stroke covers the inner edge of the fill. With each made translucent by itself, the
        // fill would show through the stroke, which a common opacity prevents.
        if (fills && strokes) return;
        if (fills || strokes) {
            const char* paint = fills ? "fill-opacity" : "stroke-opacity";
            // The inherited value counts as well, because the attribute written below hides it:
            // 0.5 from a parent and an opacity of 0.5 give 0.25.
            const auto own = plainNumber(inheritedAt(shape, paint));
            if (!own) return;
            pugi::xml_attribute target = shape.attribute(paint);
            if (!target) target = shape.append_attribute(paint);
            target = number(*own * *value).c_str();
        }
        // Also reached when neither fill nor stroke is painted; there is then nothing to fade.
        shape.remove_attribute(opacity);
    }

    pugi::xml_node root_;
    // The ids found in the markup and those made by newId.
    std::set<std::string, std::less<>> ids_;
    std::map<std::string, Pattern> patterns_;
    int lastId_ = 0;
};

}  // namespace

std::string quickToDraw(std::string_view markup) {
    pugi::xml_document document;
    // The markup may have several elements side by side, while XML needs one root. Only the
    // children of this wrapper are printed at the end.
    const std::string wrapped = "<svg>" + std::string(markup) + "</svg>";
    // The extra flag keeps white space that is the only content of an element, such as a text span
    // of one blank; other text of only white space is dropped.
    if (!document.load_buffer(wrapped.data(), wrapped.size(),
                              pugi::parse_default | pugi::parse_ws_pcdata_single))
        return std::string(markup);
    const pugi::xml_node root = document.first_child();
    Rewriter(root).run();
    std::ostringstream result;
    // The raw format adds no line breaks or indents, which could show up as spaces in text.
    for (const pugi::xml_node child : root.children()) child.print(result, "", pugi::format_raw);
    return std::move(result).str();
}

}  // namespace lumora
