#pragma once

#include <stdexcept>

#include "app/game.h"
#include "platform/services/amf3.h"
#include "tests/support/fake_services.h"

namespace lumora {

/// What a player could not do, or did not find.
struct PlayFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The built-in content, read once for all players.
const GameContent& sharedContent();

/// The whole app without a window and on a clock of its own, in the hands of somebody who has only
/// a pointer. What cannot be done throws `PlayFailure`.
class Player {
public:
    explicit Player(GameContent content = sharedContent());
    ~Player();

    /// Lasts through restarts.
    FakeSystem system;
    /// Where the app saves from its next start on. Another one must outlive the player.
    Storage* storage = &system.storage;

    /// For those who watch: called before each press, and in place of each release to make it.
    std::function<void(Point)> beforePress = [](Point) {};
    std::function<void(const std::function<void()>&)> aroundRelease = [](auto& release) {
        release();
    };

    // The app's life.

    /// Starts the app, which shows the first frame of its intro. An app that is still running ends
    /// without notice, as in a crash.
    void start();
    /// The app gets its exiting notice and ends.
    void exit();
    /// Before a start: stores an app save file with these keys beside what it held.
    void presetSave(const amf3::Object& keys);
    /// Before a start: stores the level as open.
    void presetOpenLevel(int level);

    // The way into a level. Each starts the app anew and ends at rest.

    void startToMenu();
    void startToMap();
    /// Ends on the level's start screen.
    void startToLevel(int level);
    /// On the map: turns to the level's page and presses its icon.
    void pickLevel(int level);

    // Looking.

    Stage& stage();
    /// The root clip of the game.
    Clip shell() const;
    /// The scene of the level on screen, or no clip.
    Clip scene() const;
    /// The save record of the level on screen, as it is now.
    const amf3::Object& levelRecord() const;
    /// What the app save file holds; empty without one.
    amf3::Object savedRecord() const;
    /// A point where the clip or a child of it is what the pointer hits: its middle if that is one.
    std::optional<Point> pointOn(const Clip& clip) const;

    // Time.

    /// Moves the clock once, and says whether the stage changed.
    bool step(Milliseconds time);
    void wait(Milliseconds time);
    /// Runs the clock until nothing moves and no reply is due, for 30 s at most.
    void settle();

    // The pointer. None of these moves the clock, except where it says so.

    void press(const Clip& clip);
    void pressAt(Point point);
    /// Moves the pointer there over several frames, and waits one more.
    void moveTo(Point point);
    void release();
    /// Presses and releases.
    void tap(const Clip& clip);
    /// Taps, and settles.
    void click(const Clip& clip);
    /// Presses the clip, moves the pointer by that much, lets go, and settles.
    void drag(const Clip& clip, Point by);

private:
    struct Run;
    Run& run() const;

    GameContent content_;
    Settings settings_ = testSettings();
    std::unique_ptr<Run> run_;
};

}  // namespace lumora
