#pragma once

#include "platform/services/services.h"
#include "platform/timeline/stage.h"

// No advertising service and no social network is connected; these play their parts.

namespace lumora {

/// Shows one symbol of a packaged movie over the whole game, as the system would its own screens.
class Overlay {
public:
    Overlay(Stage& stage, const Package& package, std::string moviePath);

    /// In place of what was showing. `dismissed` runs when the player backs out of it. Without such
    /// a symbol no clip comes back, and `dismissed` runs a moment later.
    Clip open(std::string_view className, Script dismissed);
    void close();
    /// Backs out; false when nothing is showing.
    bool dismiss();

private:
    Stage& stage_;
    const Package& package_;
    std::string moviePath_;
    OwnedClip clip_;
    Script dismissed_;
};

/// A rewarded video that is the game's own clip `houseVideo`. Only its last frame rewards.
class HouseVideo final : public Adverts {
public:
    explicit HouseVideo(Overlay& overlay) : overlay_(overlay) {}

    void initialise(const std::string&, Listener listener) override;
    void requestRewardedVideo(const std::string&) override {}
    bool rewardedVideoReady() const override { return listener_.has_value(); }
    void showRewardedVideo() override;

private:
    void notify(std::function<void()> Listener::*event) const;

    Overlay& overlay_;
    std::optional<Listener> listener_;
};

/// The clip `shareDialog`: it shows what would be shared and sends nothing anywhere.
class HouseShareDialog final : public ShareDialog {
public:
    explicit HouseShareDialog(Overlay& overlay) : overlay_(overlay) {}

    void initialise(const std::string&) override {}
    void show(const Content& content, std::function<void(Result)> done) override;

private:
    Overlay& overlay_;
};

}  // namespace lumora
