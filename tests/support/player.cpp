/*
 * Plays the whole app as somebody with only a pointer would, on a manual clock and fake services.
 * A start builds a Run with its own clock, stage and game, and an exit or the next start destroys
 * it, while the fake system, the settings and the content stay with the player. Pressing looks for
 * a point where the pointer really hits the clip; click and drag build on that and then run the
 * clock until the app is at rest. Whatever needs a running app goes through run, which throws when
 * there is none.
 */
#include "tests/support/player.h"

#include "platform/services/save_file.h"
#include "shell/app_save.h"

namespace lumora {
namespace {

constexpr Milliseconds LONGEST_SETTLE = 30s;
constexpr int DRAG_FRAMES = 8;
constexpr int FINEST_GRID = 64;

// The path ends at the first clip whose parent has no name.
std::string pathOf(const Clip& clip) {
    return clip.parent().name().empty() ? clip.name() : pathOf(clip.parent()) + "." + clip.name();
}

}  // namespace

const GameContent& sharedContent() {
    static const GameContent content = builtInContent(BuiltPackage());
    return content;
}

/// The app from a start to an exit.
struct Player::Run {
    Run(const Services& system, const Settings& settings, const GameContent& content)
        : services(system), game(stage, services, settings, random, content) {}

    // Members are built in this order and destroyed in reverse: the stage uses the clock, and the
    // game uses the stage, the services and the random numbers, so the game must come last.
    Services services;
    ManualClock clock;
    Stage stage{clock};
    Random random{1};
    Game game;
};

Player::Player(GameContent content) : content_(std::move(content)) {}

// Defined here, where Run is complete, because unique_ptr cannot delete an incomplete type.
Player::~Player() = default;

Player::Run& Player::run() const {
    if (!run_) throw PlayFailure("the app is not running");
    return *run_;
}

void Player::start() {
    // The old run goes first, so that two games never share the fakes and the storage.
    run_.reset();
    system.audio.stopAll();
    // A video or a dialog that was up has gone with the app.
    system.adverts.shown = 0;
    system.share.answer = {};
    run_ = std::make_unique<Run>(system.servicesWith(*storage), settings_, content_);
}

void Player::exit() {
    if (run_) system.device.listener.exiting();
    run_.reset();
}

void Player::presetSave(const amf3::Object& keys) {
    amf3::Object record = savedRecord();
    // Without these two, the shell and the map take no other key.
    record.insert({{"tcoin", 0}, {"SnumLevelPlaying", 1}});
    // The caller's values are assigned last and win: a tcoin of 50 replaces the 0.
    for (const auto& [key, value] : keys) record[key] = value;
    writeRecord(*storage, APP_SAVE_FILE, record);
}

void Player::presetOpenLevel(int level) {
    presetSave({{"isSWaitingTimeRemove_level_" + std::to_string(level), true}});
}

void Player::startToMenu() {
    start();
    settle();
    click(shell()["Titlecontinue"]);
    if (shell()["gift_Mc"].shown()) click(shell().find("gift_Mc.closebtn"));
}

void Player::startToMap() {
    startToMenu();
    click(shell()["mcGame1"]);
}

void Player::startToLevel(int level) {
    startToMap();
    pickLevel(level);
    if (!scene()) {
        throw PlayFailure("level " + std::to_string(level) +
                          " did not load: " + shell().find("mcLoadMC.txtInfo").text());
    }
}

void Player::pickLevel(int level) {
    // L2 is pressed until the level's icon is there or the arrow is hidden, then L1 in the same
    // way. Once the icon is found, neither loop turns the page again. If no page has it, the last
    // click gets no clip and throws.
    const Clip map = shell()["game1"];
    const Clip sheet = map["icon_clip1"];
    for (const char* arrow : {"L2", "L1"}) {
        while (!sheet.child("a", level) && map[arrow].shown()) click(map[arrow]);
    }
    click(sheet.child("a", level));
}

Stage& Player::stage() {
    return run().stage;
}

Clip Player::shell() const {
    return run().stage.root()["shell"];
}

Clip Player::scene() const {
    return shell().find("game1.gameMc");
}

const amf3::Object& Player::levelRecord() const {
    const LevelController* level = run().game.levelOnScreen();
    if (!level) throw PlayFailure("no level is on screen");
    return level->record();
}

amf3::Object Player::savedRecord() const {
    return readRecord(*storage, APP_SAVE_FILE).value_or(amf3::Object());
}

std::optional<Point> Player::pointOn(const Clip& clip) const {
    // Only the part on the stage counts. For a part 100 wide, the first grid tries x at 50, the
    // next at 25 and 75, and so on to 64 cells a side. A clip hit nowhere costs 5461 hit tests, so
    // a smaller gap between covering clips may be missed.
    const Rect box = clip.bounds().intersection(STAGE);
    if (!clip.shown() || box.empty()) return std::nullopt;
    // The middles of the cells of ever finer grids; the first grid is one cell.
    for (int cells = 1; cells <= FINEST_GRID; cells *= 2) {
        const auto middle = [cells](int cell) {
            return (static_cast<float>(cell) + 0.5F) / static_cast<float>(cells);
        };
        for (int cell = 0; cell < cells * cells; ++cell) {
            const Point point{box.x + box.width * middle(cell % cells),
                              box.y + box.height * middle(cell / cells)};
            if (clip.contains(run().stage.hitAt(point))) return point;
        }
    }
    return std::nullopt;
}

bool Player::step(Milliseconds time) {
    // Replies are handed over before the clock moves, so the frame that follows already sees them.
    system.http.deliver();
    run().clock.advance(time);
    return stage().advance();
}

void Player::wait(Milliseconds time) {
    // The last step may be shorter: two and a half frames of time become steps of 1, 1 and a half.
    for (; time > 0ms; time -= FRAME_TIME) step(std::min(time, FRAME_TIME));
}

void Player::settle() {
    // The limit is on the app's clock, not real time. Reaching it is no failure: the method just
    // returns, so something that moves for ever cannot hang a test.
    const Milliseconds end = run().clock.now() + LONGEST_SETTLE;
    while ((system.http.busy() || !stage().atRest()) && run().clock.now() < end) step(FRAME_TIME);
}

void Player::press(const Clip& clip) {
    if (const std::optional<Point> point = pointOn(clip)) return pressAt(*point);

    // There is no point to press, so the reasons are tried in turn: no clip, a hidden one, then
    // one that is covered or off the stage.
    if (!clip) throw PlayFailure("there is no such clip to press");
    if (!clip.shown()) throw PlayFailure(clip.name() + " is hidden");
    const Clip hit = stage().hitAt(clip.bounds().centre());
    throw PlayFailure(clip.name() + " cannot be pressed: at its middle the pointer hits " +
                      (hit ? pathOf(hit) : "nothing"));
}

void Player::pressAt(Point point) {
    beforePress(point);
    stage().pointerMove(point);
    stage().pointerDown(point);
}

void Player::moveTo(Point point) {
    const Point from = stage().pointer();
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        // Eight even steps, so a move of 80 goes by 10 a frame; the last fraction is exactly 1 and
        // lands on the point.
        stage().pointerMove(from + (point - from) * (static_cast<float>(frame) / DRAG_FRAMES));
        step(FRAME_TIME);
    }
    step(FRAME_TIME);
}

void Player::release() {
    // The hook must call what it is given, or the pointer stays down.
    aroundRelease([this] { stage().pointerUp(stage().pointer()); });
}

void Player::tap(const Clip& clip) {
    press(clip);
    release();
}

void Player::click(const Clip& clip) {
    tap(clip);
    settle();
}

void Player::drag(const Clip& clip, Point by) {
    press(clip);
    // The distance counts from the point that was pressed, which need not be the clip's middle.
    moveTo(stage().pointer() + by);
    release();
    settle();
}

}  // namespace lumora
