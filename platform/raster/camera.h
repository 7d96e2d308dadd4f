#pragma once

#include "platform/raster/painter.h"
#include "platform/raster/sprite_recorder.h"
#include "platform/timeline/stage.h"

namespace lumora {

/// Takes pictures without a window: `Camera({1600, 960}).shoot(stage).savePng("room.png")`.
/// Keep one camera for a series, as it remembers what it has rasterised.
class Camera {
public:
    explicit Camera(PixelSize size, Rgb backdrop = 0) : size_(size), backdrop_(backdrop) {}

    /// `view`, in stage units, is stretched over the picture.
    Image shoot(Stage& stage, const Rect& view = STAGE);
    /// One frame of a symbol at the stage's origin, with no script run.
    Image shoot(std::shared_ptr<const Movie> movie, SymbolId symbol, int frame = 1,
                const Rect& view = STAGE);

private:
    PixelSize size_;
    Rgb backdrop_;
    SpriteRecorder recorder_;
    Painter painter_{64 << 20};
};

}  // namespace lumora
