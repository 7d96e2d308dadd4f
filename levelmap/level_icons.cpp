/*
 * Runs the paged sheet of small icons, in which each frame of icon_clip1 is a page, and the big
 * icon, whose frame is the picked level. A press on a small icon picks its level and then hands it
 * to chosen_. A page turn goes through funNavigate, which arms, locks, pictures and translates the
 * icons afresh.
 */
#include "levelmap/level_icons.h"

#include "controller/languages.h"

namespace lumora {
namespace {

constexpr int OPEN_PICTURE = 2;
constexpr int FINISHED_PICTURE = 3;

void showLock(const Clip& mcLock, bool waiting) {
    mcLock.gotoAndStop(waiting ? 2 : 1);
    mcLock.setVisible(waiting);
}

}  // namespace

LevelIcons::LevelIcons(const Clip& map, const LevelStates& states, ShellForMap& shell,
                       std::function<void(int)> chosen)
    : map_(map), states_(states), shell_(shell), chosen_(std::move(chosen)) {}

void LevelIcons::setUp() {
    pick(1);
    map_["icon_clip2"].arm(Pointer::Press, [this] { chosen_(gameno_); });
    map_["icon_clip1"].gotoAndStop(1);
    map_["L1"].arm(Pointer::Press, [this] { funNavigate(-1); });
    map_["L2"].arm(Pointer::Press, [this] { funNavigate(+1); });
    funNavigate(0);
}

void LevelIcons::funNavigate(int step) {
    const Clip sheet = map_["icon_clip1"];
    // A step of 0 stays on the page and redoes its set-up. The arrows vanish at the ends, so a
    // press cannot step past them: on page 1 of 3, L1 is hidden and L2 shown.
    sheet.gotoAndStop(sheet.currentFrame() + step);
    map_["L1"].setVisible(sheet.currentFrame() > 1);
    map_["L2"].setVisible(sheet.currentFrame() < sheet.totalFrames());
    sheet["android"].arm(Pointer::Click, [this] { shell_.androidfun(); });
    selectGame();
    checkstatus();
    showLanguage(sheet, shell_.languge());
}

void LevelIcons::selectGame() {
    forEachIcon([this](const Clip& icon, int id) {
        icon.arm(Pointer::Press, [this, id] {
            pick(id);
            chosen_(id);
        });
    });
    initGameSelectionMenu();
}

void LevelIcons::pick(int level) {
    gameno_ = level;
    map_["icon_clip2"].gotoAndStop(level);
    checkLevelStatus();
    showLanguage(map_["icon_clip2"], shell_.languge());
}

void LevelIcons::initGameSelectionMenu() const {
    forEachIcon(
        [this](const Clip& icon, int id) { showLock(icon["mcLock"], !states_.isOpen(id)); });
    checkLevelStatus();
}

void LevelIcons::checkLevelStatus() const {
    showLock(map_.find("icon_clip2.mc.mcLock"), !states_.isOpen(gameno_));
}

void LevelIcons::checkstatus() const {
    forEachIcon([this](const Clip& icon, int id) {
        if (states_.isOpen(id)) icon["mc"].gotoAndStop(OPEN_PICTURE);
        // Tested last, so a level both open and finished ends on the finished picture.
        if (states_.isFinished(id)) icon["mc"].gotoAndStop(FINISHED_PICTURE);
    });
}

void LevelIcons::forEachIcon(const std::function<void(const Clip&, int)>& act) const {
    const Clip sheet = map_["icon_clip1"];
    for (int id = 1; id <= LEVEL_COUNT; ++id) {
        // The sheet holds just the icons of the page on show, so the ids without a clip are passed
        // over.
        if (const Clip icon = sheet.child("a", id)) act(icon, id);
    }
}

}  // namespace lumora
