/*
 * Records a stage as sprites, trims what solid sprites hide, and paints the rest over an opaque
 * backdrop.
 */
#include "platform/raster/camera.h"

namespace lumora {

Image Camera::shoot(Stage& stage, const Rect& view) {
    recorder_.start(size_, view);
    stage.draw(recorder_);
    std::vector<Sprite> sprites = recorder_.finish();
    dropCovered(sprites);
    Image image(size_, SOLID | backdrop_);
    painter_.paint(sprites, image);
    return image;
}

Image Camera::shoot(std::shared_ptr<const Movie> movie, SymbolId symbol, int frame,
                    const Rect& view) {
    // Declared before the stage that is built on it, so that it is destroyed after it.
    const ManualClock clock;
    Stage stage(clock);
    const OwnedClip clip = stage.create(std::move(movie), symbol);
    stage.root().addChild(clip);
    clip.gotoAndStop(frame);
    return shoot(stage, view);
}

}  // namespace lumora
