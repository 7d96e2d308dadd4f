#pragma once

#include <map>

#include "platform/raster/sprite.h"
#include "platform/timeline/renderer.h"

namespace lumora {

/// Turns a drawing of the stage into sprites at a screen's own scale. Upright edges fall on whole
/// pixels, so rasters are copied sharp and neighbours meet without a seam. A picture larger than
/// the screen is cut into pieces, and what cannot be seen is left out.
class SpriteRecorder final : public Renderer {
public:
    /// Starts a list in which `view` fills the screen.
    void start(PixelSize screen, const Rect& view = STAGE);
    /// Ends the list: back to front, covered sprites included.
    std::vector<Sprite> finish();

    void picture(const std::shared_ptr<const Movie>& movie, PictureId picture, const Matrix& matrix,
                 float alpha) override;
    void text(const Text& text, const Matrix& matrix, float alpha) override;
    void beginMask(const Rect& box) override;
    void endMask() override;
    void beginFilter(const Filter& filter) override;
    void endFilter() override;

private:
    void add(const RasterRecipe& whole, const Matrix& matrix, float alpha, bool opaque, int shrink);
    std::uint64_t documentHash(const std::shared_ptr<const Movie>& movie, std::size_t document);

    PixelSize screen_;
    Matrix toPixels_;
    std::vector<Rect> masks_;
    std::vector<RasterRecipe::Group> groups_;  ///< the screen, then the open filters
    std::map<std::weak_ptr<const Movie>, std::vector<std::uint64_t>, std::owner_less<>> hashes_;
};

/// Trims sprites by the solid ones over them, and takes out those of which nothing is left.
void dropCovered(std::vector<Sprite>& sprites);

}  // namespace lumora
