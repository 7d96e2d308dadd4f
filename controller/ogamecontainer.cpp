/*
 * Assembles a level's collaborators and connects them to the labels of its scene, so that arriving
 * on a label runs the matching handler. `init` builds them and must come before the other calls,
 * apart from `updateCoins`. From then on the scene drives the flow: "add" leads to "start", "game"
 * begins play, and room, view and puzzle labels go to the router or a puzzle frame. Play ends
 * through `finish` after an exit or through `leave`, and both stop the delays, the game screen and
 * the router first.
 */
#include "controller/ogamecontainer.h"

#include <list>

#include "controller/ending.h"
#include "controller/game_screen.h"
#include "controller/puzzle_frame.h"
#include "controller/start_screen.h"

namespace lumora {

/// The collaborators, wired to each other and to the scene's labels.
class Ogamecontainer::Parts {
public:
    // The callbacks given to the inventory and mechanisms use members that are constructed later,
    // such as the router, so they must not be called during construction. Labels are hooked in the
    // body, when all members exist.
    Parts(const Sheet& sheet, const LevelHost& host, const Clip& gameMc, bool& pausevar)
        : level(sheet, host, gameMc),
          gameScreen(level, pausevar),
          startScreen_(level),
          ending_(level),
          inventory_(level, {[this](int item, const View& view) { router_.inspect(item, view); },
                             [this](int item, const Clip& slot) { drop(item, slot); }}),
          mechanisms_(level, inventory_, [this] { finish(); }),
          router_(level, inventory_, mechanisms_) {
        for (const Label& label : gameMc.labels())
            gameMc.addFrameScript(label.frame, handlerOf(label.name));
    }

    /// Ends play: its delays, its timer and its listeners.
    void removel() {
        level.endPlay();
        gameScreen.close();
        router_.stop();
    }

    Level level;
    GameScreen gameScreen;

private:
    // Fixed names and the "main" prefix are tested before the sheet, so a view or puzzle with such
    // a label would never be found. A label that matches nothing gets an empty script.
    Script handlerOf(const std::string& label) {
        if (label == "add") return [this] { level.gameMc.gotoAndStop("start"); };
        if (label == "start") return [this] { start(); };
        if (label == "inst") return [this] { startScreen_.instHandler(); };
        if (label == "game") return [this] { startgame(); };
        if (label == "cong") return [this] { ending_.congHandler(); };
        if (label.starts_with("main"))
            return [this, room = trailingNumber(label)] { router_.mainHandler(room); };
        if (const View* view = level.sheet.findView(label))
            return [this, view] { router_.viewHandler(*view); };
        if (const MiniPuzzle* puzzle = level.sheet.findPuzzle(label)) {
            // The handler keeps a reference to the frame. `std::list` leaves its elements in place
            // as more are added; a vector could move them and break that reference.
            PuzzleFrame& frame = puzzles_.emplace_back(level, inventory_, router_, *puzzle);
            return [&frame] { frame.zoomHandler(); };
        }
        return {};
    }

    void start() {
        ending_.close();
        startScreen_.startHandler();
    }

    void startgame() {
        // This comes first because it creates the owner of the delays and reads the sound setting
        // for the play that follows.
        level.beginPlay();
        gameScreen.gameHandler();
        inventory_.hideinventary();
        router_.start();
    }

    void drop(int item, const Clip& slot) {
        // In a room or a puzzle the current label names no view, so the item is not offered to any
        // mechanism.
        if (const View* view = level.sheet.findView(level.gameMc.currentLabel()))
            mechanisms_.drop(*view, item, slot);
    }

    void finish() {
        // Play is stopped before the scene moves, so no delayed step can act on the closing
        // screen.
        removel();
        level.gameMc.gotoAndStop("cong");
    }

    StartScreen startScreen_;
    Ending ending_;
    Inventory inventory_;
    Mechanisms mechanisms_;
    Router router_;
    std::list<PuzzleFrame> puzzles_;
};

Ogamecontainer::Ogamecontainer(const Sheet& sheet, LevelHost host)
    : sheet_(sheet), host_(std::move(host)) {}

Ogamecontainer::~Ogamecontainer() {
    // The scene's scripts and handlers point into this controller.
    if (parts_) parts_->level.gameMc.remove();
}

void Ogamecontainer::init(const Clip& gameMc) {
    gameMc.stop();
    // `pausevar` is passed by reference, so a change made to it from outside reaches the game
    // screen directly.
    parts_ = std::make_unique<Parts>(sheet_, host_, gameMc, pausevar);
}

void Ogamecontainer::saveData() {
    parts_->level.record.saveData();
}

void Ogamecontainer::leave() {
    // This must precede `enabletrue`: it clears the exit state, and during an exit input would
    // otherwise stay off.
    parts_->removel();
    parts_->level.gameMc.gotoAndStop("start");
    parts_->level.enabletrue();
    pausevar = false;
}

void Ogamecontainer::updateCoins() {
    // Coins may change before the level has been set up, and then there is no screen to update.
    if (parts_) parts_->level.updateCoins();
}

void Ogamecontainer::soundreset() {
    parts_->gameScreen.soundreset();
}

const amf3::Object& Ogamecontainer::record() const {
    return parts_->level.record.data();
}

}  // namespace lumora
