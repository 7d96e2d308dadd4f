#pragma once

#include "shell/shell_context.h"

namespace lumora {

/// The game's only advert: a video that the player asks for, and is paid for.
class RewardedVideo {
public:
    /// `continueFun` resumes the game after each of the service's notifications.
    RewardedVideo(ShellContext& shell, std::function<void(int coins)> pay, Script continueFun);

    /// Starts the advertising service and requests the first video.
    void adinit();
    /// Shows a video if one is ready, and otherwise requests one.
    void showPendingRewardedVideo();

private:
    void onDeliverReward();
    void onAdEndPlayiing();
    void request();

    ShellContext& shell_;
    std::function<void(int)> pay_;
    Script continueFun_;
};

}  // namespace lumora
