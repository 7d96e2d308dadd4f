#pragma once

#include "platform/services/services.h"
#include "platform/timeline/clip.h"

namespace lumora {

/// The screen that covers the map while a level's movie is on its way.
class LoadScreen {
public:
    /// The screen starts hidden. The scripts run on a press of its home and retry buttons.
    LoadScreen(const Clip& mcLoadMC, const Device& device, Script mchomefun, Script reloadfun);

    /// Appears at 0%. A download also keeps an eye on the connection.
    void begin(bool download);
    /// At 100% the screen goes away.
    void loaderOnProgress(std::size_t loaded, std::size_t total);
    /// Comes back if need be: a movie can still fail its check after its last byte.
    void ErrorOnLoading(int error);
    void hide();

private:
    void showPercent(int percent);
    void gettime2();
    /// The message with home and retry.
    void showWayOut(bool shown);

    Clip mcLoadMC_;
    const Device& device_;
    Script mchomefun_;
    Script reloadfun_;
    bool download_ = false;
};

}  // namespace lumora
