#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "authoring/kit/theme.h"
#include "authoring/level/casting.h"
#include "authoring/level/catalogue.h"
#include "authoring/level/drawing.h"
#include "authoring/level/exhibit.h"
#include "authoring/level/framing.h"
#include "authoring/level/movie_checks.h"
#include "authoring/look/look_rules.h"
#include "authoring/look/placed.h"

namespace lumora {
namespace {

/// The share of its own height by which a thing held may stand up out of its opening, as a
/// bottle's neck over the rim of a crate; further up it is drawn over what stands behind.
constexpr float RIM_OVER = 0.15f;

/// How far, in stage units, a thing's foot may sink past the floor of its opening: it is set a
/// little into the ground so that it touches it.
constexpr float SUNK = 4;

/// What a child paints on the stage on the clip's present frame: its pictures as drawn, leaving
/// out the glow and the shadow that lie around a thing to take.
Rect inkOf(const Movie& movie, const Placement& child, const Matrix& parent, int frame) {
    const Matrix matrix = parent * poseAt(child, frame).matrix();
    if (const auto* picture = std::get_if<PictureId>(&child.content)) {
        const Rect box = matrix.apply(movie[*picture].bounds);
        if (matrix.b == 0 && matrix.c == 0 && movie[*picture].bounds.width < 1) return box;
        return drawnOnStage(movie, *picture, matrix, box);
    }
    const auto* symbol = std::get_if<SymbolId>(&child.content);
    if (!symbol || movie[*symbol].children.empty()) return {};
    // The thing itself is drawn last, over its gleam and its shadow.
    const Placement& thing = movie[*symbol].children.back();
    return inkOf(movie, thing, matrix, 1);
}

/// All that a part paints on the stage on a frame, leaving out what is hidden or faded.
Rect paintedBy(const Movie& movie, const Placement& part, const Matrix& parent, int frame) {
    if (!alive(part, frame) || !part.visible || poseAt(part, frame).alpha < FADED) return {};
    const Matrix matrix = parent * poseAt(part, frame).matrix();
    if (const auto* picture = std::get_if<PictureId>(&part.content))
        return drawnOnStage(movie, *picture, matrix, matrix.apply(movie[*picture].bounds));
    Rect painted;
    if (const auto* symbol = std::get_if<SymbolId>(&part.content))
        for (const Placement& child : movie[*symbol].children)
            painted = painted.united(paintedBy(movie, child, matrix, 1));
    return painted;
}

/// A card held up out of a holder stays in the opening it came from: within it, or standing up in
/// a mouth with its foot behind the holder's front. Grown over the holder, it hides it as if the
/// holder had gone.
void checkCards(const BuiltLevel& level, const Prop& prop, const View& view,
                const Placed& mechanism, Breaches& found) {
    const int last = mechanism.clip.totalFrames();
    mechanism.clip.gotoAndStop(last);
    const Matrix toStage = stageMatrixOf(mechanism.clip);
    const Theme theme = Theme::load(level.art, level.scene.theme);
    const Rect opening = toStage.apply(openingOf(level.art, theme.materials, prop));
    const auto& parts = mechanism.parts();
    // Where a sheet is still pinned up inside: a card that came from it takes its place.
    std::vector<Rect> sheets;
    for (const Placement& part : parts) {
        const auto* symbol = std::get_if<SymbolId>(&part.content);
        if (!symbol || level.movie[*symbol].className != SHEET_CLASS || !alive(part, last) ||
            poseAt(part, last).alpha < FADED)
            continue;
        std::vector<Point> corners;
        for (const Point& corner : level.movie[*symbol].shape)
            corners.push_back((toStage * poseAt(part, last).matrix()).apply(corner));
        if (!corners.empty()) sheets.push_back(Rect::enclosing(corners));
    }
    for (std::size_t held = 0; held < parts.size(); ++held) {
        const auto* symbol = std::get_if<SymbolId>(&parts[held].content);
        if (!symbol || level.movie[*symbol].className != HELD_CARD_CLASS) continue;
        const Rect card = paintedBy(level.movie, parts[held], toStage, last);
        if (card.empty()) continue;
        const std::string where = fmt::format("{}.card{}", mechanism.path, held);
        if (std::ranges::any_of(sheets, [&](const Rect& sheet) {
                return area(sheet.intersection(card)) > SLACK * SLACK;
            }))
            found.push_back({view.label(), where, last,
                             "the card lies over the sheet it came out of, which still hangs "
                             "behind it"});
        const float out = std::max(
            {opening.x - card.x, card.right() - opening.right(), card.bottom() - opening.bottom()});
        if (out > SLACK) {
            found.push_back({view.label(), where, last,
                             fmt::format("the card stands {:.0f} out of the opening it came "
                                         "from, over the holder",
                                         out)});
            continue;
        }
        if (card.y >= opening.y - SLACK) continue;
        // Up out of a mouth, its foot is hidden behind the front drawn over it.
        const float foot = card.bottom() - SLACK;
        const bool footHidden = std::ranges::any_of(
            parts.begin() + static_cast<std::ptrdiff_t>(held) + 1, parts.end(),
            [&](const Placement& part) {
                const Rect front = paintedBy(level.movie, part, toStage, last);
                return front.x <= card.x + SLACK && front.right() >= card.right() - SLACK &&
                       front.y <= foot && front.bottom() >= card.bottom();
            });
        if (!footHidden)
            found.push_back(
                {view.label(), where, last,
                 "the card stands up out of the opening it came from, over the holder"});
    }
}

}  // namespace

Breaches checkHolders(const BuiltLevel& level) {
    LevelOnStage shown(level.movie);
    const Clip& scene = shown.scene;
    const Catalogue catalogue(level.art, level.scene.theme);
    Breaches found;
    for (const View& view : shownViews(level.sheet)) {
        if (view.clip.empty() || !scene.gotoAndStop(view.label())) continue;
        const auto look = level.scene.views.find(view.label());
        if (look == level.scene.views.end() || look->second.prop.empty() ||
            look->second.prop == Scene::NONE)
            continue;
        const Prop& prop = catalogue.prop(look->second.prop);
        if (!prop.cavity) continue;
        const auto mechanism = placedIn(level.movie, scene, view.clip);
        if (!mechanism) continue;
        checkCards(level, prop, view, *mechanism, found);
        if (view.objects.empty()) continue;
        const int last = mechanism->clip.totalFrames();
        const auto& parts = mechanism->parts();
        // Parts that open out from nothing, as a lid's back rising behind the rim, with the line
        // they open out from where that is known.
        std::vector<std::optional<std::optional<float>>> opensOut(parts.size());
        mechanism->clip.gotoAndStop(1);
        for (std::size_t index = 0; index < parts.size(); ++index) {
            const auto shut = mechanism->partAt(index);
            if (!parts[index].name.empty() || (shut && area(*shut) >= SLACK)) continue;
            opensOut[index] = shut ? std::optional(shut->centre().y) : std::nullopt;
        }
        mechanism->clip.gotoAndStop(last);
        const Matrix toStage = stageMatrixOf(mechanism->clip);
        const Rect opening = toStage.apply(prop.cavity->box);
        for (std::size_t held = 0; held < parts.size(); ++held) {
            const Placement& part = parts[held];
            const bool isObject = std::ranges::any_of(
                view.objects, [&](const Object& object) { return object.child == part.name; });
            if (!isObject || !alive(part, last)) continue;
            const Rect ink = inkOf(level.movie, part, toStage, last);
            if (ink.empty()) continue;
            const std::string where = mechanism->path + "." + part.name;
            const float out = std::max({opening.y - RIM_OVER * ink.height - ink.y,
                                        ink.bottom() - opening.bottom() - SUNK, opening.x - ink.x,
                                        ink.right() - opening.right()});
            if (out > SLACK)
                found.push_back({view.label(), where, last,
                                 fmt::format("what it holds stands {:.0f} out of its opening, over "
                                             "the parts around it",
                                             out)});
            for (std::size_t index = 0; index < parts.size(); ++index) {
                const auto box = mechanism->partAt(index);
                if (index == held || !parts[index].name.empty() || !box ||
                    box->x > ink.centre().x || box->right() < ink.centre().x)
                    continue;
                // A front covers what it holds from below, as a rim; one that ends across its
                // upper half is drawn over it, as a handle across a token.
                if (index > held && box->y < ink.y + SLACK && box->bottom() > ink.y + SLACK &&
                    box->bottom() < ink.centre().y) {
                    found.push_back({view.label(), where, last,
                                     "the front of what holds it is drawn across its top"});
                    break;
                }
                // Behind it, only its top may stand over the inside of an open lid, which rises
                // from the back of the opening. What opens out round it, as the inside of a
                // bucket tipped over, holds it.
                if (index > held || !opensOut[index]) continue;
                // Its box may hold a shade cast far below what it paints.
                const Rect back = paintedBy(level.movie, parts[index], toStage, last);
                // A drawer's floor opens out downward, toward the viewer, under what it holds.
                const auto& from = *opensOut[index];
                const bool rises = !from || *from > back.centre().y;
                const bool risesBehind =
                    rises && back.y < ink.y - SLACK && back.bottom() < ink.bottom() - SLACK;
                const float over = back.bottom() - ink.y;
                if (risesBehind && over > RIM_OVER * ink.height + SLACK) {
                    found.push_back({view.label(), where, last,
                                     fmt::format("it stands {:.0f} up over the inside of the open "
                                                 "lid behind it",
                                                 over)});
                    break;
                }
            }
        }
    }
    return found;
}

}  // namespace lumora
