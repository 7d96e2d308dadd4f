/*
 * Turns drawing calls into a back-to-front list of sprites with a recipe, a placing and a visible
 * rectangle in pixels. `start` must come first: it sets the scale and the bottom entries of the
 * mask and group stacks, whose tops the other methods use. Pictures and texts both go through
 * `add`, which cuts, snaps, clips and keys them. `beginFilter` opens a nested list, and
 * `endFilter` folds it into one sprite of the list beneath. Begin and end calls must pair up
 * before `finish` hands over the bottom list.
 */
#include "platform/raster/sprite_recorder.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/raster/filters.h"
#include "platform/raster/text_raster.h"
#include "platform/timeline/random.h"

namespace lumora {
namespace {

constexpr float WHOLE_UP_TO_SCREENS = 1.25F;
constexpr float SMALLEST_CUT_PICTURE = 512;
constexpr float LARGEST_PICTURE = 1 << 17;  // pixels a side
// Below this alpha even a full channel of 255 contributes less than half a step.
constexpr float FAINTEST = 1.0F / 512;

template <class... Values>
std::uint64_t hashOf(const Values&... values) {
    std::uint64_t hash = 0;
    ((hash = Random(hash ^ std::hash<Values>{}(values)).next()), ...);
    return hash;
}

std::uint64_t hashBox(const Rect& box) {
    return hashOf(box.x, box.y, box.width, box.height);
}

std::uint64_t hashGroup(const RasterRecipe::Group& group) {
    const Filter& filter = group.filter;
    std::uint64_t hash =
        hashOf(filter.kind, filter.color, filter.alpha, filter.blur, filter.strength);
    for (const Sprite& sprite : group.sprites) {
        const Matrix& m = sprite.placing;
        hash = hashOf(hash, sprite.recipe.key.subject, m.a, m.b, m.c, m.d, m.tx, m.ty,
                      hashBox(sprite.visible), sprite.alpha);
    }
    return hash;
}

// Edges often lie on half a pixel, where two neighbours' rounding errors would part them.
float snapped(float edge) {
    // Moves the tipping point off the half: 10.499 and 10.501 both become 10, where plain rounding
    // would give 10 and 11.
    return std::floor(edge + 0.49F);
}

Rect snapped(const Rect& box) {
    const Point corner{snapped(box.x), snapped(box.y)};
    // Snaps both edges rather than the length, so boxes that share an edge still share it: 0 to
    // 10.4 and 10.4 to 20.8 become 0 to 10 and 10 to 21.
    return {corner.x, corner.y, snapped(box.right()) - corner.x, snapped(box.bottom()) - corner.y};
}

Rect pixelsAround(const Rect& box) {
    const Point corner{std::floor(box.x), std::floor(box.y)};
    return {corner.x, corner.y, std::ceil(box.right()) - corner.x,
            std::ceil(box.bottom()) - corner.y};
}

Matrix unitSquareTo(const Rect& box) {
    return {box.width, 0, 0, box.height, box.x, box.y};
}

Point sideLengths(const Matrix& placing) {
    return {std::hypot(placing.a, placing.b), std::hypot(placing.c, placing.d)};
}

PixelSize wholePixels(Point sides) {
    return {std::max(1, static_cast<int>(std::lround(sides.x))),
            std::max(1, static_cast<int>(std::lround(sides.y)))};
}

/// Puts a placing whose sides run along the axes on whole pixels; false for any other.
bool snapUpright(Matrix& m) {
    // Upright means that either b and c nearly vanish, or a and d do, as after a quarter turn. The
    // spans keep their sign, so a mirrored placing stays mirrored.
    constexpr float LEAN = 0.05F;
    const bool straight = std::abs(m.b) + std::abs(m.c) < LEAN;
    if (!straight && std::abs(m.a) + std::abs(m.d) >= LEAN) return false;
    const Point from{snapped(m.tx), snapped(m.ty)};
    const Point far = m.apply(Point{1, 1});
    const Point span = Point{snapped(far.x), snapped(far.y)} - from;
    m = straight ? Matrix{span.x, 0, 0, span.y, from.x, from.y}
                 : Matrix{0, span.y, span.x, 0, from.x, from.y};
    return true;
}

// A power of two, so that the pieces stay the same ones while the picture scrolls or grows.
unsigned piecesAlong(float length, int screenLength) {
    const float most =
        std::max(SMALLEST_CUT_PICTURE, WHOLE_UP_TO_SCREENS * static_cast<float>(screenLength));
    // On a screen 1600 long `most` is 2000, so a length of 2000 stays whole, while 5000 gives 7.5,
    // cut to 7 and raised to 8 pieces of 625 pixels.
    return length <= most ? 1 : std::bit_ceil(static_cast<unsigned>(3 * length / most));
}

/// What a cover leaves of a box where that is again a box, and otherwise all of it.
Rect uncovered(Rect box, const Rect& cover) {
    const Rect hidden = box.intersection(cover);
    // Cuts the hidden part off the start or the end. With a box from 0 to 100, a cover from 0 to
    // 30 leaves 30 to 100, but one from 40 to 60 would leave two parts, so the box stays as it is.
    const auto trim = [&](float Rect::*start, float Rect::*length) {
        if (hidden.*start == box.*start)
            box.*start += hidden.*length;
        else if (hidden.*start + hidden.*length != box.*start + box.*length)
            return;
        box.*length -= hidden.*length;
    };
    if (hidden.height == box.height)
        trim(&Rect::x, &Rect::width);
    else if (hidden.width == box.width)
        trim(&Rect::y, &Rect::height);
    return box;
}

}  // namespace

void SpriteRecorder::start(PixelSize screen, const Rect& view) {
    const Rect all = wholeOf(screen);
    screen_ = screen;
    // Takes the view back to the unit square, then out to the screen: a view 800 wide on 1600
    // pixels gives a scale of 2.
    toPixels_ = unitSquareTo(all) * unitSquareTo(view).inverse().value_or(Matrix{});
    masks_.assign(1, all);
    groups_.assign(1, {});
}

std::vector<Sprite> SpriteRecorder::finish() {
    return std::move(groups_.front().sprites);
}

void SpriteRecorder::picture(const std::shared_ptr<const Movie>& movie, PictureId id,
                             const Matrix& matrix, float alpha) {
    const Picture& picture = (*movie)[id];
    // The key has no size yet, as `add` works one out for each piece.
    add({.key = {documentHash(movie, picture.document)},
         .window = picture.bounds,
         .source = RasterRecipe::Markup(movie, &movie->documents[picture.document])},
        matrix, alpha, picture.opaque, picture.shrink);
}

void SpriteRecorder::text(const Text& text, const Matrix& matrix, float alpha) {
    if (text.text.empty()) return;
    const std::uint64_t subject = hashOf(text.text, hashBox(text.box), text.size, text.color,
                                         text.align, text.face, text.bold, text.outline);
    add({.key = {subject}, .window = inkBounds(text), .source = text}, matrix, alpha, false, 1);
}

void SpriteRecorder::add(const RasterRecipe& whole, const Matrix& matrix, float alpha, bool opaque,
                         int shrink) {
    const Matrix toScreen = toPixels_ * matrix;
    const Point sides = sideLengths(toScreen * unitSquareTo(whole.window));
    // Written as a negation so that a NaN alpha or side also fails. It must precede the cutting,
    // which converts the lengths to integers.
    if (!(alpha >= FAINTEST && sides.x < LARGEST_PICTURE && sides.y < LARGEST_PICTURE)) return;
    const unsigned columns = piecesAlong(sides.x, screen_.width);
    const unsigned rows = piecesAlong(sides.y, screen_.height);
    const float width = whole.window.width / static_cast<float>(columns);
    const float height = whole.window.height / static_cast<float>(rows);
    for (unsigned piece = 0; piece < columns * rows; ++piece) {
        const auto [row, column] = std::div(static_cast<int>(piece), static_cast<int>(columns));
        const Rect window{whole.window.x + width * static_cast<float>(column),
                          whole.window.y + height * static_cast<float>(row), width, height};
        Matrix placing = toScreen * unitSquareTo(window);
        const bool upright = snapUpright(placing);
        const Rect visible = pixelsAround(placing.apply(UNIT_SQUARE)).intersection(masks_.back());
        // Skips pieces outside the mask and those that snapping has left without width or height.
        if (visible.empty() || !placing.inverse()) continue;
        Point sidesOfPiece = sideLengths(placing);
        if (shrink > 1) {
            // Out of focus as much on a large screen as on the stage's own size: a screen with
            // more pixels than the stage has units would draw it sharper than it was meant.
            const Point units = sideLengths(matrix * unitSquareTo(window));
            sidesOfPiece = {std::min(sidesOfPiece.x, units.x), std::min(sidesOfPiece.y, units.y)};
        }
        // The key holds the window and the raster's size but no position, so a picture that moves
        // can keep its rasters. A side of 300 pixels with a shrink of 4 is rastered at 75.
        const RasterKey key{hashOf(whole.key.subject, hashBox(window)),
                            wholePixels({sidesOfPiece.x / static_cast<float>(shrink),
                                         sidesOfPiece.y / static_cast<float>(shrink)})};
        // Only an upright piece can be solid, because a tilted one leaves corners of its `visible`
        // rectangle unfilled.
        groups_.back().sprites.push_back({{key, window, whole.source},
                                          placing,
                                          visible,
                                          std::min(alpha, 1.0F),
                                          opaque && upright && alpha >= 1});
    }
}

void SpriteRecorder::beginMask(const Rect& box) {
    // Intersected with the mask around it, so the top of the stack alone holds the whole clip.
    masks_.push_back(snapped(toPixels_.apply(box)).intersection(masks_.back()));
}

void SpriteRecorder::endMask() {
    masks_.pop_back();
}

void SpriteRecorder::beginFilter(const Filter& filter) {
    Filter& scaled = groups_.emplace_back(RasterRecipe::Group{filter}).filter;
    // The blur must be in pixels before `filterReach` is asked below. Unequal scales are averaged
    // geometrically: 2 and 8 give 4.
    scaled.blur *= std::sqrt(toPixels_.a * toPixels_.d);
    // What lies just outside the mask still shines into it.
    masks_.push_back(masks_.back().grown(static_cast<float>(filterReach(scaled))));
}

void SpriteRecorder::endFilter() {
    // Both stacks are popped first, so that `back()` below means the surrounding mask and list.
    RasterRecipe::Group group = std::move(groups_.back());
    groups_.pop_back();
    masks_.pop_back();
    dropCovered(group.sprites);
    Rect box;
    for (const Sprite& sprite : group.sprites) box = box.united(sprite.visible);
    // Makes room for the light that the filter spreads beyond the sprites.
    box = box.grown(static_cast<float>(filterReach(group.filter)));
    const Rect visible = box.intersection(masks_.back());
    if (group.sprites.empty() || visible.empty()) return;
    // Measured from its own corner, a group that only moves keeps its raster.
    const Matrix toCorner{.tx = -box.x, .ty = -box.y};
    for (Sprite& sprite : group.sprites) {
        sprite.placing = toCorner * sprite.placing;
        sprite.visible = toCorner.apply(sprite.visible);
    }
    // Hashed after the move to the corner, so the position stays out of the key, and before the
    // group is moved into its recipe.
    const RasterKey key{hashGroup(group), wholePixels({box.width, box.height})};
    groups_.back().sprites.push_back({{key, {}, std::move(group)}, unitSquareTo(box), visible});
}

std::uint64_t SpriteRecorder::documentHash(const std::shared_ptr<const Movie>& movie,
                                           std::size_t document) {
    // Entries are matched by ownership, and a weak pointer keeps its control block, so a new movie
    // at a freed address is not taken for the old one. Hashes for all of a movie's documents are
    // made at once, in index order.
    auto known = hashes_.find(movie);
    if (known == hashes_.end()) {
        std::erase_if(hashes_, [](const auto& entry) { return entry.first.expired(); });
        known = hashes_.try_emplace(movie).first;
        for (const std::string& markup : movie->documents) known->second.push_back(hashOf(markup));
    }
    return known->second[document];
}

// Walks from front to back, so `covers` holds just the solid sprites that lie over the current
// one.
void dropCovered(std::vector<Sprite>& sprites) {
    std::vector<Rect> covers;
    for (auto sprite = sprites.rbegin(); sprite != sprites.rend(); ++sprite) {
        // The untrimmed rectangle serves as the cover: what was cut from it is hidden by other
        // covers anyway, and a larger box is likelier to span a whole side of those beneath.
        const Rect whole = sprite->visible;
        for (const Rect& cover : covers) sprite->visible = uncovered(sprite->visible, cover);
        if (sprite->solid && !sprite->visible.empty()) covers.push_back(whole);
    }
    std::erase_if(sprites, [](const Sprite& sprite) { return sprite.visible.empty(); });
}

}  // namespace lumora
