#include "bench/drawing.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <thread>

#include "levels/levels.h"
#include "platform/desktop/compositor.h"
#include "tests/playtest/auto_player.h"
#include "tests/playtest/level_player.h"

namespace lumora {
namespace {

constexpr int FRAMES = 101;
/// How long a finger rests on the glass in a quick tap.
constexpr Milliseconds TAP_HOLD = 60ms;
constexpr Milliseconds REFRESH_AT_60_HZ{1000.0 / 60};
/// The longest wait for the workers to finish what they were drawing ahead.
constexpr Milliseconds SETTLING = 10s;

/// A player's stage in the window, with a cache of its own that starts empty.
class Screen {
public:
    Screen(Window& window, Player& player) : compositor_(window, player.stage(), clock_, [] {}) {}

    void draw() { compositor_.draw(); }

    /// Shows the stage, and leaves the workers that long to get ahead.
    void linger(Milliseconds time) {
        draw();
        for (const Milliseconds end = clock_.now() + time; clock_.now() < end;) {
            clock_.advance(timeOf([this] {
                if (compositor_.prepare()) draw();
                std::this_thread::sleep_for(5ms);
            }));
        }
    }

    /// Lingers until the workers have nothing left to draw, as before a reading of memory.
    void settle() {
        draw();
        for (const Milliseconds end = clock_.now() + SETTLING;
             compositor_.drawingAhead() && clock_.now() < end;)
            linger(50ms);
    }

    double cachedMegabytes() const { return static_cast<double>(compositor_.cachedBytes()) / 1e6; }

private:
    ManualClock clock_;
    Compositor compositor_;
};

double residentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// What the game holds on its heap, where all it allocates goes, textures included. The resident
/// size would also count what the display driver maps for itself, which comes and goes in steps
/// of megabytes from visit to visit, however long the game plays.
double heldMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// The level and the room with the most hotspots.
std::pair<int, int> busiestRoom() {
    std::map<std::pair<int, int>, int> hotspots;
    for (const int level : levelNumbers()) {
        for (const View& view : sheetOf(level).views) hotspots[{level, view.room}] += !view.inner;
    }
    return std::ranges::max_element(hotspots, {}, [](const auto& room) { return room.second; })
        ->first;
}

/// Picks up a loose item that can be dragged, and gives its number.
int takeLooseItem(LevelPlayer& level) {
    for (const View& view : level.sheet().views) {
        if (view.inner || !view.clip.empty() || view.objects.empty()) continue;
        const Object& object = view.objects.front();
        if (level.sheet().innerViewOf(object.item)) continue;
        level.room(roomLabel(view.room));
        for (const std::string& clip : {view.label(), object.child, std::string("downbtn")})
            level.click(clip);
        return object.item;
    }
    throw PlayFailure("there is no loose item to drag");
}

Milliseconds busyFrame(Window& window) {
    const auto [number, room] = busiestRoom();
    LevelPlayer level(number);
    const int item = takeLooseItem(level);
    level.room(roomLabel(room));
    Screen screen(window, level.player());
    screen.linger(1s);
    level.player().press(level.slotOf(item));
    Point pointer{700, 100};
    return medianOf(FRAMES, [&] {
        pointer = pointer + Point{-6, 3};
        return timeOf([&] {
            level.player().stage().pointerMove(pointer);
            level.player().wait(FRAME_TIME);
            screen.draw();
        });
    });
}

/// Plays the level through, and times every tap that leads from a room to another screen.
void timeTaps(Window& window, int number, std::vector<Milliseconds>& taps) {
    LevelPlayer level(number);
    Screen screen(window, level.player());
    std::string before;
    level.player().beforePress = [&](Point) {
        before = level.label();
        screen.linger(before.starts_with("main") ? 1s : 0s);
    };
    level.player().aroundRelease = [&](const std::function<void()>& release) {
        screen.linger(before.starts_with("main") ? TAP_HOLD : 0s);
        const Milliseconds time = timeOf([&] { release(), screen.draw(); });
        if (before.starts_with("main") && level.label() != before) taps.push_back(time);
    };
    playToTheEnd(level, {});
}

}  // namespace

void measureMemory(BareWindow& bare, Report& report) {
    bare.draw();
    const double bareSize = residentMegabytes();
    Player player;
    for (const int level : levelNumbers()) player.presetOpenLevel(level);
    player.startToMap();
    Screen screen(bare.window, player);
    const auto visit = [&](int level) {
        player.pickLevel(level);
        screen.draw();
        const Clip resume = player.scene()["btnContinue"];
        player.click(resume.shown() ? resume : player.scene()["btnPlay"]);
        screen.linger(200ms);
        player.click(player.scene()["Home_btn"]);
        screen.draw();
        player.system.audio.effects.clear();
    };
    for (const int level : levelNumbers()) visit(level);
    screen.settle();
    report.add("memory after entering all levels", residentMegabytes() - bareSize, 200, "MB");

    // Less the texture cache, which is full both times, but full to within a screen.
    const auto visitOften = [&](int times) {
        for (int time = 0; time < times; ++time) visit(7);
        screen.settle();
        return heldMegabytes() - screen.cachedMegabytes();
    };
    // The first visits still fill caches of a bounded size, in the renderer among others.
    const double settled = visitOften(100);
    report.add("growth over 100 visits to one level", visitOften(100) - settled, 1, "MB");
}

void measureFrames(BareWindow& bare, Report& report) {
    const Milliseconds bareFrame = medianOf(FRAMES, [&] { return timeOf([&] { bare.draw(); }); });
    const Milliseconds busy = busyFrame(bare.window);
    report.addRatio("busiest room with a drag, to a bare frame", busy, bareFrame, 4);

    // Against the bare frame, as a busy frame that redraws only what changed costs too little to
    // measure a whole new screen by; and within a refresh, which is what a player sees.
    std::vector<Milliseconds> taps;
    for (const int level : {1, 59, 100}) timeTaps(bare.window, level, taps);
    const Milliseconds tap = percentile(taps, 0.95);
    report.addRatio("tap to new view (95%), to a bare frame", tap, bareFrame, 3);
    report.addRatio("tap to new view (95%), to a refresh at 60 Hz", tap, REFRESH_AT_60_HZ, 1);
}

void measureLevelStart(Window& window, Report& report) {
    std::vector<Milliseconds> starts;
    std::vector<Milliseconds> rooms;
    for (const int level : {2, 3, 4, 5, 6}) {
        Player player;
        player.presetOpenLevel(level);
        player.startToMap();
        Screen screen(window, player);
        screen.linger(1s);
        player.tap(player.shell().find("game1.icon_clip1").child("a", level));
        screen.draw();
        starts.push_back(timeOf([&] {
            while (!player.scene()["btnPlay"].shown()) player.wait(FRAME_TIME);
            screen.draw();
        }));
        player.settle();
        player.click(player.scene()["btnPlay"]);
        Screen cold(window, player);
        rooms.push_back(timeOf([&] { cold.draw(); }));
    }
    report.addRatio("movie to start screen, to a cold room", percentile(starts, 0.5),
                    percentile(rooms, 0.5), 1);
}

void measureStillFrames(Report& report) {
    constexpr int SECONDS = 20;
    LevelPlayer level(1);
    level.player().wait(1s);
    int changes = 0;
    for (long frame = std::lround(SECONDS * 1s / FRAME_TIME); frame > 0; --frame)
        changes += level.player().step(FRAME_TIME);
    report.add("frames while nothing moves", static_cast<double>(changes) / SECONDS, 1, "a second");
}

}  // namespace lumora
