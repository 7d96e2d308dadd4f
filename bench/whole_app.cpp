/*
 * Measures the built programs as separate processes on a virtual display: how long they take to
 * show a picture, how much processor time the app uses at rest, and how big its level movies are.
 * Starting is judged by the pixel at the centre of the screen, idling by the process's own CPU
 * clock. A run that cannot reach the state to be measured throws PlayFailure instead of reporting
 * a figure.
 */
#include "bench/whole_app.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "levels/levels.h"
#include "platform/services/build_folder.h"
#include "tests/support/player.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using std::this_thread::sleep_for;

Milliseconds timeToFirstPicture(const VirtualDisplay& display, std::vector<std::string> command) {
    // Polls every millisecond until the centre pixel is lit or black as asked, for at most 30
    // seconds per wait.
    const auto waitUntilLit = [&](bool lit) {
        const auto giveUp = std::chrono::steady_clock::now() + 30s;
        while ((display.pixel(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2) != 0) != lit) {
            if (std::chrono::steady_clock::now() > giveUp) throw PlayFailure("the screen is stuck");
            sleep_for(1ms);
        }
    };
    // The picture of the run before may still be up, and would end the timing at once.
    waitUntilLit(false);
    // Declared outside the timed work, so that destroying the process is not part of the figure.
    std::optional<Process> program;
    return timeOf([&] {
        program.emplace(std::move(command));
        waitUntilLit(true);
    });
}

// Processor time the process has used so far, summed over its threads. Only the difference between
// two readings is of use here.
Milliseconds processorTime(const Process& process) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process.id(), &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw PlayFailure("the app is not running");
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

/// Where a new player clicks to get into the first room.
std::vector<Point> wayIntoLevelOne() {
    std::vector<Point> clicks;
    Player player;
    // The player runs in this process and only notes where it presses; the points are later
    // replayed as real clicks on the running app.
    player.beforePress = [&](Point point) { clicks.push_back(point); };
    player.startToLevel(1);
    player.click(player.scene()["btnPlay"]);
    return clicks;
}

}  // namespace

void measureStart(const VirtualDisplay& display, Report& report) {
    const ScratchFolder storage;
    const auto median = [&](const std::vector<std::string>& command) {
        return medianOf(9, [&] { return timeToFirstPicture(display, command); });
    };
    // Both programs are timed in the same way on the same display, so the ratio depends less on
    // the speed of the machine.
    const Milliseconds bare = median({builtProgram("lumora-bench"), "--bare"});
    const Milliseconds app =
        median({builtProgram("lumora"), "--fullscreen", "--storage", storage.path});
    report.addRatio("start to first picture, to the bare window's", app, bare, 1.5);
}

void measureIdling(Report& report) {
    constexpr Milliseconds WATCHED = 20s;
    const ScratchFolder folder;
    const RunningServer server(folder);
    Process app({builtProgram("lumora"), "--fullscreen", "--storage", folder.path, "--server",
                 server.url, "--ca", server.caFile});
    sleep_for(6s);
    for (const Point point : wayIntoLevelOne()) {
        // Scales stage units to screen pixels: a point at the middle of the stage becomes 960,
        // 540.
        VirtualDisplay::act(
            {"mousemove", std::to_string(static_cast<int>(point.x * SCREEN_WIDTH / STAGE.width)),
             std::to_string(static_cast<int>(point.y * SCREEN_HEIGHT / STAGE.height)), "click",
             "1"});
        sleep_for(2s);
    }
    sleep_for(3s);
    const Milliseconds before = processorTime(app);
    sleep_for(WATCHED);
    // Using 0.1 s of processor time in the 20 s watched is a share of 0.005, reported as 0.5
    // against a budget of 1.
    const double share = (processorTime(app) - before) / WATCHED;
    app.stop();
    // The save file proves that the clicks reached the level; otherwise the figure would belong to
    // some other screen.
    if (!fs::exists(folder.path / sheetOf(1).saveFile))
        throw PlayFailure("the clicks did not lead into level 1");
    report.add("processor while nothing moves", share * 100, 1, "% of a core");
}

void measureMovies(Report& report) {
    std::uintmax_t largest = 0;
    for (const char* folder : {"www", "package"}) {
        for (const auto& file : fs::recursive_directory_iterator(buildFolder() / folder)) {
            if (file.path().filename().string().starts_with("orrin"))
                largest = std::max(largest, file.file_size());
        }
    }
    report.add("largest level movie", static_cast<double>(largest) / 1000, 400, "KB");
}

}  // namespace lumora
