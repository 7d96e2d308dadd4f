/*
 * Runs the groups of benchmarks and turns their result into the exit code, which is success only
 * if every figure taken met its budget. One Report passes through all the measurements and gathers
 * that verdict. With `--bare` the program measures nothing and just shows a plain window, which is
 * how the start measurement launches it as a yardstick.
 */
#include <iostream>

#include "bench/drawing.h"
#include "bench/whole_app.h"

namespace lumora {
namespace {

void showBareWindow() {
    BareWindow bare;
    SDL_Event event{};
    // Drawing comes before the first wait, so the picture appears without needing an event.
    do bare.draw();
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT);
}

/// `only` names one group of figures, or is empty for all.
bool measure(std::string_view only) {
    const auto wanted = [only](std::string_view group) { return only.empty() || only == group; };
    const VirtualDisplay display(SCREEN_WIDTH, SCREEN_HEIGHT);
    Report report;
    if (wanted("app")) {
        measureStart(display, report);
        measureIdling(report);
        measureMovies(report);
    }
    // Waiting for the display would make every frame take the same time.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    // SDL reads the hint when a renderer is created, so it has to be set before this. The app
    // group has finished by now; it reads and clicks the same display.
    BareWindow bare;
    if (wanted("memory")) measureMemory(bare, report);
    if (wanted("frames")) {
        measureStillFrames(report);
        measureLevelStart(bare.window, report);
        measureFrames(bare, report);
    }
    return report.allMet();
}

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
    try {
        const std::string_view word = argc > 1 ? argv[1] : "";
        if (word == "--bare") {
            lumora::showBareWindow();
            return EXIT_SUCCESS;
        }
        if (!word.empty() && word != "app" && word != "memory" && word != "frames")
            throw std::invalid_argument("the groups are app, memory and frames");
        return lumora::measure(word) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "lumora-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
