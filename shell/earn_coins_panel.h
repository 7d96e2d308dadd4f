#pragma once

#include "shell/daily_gift.h"
#include "shell/rewarded_video.h"
#include "shell/wallet.h"

namespace lumora {

/// Why the earn-coins panel was opened.
enum EarnState { JUST_EARN_COINS = 0, LEVEL_ENTRY_EARN_COINS = 2 };

/// The panel of offers: the daily gift, the share offers and the rewarded video.
class EarnCoinsPanel {
public:
    /// `levelAffordable` runs when a player who came for a level's price has reached it.
    EarnCoinsPanel(ShellContext& shell, Wallet& wallet, Script continueFun, Script levelAffordable);

    /// Starts the services behind the offers, and shows the gift popup if a gift is waiting.
    void setUp();
    /// Opens the panel, in the colours of that series.
    void earnCoins(EarnState state, int series);
    /// Shows the gift popup if a gift turns out to be due.
    void gettime3() { gift_.gettime3(); }

private:
    void earnCoinsActivity(const PointerEvent& press);
    void checkALLOffers();
    void doFacebookAction();
    /// Pays an offer that can be used only once.
    void useUp(Saved<bool>& available, int coins);
    /// Pays an offer and shows what is left of them all.
    void payOffer(int coins);
    void checkYouHaveEnoughCoins();
    Clip container() const { return shell_.root["mcEarnCoinsContainer"]; }
    Clip panel() const { return container()["mcEarnCoins"]; }

    ShellContext& shell_;
    Wallet& wallet_;
    Script levelAffordable_;
    DailyGift gift_;
    RewardedVideo video_;
    EarnState selectedState_ = JUST_EARN_COINS;
};

}  // namespace lumora
