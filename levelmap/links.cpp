/*
 * Puts together store, promotion and mail links from the settings and hands them to the device to
 * open.
 */
#include "levelmap/links.h"

#include "platform/services/url.h"

namespace lumora {

std::string Links::storePage() const {
    return settings_.storeHost + "store/apps/details?id=" + urlEncoded(settings_.storeId);
}

void Links::Ratingfun1() const {
    device_.openLink(storePage());
}

void Links::Moregamesfun() const {
    // Encoded because a space or an "&" in the name would otherwise break up the query.
    device_.openLink(settings_.storeHost +
                     "store/search?q=pub:" + urlEncoded(settings_.publisherName) + "&c=apps&hl=en");
}

void Links::doPromoCodeAction() const {
    device_.openLink(settings_.promotionPage);
}

void Links::fEmailClick(std::string_view body) const {
    device_.openLink("mailto:" + settings_.supportAddress +
                     "?subject=Regarding Issue/Feedback&body=" + std::string(body));
}

void Links::armButtons(const Clip& screen, std::string mailBody) const {
    screen["commentMc"].arm(Pointer::Click, [this] { Ratingfun1(); });
    screen["iosbtn"].arm(Pointer::Click, [this] { Moregamesfun(); });
    // The closure owns its copy of the text, which outlives this call, but it also holds this, so
    // the Links object must outlive the armed buttons.
    screen["bEmail"].arm(Pointer::Click, [this, body = std::move(mailBody)] { fEmailClick(body); });
}

}  // namespace lumora
