#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "authoring/level/room_set.h"
#include "authoring/look/look_rules.h"
#include "authoring/look/placed.h"
#include "platform/raster/svg_raster.h"

namespace lumora {
namespace {

/// What a thing may show of the room through itself without being taken for glass: the odd
/// highlight, seam or worn patch.
constexpr float SEEN_THROUGH = 0.15f;
/// Fewer pixels than this of its own are too few to judge.
constexpr int FEWEST = 24;
/// Below this alpha a pixel is bare room, or the glow round a flame; below the other one the room
/// shows through it.
constexpr std::uint32_t BARE = 128;
constexpr std::uint32_t SOLID_ENOUGH = 230;

std::uint32_t alphaOf(std::uint32_t pixel) {
    return pixel >> 24;
}

/// The share of the thing's inside, away from its anti-aliased edges, where the room shows
/// through it, and how many pixels that inside has.
std::pair<float, int> seenThrough(const Image& image) {
    const auto [width, height] = image.size;
    // How many bare pixels lie above and left of each corner, to count those round any pixel.
    std::vector<int> bare(static_cast<std::size_t>(width + 1) * (height + 1), 0);
    const auto at = [&](int x, int y) -> int& {
        return bare[static_cast<std::size_t>(y) * (width + 1) + x];
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            at(x + 1, y + 1) =
                at(x, y + 1) + at(x + 1, y) - at(x, y) + (alphaOf(image.at(x, y)) < BARE ? 1 : 0);
    constexpr int EDGE = 2;
    int inside = 0, through = 0;
    for (int y = EDGE; y < height - EDGE; ++y) {
        for (int x = EDGE; x < width - EDGE; ++x) {
            const int around = at(x + EDGE + 1, y + EDGE + 1) - at(x - EDGE, y + EDGE + 1) -
                               at(x + EDGE + 1, y - EDGE) + at(x - EDGE, y - EDGE);
            if (around > 0) continue;
            ++inside;
            if (alphaOf(image.at(x, y)) < SOLID_ENOUGH) ++through;
        }
    }
    return {inside == 0 ? 0.f : static_cast<float>(through) / inside, inside};
}

/// Where the markup paints on the stage, found at a quarter of its size and grown by what that
/// may miss.
std::optional<Rect> inkBox(const std::string& markup) {
    constexpr int SHRINK = 4;
    const Image rough = rasteriseSvg(
        markup, STAGE,
        {static_cast<int>(STAGE.width) / SHRINK, static_cast<int>(STAGE.height) / SHRINK});
    int left = rough.size.width, top = rough.size.height, right = -1, bottom = -1;
    for (int y = 0; y < rough.size.height; ++y)
        for (int x = 0; x < rough.size.width; ++x)
            if (alphaOf(rough.at(x, y)) > 0)
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
    if (right < 0) return {};
    return Rect{static_cast<float>(SHRINK * left), static_cast<float>(SHRINK * top),
                static_cast<float>(SHRINK * (right - left + 1)),
                static_cast<float>(SHRINK * (bottom - top + 1))}
        .grown(SHRINK)
        .intersection(STAGE);
}

/// Whether the group is a thing that the room set placed on a spot, rather than a piece of the
/// room art: one group that moves and scales it.
bool isPlaced(const pugi::xml_node& node) {
    const pugi::xml_node only = node.first_child();
    return only && !only.next_sibling() && std::string_view(only.name()) == "g" &&
           std::string_view(only.attribute("transform").value()).starts_with("translate(");
}

}  // namespace

Breaches checkSolid(const BuiltLevel& level) {
    const Movie& movie = level.movie;
    if (movie.symbols.empty()) return {};
    const Symbol& scene = sceneOf(movie);
    Breaches found;
    std::set<std::uint32_t> seen;
    for (const Label& label : scene.labels) {
        if (!label.name.starts_with("main")) continue;
        for (const Placement& child : scene.children) {
            const auto* picture = std::get_if<PictureId>(&child.content);
            if (!picture || !alive(child, label.frame) ||
                !seen.insert(movie[*picture].document).second)
                continue;
            const std::string& markup = movie.documents[movie[*picture].document];
            if (markup.find("data-decor") == std::string::npos) continue;
            pugi::xml_document document;
            const std::string wrapped = "<g>" + markup + "</g>";
            if (!document.load_buffer(wrapped.data(), wrapped.size())) continue;
            std::ostringstream defs;
            for (const pugi::xml_node node : document.first_child().children("defs"))
                node.print(defs, "", pugi::format_raw);
            for (const pugi::xml_node node : document.first_child().children("g")) {
                const std::string name = node.attribute("data-decor").value();
                if (name.empty() || !isPlaced(node) || isSeenThrough(name)) continue;
                std::ostringstream drawn;
                node.print(drawn, "", pugi::format_raw);
                const std::string alone = defs.str() + drawn.str();
                // Found roughly first, it is then drawn a pixel to a unit.
                const std::optional<Rect> box = inkBox(alone);
                if (!box) continue;
                const PixelSize size{static_cast<int>(std::ceil(box->width)),
                                     static_cast<int>(std::ceil(box->height))};
                const Image image = rasteriseSvg(alone,
                                                 {box->x, box->y, static_cast<float>(size.width),
                                                  static_cast<float>(size.height)},
                                                 size);
                // Faded as a whole, it has no inside that is solid at all.
                const std::uint32_t most = alphaOf(std::ranges::max(image.pixels, {}, alphaOf));
                const auto [share, inside] =
                    most < SOLID_ENOUGH ? std::pair{1.f, FEWEST} : seenThrough(image);
                if (inside < FEWEST || share <= SEEN_THROUGH) continue;
                found.push_back({label.name, name, 0,
                                 fmt::format("the room shows through {:.0f}% of it", 100 * share)});
            }
        }
    }
    return found;
}

}  // namespace lumora
