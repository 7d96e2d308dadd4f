/*
 * Builds one large panel with four offers, the daily gift, a purse and a promo code button, and
 * wraps it in a container with a frame for each series. Places are measured from the middle of the
 * panel's top edge, while the cards are drawn about their own origin. The gift is told where the
 * purse lies, so that its coins can fly there. Two hidden notices lie on top of it all.
 */
#include "authoring/screens/earn_panel.h"

#include "authoring/screens/dialogs.h"
#include "authoring/screens/gift.h"
#include "authoring/screens/scenery.h"
#include "authoring/ui/glyphs.h"
#include "authoring/ui/svg.h"

namespace lumora::screens {
namespace {

constexpr Rect CARD{-106, -59, 212, 118};
// In the card's coordinates, to the right of the icon, which ends at -32. It holds either the
// coins or the words that replace them.
constexpr Rect REWARD{-16, 8, 112, 40};

/// An offer that pays no coins says that it is yet to come.
SymbolId offerCard(const Widgets& ui, std::string_view icon, std::string_view key, int coins) {
    SymbolBuilder card;
    card.shape(CARD).add(ui.picture(ui.look.well(CARD), CARD.grown(1)));
    card.add(glowingIcon(ui, icon, 52)).at(-58, 20);
    ui.addCaption(card, key, ui.heading({-98, -54, 196, 38}, 18));
    if (coins == 0) {
        ui.addCaption(card, "comingSoon", ui.body(REWARD, 15));
    } else {
        // The coin spans -6 to 20, so the amount's box can start at 22.
        card.add(ui.picture(
            ui.look.plate(REWARD, "uiAction") + coin({REWARD.x + 23, REWARD.centre().y}, 13),
            REWARD.grown(SHADOW_MARGIN)));
        card.add(ui.heading({22, 11, 64, 32}, 21, fmt::format("+{}", coins)));
    }
    return ui.movie.add(card);
}

/// Available on frame 1 and ticked off on frame 2.
SymbolId oneTimeOffer(const Widgets& ui, SymbolId card, std::string buttonName) {
    // The card stays on both frames under the same name; frame 2 only lays a veil and a tick over
    // it.
    SymbolBuilder offer(2);
    offer.add(card, std::move(buttonName));
    offer
        .add(ui.picture(svg::rect(CARD, 10, R"(fill="#140a04" opacity=".6")") +
                            ui.look.plate(REWARD) +
                            glyph("check", Rect::around(REWARD.centre(), 24, 24), 0x7fdc9c),
                        CARD))
        .on(2)
        .inert();
    return ui.movie.add(offer);
}

SymbolId coinHeap(const Widgets& ui) {
    // The larger coin is drawn last and so lies in front.
    return ui.still(coin({-13, 4}, 11) + coin({13, 4}, 11) + coin({0, -2}, 14), {-26, -18, 52, 36});
}

}  // namespace

SymbolId earnCoinsContainer(const Widgets& ui) {
    Dialog panel(ui, 710, 416, "earnCoins");
    panel.add(coinHeap(ui), "mcMini1").at(panel.at(-236, 38));
    panel.add(coinHeap(ui), "mcMini2").at(panel.at(236, 38));

    // Cards of 212 by 118 stand at steps of 224 and 130, which leaves gaps of 12 both ways. The
    // gift's card, 248 high about 200, spans 76 to 324, exactly as the two rows do.
    panel.add(offerCard(ui, "noto/clapper-board", "watchVideo", 20), "mcWatchVideo")
        .at(panel.at(-6, 135));
    panel
        .add(oneTimeOffer(ui, offerCard(ui, "noto/love-letter", "share", 50), "btnFBShare"),
             "mcFBShare")
        .at(panel.at(218, 135));
    panel
        .add(oneTimeOffer(ui, offerCard(ui, "noto/megaphone", "spreadWord", 50), "btnTwitterShare"),
             "mcTwitterShare")
        .at(panel.at(-6, 265));
    panel
        .add(oneTimeOffer(ui, offerCard(ui, "noto/speech-balloon", "community", 0),
                          "btnGoogleShare"),
             "mcGoogleShare")
        .at(panel.at(218, 265));
    // 106 is halfway between the columns at -6 and 218.
    panel
        .add(ui.button({.key = "promoCode", .width = 230, .glyph = "game/ticket"}),
             "btnGetPromoCode")
        .at(panel.at(106, 364));

    const Point gift = panel.at(-224, 200);
    const Rect purse = Rect::around(panel.at(-224, 364), 150, 44);
    ui.addCoinPill(panel, purse);
    // `giftOffer` wants the purse in its card's coordinates, hence the subtraction: the target is
    // half the pill's height in from its left end, which gives (-53, 164). The gift is added after
    // the pill, so the coins land in front of it.
    panel
        .add(giftOffer(ui, Point{purse.x + purse.height / 2, purse.centre().y} - gift), "mcGiftBox")
        .at(gift);

    // Not left to `finish`, because the notices have to come after the close button in order to
    // cover it.
    ui.addClose(panel, panel.box, "btnClose");
    panel.add(notice(ui, "noto/alarm-clock", "giftLater"), "mcGiftNotFound").hidden();
    panel.add(notice(ui, "noto/satellite-antenna", "serverDown"), "mcSeverNotConnect").hidden();

    SymbolBuilder container(SERIES_COUNT);
    container.add(ui.movie.add(panel), "mcEarnCoins");
    return ui.movie.add(container);
}

}  // namespace lumora::screens
