/*
 * Turns clicks on the scene into jumps between labels, and prepares each room or view on arrival.
 * zoomFun sorts the clicks by clip name; mainHandler and viewHandler do the arrival work and
 * announce the labels that are one tap away. Two strings link the halves: backFrame, written on
 * arrival in a zoom view or puzzle and read by goBack, and lastFrame, written by inspect and read
 * when the inner view closes.
 */
#include "controller/router.h"

#include <algorithm>
#include <map>

#include "controller/hints.h"

namespace lumora {
namespace {

/// The label that a room arrow, or a door of another name, leads to.
std::optional<std::string> passageNamed(const std::string& name) {
    // Only names that differ from their label, or carry no number, need a row here. "main3" passes
    // the test below by itself, while "bmain1" fails the comparison with "main1" and is looked up.
    static const std::map<std::string, std::string> OTHERS{
        {"main", "main"}, {"bmain1", "main1"}, {"dmain3", "main3"}, {"zoom21A", "zoom22"}};
    const int room = trailingNumber(name);
    if (room >= 1 && room <= 12 && name == roomLabel(room)) return name;
    const auto other = OTHERS.find(name);
    return other == OTHERS.end() ? std::nullopt : std::optional(other->second);
}

// Guards against a saved label that this level cannot continue at. With four rooms "main4" passes
// and "main5" does not; inner views are refused too, since closing one needs a lastFrame, which
// start() has just emptied.
bool isResumeLabel(const Sheet& sheet, const std::string& label) {
    const View* view = sheet.findView(label);
    const int room = trailingNumber(label);
    return (view && !view->inner) || sheet.findPuzzle(label) ||
           (room >= 1 && room <= sheet.rooms && label == roomLabel(room));
}

}  // namespace

// Used items leave the inventory before the first jump, so the arrival work no longer counts them.
// The click handler holds this router, so stop() has to run before the router goes away.
void Router::start() {
    backFrame = lastFrame = "";
    inerwindowfun(level_.sheet.usedItems);
    level_.gameMc.on(Pointer::Click, [this](const PointerEvent& event) { zoomFun(event.name); });
    const std::string label = level_.record.labelname();
    level_.gameMc.gotoAndStop(isResumeLabel(level_.sheet, label) ? label : roomLabel(main1));
}

void Router::stop() const {
    level_.gameMc.off(Pointer::Click);
}

// The order of the tests matters: "zoom21A" is a passage to "zoom22" and must be caught before the
// general zoom test, which would take the name itself as the label. A name such as "fzoom3" is
// ignored.
void Router::zoomFun(const std::string& name) {
    if (name == "downbtn") {
        goBack();
    } else if (name == "closeBtn") {
        closeInnerView();
    } else if (const auto label = passageNamed(name)) {
        level_.playsound("arrowsnd");
        level_.gameMc.gotoAndStop(*label);
    } else if (name.find("zoom") != std::string::npos && !name.starts_with('f')) {
        openZoom(name);
    }
}

void Router::openZoom(const std::string& label) const {
    // A jump that reports failure ends here, without a sound or a change to the feed line.
    if (!level_.gameMc.gotoAndStop(label)) return;
    level_.playsound("arrowsnd");
    level_.showFeedLine(false);
    if (level_.sheet.options.offlineNoticeHook) {
        // Read after the jump, so the new label is passed: level 12 arriving on "zoom3" gives
        // "game12zoom3".
        level_.host.shell.getlabelval("game" + std::to_string(level_.sheet.number) +
                                      level_.gameMc.currentLabel());
    }
}

void Router::goBack() const {
    const Sheet& sheet = level_.sheet;
    if (!level_.gameMc.gotoAndStop(backFrame)) return;
    level_.playsound("arrowsnd");
    level_.showFeedLine(true);
    if (sheet.options.usedItemsAfterBack) inerwindowfun(sheet.usedItems);
}

void Router::closeInnerView() const {
    level_.showFeedLine(true);
    inventory_.setInspected(0);
    level_.playsound("arrowsnd");
    inerwindowfun(level_.sheet.usedItems);
    if (level_.sheet.options.closeSoundsTwice) level_.playsound("arrowsnd");
    level_.gameMc.gotoAndStop(lastFrame);
}

void Router::inspect(int item, const View& view) {
    level_.showFeedLine(false);
    const std::string here = level_.gameMc.currentLabel();
    // With an inner view already open lastFrame must keep the place outside it; overwriting it
    // would make the close button lead back to an inner view.
    if (here.starts_with("iner")) return;
    // Stored before the jump, because viewHandler announces lastFrame as the close button's
    // target.
    lastFrame = here;
    inventory_.setInspected(item);
    level_.gameMc.gotoAndStop(view.label());
}

void Router::jumpTo(const std::string& label) {
    inventory_.setInspected(0);
    level_.gameMc.gotoAndStop(label);
}

// Applies the rows whose condition holds now. Nothing marks a row as done, so visiblefalse is
// called again for the same items on later passes.
void Router::inerwindowfun(const std::vector<UsedItems>& table) const {
    for (const UsedItems& row : table) {
        if (!level_.record.holds(row.when)) continue;
        for (const int item : row.items) inventory_.visiblefalse(item);
    }
}

void Router::mainHandler(int room) {
    const Clip& scene = level_.gameMc;
    const Sheet& sheet = level_.sheet;
    const auto holds = [this](const Condition& when) { return level_.record.holds(when); };
    level_.record.setLabelname(roomLabel(room));
    armRoomHint(level_);

    // A worked view whose gate is still shut goes straight on to the gate's puzzle.
    std::map<std::string, std::string, std::less<>> gatedPuzzles;
    // This pass has to come before the one over the children: it hides hotspots and collects
    // gates, and the second pass reads both.
    for (const View& view : sheet.views) {
        if (view.room != room) continue;
        mechanisms_.showInRoom(view);
        if (std::ranges::any_of(view.hotspotHiddenWhen, holds)) scene[view.label()].hide();
        if (const std::optional<int> puzzle = mechanisms_.puzzleBehind(view))
            gatedPuzzles.emplace(view.label(), zoomLabel(*puzzle));
    }

    std::vector<std::string> oneTapAway;
    std::map<std::string, std::string, std::less<>> pressesLeadTo;
    for (const Clip& child : scene.children()) {
        const std::string name = child.name();
        const std::optional<std::string> passage = passageNamed(name);
        if (!child.visible() || !(name.starts_with("zoom") || passage)) continue;
        child.setHandCursor(true);
        const auto gated = gatedPuzzles.find(name);
        // If view 3 is gated by puzzle 61, the child "zoom3" announces "zoom61" and is mapped to
        // it. A child "main2" leads to its own name and needs no mapping.
        std::string label = gated == gatedPuzzles.end() ? passage.value_or(name) : gated->second;
        if (label != name) pressesLeadTo.emplace(name, label);
        oneTapAway.push_back(std::move(label));
    }
    anticipate(std::move(oneTapAway), std::move(pressesLeadTo));
}

// Saves whatever label is current, so it must run after the scene has arrived. It also sets the
// target that goBack uses.
void Router::arriveInZoom(int backRoom, std::vector<std::string> alsoAhead) {
    level_.record.setLabelname(level_.gameMc.currentLabel());
    backFrame = roomLabel(backRoom);
    level_.gameMc["downbtn"].setHandCursor(true);
    alsoAhead.insert(alsoAhead.begin(), backFrame);
    anticipate(std::move(alsoAhead), {{"downbtn", backFrame}});
}

void Router::showStill(int room, const View* except) {
    // Only as a picture: the room's scripts would play, sound and set flags.
    for (const View& other : level_.sheet.views) {
        // `except` is compared by address, so it has to be the sheet's own row and not a copy.
        if (&other != except && !other.inner && other.room == room) mechanisms_.showStill(other);
    }
}

void Router::viewHandler(const View& view) {
    // An inner view leaves the saved label and backFrame alone: the game continues at the place
    // behind it, and the back button there still works after closing.
    if (view.inner) {
        level_.gameMc["closeBtn"].setHandCursor(true);
        anticipate({lastFrame}, {{"closeBtn", lastFrame}});
    } else {
        arriveInZoom(view.room, view.gate ? std::vector{zoomLabel(view.gate->puzzle)}
                                          : std::vector<std::string>{});
        showStill(view.room, &view);
    }
    // Before the view's own steps: a clue that it derives shows its hint from the next entry on.
    if (view.hint) armViewHint(level_, level_.record.holds(*view.hint));
    mechanisms_.enter(view);
}

void Router::anticipate(std::vector<std::string> labels,
                        std::map<std::string, std::string, std::less<>> pressesLeadTo) const {
    // Inner views of carried items go to the end of the list, so the caller's labels keep their
    // place ahead of them.
    for (const int item : inventory_.items()) {
        if (const View* view = level_.sheet.innerViewOf(item)) labels.push_back(view->label());
    }
    level_.gameMc.anticipate(std::move(labels), std::move(pressesLeadTo));
}

}  // namespace lumora
