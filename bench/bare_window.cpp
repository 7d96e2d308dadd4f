/*
 * Fills the window with a texture of one colour and presents it, once per call.
 */
#include "bench/bare_window.h"

namespace lumora {

// `window` is declared before `texture_`, so it exists when the upload needs it.
BareWindow::BareWindow() : texture_(window.upload(Image(window.size(), SOLID | 0x406080))) {}

void BareWindow::draw() {
    const Rect whole = wholeOf(window.size());
    window.draw(
        {.placing = {whole.width, 0, 0, whole.height, 0, 0}, .visible = whole, .solid = true},
        texture_.get());
    window.present();
}

}  // namespace lumora
