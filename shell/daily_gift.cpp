/*
 * Runs the gift box from the server's clock: a press asks for the time, saves it as the last
 * opening and plays the animation, which pays at its end. An empty box asks for the time as well,
 * and fills once the wait is over. Both requests end in htmlLoaded, which tells them apart by the
 * saved isCheckingTime flag.
 */
#include "shell/daily_gift.h"

namespace lumora {
namespace {

constexpr std::chrono::minutes totalWaitTime{24 * 60};
constexpr int GIFT_COINS = 100;
constexpr int GIFT_AMOUNT_FRAME = 1;

// The box's frame is also its state: Opening is the sole sign that an animation is under way, and
// showOffer and doGiftBoxAction both test for it.
enum BoxFrame { Available = 1, Used, Opening };
enum AnimationFrame { AmountShown = 72, AnimationEnd = 153 };

}  // namespace

DailyGift::DailyGift(ShellContext& shell, std::function<void(int)> pay)
    : shell_(shell), save_(shell.save), pay_(std::move(pay)) {}

void DailyGift::gettime3() {
    shell_.timeServer.gettime([this](int time) { htmlLoaded3(time); },
                              [this] { timeloadingError(); });
}

void DailyGift::showOffer() {
    // Another reward, or opening the panel again, must not cut the opening short of its coins.
    if (box().currentFrame() == Opening) return;
    showBox(save_.isGiftBoxAvaiable ? Available : Used);
    if (!save_.isGiftBoxAvaiable) gettime(true);
}

void DailyGift::doGiftBoxAction() {
    if (box().currentFrame() == Opening) return;
    if (save_.isGiftBoxAvaiable) {
        gettime(false);
    } else {
        shell_.present(panel()["mcGiftNotFound"]);
    }
}

void DailyGift::gettime(bool checking) {
    // Set before the request, because htmlLoaded reads the flag when the reply comes.
    save_.set(save_.isGiftOpenTime, !checking);
    save_.set(save_.isCheckingTime, checking);
    shell_.timeServer.gettime([this](int time) { htmlLoaded(time); },
                              [this] { timeloadingError(); });
}

void DailyGift::htmlLoaded(int numCurrentTime) {
    if (!save_.isCheckingTime) {
        save_.setAndStore(save_.numLastGiftOpenTime, numCurrentTime);
        openGift();
    } else if (isDue(numCurrentTime)) {
        giftAvailable();
    }
}

void DailyGift::htmlLoaded3(int numCurrentTime) {
    // gettime3 leaves this flag as the last request set it. It starts as false, so a first run
    // saves the time here and the wait counts from then.
    if (!save_.isCheckingTime) {
        save_.setAndStore(save_.numLastGiftOpenTime, numCurrentTime);
    } else if (isDue(numCurrentTime)) {
        shell_.present(shell_.root["gift_Mc"]);
    }
}

void DailyGift::timeloadingError() const {
    shell_.present(shell_.root["Internet"]);
}

bool DailyGift::isDue(int numCurrentTime) const {
    using std::chrono::seconds;
    // Units are converted by chrono: after an opening at 1000000, the gift is due from 1086400 on,
    // and not yet at 1086399.
    return seconds(numCurrentTime) - seconds(save_.numLastGiftOpenTime.value) >= totalWaitTime;
}

void DailyGift::giftAvailable() {
    save_.setAndStore(save_.isGiftBoxAvaiable, true);
    showBox(Available);
}

void DailyGift::openGift() {
    showBox(Opening);
    const Clip animation = box()["mcGiftBox"];
    animation.addFrameScript(AmountShown,
                             [animation] { animation["coinNo"].gotoAndStop(GIFT_AMOUNT_FRAME); });
    // The script runs long after openGift has returned, so it holds its own copy of the clip, and
    // this object must still exist.
    animation.addFrameScript(AnimationEnd, [this, animation] {
        animation.stop();
        FinboxFun();
    });
    animation.gotoAndPlay(1);
}

void DailyGift::FinboxFun() {
    // The frame and the flag change before pay_, which leads back to showOffer: on the Opening
    // frame that would return early, and with the flag still set it would show a full box.
    showBox(Used);
    save_.set(save_.isGiftBoxAvaiable, false);
    pay_(GIFT_COINS);
}

void DailyGift::showBox(int frame) const {
    box().gotoAndStop(frame);
    box().setHandCursor(true);
    shell_.present(box());
}

}  // namespace lumora
