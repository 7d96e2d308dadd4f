#pragma once

#include <string>

#include "platform/timeline/movie.h"

namespace lumora {

/// The colours and shapes of one family of controls.
struct Look {
    Rgb bright, metal, tarnish;   ///< rims and glyphs, from lit to shaded
    Rgb faceTop, faceBottom;      ///< what the rims enclose
    Rgb actionTop, actionBottom;  ///< the face of the button that a screen is about
    Rgb glow;
    Rgb ink, softInk;  ///< text on a face
    float maxRadius;   ///< of a control's corners
    Text::Face face;
    bool wooden;  ///< panels show planks and scrollwork, not slabs and rivets

    /// The same look with tighter corners.
    Look squared(float radius) const;

    /// The gradients `uiRim`, `uiFace`, `uiAction`, `uiGlow` and `uiShadow`.
    std::string gradients() const;

    /// A rimmed face with a shadow that stays within `SHADOW_MARGIN` of the box.
    std::string plate(const Rect& box, std::string_view gradient = "uiFace") const;
    /// A sunken field, for slots, tracks and cards.
    std::string well(const Rect& box) const;
    /// A large ornamented plate.
    std::string panel(const Rect& box) const;
    /// A rule under a heading.
    std::string divider(Point centre, float width) const;
};

inline constexpr float SHADOW_MARGIN = 4;

/// Gold on dark wood, and round: the shell and the first skin.
inline constexpr Look GOLD_LOOK{0xfbe9ae, 0xd8a93f,          0x7d5414, 0x43290f, 0x1a0e06,
                                0x2f8a62, 0x0f3f30,          0xffc65a, 0xfbe9ae, 0xd9bf8c,
                                1000,     Text::Face::Serif, true};

/// Silver and cyan on blue slate, and square: the second skin.
inline constexpr Look SLATE_LOOK{0xeefaff, 0x8fc6dc,         0x3d6480, 0x22395a, 0x0a1426,
                                 0x1a9cc0, 0x0b4468,         0x5fe0ff, 0xe6f8ff, 0xa3c4d8,
                                 6,        Text::Face::Sans, false};

}  // namespace lumora
