#include "platform/desktop/compositor.h"

#include <algorithm>
#include <span>

namespace lumora {
namespace {

constexpr std::size_t CACHE_SCREENS = 12;
constexpr std::size_t SMALLEST_CACHE_BYTES = 96 << 20;
constexpr Milliseconds SCALE_SETTLES_IN = 80ms;
// Beyond this share of the screen, redrawing it all beats redrawing the change and copying.
constexpr float LARGEST_PART_REDRAWN = 0.5F;
// A screen drawn ahead is of no use where it turned out otherwise over more than this share.
constexpr float LARGEST_PART_MISFORESEEN = 0.35F;
// Screens are remembered for their next visit; a level has fewer.
constexpr std::size_t SCREENS_REMEMBERED = 64;

float areaOf(const Rect& rect) {
    return rect.empty() ? 0 : rect.width * rect.height;
}

bool covers(const Rect& outer, const Rect& inner) {
    return outer.intersection(inner) == inner;
}

/// The place of a picture as large as the screen.
Sprite filling(PixelSize size) {
    const Rect whole = wholeOf(size);
    return {.placing = {.a = whole.width, .d = whole.height}, .visible = whole, .solid = true};
}

}  // namespace

std::vector<Rect> Compositor::changedParts(std::span<const Drawn> before,
                                           std::span<const Drawn> after) {
    // Where only sprites that both frames draw in the same order lie, the pixels are alike. Those
    // are a longest common subsequence; the rest may differ.
    const std::size_t width = after.size() + 1;
    std::vector<std::uint16_t> common((before.size() + 1) * width);
    const auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& {
        return common[i * width + j];
    };
    for (std::size_t i = before.size(); i-- > 0;) {
        for (std::size_t j = after.size(); j-- > 0;) {
            at(i, j) = before[i] == after[j] ? static_cast<std::uint16_t>(at(i + 1, j + 1) + 1)
                                             : std::max(at(i + 1, j), at(i, j + 1));
        }
    }
    std::vector<Rect> parts;
    const auto add = [&parts](const Rect& part) {
        if (!part.empty()) parts.push_back(part);
    };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < before.size() && j < after.size()) {
        if (before[i] == after[j]) {
            ++i, ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            add(before[i++].visible);
        } else {
            add(after[j++].visible);
        }
    }
    for (; i < before.size(); ++i) add(before[i].visible);
    for (; j < after.size(); ++j) add(after[j].visible);
    return parts;
}

Rect Compositor::changedArea(std::span<const Drawn> before, std::span<const Drawn> after) {
    Rect area;
    for (const Rect& part : changedParts(before, after)) area = area.united(part);
    return area;
}

Compositor::Seen::Seen(const Sprite& sprite)
    : drawn{sprite.recipe.key, sprite.placing, sprite.visible, sprite.alpha, sprite.solid},
      recipeWindow(sprite.recipe.window) {
    if (const auto* markup = std::get_if<RasterRecipe::Markup>(&sprite.recipe.source))
        source = std::weak_ptr<const std::string>(*markup);
    else if (const auto* text = std::get_if<Text>(&sprite.recipe.source))
        source = *text;
    else
        source = Unkept{};
}

std::optional<RasterRecipe> Compositor::Seen::recipe() const {
    RasterRecipe recipe{.key = drawn.raster, .window = recipeWindow};
    if (const auto* markup = std::get_if<std::weak_ptr<const std::string>>(&source)) {
        RasterRecipe::Markup movie = markup->lock();
        if (!movie) return std::nullopt;
        recipe.source = std::move(movie);
    } else if (const auto* text = std::get_if<Text>(&source)) {
        recipe.source = *text;
    } else {
        return std::nullopt;
    }
    return recipe;
}

Compositor::Compositor(Window& window, Stage& stage, const Clock& clock, std::function<void()> wake)
    : window_(window), stage_(stage), clock_(clock), workers_(std::move(wake)) {}

void Compositor::draw() {
    // Remembered looks are in the pixels of the old size.
    if (window_.size() != size_) lastSeen_.clear();
    size_ = window_.size();
    const std::uint64_t screen = stage_.screen();
    recorder_.start(size_);
    stage_.draw(recorder_);
    shown_ = recorder_.finish();
    dropCovered(shown_);
    if (pastEnded_ != stage_.pastEnded()) forgetPast();
    findRasters();

    std::vector<SDL_Texture*> rasters;
    std::vector<Drawn> drawn;
    for (const Sprite& sprite : shown_) {
        const Texture* exact = textures_.find(sprite.recipe.key);
        SDL_Texture* raster = (exact ? exact : textures_.findNear(sprite.recipe.key))->get();
        rasters.push_back(raster);
        drawn.push_back({{sprite.recipe.key.subject, window_.sizeOf(raster)},
                         sprite.placing,
                         sprite.visible,
                         sprite.alpha,
                         sprite.solid});
    }

    // Mostly only the play clock changes, and the screen is larger than what shows it.
    const Rect whole = wholeOf(size_);
    const Rect changed = changedArea(drawn_, drawn);
    const bool small =
        window_.keepsOnScreen() || areaOf(changed) <= LARGEST_PART_REDRAWN * areaOf(whole);
    const bool overKept = small && window_.keepsFrame();
    const Rect area = window_.startFrame(small) && overKept ? changed : whole;
    const auto coveredBySolid = [this](const Rect& part) {
        return std::ranges::any_of(shown_, [&](const Sprite& sprite) {
            return sprite.solid && covers(sprite.visible, part);
        });
    };
    std::vector<Rect> parts{area};
    if (SDL_Texture* picture = foreseenPicture(screen, drawn, parts)) {
        window_.draw(filling(size_), picture, area);
        for (Rect& part : parts) part = part.intersection(area);
    }
    // Each part is drawn whole from its bottom up, so it matters not that parts overlap.
    for (const Rect& part : parts) {
        if (part.empty()) continue;
        if (!coveredBySolid(part)) window_.clear(part);
        for (std::size_t i = 0; i < shown_.size(); ++i) {
            if (shown_[i].visible.overlaps(part)) window_.draw(shown_[i], rasters[i], part);
        }
    }
    window_.present();
    if (foreseen_ && foreseen_->screen == screen) foreseen_.reset();
    if (lastSeen_.size() >= SCREENS_REMEMBERED && !lastSeen_.contains(screen)) lastSeen_.clear();
    std::vector<Seen>& seen = lastSeen_[screen];
    seen.clear();
    for (const Sprite& sprite : shown_) seen.emplace_back(sprite);
    drawn_ = std::move(drawn);
    textures_.trim(byteLimit());
}

SDL_Texture* Compositor::foreseenPicture(std::uint64_t screen, std::span<const Drawn> drawn,
                                         std::vector<Rect>& differs) const {
    if (!foreseen_ || foreseen_->screen != screen || foreseen_->losses != window_.losses())
        return nullptr;
    std::vector<Rect> parts = changedParts(foreseen_->drawn, drawn);
    float misforeseen = 0;
    for (const Rect& part : parts) misforeseen += areaOf(part);
    if (misforeseen > LARGEST_PART_MISFORESEEN * areaOf(wholeOf(size_))) return nullptr;
    differs = std::move(parts);
    return foreseen_->picture.get();
}

bool Compositor::foresee(std::uint64_t screen) {
    foreseen_.reset();
    std::vector<Drawn> drawn;
    std::vector<RasterRecipe> missing;
    // Where a raster that it showed cannot be made again, the screen is drawn as the movie has it.
    const auto recall = [&](const std::vector<Seen>& seen) {
        for (const Seen& sprite : seen) {
            drawn.push_back(sprite.drawn);
            if (textures_.find(sprite.drawn.raster)) continue;
            std::optional<RasterRecipe> recipe = sprite.recipe();
            if (!recipe) return false;
            missing.push_back(std::move(*recipe));
        }
        return true;
    };
    if (const auto seen = lastSeen_.find(screen);
        seen == lastSeen_.end() || !recall(seen->second)) {
        drawn.clear();
        missing.clear();
        recorder_.start(size_);
        stage_.drawPressLeadsTo(recorder_);
        std::vector<Sprite> sprites = recorder_.finish();
        dropCovered(sprites);
        for (Sprite& sprite : sprites) {
            drawn.push_back(
                {sprite.recipe.key, sprite.placing, sprite.visible, sprite.alpha, sprite.solid});
            if (!textures_.find(sprite.recipe.key)) missing.push_back(std::move(sprite.recipe));
        }
    }
    // The finger is still down, and if the screen turns out as foreseen the release needs them.
    bool sharper = false;
    if (!missing.empty()) {
        workers_.makeNow(missing);
        sharper = collect();
    }
    std::vector<Sprite> sprites;
    std::vector<SDL_Texture*> rasters;
    for (const Drawn& sprite : drawn) {
        const Texture* raster = textures_.find(sprite.raster);
        if (!raster) return sharper;
        sprites.push_back({.placing = sprite.placing,
                           .visible = sprite.visible,
                           .alpha = sprite.alpha,
                           .solid = sprite.solid});
        rasters.push_back(raster->get());
    }
    if (Texture picture = window_.compose(sprites, rasters))
        foreseen_ = Foreseen{screen, std::move(drawn), std::move(picture), window_.losses()};
    return sharper;
}

void Compositor::forgetPast() {
    // Before the new screen's rasters are made, so that the two never take up the memory together.
    pastEnded_ = stage_.pastEnded();
    const std::uint64_t mark = textures_.uses();
    for (const Sprite& sprite : shown_)
        if (!textures_.find(sprite.recipe.key)) textures_.findNear(sprite.recipe.key);
    textures_.dropUnusedSince(mark);
    lastSeen_.clear();
    rough_.clear();
    orderedVersion_.reset();
}

void Compositor::findRasters() {
    collect();
    std::vector<RasterRecipe> missing;
    std::map<RasterKey, Rough> rough;
    for (const Sprite& sprite : shown_) {
        const RasterRecipe& recipe = sprite.recipe;
        if (textures_.find(recipe.key)) continue;
        if (!textures_.findNear(recipe.key))
            missing.push_back(recipe);
        else if (auto known = rough_.extract(recipe.key))
            rough.insert(std::move(known));
        else
            rough.try_emplace(recipe.key, Rough{recipe, clock_.now() + SCALE_SETTLES_IN});
    }
    rough_ = std::move(rough);
    if (missing.empty()) return;
    workers_.makeNow(missing);
    collect();
}

bool Compositor::collect() {
    bool sharper = false;
    for (auto& [key, image] : workers_.takeFinished()) {
        textures_.insert(key, window_.upload(std::move(image)));
        sharper |= rough_.erase(key) > 0;
    }
    return sharper;
}

bool Compositor::prepare() {
    bool sharper = false;
    if (const std::optional<std::uint64_t> next = stage_.pressLeadsTo()) {
        if (!foreseen_ || foreseen_->screen != *next) sharper = foresee(*next);
    } else {
        foreseen_.reset();
    }
    bool reorder = orderedVersion_ != stage_.upcomingVersion();
    for (auto& [key, rough] : rough_) {
        if (rough.ordered || clock_.now() < rough.orderAt) continue;
        if (!rough.recipe.isPicture()) workers_.makeNow({rough.recipe});
        rough.ordered = reorder = true;
    }
    sharper |= collect();
    if (reorder) order();
    textures_.trim(byteLimit());
    return sharper;
}

void Compositor::order() {
    orderedVersion_ = stage_.upcomingVersion();
    std::deque<RasterRecipe> wishes;
    for (const auto& [key, rough] : rough_)
        if (rough.ordered) wishes.push_back(rough.recipe);

    // Plan no more than the cache holds, or the last rasters would push out the first. Looking one
    // up also marks it as in use. The steps of an animation share one raster.
    RasterCache<bool> plan;
    for (const Sprite& sprite : shown_) {
        textures_.find(sprite.recipe.key);
        plan.insert(sprite.recipe.key, true);
    }
    const std::size_t room = byteLimit() - size_.bytes();
    // A screen one tap away will likeliest look as it last did, with what its scripts showed that
    // the movie alone does not; its rasters are kept rather than made again at the press.
    for (const std::uint64_t screen : stage_.upcomingScreens()) {
        const auto seen = lastSeen_.find(screen);
        if (seen == lastSeen_.end()) continue;
        for (const Seen& sprite : seen->second) {
            const RasterKey& key = sprite.drawn.raster;
            if (plan.find(key) || plan.bytes() + key.size.bytes() > room) continue;
            if (textures_.find(key)) plan.insert(key, true);
        }
    }
    recorder_.start(size_);
    stage_.drawUpcoming(recorder_);
    stage_.draw(recorder_);  // last, what is on the stage but covered
    for (Sprite& sprite : recorder_.finish()) {
        const RasterKey key = sprite.recipe.key;
        if (!sprite.recipe.isPicture() || plan.findNear(key)) continue;
        if (plan.bytes() + key.size.bytes() > room) continue;
        plan.insert(key, true);
        if (!textures_.find(key)) wishes.push_back(std::move(sprite.recipe));
    }
    workers_.wish(std::move(wishes));
}

std::optional<Milliseconds> Compositor::nextWake() const {
    std::optional<Milliseconds> wake;
    for (const auto& [key, rough] : rough_)
        if (!rough.ordered) wake = std::min(rough.orderAt, wake.value_or(rough.orderAt));
    return wake;
}

std::size_t Compositor::byteLimit() const {
    return std::max(SMALLEST_CACHE_BYTES, CACHE_SCREENS * size_.bytes());
}

}  // namespace lumora
