/*
 * Turns random numbers into touches, keys, restarts and system trouble, and applies them to a
 * running player. `act` draws one action by weight and may disturb the system first, while `touch`
 * keeps to the pointer. Touches are aimed at clips that are on screen, as blind points would
 * mostly miss. Each decision is drawn from the one generator, so adding or reordering a draw
 * changes what a given seed does from there on.
 */
#include "tests/soak/monkey.h"

#include <utility>

namespace lumora {
namespace {

constexpr int AIMING_TRIES = 12;
constexpr int SECONDS_A_DAY = 24 * 60 * 60;

// Lists a parent before its children. A hidden clip is left out with all that it holds, whatever
// its children say of themselves.
void collectShown(const Clip& parent, std::vector<Clip>& clips) {
    for (const Clip& child : parent.children()) {
        if (!child.visible()) continue;
        clips.push_back(child);
        collectShown(child, clips);
    }
}

// A draw of 250 is a quarter of the way: in a box at x 100 that is 80 wide, it gives 120. The
// braces in the return also fix the order of the two draws, x before y.
Point pointIn(const Rect& box, Random& random) {
    const auto share = [&] { return static_cast<float>(random.between(0, 1000)) / 1000; };
    return {box.x + box.width * share(), box.y + box.height * share()};
}

}  // namespace

void Monkey::act() {
    // The entries in brackets count states and not actions, so one call may add to several
    // entries.
    if (!player_.stage().atRest()) ++tally["(in mid-animation)"];
    if (!player_.scene()) ++tally["(outside a level)"];
    if (random_.oneIn(40)) disturbSystem();

    const Device::Listener& device = player_.system.device.listener;
    // A draw of 2 to 9 is a back key and 10 to 15 a pause, so nearly all the rest are touches.
    const int choice = random_.between(1, 400);
    // Keys and pauses are rare, because each puts up a dialog that takes the next presses.
    if (choice == 1) {
        restart();
    } else if (choice <= 9) {
        ++tally["back keys"];
        device.keyDown(Device::Key::Back);
    } else if (choice <= 15) {
        ++tally["pauses"];
        if (random_.oneIn(2)) player_.stage().pointerLost();
        device.deactivated();
    } else {
        touch();
    }
    // The fake device only notes that the app asked to quit, so the exit and the new start are
    // made here. The exchange clears the note, or the next action would restart the app again.
    if (std::exchange(player_.system.device.hasQuit, false)) {
        player_.exit();
        player_.startToMenu();
    }
    checkCoins();
}

void Monkey::touch() {
    // An earlier touch may have left the finger down.
    player_.release();
    player_.pressAt(target());
    if (random_.oneIn(4)) {
        drag();
    } else {
        ++tally["presses"];
    }
    // Now and then the finger stays down through whatever comes next.
    if (!random_.oneIn(10)) player_.release();
    letTimePass();
}

void Monkey::calmDown() {
    player_.release();
    // The system is mended before the wait, so whatever the game saves or loads on its way to rest
    // meets a working disk, server and network.
    player_.system.storage.full = false;
    player_.system.http.scripted.clear();
    player_.system.device.online = true;
    player_.settle();
    if (player_.scene() && !player_.scene().inputEnabled())
        throw PlayFailure("input is left off on " + player_.scene().currentLabel());
    checkCoins();
}

Point Monkey::target() {
    // One time in eight the point is blind, as it also is when no clip is left to aim at or the
    // tries run out.
    if (!random_.oneIn(8)) {
        std::vector<Clip> clips;
        collectShown(player_.shell(), clips);
        // The buttons around a level lead out of play, and would otherwise get most of the presses.
        const Clip hud = random_.oneIn(4) ? Clip() : player_.scene()["mcGamePlayUI"];
        if (random_.oneIn(2))
            std::erase_if(clips, [](const Clip& clip) { return !clip.handCursor(); });
        for (int tries = 0; tries < AIMING_TRIES && !clips.empty(); ++tries) {
            const Clip clip = random_.pick(clips);
            // A clip may lie partly off the stage, and only the part on it can be pressed.
            const Point point = pointIn(clip.bounds().intersection(STAGE), random_);
            // Another clip may cover this one at that point. The point counts only if what would
            // take the press is the clip or lies inside it.
            const Clip hit = player_.stage().hitAt(point);
            if (clip.contains(hit) && !hud.contains(hit)) return point;
        }
    }
    return pointIn(STAGE, random_);
}

void Monkey::drag() {
    ++tally["drags"];
    for (int moves = random_.between(1, 3); moves > 0; --moves) {
        // Half the moves may end up to 40 units outside the stage. The finger is left down, and
        // `touch` decides whether to lift it.
        player_.stage().pointerMove(random_.oneIn(2) ? target()
                                                     : pointIn(STAGE.grown(40), random_));
        letTimePass();
    }
}

void Monkey::restart() {
    // A crash leaves out the exit, so the new start finds only what had been stored by then.
    const bool crash = random_.oneIn(2);
    ++tally[crash ? "restarts after a crash" : "restarts"];
    if (!crash) player_.exit();
    player_.start();
    player_.wait(Milliseconds(random_.between(0, 6000)));
}

void Monkey::disturbSystem() {
    FakeSystem& system = player_.system;
    // These are drawn afresh at each call, so a full disk or a lost network lasts until the next
    // disturbance or `calmDown`.
    system.storage.full = random_.oneIn(8);
    system.device.online = !random_.oneIn(8);
    system.adverts.ready = !random_.oneIn(4);
    system.http.serverTime += random_.oneIn(8) ? SECONDS_A_DAY : 1;
    system.http.scripted.clear();
    if (random_.oneIn(8)) system.http.scripted[""] = {.error = Http::Stalled};

    // The video and the share dialog answer late, over whatever is on screen by then.
    if (std::exchange(system.adverts.shown, 0) > 0) {
        if (random_.oneIn(2)) system.adverts.listener.rewarded();
        system.adverts.listener.closed();
    }
    // The callback is taken out before it is called, so it is answered once, and a dialog that the
    // call itself opens keeps its own callback.
    if (const auto answer = std::exchange(system.share.answer, {}))
        answer(random_.oneIn(2) ? ShareDialog::Result::Shared : ShareDialog::Result::Cancelled);
}

void Monkey::letTimePass() {
    player_.wait(Milliseconds(random_.between(0, random_.oneIn(8) ? 1200 : 100)));
}

// Goes by the text on screen, in the shell and in the level alike: "-50" fails.
void Monkey::checkCoins() const {
    for (const Clip& screen : {player_.shell(), player_.scene()}) {
        if (screen["txtCoins"].text().starts_with('-')) throw PlayFailure("the coins are negative");
    }
}

}  // namespace lumora
