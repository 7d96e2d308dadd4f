#pragma once

#include "authoring/kit/theme.h"
#include "authoring/level/prop.h"
#include "controller/sheet.h"

namespace lumora {

/// What a view asks of the prop that stands for it.
struct Role {
    const View& view;
    bool showsPicture = false;  ///< a clue, or a mini-puzzle's board
    Names verbs;                ///< of the item that finally opens it

    /// Whether it is only objects that lie about.
    bool loose() const { return !view.hasMechanism() && !showsPicture && !view.objects.empty(); }
};

/// The score of a prop that should only be used when there is nothing else.
inline constexpr float UNSUITABLE = -100;

/// How well a prop plays a role. A few points make a preference.
float suitability(const Prop& prop, const Role& role, const Theme& theme);

}  // namespace lumora
