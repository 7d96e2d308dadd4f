#pragma once

#include "authoring/ui/widgets.h"

namespace lumora::screens {

/// The daily gift's card, about its origin.
inline constexpr Rect GIFT_CARD{-100, -124, 200, 248};

/// The card: available on frame 1, used on frame 2, and opening on frame 3. The coins fly to
/// `purse`, in the card's coordinates.
SymbolId giftOffer(const Widgets& ui, Point purse);

/// The reminder that a gift is due.
SymbolId giftPopup(const Widgets& ui);

}  // namespace lumora::screens
