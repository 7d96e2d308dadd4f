/*
 * Plays at random through a shared LevelPlayer, with the choices drawn from a shared Random.
 * wrongMove hands over to one of three helpers, which read the current label, the sheet and the
 * items held, and which may do nothing when the screen offers no chance. interrupt lets time pass
 * first, then restarts, goes home and back, clicks a button or presses the Back key.
 */
#include "tests/playtest/mischief.h"

namespace lumora {

void Mischief::wrongMove() {
    switch (random_.between(1, 3)) {
        case 1:
            return dropAnyItem();
        case 2:
            return peekIntoAnItem();
        default:
            return fiddle();
    }
}

void Mischief::dropAnyItem() {
    std::vector<int> items = level_.items();
    // Takes out the items that have an inner view; peekIntoAnItem keeps just those.
    std::erase_if(items, [this](int item) { return level_.sheet().innerViewOf(item); });
    const View* view = level_.sheet().findView(level_.label());
    if (!items.empty() && view && !view->clip.empty()) level_.drop(random_.pick(items), view->clip);
}

void Mischief::peekIntoAnItem() {
    std::vector<int> items = level_.items();
    std::erase_if(items, [this](int item) { return !level_.sheet().innerViewOf(item); });
    if (items.empty() || level_.label().starts_with("iner")) return;
    level_.item(random_.pick(items));
    if (level_.reachable("closeBtn")) level_.click("closeBtn");
}

void Mischief::fiddle() {
    // A copy, because a press may change the label and the loop compares against the one it began
    // with.
    const std::string label = level_.label();
    const View* view = level_.sheet().findView(label);
    // A label without a view falls back to a puzzle clip: a trailing number of 62 gives puzz62.
    const std::string clip = view ? view->clip : "puzz" + std::to_string(trailingNumber(label));
    for (int presses = random_.between(1, 4); presses > 0; --presses) {
        // Listed afresh for each press, since the one before may have changed the children.
        std::vector<Clip> parts = level_.find(clip).children();
        parts.push_back(level_.find("lock1"));
        const Clip part = random_.pick(parts);
        if (level_.label() == label && level_.player().pointOn(part)) level_.player().click(part);
    }
    if (level_.reachable("reset_btn")) level_.click("reset_btn");
}

void Mischief::interrupt() {
    Player& player = level_.player();
    player.wait(Milliseconds(random_.between(0, 1200)));
    if (level_.label() == "cong") return;

    // Choices 2 and 3 end in the Back key when their button is out of reach, so each number
    // interrupts somehow.
    const int choice = random_.between(1, 4);
    if (choice == 1) {
        level_.restart();
    } else if (choice == 2 && level_.reachable("Home_btn")) {
        goHomeAndBack();
    } else if (choice == 3 && level_.reachable("downbtn")) {
        level_.click("downbtn");
    } else {
        // The first shows the exit dialog, and the second resumes.
        player.system.device.listener.keyDown(Device::Key::Back);
        player.settle();
        player.system.device.listener.keyDown(Device::Key::Back);
    }
}

void Mischief::goHomeAndBack() {
    level_.click("Home_btn");
    level_.player().pickLevel(level_.sheet().number);
    level_.click("btnContinue");
}

}  // namespace lumora
