#pragma once

#include "shell/shell_context.h"

namespace lumora {

/// The gift box of the earn-coins panel, which fills again after 24 hours of server time.
class DailyGift {
public:
    /// `pay` gets the coins of an opened gift, and writes the app save file.
    DailyGift(ShellContext& shell, std::function<void(int coins)> pay);

    /// Shows the gift popup if a gift turns out to be due.
    void gettime3();
    /// Shows the box full or empty. An empty one asks whether it is due again.
    void showOffer();
    /// A press on the box.
    void doGiftBoxAction();

private:
    /// Sends a request to open the box, or with `checking` to see whether it has filled.
    void gettime(bool checking);
    void htmlLoaded(int numCurrentTime);
    void htmlLoaded3(int numCurrentTime);
    void timeloadingError() const;
    bool isDue(int numCurrentTime) const;
    void giftAvailable();
    void openGift();
    void FinboxFun();
    Clip panel() const { return shell_.root.find("mcEarnCoinsContainer.mcEarnCoins"); }
    Clip box() const { return panel()["mcGiftBox"]; }
    void showBox(int frame) const;

    ShellContext& shell_;
    AppSave& save_;
    std::function<void(int)> pay_;
};

}  // namespace lumora
