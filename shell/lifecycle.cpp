/*
 * Connects the device's notifications, a repeating timer and two dialogs to the level on screen.
 * Interruptions save and pause it through popMcFun(), and the dialogs' resuming buttons all lead
 * back to continueFun(). The level is asked for afresh through level_ at each use, since on the
 * menu there is none to save or pause.
 */
#include "shell/lifecycle.h"

namespace lumora {
namespace {

constexpr Milliseconds AUTOSAVE_INTERVAL = 59'000ms;

}  // namespace

Lifecycle::Lifecycle(ShellContext& shell, OwnedClip popupmc,
                     std::function<LevelController*()> level)
    : shell_(shell),
      popupmc_(std::move(popupmc)),
      exit_Mc_(shell.root["exit_Mc"]),
      level_(std::move(level)) {
    popupmc_.hide();
    popupmc_["continu"].arm(Pointer::Press, [this] { continueFun(); });
    armExitDialog();
    // The timer also runs while no level is on screen; saveTimerProcess() then does nothing.
    shell_.root.every(AUTOSAVE_INTERVAL, [this] { saveTimerProcess(); });
    shell_.services.device.listen({.deactivated = [this] { popMcFun(); },
                                   .idle = [this] { popMcFun(); },
                                   .exiting =
                                       [this] {
                                           popMcFun();
                                           // Kept apart from popMcFun(), which returns early
                                           // without a level, so that pending changes are written
                                           // on every exit notification.
                                           shell_.save.flush();
                                       },
                                   .keyDown = [this](Device::Key key) { handleKeys(key); }});
}

Lifecycle::~Lifecycle() {
    // The listeners capture this, so they are replaced with empty ones before the object goes.
    shell_.services.device.listen({});
}

void Lifecycle::armExitDialog() {
    exit_Mc_.hide();
    exit_Mc_["quit"].arm(Pointer::Press, [this] { quitFun1(); });
    exit_Mc_["continu"].arm(Pointer::Press, [this] { continueFun(); });
    exit_Mc_["closebtn"].arm(Pointer::Click, [this] { continueFun(); });
    shell_.links.armButtons(exit_Mc_);
}

void Lifecycle::popMcFun() {
    // Without a level the pause popup must not cover the menu.
    if (!level_()) return;
    shell_.services.audio.stopAll();
    shell_.present(popupmc_);
    holdLevel();
}

void Lifecycle::continueFun() {
    // Hides both dialogs whichever one is open, so each resuming button and the Back key can share
    // this method.
    popupmc_.hide();
    exit_Mc_.hide();
    if (LevelController* level = level_()) {
        level->pausevar = false;
        level->soundreset();
    }
}

void Lifecycle::handleKeys(Device::Key key) {
    if (shell_.services.device.architecture() != "ARM") return;
    holdLevel();
    if (key != Device::Key::Back) return;

    // Only the key itself turns this back, so the press after the dialog's own close just resumes.
    backclicked_ = !backclicked_;
    if (backclicked_) {
        shell_.services.audio.stopAll();
        shell_.present(exit_Mc_);
    } else {
        continueFun();
    }
}

void Lifecycle::saveTimerProcess() {
    if (LevelController* level = level_()) level->saveData();
}

void Lifecycle::holdLevel() {
    if (LevelController* level = level_()) {
        level->saveData();
        level->pausevar = true;
    }
}

void Lifecycle::quitFun1() {
    exit_Mc_.hide();
    // Save, then flush, then quit: the level's progress has to be handed over before the file is
    // written, and nothing after quit() can be counted on to run.
    holdLevel();
    shell_.save.flush();
    shell_.services.device.quit();
}

}  // namespace lumora
