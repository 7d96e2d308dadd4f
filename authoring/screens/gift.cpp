/*
 * Draws the daily gift twice: as a card that is available, used or opening, and as a dialog with
 * the same wrapped box. The opening is a clip in which the box shakes, the lid flies off, and
 * coins burst out, hang in the air and drop into the purse. Box and lid are separate pictures
 * about one origin, so the closed gift can be swapped for its parts without a jump.
 */
#include "authoring/screens/gift.h"

#include <cmath>

#include "authoring/screens/dialogs.h"
#include "authoring/screens/scenery.h"
#include "authoring/ui/glyphs.h"
#include "authoring/ui/svg.h"

namespace lumora::screens {
namespace {

// Frames of the opening. The coins' times in `addCoins` are partly fixed, and the last coin lands
// on frame 152, so LAST_FRAME has to stay beyond that.
constexpr int POP = 58;
constexpr int AMOUNT_SHOWN = 72;
constexpr int LAST_FRAME = 153;

// The lid's picture reaches 20 below its origin, so its lower edge lies at -6 and overlaps the
// box, whose top is at -14.
constexpr float LID_Y = -26;
constexpr Point FOOT{0, 86};  ///< the line under the box

PictureId box(const Widgets& ui) {
    return ui.picture(svg::placed(drawing(ui, "gift-box"), {-60, -14}), {-60, -14, 120, 80});
}

// The origin lies inside the picture, so the lid turns about itself when it flies off.
PictureId lid(const Widgets& ui) {
    return ui.picture(svg::placed(drawing(ui, "gift-lid"), {-60, -40}), {-60, -40, 120, 60});
}

PictureId rays(const Widgets& ui) {
    std::string markup =
        R"(<radialGradient id="rays" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="96">)"
        R"(<stop stop-color="#ffe9a0" stop-opacity=".8"/><stop offset="1" stop-color="#ffc65a" stop-opacity="0"/></radialGradient>)";
    // Twelve wedges, each 22 wide at a distance of 96. Their corners are 96.6 from the middle, so
    // bounds of 97 hold them at any angle.
    for (int angle = 0; angle < 360; angle += 30) {
        markup += svg::path("M0 0L96-11v22z",
                            fmt::format(R"x(fill="url(#rays)" transform="rotate({})")x", angle));
    }
    return ui.picture(markup + svg::circle({}, 80, R"x(fill="url(#uiGlow)")x"),
                      {-97, -97, 194, 194});
}

SymbolId wrappedGift(const Widgets& ui) {
    SymbolBuilder gift;
    gift.add(box(ui));
    gift.add(lid(ui)).at(0, LID_Y);
    return ui.movie.add(gift);
}

void addCoins(const Widgets& ui, SymbolBuilder& clip, Point purse) {
    constexpr int COUNT = 12;
    const PictureId picture = ui.picture(coin({}, 13), {-14, -14, 28, 28});
    for (int i = 0; i < COUNT; ++i) {
        // 5 and 12 share no factor, so the coins get twelve different slots, in the order 0, 5,
        // 10, 3, 8 and so on. Successive coins thus rise far apart instead of sweeping across.
        // `spread` runs from -5.5 to 5.5.
        const auto spread = static_cast<float>(i * 5 % COUNT) - (COUNT - 1) / 2.f;
        // Odd coins rise higher, and outer ones stay lower, which makes two arcs: coin 0 goes to
        // (-82.5, -19) and coin 1 to (-7.5, -75).
        const Point top{spread * 15, (i % 2 ? -78.f : -52.f) + std::abs(spread) * 6};
        // Coin 0 leaves on frame 104 and lands on 119; coin 11 leaves on 137 and lands on 152.
        const int leaves = 104 + i * 3;
        const int lands = leaves + 15;
        clip.add(picture)
            .during(POP + i, lands)
            .key(POP + i, {0, -6, 1, 1, 0, 0}, Ease::Out)
            .key(POP + i + 14, {top.x, top.y, 1, 1, spread * 12})
            .key(leaves, {top.x, top.y + 6, 1, 1, spread * 6}, Ease::In)
            .key(lands, {purse.x, purse.y});
    }
}

SymbolId opening(const Widgets& ui, Point purse) {
    SymbolBuilder clip(LAST_FRAME);
    // From POP on the rays turn by about 1.5 degrees a frame. The last 14 frames keep that pace
    // while the rays fade.
    clip.add(rays(ui))
        .key(1, {}, Ease::In)
        .key(POP, {0, 0, 1, 1, 90}, Ease::Linear)
        .key(LAST_FRAME - 14, {0, 0, 1, 1, 210}, Ease::Linear)
        .key(LAST_FRAME, {0, 0, 1, 1, 230, 0});

    auto shaking = clip.add(wrappedGift(ui)).during(1, POP - 1);
    // The swing changes sides every 4 frames and grows from 0.17 degrees on frame 1 to 9.5 on
    // frame 57, the last before the lid goes. Half the swing is also the height of the hop.
    for (int frame = 1, side = 1; frame < POP; frame += 4, side = -side) {
        const auto swing = static_cast<float>(side * frame) / 6;
        shaking.key(frame, {0, -std::abs(swing) / 2, 1, 1, swing});
    }
    // Takes over from the wrapped gift on the very next frame, with box and lid in the same
    // places.
    clip.add(box(ui)).during(POP, LAST_FRAME);
    clip.add(lid(ui))
        .during(POP, POP + 20)
        .key(POP, {0, LID_Y}, Ease::Out)
        .key(POP + 20, {56, -130, 1, 1, 50, 0});
    addCoins(ui, clip, purse);

    SymbolBuilder amount;
    Text digits = ui.heading(Rect::around({}, 170, 52), 40, "+100");
    digits.outline = 0x3a1c04;
    amount.add(digits);
    // Fades in from behind the coins' burst and comes to rest just below FOOT, in its own named
    // symbol.
    clip.add(ui.movie.add(amount), "coinNo")
        .key(AMOUNT_SHOWN - 1, {0, 50, 1, 1, 0, 0}, Ease::Out)
        .key(AMOUNT_SHOWN + 10, {FOOT.x, FOOT.y + 4});
    return ui.movie.add(clip);
}

}  // namespace

SymbolId giftOffer(const Widgets& ui, Point purse) {
    SymbolBuilder card(3);
    card.add(ui.picture(ui.look.well(GIFT_CARD), GIFT_CARD.grown(1)));
    ui.addCaption(card, "dailyGift", ui.heading({-92, -118, 184, 36}, 20));

    card.add(rays(ui)).on(1);
    card.add(wrappedGift(ui), "gift").on(1).inert();
    card.add(ui.picture(ui.look.plate(Rect::around(FOOT + Point{0, 6}, 140, 44), "uiAction") +
                            coin({-40, 92}, 14),
                        {-74, 66, 148, 52}))
        .on(1);
    card.add(ui.heading({-22, 74, 80, 34}, 23, "+100")).on(1);

    // The used card shows the box without its lid, faded, behind an hourglass.
    card.add(box(ui)).at({0, 0, 1, 1, 0, 0.45f}).on(2);
    card.add(iconPicture(ui, "noto/hourglass-not-done", 56)).at(0, -40).on(2);
    ui.addCaption(card, "tomorrow", ui.body(Rect::around(FOOT + Point{0, 6}, 180, 44), 16)).on(2);

    // A bare shape over the whole card serves as the button. It is absent on frame 3, while the
    // gift opens.
    card.add(ui.movie.add(SymbolBuilder().shape(GIFT_CARD)), "btnGiftBox").during(1, 2);
    // Placed at the card's origin, so `purse` needs no conversion.
    card.add(opening(ui, purse), "mcGiftBox").on(3).inert();
    return ui.movie.add(card);
}

SymbolId giftPopup(const Widgets& ui) {
    Dialog dialog(ui, 400, 350, "dailyGift");
    dialog.add(rays(ui)).at(dialog.at(0, 146));
    dialog.add(wrappedGift(ui)).at(dialog.at(0, 146));
    dialog.say("giftReady", 236);
    dialog
        .add(ui.button({.key = "collect", .width = 220, .primary = true, .height = 50}),
             "collect_btn")
        .at(dialog.at(0, 296));
    return dialog.finish("closebtn");
}

}  // namespace lumora::screens
