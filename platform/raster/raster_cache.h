#pragma once

#include <algorithm>
#include <map>

#include "platform/raster/sprite.h"

namespace lumora {

/// Keeps rasters, as images or as textures, and drops the least recently used beyond a byte limit.
template <class Raster>
class RasterCache {
public:
    const Raster* find(const RasterKey& key) { return use(entries_.find(key)); }

    /// A raster of the same subject at another size: a larger one, or one at least half as large.
    const Raster* findNear(const RasterKey& key) {
        auto entry = entries_.lower_bound({key.subject, {key.size.width / 2, 0}});
        auto best = entries_.end();
        for (; entry != entries_.end() && entry->first.subject == key.subject; ++entry) {
            const PixelSize size = entry->first.size;
            if (2 * size.height < key.size.height) continue;
            best = entry;
            if (size.width >= key.size.width && size.height >= key.size.height) break;
        }
        return use(best);
    }

    const Raster& insert(const RasterKey& key, Raster raster) {
        const auto [entry, added] = entries_.try_emplace(key, Entry{std::move(raster)});
        if (added) bytes_ += key.size.bytes();
        return *use(entry);
    }

    /// Only this ends a raster; until then what was found or inserted stays valid.
    void trim(std::size_t limit) {
        while (bytes_ > limit) {
            const auto oldest = std::ranges::min_element(
                entries_, {}, [](const auto& entry) { return entry.second.lastUse; });
            bytes_ -= oldest->first.size.bytes();
            entries_.erase(oldest);
        }
    }

    /// Drops every raster not found or inserted since `mark`, a `uses` taken before.
    void dropUnusedSince(std::uint64_t mark) {
        std::erase_if(entries_, [&](const auto& entry) {
            if (entry.second.lastUse > mark) return false;
            bytes_ -= entry.first.size.bytes();
            return true;
        });
    }

    std::size_t bytes() const { return bytes_; }
    std::uint64_t uses() const { return uses_; }

private:
    struct Entry {
        Raster raster;
        std::uint64_t lastUse = 0;
    };
    using Entries = std::map<RasterKey, Entry>;

    const Raster* use(typename Entries::iterator entry) {
        if (entry == entries_.end()) return nullptr;
        entry->second.lastUse = ++uses_;
        return &entry->second.raster;
    }

    Entries entries_;
    std::size_t bytes_ = 0;
    std::uint64_t uses_ = 0;
};

}  // namespace lumora
