#include "platform/desktop/compositor.h"

#include <algorithm>
#include <span>

namespace lumora {
namespace {

constexpr std::size_t CACHE_SCREENS = 14;
constexpr std::size_t SMALLEST_CACHE_BYTES = 96 << 20;
constexpr Milliseconds SCALE_SETTLES_IN = 80ms;
// Beyond this share of the screen, redrawing it all beats redrawing the change and copying.
constexpr float LARGEST_PART_REDRAWN = 0.5F;

float areaOf(const Rect& rect) {
    return rect.empty() ? 0 : rect.width * rect.height;
}

bool covers(const Rect& outer, const Rect& inner) {
    return outer.intersection(inner) == inner;
}

}  // namespace

Rect Compositor::changedArea(std::span<const Drawn> before, std::span<const Drawn> after) {
    // What both frames have at the bottom and at the top is drawn alike in both, so only the
    // pixels of what lies between can differ.
    const auto front = std::mismatch(before.begin(), before.end(), after.begin(), after.end());
    before = before.subspan(front.first - before.begin());
    after = after.subspan(front.second - after.begin());
    const auto back =
        std::mismatch(before.rbegin(), before.rend(), after.rbegin(), after.rend()).first -
        before.rbegin();
    Rect area;
    for (const auto rest : {before, after}) {
        for (const Drawn& sprite : rest.first(rest.size() - back))
            area = area.united(sprite.visible);
    }
    return area;
}

Compositor::Compositor(Window& window, Stage& stage, const Clock& clock, std::function<void()> wake)
    : window_(window), stage_(stage), clock_(clock), workers_(std::move(wake)) {}

void Compositor::draw() {
    size_ = window_.size();
    recorder_.start(size_);
    stage_.draw(recorder_);
    shown_ = recorder_.finish();
    dropCovered(shown_);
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
    const bool covered = std::ranges::any_of(
        shown_, [&](const Sprite& sprite) { return sprite.solid && covers(sprite.visible, area); });
    if (!covered && !area.empty()) window_.clear(area);
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        if (shown_[i].visible.overlaps(area)) window_.draw(shown_[i], rasters[i], area);
    }
    window_.present();
    drawn_ = std::move(drawn);
    textures_.trim(byteLimit());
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
    bool reorder = orderedVersion_ != stage_.upcomingVersion();
    for (auto& [key, rough] : rough_) {
        if (rough.ordered || clock_.now() < rough.orderAt) continue;
        if (!rough.recipe.isPicture()) workers_.makeNow({rough.recipe});
        rough.ordered = reorder = true;
    }
    const bool sharper = collect();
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
    recorder_.start(size_);
    stage_.drawUpcoming(recorder_);
    stage_.draw(recorder_);  // last, what is on the stage but covered
    const std::size_t room = byteLimit() - size_.bytes();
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
