#pragma once

#include "controller/level_controller.h"
#include "shell/shell_context.h"

namespace lumora {

/// Keeps the player's progress safe from interruptions: pause and resume, the autosave, the
/// device's keys and the exit dialog.
class Lifecycle {
public:
    /// `level` gives the controller of the level on screen, if there is one.
    Lifecycle(ShellContext& shell, OwnedClip popupmc, std::function<LevelController*()> level);
    ~Lifecycle();

    /// The pause popup, which the level map lays over each level.
    const Clip& popupmc() const { return popupmc_; }
    /// Pauses and saves the level on screen, behind the pause popup.
    void popMcFun();
    /// Closes the pause popup and the exit dialog, and resumes the level.
    void continueFun();

private:
    void armExitDialog();
    void handleKeys(Device::Key key);
    void saveTimerProcess();
    /// Saves the level on screen and stops its play timer.
    void holdLevel();
    void quitFun1();

    ShellContext& shell_;
    OwnedClip popupmc_;
    Clip exit_Mc_;
    std::function<LevelController*()> level_;
    bool backclicked_ = false;
};

}  // namespace lumora
