/*
 * Shows how far a level's movie has come: begin opens the screen, progress moves the text and the
 * bar, and 100% or hide closes it. An error, or a lost connection during a download, brings up the
 * home and retry buttons, which run the owner's scripts.
 */
#include "levelmap/load_screen.h"

namespace lumora {

LoadScreen::LoadScreen(const Clip& mcLoadMC, const Device& device, Script mchomefun,
                       Script reloadfun)
    : mcLoadMC_(mcLoadMC),
      device_(device),
      mchomefun_(std::move(mchomefun)),
      reloadfun_(std::move(reloadfun)) {
    hide();
}

void LoadScreen::begin(bool download) {
    download_ = download;
    if (!download) mcLoadMC_.gotoAndPlay(2);
    mcLoadMC_.show();
    showWayOut(false);
    showPercent(0);
}

void LoadScreen::loaderOnProgress(std::size_t loaded, std::size_t total) {
    // Once the screen is hidden, a late report must not bring the way out back.
    if (!mcLoadMC_.visible()) return;
    // Rounds to the nearest percent in whole numbers: 2 of 3 bytes give 403 / 6 = 67. An unknown
    // total of 0 counts as 0%, and 995 of 1000 already gives 100.
    const auto percent = total == 0 ? 0 : static_cast<int>((200 * loaded + total) / (2 * total));
    showPercent(percent);
    if (percent >= 100) hide();
}

void LoadScreen::ErrorOnLoading(int error) {
    mcLoadMC_.stop();
    mcLoadMC_.show();
    mcLoadMC_["txtInfo"].setText("Error On Loading" + std::to_string(error));
    showWayOut(true);
}

void LoadScreen::hide() {
    mcLoadMC_.stop();
    mcLoadMC_.hide();
    mcLoadMC_["LoaderBar"].gotoAndStop(1);
    showWayOut(false);
}

void LoadScreen::showPercent(int percent) {
    mcLoadMC_["txtInfo"].setText(std::to_string(percent) + "%");
    mcLoadMC_["LoaderBar"].gotoAndStop(percent);
    if (download_) gettime2();
}

void LoadScreen::gettime2() {
    showWayOut(!device_.networkConnected());
}

void LoadScreen::showWayOut(bool shown) {
    for (const char* name : {"Stxt", "Homebtn", "reset_btn"}) mcLoadMC_[name].setVisible(shown);
    mcLoadMC_["Homebtn"].arm(Pointer::Press, mchomefun_);
    mcLoadMC_["reset_btn"].arm(Pointer::Press, reloadfun_);
}

}  // namespace lumora
