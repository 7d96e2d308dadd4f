#pragma once

#include <array>

#include "authoring/ui/widgets.h"

/// The pictures that several of the app's screens share.
namespace lumora::screens {

inline constexpr std::array<std::string_view, 6> SERIES_NAMES{"Orrin",  "Sorwen", "Kestin",
                                                              "Halvik", "Wemble", "Caldris"};
inline constexpr int SERIES_COUNT = SERIES_NAMES.size();

/// The middle line of the beam along the top of the hall, which carries the buttons.
inline constexpr float BEAM_Y = 32;
/// A series' doorway, about its origin.
inline constexpr Rect PORTAL{-56, -100, 112, 200};

/// The markup of `assets/screens/NAME.svg`.
std::string drawing(const Widgets& ui, const std::string& name);

/// Backdrops that fill the stage.
PictureId night(const Widgets& ui);
PictureId hall(const Widgets& ui);

/// The rest are drawn about their origin.
PictureId logo(const Widgets& ui);
PictureId portal(const Widgets& ui, int series);
PictureId iconPicture(const Widgets& ui, std::string_view name, float size);
/// An icon before a halo twice its size.
PictureId glowingIcon(const Widgets& ui, std::string_view name, float size);

/// Markup of a doorway's arch.
std::string arch(const Rect& box, std::string_view paint);
std::string padlock(Point centre, float height);

/// A heading in the middle of the beam.
Text beamHeading(const Widgets& ui, std::string text = {});
/// `txtCoins` and `earnbtn` at the right end of the beam.
void addPurse(const Widgets& ui, SymbolBuilder& parent, int frame);
/// `txtInfo`, in small print along the bottom edge.
void addInfoLine(const Widgets& ui, SymbolBuilder& parent, int frame);

}  // namespace lumora::screens
