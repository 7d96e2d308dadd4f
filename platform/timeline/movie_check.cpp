/*
 * Tests a decoded movie and reports the first fault it meets. Flat checks come first: the root,
 * the document of each picture, and the indices, spans, labels and keys of each symbol. Only then
 * does a recursive walk measure how deep and how full each symbol's tree gets, because that walk
 * follows symbol indices without testing them again.
 */
#include "platform/timeline/movie_check.h"

#include <algorithm>

namespace lumora {
namespace {

constexpr int MAX_FRAMES = 10'000;
constexpr int MAX_DEPTH = 32;
constexpr std::int64_t MAX_CLIPS = 100'000;

bool sound(const Movie& movie, const Symbol& symbol, const Placement& child) {
    const auto* picture = std::get_if<PictureId>(&child.content);
    const auto* inner = std::get_if<SymbolId>(&child.content);
    // Both ends of a span count: in a symbol of 10 frames, 10 to 10 passes and 10 to 11 does not.
    // Keys may share a frame, since sorting refuses only a step back.
    return (!picture || static_cast<std::size_t>(*picture) < movie.pictures.size()) &&
           (!inner || static_cast<std::size_t>(*inner) < movie.symbols.size()) &&
           child.firstFrame >= 1 && child.firstFrame <= child.lastFrame &&
           child.lastFrame <= symbol.frameCount &&
           std::ranges::is_sorted(child.keys, {}, &Key::frame) &&
           std::ranges::all_of(child.keys, [](const Key& key) {
               return key.frame >= 0 && key.frame <= MAX_FRAMES;
           });
}

bool sound(const Movie& movie, const Symbol& symbol) {
    const auto onTimeline = [&](const Label& label) {
        return label.frame >= 1 && label.frame <= symbol.frameCount;
    };
    return symbol.frameCount >= 1 && symbol.frameCount <= MAX_FRAMES &&
           std::ranges::all_of(symbol.labels, onTimeline) &&
           std::ranges::is_sorted(symbol.labels, {}, &Label::frame) &&
           std::ranges::all_of(symbol.children,
                               [&](const Placement& child) { return sound(movie, symbol, child); });
}

/// Measures each symbol's tree once, so that a small file cannot unfold into an endless one.
class TreeCheck {
public:
    explicit TreeCheck(const Movie& movie) : movie_(movie), sizes_(movie.symbols.size()) {}

    std::optional<MovieError> measure(std::size_t index, int depth) {
        Size& size = sizes_[index];
        // An open symbol is still being measured further up the call stack, so it contains itself.
        // A cycle of 40 symbols meets the depth limit first and ends as TooDeep.
        if (size.open) return MovieError::ContainsItself;
        // Must come before the stored result is reused, as a measured symbol can turn up again
        // lower down: one of depth 3 fails at depth 30, since 33 is over 32.
        if (depth + size.depth > MAX_DEPTH) return MovieError::TooDeep;
        if (size.clips > 0) return std::nullopt;

        size.open = true;
        std::map<int, std::int64_t> changeOnFrame;
        for (const Placement& child : movie_.symbols[index].children) {
            Size inner{.clips = 1};
            if (const auto* id = std::get_if<SymbolId>(&child.content)) {
                if (auto fault = measure(static_cast<std::size_t>(*id), depth + 1)) return fault;
                inner = sizes_[static_cast<std::size_t>(*id)];
            }
            size.depth = std::max(size.depth, inner.depth + 1);
            changeOnFrame[child.firstFrame] += inner.clips;
            changeOnFrame[child.lastFrame + 1] -= inner.clips;
        }
        size.open = false;
        std::int64_t alive = size.clips = 1;
        // The map runs in frame order. Children of 3 clips on frames 1 to 5 and 2 clips on 5 to 8
        // give +3, +2, -3, -2 on frames 1, 5, 6, 9, so alive goes 4, 6, 3, 1 and the peak is 6.
        for (const auto& [frame, change] : changeOnFrame)
            size.clips = std::max(size.clips, alive += change);
        if (size.clips > MAX_CLIPS) return MovieError::TooLarge;
        return std::nullopt;
    }

private:
    struct Size {
        std::int64_t clips = 0;  // alive at once, on the fullest frame
        int depth = 0;
        bool open = false;
    };

    const Movie& movie_;
    std::vector<Size> sizes_;
};

}  // namespace

std::optional<MovieError> findFault(const Movie& movie) {
    const auto hasDocument = [&](const Picture& p) {
        return p.document < movie.documents.size() && p.shrink >= 1 && p.shrink <= MOST_SHRINK;
    };
    if (static_cast<std::size_t>(movie.root) >= movie.symbols.size() ||
        !std::ranges::all_of(movie.pictures, hasDocument) ||
        !std::ranges::all_of(movie.symbols,
                             [&](const Symbol& symbol) { return sound(movie, symbol); }))
        return MovieError::Damaged;

    TreeCheck trees(movie);
    // Symbols that the root does not reach are held to the same limits.
    for (std::size_t index = 0; index < movie.symbols.size(); ++index) {
        if (const auto fault = trees.measure(index, 0)) return fault;
    }
    return std::nullopt;
}

}  // namespace lumora
