#pragma once

#include "platform/desktop/window.h"

namespace lumora {

/// What every figure is measured against: the game's window with one full-screen texture.
class BareWindow {
public:
    BareWindow();

    void draw();

    Window window{"Lumora", true};

private:
    Texture texture_;
};

}  // namespace lumora
