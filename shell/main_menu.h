#pragma once

#include "shell/wallet.h"

namespace lumora {

/// The six series tiles, and the panel that unlocks them.
class MainMenu {
public:
    /// `ranunLockFUn` switches the series that have levels to free order.
    MainMenu(ShellContext& shell, Wallet& wallet, Script ranunLockFUn);

    void setUp();
    /// Comes back from the selected series.
    void VisFun();
    /// Marks the first series as completed, which opens the second.
    void OrrinFin();
    /// The series whose tile was last pressed.
    int selectedGameId() const { return selectedGameId_; }

private:
    void selectGame(int series);
    bool isOpen(int series) const;
    void updateGameState() const;
    void showMenu(bool shown) const;
    /// Names the panels that the menu's buttons open, so that they are drawn ahead.
    void sayWhatIsATapAway(bool menuShown) const;
    void gamerandom() const;
    void gameUnlockFun();
    void upLock(int series);
    void unLockFun();

    ShellContext& shell_;
    Wallet& wallet_;
    Script ranunLockFUn_;
    int selectedGameId_ = 1;
};

}  // namespace lumora
