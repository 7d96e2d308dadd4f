/*
 * Shows the offers and turns presses on them into coins. Gift and share rewards go through
 * payOffer, which adds the coins, redraws the offers and then checks the total. A player who came
 * for a level's price is sent on by that check as soon as the coins suffice. Whether an offer is
 * still open is kept in the app save, not in the panel.
 */
#include "shell/earn_coins_panel.h"

namespace lumora {
namespace {

constexpr int FB_SHARE_COINS = 50;
constexpr int TWITTER_SHARE_COINS = 50;

}  // namespace

EarnCoinsPanel::EarnCoinsPanel(ShellContext& shell, Wallet& wallet, Script continueFun,
                               Script levelAffordable)
    : shell_(shell),
      wallet_(wallet),
      levelAffordable_(std::move(levelAffordable)),
      gift_(shell, [this](int coins) { payOffer(coins); }),
      video_(
          shell,
          [this](int coins) {
              // A video is not used up by watching, so this skips the redraw of the offers that
              // payOffer does.
              wallet_.add(coins);
              checkYouHaveEnoughCoins();
          },
          std::move(continueFun)) {}

void EarnCoinsPanel::setUp() {
    container().hide();
    video_.adinit();
    shell_.services.share.initialise(shell_.settings.shareAppId);
    gift_.gettime3();
    shell_.root["gift_Mc"].setVisible(shell_.save.isGiftBoxAvaiable);
}

void EarnCoinsPanel::earnCoins(EarnState state, int series) {
    selectedState_ = state;
    container().gotoAndStop(series);
    // Either notice may still be showing from the last time the panel was open.
    for (const char* notice : {"mcGiftNotFound", "mcSeverNotConnect"}) panel()[notice].hide();
    for (const char* button :
         {"btnClose", "mcWatchVideo", "btnGetPromoCode", "mcGiftNotFound.btnClose"}) {
        panel().find(button).setHandCursor(true);
    }
    panel().on(Pointer::Press, [this](const PointerEvent& press) { earnCoinsActivity(press); });
    checkALLOffers();
    shell_.present(container());
    wallet_.updateCoins();
}

void EarnCoinsPanel::earnCoinsActivity(const PointerEvent& press) {
    const auto pressed = [&](std::string_view path) {
        // A press on anything inside the named clip counts, not just on the clip itself.
        return panel().find(path).contains(press.target);
    };
    if (pressed("btnClose") || pressed("mcGiftNotFound.btnClose")) {
        container().hide();
        checkYouHaveEnoughCoins();
    } else if (pressed("mcGiftBox")) {
        gift_.doGiftBoxAction();
    } else if (pressed("mcFBShare.btnFBShare")) {
        doFacebookAction();
    } else if (pressed("mcTwitterShare.btnTwitterShare")) {
        useUp(shell_.save.isTwitterAvaiable, TWITTER_SHARE_COINS);
    } else if (pressed("mcWatchVideo")) {
        video_.showPendingRewardedVideo();
    } else if (pressed("btnGetPromoCode")) {
        shell_.links.doPromoCodeAction();
    }
}

void EarnCoinsPanel::checkALLOffers() {
    gift_.showOffer();
    const auto show = [this](std::string_view name, bool available) {
        const Clip offer = panel()[name];
        offer.gotoAndStop(available ? 1 : 2);
        // With its children deaf to the mouse, a used offer is no longer pressed through its inner
        // button, which is what earnCoinsActivity looks for.
        offer.setMouseChildren(available);
        offer.setHandCursor(available);
        shell_.present(offer);
    };
    show("mcTwitterShare", shell_.save.isTwitterAvaiable);
    show("mcFBShare", shell_.save.isFacebookAvaiable);
    show("mcGoogleShare", shell_.save.isGoogleAvaiable);
}

void EarnCoinsPanel::doFacebookAction() {
    shell_.services.share.show({.link = shell_.links.storePage(),
                                .quote = "Let's Try Our New Lumora",
                                .hashtag = "#DurivUrovozUzaz",
                                .language = shell_.languge},
                               [this](ShareDialog::Result result) {
                                   // A dialog that ends in any other result leaves the offer open
                                   // for another try.
                                   if (result != ShareDialog::Result::Shared) return;
                                   useUp(shell_.save.isFacebookAvaiable, FB_SHARE_COINS);
                               });
}

void EarnCoinsPanel::useUp(Saved<bool>& available, int coins) {
    // Guards against a second payment, for example when two share dialogs both report success.
    if (!available) return;
    // Cleared before paying, since payOffer redraws the offers from these flags.
    shell_.save.set(available, false);
    payOffer(coins);
}

void EarnCoinsPanel::payOffer(int coins) {
    // Comes first, so that the check below counts the new coins: a player 30 short of the price
    // who gets 50 for a share goes straight on to the level.
    wallet_.add(coins);
    checkALLOffers();
    checkYouHaveEnoughCoins();
}

void EarnCoinsPanel::checkYouHaveEnoughCoins() {
    wallet_.updateCoins();
    // A panel opened with JUST_EARN_COINS stays open however high the total gets.
    if (selectedState_ == LEVEL_ENTRY_EARN_COINS &&
        wallet_.totalCoins() >= REQUIRED_LEVEL_UNLOCK_COINS) {
        levelAffordable_();
        container().hide();
    }
}

}  // namespace lumora
