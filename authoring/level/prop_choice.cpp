/*
 * Scores how well a prop would serve in a role. A prop that cannot play the role starts from
 * `UNSUITABLE` instead of 0 but is still scored, and theme, verbs, picture space and plate fit
 * then shift the total.
 */
#include "authoring/level/prop_choice.h"

#include <algorithm>

#include "authoring/level/drawing.h"
#include "authoring/level/framing.h"
#include "authoring/level/plate.h"

namespace lumora {
namespace {

// The order matters: a loose role is settled before its view is considered, and a view that holds
// objects needs a cavity whatever its mechanism.
bool canPlay(const Prop& prop, const Role& role) {
    const View& view = role.view;
    if (role.loose()) return prop.is("stand");
    if (!view.hasMechanism()) return prop.is("clue") && prop.surface;
    if (!view.objects.empty() && !prop.cavity) return false;
    if (std::holds_alternative<OneClick>(view.mechanism) ||
        std::holds_alternative<Reveal>(view.mechanism))
        return prop.is("open");
    return prop.is("mount") || shareAny(prop.wants, role.verbs);
}

/// By how much a lock's plate would outgrow the face; 0 when it fits.
float overhang(const Prop& prop, const View& view) {
    const auto code = Code::of(view);
    if (!code || !prop.face) return 0;
    const Rect face = fitted(subjectOf(prop), CLOSE_UP).matrix().apply(prop.face->box);
    // If the plate fits the face only at 0.8 of its least scale, this gives 1 / 0.8 - 1 = 0.25,
    // which costs 10 points in the score.
    return std::max(0.f, Plate::LEAST_SCALE / fitted(Plate(*code).box(), face).scaleX - 1);
}

}  // namespace

float suitability(const Prop& prop, const Role& role, const Theme& theme) {
    const View& view = role.view;
    const bool exit = view.exit != Exit::None;
    float score = canPlay(prop, role) ? 0 : UNSUITABLE;
    if (exit != prop.is("exit")) score += exit ? UNSUITABLE / 2 : UNSUITABLE;
    if (exit && includes(theme.exits, prop.name)) score += 20;
    if (includes(theme.props, prop.name)) score += prop.name.starts_with(theme.name) ? 17 : 14;
    if (shareAny(prop.wants, role.verbs)) score += 9;
    // Boxes are kept for the locks and sockets that need their faces.
    if (!prop.is("mount")) score += 3;
    if (role.showsPicture && prop.surface)
        score += 2 + 8 * prop.surface->box.width / prop.focus.width;
    if (!view.hasMechanism() && prop.opens()) score -= 6;
    return score - 40 * overhang(prop, view);
}

}  // namespace lumora
