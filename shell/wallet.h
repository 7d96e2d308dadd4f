#pragma once

#include "shell/shell_context.h"

namespace lumora {

inline constexpr int REQUIRED_LEVEL_UNLOCK_COINS = 100;

/// The coin balance, and the texts that show it.
class Wallet {
public:
    /// `showInLevel` shows the balance on the level on screen, if there is one.
    Wallet(ShellContext& shell, Script showInLevel)
        : shell_(shell), showInLevel_(std::move(showInLevel)) {}

    int totalCoins() const { return shell_.save.totalCoins; }
    /// The balance stays between 0 and the largest number it can hold. The change reaches the file
    /// with the next write, together with whatever was bought or used up for it.
    void add(int coins);
    /// Shows the balance everywhere and stores it.
    void updateCoins();
    /// Shows the balance and the count of finished levels on the menu.
    void CoinFun() const;
    /// Writes the balance into a panel's `txtCoins`.
    void showOn(const Clip& panel) const;

private:
    ShellContext& shell_;
    Script showInLevel_;
};

}  // namespace lumora
