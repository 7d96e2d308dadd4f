#include <iostream>

#include "bench/drawing.h"
#include "bench/whole_app.h"

namespace lumora {
namespace {

void showBareWindow() {
    BareWindow bare;
    SDL_Event event{};
    do bare.draw();
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT);
}

bool measureAll() {
    const VirtualDisplay display(SCREEN_WIDTH, SCREEN_HEIGHT);
    Report report;
    measureStart(display, report);
    {
        BareWindow bare;
        measureMemory(bare, report);
        measureFrames(bare, report);
        measureLevelStart(bare.window, report);
    }
    measureStillFrames(report);
    measureIdling(report);
    measureMovies(report);
    return report.allMet();
}

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
    try {
        if (argc > 1 && std::string_view(argv[1]) == "--bare") {
            lumora::showBareWindow();
            return EXIT_SUCCESS;
        }
        return lumora::measureAll() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "lumora-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
