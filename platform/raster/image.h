#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace lumora {

struct PixelSize {
    int width = 0;
    int height = 0;

    std::size_t area() const { return static_cast<std::size_t>(width) * height; }
    std::size_t bytes() const { return area() * sizeof(std::uint32_t); }
    auto operator<=>(const PixelSize&) const = default;
};

/// Rows of 0xAARRGGBB from the top, with the colours multiplied by their alpha.
struct Image {
    Image() = default;
    explicit Image(PixelSize size, std::uint32_t fill = 0)
        : size(size), pixels(size.area(), fill) {}

    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * size.width + x];
    }
    /// Throws when the file cannot be written.
    void savePng(const std::filesystem::path& file) const;

    PixelSize size;
    std::vector<std::uint32_t> pixels;
};

inline constexpr std::uint32_t SOLID = 0xff000000;

}  // namespace lumora
