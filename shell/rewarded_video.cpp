/*
 * Asks the advert service for videos ahead of time, shows one on request and pays for it when the
 * service reports a reward. A reward or an end also requests the next video, then resumes the
 * game.
 */
#include "shell/rewarded_video.h"

namespace lumora {
namespace {

constexpr int WATCH_VIDEO_COINS = 20;
constexpr Milliseconds LOADER_TIME = 2000ms;

}  // namespace

RewardedVideo::RewardedVideo(ShellContext& shell, std::function<void(int)> pay, Script continueFun)
    : shell_(shell), pay_(std::move(pay)), continueFun_(std::move(continueFun)) {
    shell_.root["LoaderAnim"].hide();
}

void RewardedVideo::adinit() {
    // The callbacks capture this, so this object must stay alive while the service can still
    // notify it.
    shell_.services.adverts.initialise(shell_.settings.advertAppId,
                                       {.rewarded = [this] { onDeliverReward(); },
                                        .ended = [this] { onAdEndPlayiing(); },
                                        .closed = continueFun_});
    request();
}

void RewardedVideo::showPendingRewardedVideo() {
    const Clip LoaderAnim = shell_.root["LoaderAnim"];
    LoaderAnim.show();
    // The loader goes after two seconds whether or not a video was ready.
    LoaderAnim.after(LOADER_TIME, [LoaderAnim] { LoaderAnim.hide(); });

    if (shell_.services.adverts.rewardedVideoReady()) {
        shell_.services.adverts.showRewardedVideo();
        shell_.root["txtInfo"].setText("rewardedVideo call");
    } else {
        request();
        shell_.root["txtInfo"].setText("rewardedVideo not ready");
    }
}

void RewardedVideo::onDeliverReward() {
    pay_(WATCH_VIDEO_COINS);
    // Pays first, so the coins are added before the game resumes.
    onAdEndPlayiing();
}

void RewardedVideo::onAdEndPlayiing() {
    request();
    continueFun_();
}

void RewardedVideo::request() {
    shell_.services.adverts.requestRewardedVideo(shell_.settings.rewardedVideoUnitId);
}

}  // namespace lumora
