#pragma once

#include "shell/wallet.h"

namespace lumora {

/// Offers to open a waiting level for coins.
class LevelUnlockPanel {
public:
    /// `earnCoins` runs when a player who lacks the coins confirms.
    LevelUnlockPanel(ShellContext& shell, Wallet& wallet, Script earnCoins);

    /// The callback learns whether the player paid or closed the panel.
    void levelUnlockFun(std::function<void(bool paid)> callback);
    /// Opens the panel again, for the same level.
    void enoughCoinsAvailble_levelSelection();
    /// Leaves the offer unanswered.
    void hide() const;

private:
    void open();
    void deductCoins_LevelSection();
    Clip container() const { return shell_.root["mcLevelSectionContainer"]; }

    ShellContext& shell_;
    Wallet& wallet_;
    Script earnCoins_;
    std::function<void(bool)> funSuccess_mcLevelSection_;
};

}  // namespace lumora
