/*
 * Changes the coin balance in the save and copies it into the texts that show it.
 */
#include "shell/wallet.h"

#include <algorithm>
#include <limits>

namespace lumora {

void Wallet::add(int coins) {
    // Adds in 64 bits, so the sum cannot overflow before it is clamped: 30 coins less 100 gives 0.
    shell_.save.totalCoins = static_cast<int>(std::clamp<std::int64_t>(
        std::int64_t{totalCoins()} + coins, 0, std::numeric_limits<std::int32_t>::max()));
}

void Wallet::updateCoins() {
    showOn(shell_.root.find("mcEarnCoinsContainer.mcEarnCoins"));
    showOn(shell_.root["game1"]);
    showInLevel_();
    shell_.save.storeData1();
    CoinFun();
}

void Wallet::CoinFun() const {
    shell_.root["gNo1"].setText(std::to_string(shell_.save.series(1).gCount.value));
    showOn(shell_.root);
}

void Wallet::showOn(const Clip& panel) const {
    panel["txtCoins"].setText(std::to_string(totalCoins()));
}

}  // namespace lumora
