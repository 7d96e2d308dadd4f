/*
 * Plays a rewarded video and a share dialog as clips laid over the stage. Both go through one
 * Overlay, which holds a single clip and the script to run when it is dismissed. Dismissing runs
 * that script, while close drops it unrun, and the callers choose between the two to report the
 * right outcome.
 */
#include "platform/desktop/stand_ins.h"

#include <utility>

#include "platform/timeline/movie_file.h"

namespace lumora {

Overlay::Overlay(Stage& stage, const Package& package, std::string moviePath)
    : stage_(stage), package_(package), moviePath_(std::move(moviePath)) {}

Clip Overlay::open(std::string_view className, Script dismissed) {
    dismiss();
    const auto file = readMovie(package_.read(moviePath_).value_or(Bytes{}));
    if (const auto* movie = std::get_if<std::shared_ptr<const Movie>>(&file))
        clip_ = stage_.create(*movie, className, "overlay");
    if (!clip_) {
        // Put off through the stage, so the caller has its empty clip back before the script runs.
        stage_.root().after(0ms, std::move(dismissed));
        return {};
    }
    dismissed_ = std::move(dismissed);
    stage_.root().addChild(clip_);
    return clip_;
}

void Overlay::close() {
    clip_ = {};
    dismissed_ = {};
}

bool Overlay::dismiss() {
    // Taken out before it runs, so it runs once at most, and closing first leaves the overlay free
    // for the script to open another.
    const Script dismissed = std::exchange(dismissed_, {});
    if (!dismissed) return false;
    close();
    dismissed();
    return true;
}

void HouseVideo::initialise(const std::string&, Listener listener) {
    listener_ = std::move(listener);
}

void HouseVideo::showRewardedVideo() {
    const Clip video = overlay_.open("houseVideo", [this] { notify(&Listener::closed); });
    video["btnClose"].arm(Pointer::Click, [this] { overlay_.dismiss(); });
    // Reaching the last frame reports ended, rewarded and then closed, the last by way of dismiss;
    // the close button reports closed alone.
    video.addFrameScript(video.totalFrames(), [this] {
        notify(&Listener::ended);
        notify(&Listener::rewarded);
        overlay_.dismiss();
    });
    video.play();
}

void HouseVideo::notify(std::function<void()> Listener::*event) const {
    // Events before initialise, or without a callback set, are passed over.
    if (listener_ && *listener_.*event) (*listener_.*event)();
}

void HouseShareDialog::show(const Content& content, std::function<void(Result)> done) {
    const Clip dialog = overlay_.open("shareDialog", [done] { done(Result::Cancelled); });
    dialog.gotoAndStop(content.language);
    dialog["txtQuote"].setText(content.quote);
    dialog["txtLink"].setText(content.link);
    dialog["txtHashtag"].setText(content.hashtag);
    dialog["btnCancel"].arm(Pointer::Click, [this] { overlay_.dismiss(); });
    dialog["btnShare"].arm(Pointer::Click, [this, done] {
        // Closing instead of dismissing drops the Cancelled script, so done hears only Shared.
        overlay_.close();
        done(Result::Shared);
    });
}

}  // namespace lumora
