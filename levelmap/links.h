#pragma once

#include "platform/services/services.h"
#include "platform/services/settings.h"
#include "platform/timeline/clip.h"

namespace lumora {

/// The links by which the menu, the map and their panels leave the app.
class Links {
public:
    Links(Device& device, const Settings& settings) : device_(device), settings_(settings) {}

    /// The app's page in the store.
    std::string storePage() const;
    void Ratingfun1() const;
    void Moregamesfun() const;
    void doPromoCodeAction() const;
    void fEmailClick(std::string_view body) const;
    /// Wires the children `commentMc`, `iosbtn` and `bEmail`, as far as the screen has them.
    void armButtons(const Clip& screen,
                    std::string mailBody = "Write Your Issue With Game Name And Level:") const;

private:
    Device& device_;
    const Settings& settings_;
};

}  // namespace lumora
