#include "shell/level_unlock_panel.h"

#include <utility>

namespace lumora {

LevelUnlockPanel::LevelUnlockPanel(ShellContext& shell, Wallet& wallet, Script earnCoins)
    : shell_(shell), wallet_(wallet), earnCoins_(std::move(earnCoins)) {}

void LevelUnlockPanel::levelUnlockFun(std::function<void(bool)> callback) {
    funSuccess_mcLevelSection_ = std::move(callback);
    open();
}

void LevelUnlockPanel::enoughCoinsAvailble_levelSelection() {
    // Once the level is paid for, a late reward must not offer it for sale again.
    if (funSuccess_mcLevelSection_) open();
}

void LevelUnlockPanel::hide() const {
    container().hide();
}

void LevelUnlockPanel::open() {
    const bool enough = wallet_.totalCoins() >= REQUIRED_LEVEL_UNLOCK_COINS;
    const Clip mcLevelSection = container()["mcLevelSection"];
    mcLevelSection.show();
    mcLevelSection.gotoAndStop(enough ? 1 : 2);
    mcLevelSection["btnConfirm"].arm(Pointer::Press, [this, enough] {
        hide();
        enough ? deductCoins_LevelSection() : earnCoins_();
    });
    mcLevelSection["btnClose"].arm(Pointer::Press, [this] {
        hide();
        std::exchange(funSuccess_mcLevelSection_, {})(false);
    });
    wallet_.showOn(mcLevelSection);
    shell_.present(container());
}

void LevelUnlockPanel::deductCoins_LevelSection() {
    wallet_.add(-REQUIRED_LEVEL_UNLOCK_COINS);
    // The callback stores the level as open, so the price and the level reach the file as one.
    std::exchange(funSuccess_mcLevelSection_, {})(true);
    wallet_.updateCoins();
}

}  // namespace lumora
