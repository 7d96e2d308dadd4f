#include <algorithm>
#include <cmath>

#include "authoring/level/casting.h"
#include "authoring/level/catalogue.h"
#include "authoring/level/drawing.h"
#include "authoring/level/exhibit.h"
#include "authoring/level/movie_checks.h"
#include "authoring/level/room_art.h"
#include "authoring/look/look_rules.h"
#include "authoring/look/placed.h"

namespace lumora {
namespace {

bool isClass(const Movie& movie, const Placement& part, std::string_view kind) {
    const auto* symbol = std::get_if<SymbolId>(&part.content);
    return symbol && movie[*symbol].className == kind;
}

/// A lid, or a door, flap or panel that swings open on a hinge, or a blind that rolls up.
bool isLid(const Movie& movie, const Placement& part) {
    return isClass(movie, part, LID_CLASS) || isClass(movie, part, LEAF_CLASS) ||
           isClass(movie, part, ROLL_CLASS);
}

/// Below this share of its size across or down, a lid is taken for gone.
constexpr float FLAT = 0.01f;

/// Whether a lid shown shut as `seat` has gone, faded or squeezed to nothing.
bool vanished(const std::optional<Rect>& now, const Rect& seat) {
    return !now || now->width < FLAT * seat.width || now->height < FLAT * seat.height;
}

/// Below this share of its size across or down, a lid on its way open reads as gone: seen edge
/// on, it still shows its thickness.
constexpr float THIN = 0.08f;

/// How much of a lid shown shut as `seat` a part shows now.
float shownOf(const std::optional<Rect>& now, const Rect& seat) {
    if (!now) return 0;
    return std::min(now->width / seat.width, now->height / seat.height);
}

/// A part of the box: drawn on every frame, and never moving.
bool isStill(const Movie& movie, const Placement& part, int frames) {
    const auto same = [&](const Key& key) { return key.pose == part.keys.front().pose; };
    return part.name.empty() && part.visible && part.firstFrame == 1 && part.lastFrame >= frames &&
           !isLid(movie, part) && std::ranges::all_of(part.keys, same) &&
           poseAt(part, 1).alpha >= FADED;
}

/// Where the lid turns, in its own units: nothing for a lid that is not marked so.
std::optional<Point> hingeOf(const Movie& movie, const Placement& lid) {
    for (const Placement& part : movie[std::get<SymbolId>(lid.content)].children) {
        const auto* symbol = std::get_if<SymbolId>(&part.content);
        if (symbol && movie[*symbol].className == HINGE_CLASS) {
            const Pose pose = poseAt(part, 1);
            return Point{pose.x, pose.y};
        }
    }
    return std::nullopt;
}

/// A lid and where it sat shut, on the stage.
struct Lid {
    Rect now;
    Rect seat;
    std::optional<Point> hinge;
    std::optional<Point> hingeShut;
    bool setDown = true;  ///< it may be lifted off and laid by, as a lid; a door stays hung
};

/// Where a lid stands against its box.
enum class Rest { OnHinge, SetDown, OverTheBox, InTheAir };

/// A lid set down beside its box may lean on it, but one that lies mostly over the box's front
/// hangs there.
constexpr float OVER = 0.5f;

/// On its way to be set down, a lid may be lifted this share of its height off its seat: a hand
/// raises a stone lid a little before it sets it down against the urn.
constexpr float LIFT = 0.2f;

/// Whether the lid still rests on the box: turning on a hinge that stays on it, or set down no
/// higher than it sat, touching it and beside it. One still `onItsWay` may be lifted a little.
Rest restOf(const Lid& lid, const std::vector<Rect>& box, bool onItsWay) {
    const auto onBox = [&](const Rect& reach) {
        return std::ranges::any_of(box, [&](const Rect& part) { return reach.overlaps(part); });
    };
    if (lid.hinge && lid.hingeShut && std::abs(lid.hinge->x - lid.hingeShut->x) <= SLACK &&
        std::abs(lid.hinge->y - lid.hingeShut->y) <= SLACK &&
        onBox(Rect::around(*lid.hinge, 2 * SLACK, 2 * SLACK)))
        return Rest::OnHinge;
    if (lid.hinge && !lid.setDown) return Rest::InTheAir;
    const float lifted = onItsWay ? std::max(SLACK, LIFT * lid.seat.height) : SLACK;
    if (lid.now.bottom() < lid.seat.bottom() - lifted || !onBox(lid.now.grown(SLACK)))
        return Rest::InTheAir;
    float covered = 0;
    for (const Rect& part : box) covered = std::max(covered, area(lid.now.intersection(part)));
    return covered > OVER * area(lid.now) ? Rest::OverTheBox : Rest::SetDown;
}

/// In each frame from the opening on, a lid that still shows rests on the box it closes.
void checkLidsOf(const std::string& label, const Placed& mechanism, Breaches& found) {
    const Movie& movie = *mechanism.clip.movie();
    const auto& parts = mechanism.parts();
    const int frames = mechanism.clip.totalFrames();
    const auto hingeAt = [&](std::size_t lid, std::optional<Point> hinge) -> std::optional<Point> {
        if (!hinge) return std::nullopt;
        const Pose pose = poseAt(parts[lid], mechanism.clip.currentFrame());
        return mechanism.clip.toStage(pose.matrix().apply(*hinge));
    };
    // A lid folded away out of sight is fine when another part opens out where it was, as a lid's
    // back rising behind the rim or a folded sheet spreading.
    const auto takenOver = [&](std::size_t lid, const Rect& seat, int frame, float shows) {
        for (std::size_t other = 0; other < parts.size(); ++other) {
            if (other == lid || !parts[other].name.empty()) continue;
            mechanism.clip.gotoAndStop(1);
            const auto before = mechanism.partAt(other);
            mechanism.clip.gotoAndStop(frames);
            const auto open = mechanism.partAt(other);
            mechanism.clip.gotoAndStop(frame);
            const auto after = mechanism.partAt(other);
            // What takes over shows against its own size once open: a lid's back may be
            // drawn shorter than the lid.
            if (after && open && area(*after) > (before ? area(*before) : 0) + SLACK &&
                after->overlaps(seat.grown(SLACK)) && shownOf(after, *open) >= shows)
                return true;
        }
        return false;
    };
    for (std::size_t lid = 0; lid < parts.size(); ++lid) {
        if (!isLid(movie, parts[lid])) continue;
        const auto hinge = hingeOf(movie, parts[lid]);
        mechanism.clip.gotoAndStop(1);
        const auto seat = mechanism.partAt(lid);
        const auto hingeShut = hingeAt(lid, hinge);
        // The frame from which neither the lid nor what takes its place has shown, or none.
        int goneSince = 0;
        for (int frame = 2; seat && frame <= frames; ++frame) {
            mechanism.clip.gotoAndStop(frame);
            const auto there = mechanism.partAt(lid);
            // A lid passing edge on may thin for a frame, but not linger gone while its back has
            // yet to rise, as when the one folds away before the other starts.
            const bool gone = isClass(movie, parts[lid], LID_CLASS) &&
                              shownOf(there, *seat) < THIN && !takenOver(lid, *seat, frame, THIN);
            if (gone && goneSince > 0) {
                found.push_back({label, mechanism.path, goneSince,
                                 "its lid is gone from sight while it opens"});
                break;
            }
            goneSince = gone ? frame : 0;
            mechanism.clip.gotoAndStop(frame);
            // A door or flap swung open still shows as a strip at its hinge, or as a slab let
            // down, unless its back opens out where it was. Only what winds onto a drum may
            // leave a sliver.
            if (frame == frames && isClass(movie, parts[lid], LEAF_CLASS) &&
                !vanished(there, *seat) && shownOf(there, *seat) < THIN &&
                !takenOver(lid, *seat, frames, THIN)) {
                found.push_back({label, mechanism.path, frame,
                                 "its door or flap shrinks to a sliver as it opens"});
                continue;
            }
            mechanism.clip.gotoAndStop(frame);
            if (vanished(there, *seat)) {
                // A lid does not melt away: open, it shows folded back or set down.
                if (frame == frames && !takenOver(lid, *seat, frames, 0))
                    found.push_back(
                        {label, mechanism.path, frame, "its lid shrinks to nothing as it opens"});
                continue;
            }
            std::vector<Rect> box, others;
            for (std::size_t index = 0; index < parts.size(); ++index) {
                const auto part = mechanism.partAt(index);
                if (!part || index == lid) continue;
                if (isStill(movie, parts[index], frames)) box.push_back(*part);
                if (parts[index].name.empty()) others.push_back(*part);
            }
            // A thing held in the hand, an envelope or a folded sheet, may move all over while
            // it opens: its flaps rest on the rest of it.
            if (box.empty()) box = others;
            const Rest rest = restOf({*there, *seat, hingeAt(lid, hinge), hingeShut,
                                      !isClass(movie, parts[lid], LEAF_CLASS)},
                                     box, frame < frames);
            if (rest == Rest::OnHinge || rest == Rest::SetDown) continue;
            // Only where it ends: on the way down it may pass over the box.
            if (rest == Rest::OverTheBox && frame < frames) continue;
            found.push_back({label, mechanism.path, frame,
                             rest == Rest::OverTheBox
                                 ? "its lid is set down over the front of the box it closes"
                                 : "its lid hangs in the air, clear of the box it closes"});
            break;
        }
    }
}

/// Risen by more than this share of its height, a part is lifted off what it sat on.
constexpr float RISEN = 0.1f;
/// Less than this share of its height still over the box, a lifted part is clear of it.
constexpr float HELD = 0.25f;

/// A part that is no lid but sits on the box, as a pile of books on a hollow one, may still be
/// lifted: open, it is set down no higher than it sat, or it stays in the box, as a letter half
/// out of its envelope. Lifted and left clear of the box, it hangs in the air.
void checkLiftedOf(const std::string& label, const Placed& mechanism, Breaches& found) {
    const Movie& movie = *mechanism.clip.movie();
    const auto& parts = mechanism.parts();
    const int frames = mechanism.clip.totalFrames();
    for (std::size_t lifted = 0; lifted < parts.size(); ++lifted) {
        const Placement& part = parts[lifted];
        if (!part.name.empty() || isLid(movie, part) || isStill(movie, part, frames)) continue;
        mechanism.clip.gotoAndStop(1);
        const auto seat = mechanism.partAt(lifted);
        mechanism.clip.gotoAndStop(frames);
        const auto there = mechanism.partAt(lifted);
        // What grows, shrinks or fades as it opens is no thing carried off whole.
        if (!seat || !there || area(*there) < 0.5f * area(*seat) ||
            there->bottom() >= seat->bottom() - std::max(SLACK, RISEN * seat->height))
            continue;
        // Only what sat on the box is lifted off it: a picture pushed up a wall is another matter.
        bool sat = false;
        float over = 0;
        for (std::size_t index = 0; index < parts.size(); ++index) {
            if (index == lifted || !isStill(movie, parts[index], frames)) continue;
            mechanism.clip.gotoAndStop(1);
            const auto under = mechanism.partAt(index);
            sat = sat ||
                  (under && under->y >= seat->centre().y &&
                   under->bottom() > seat->bottom() + SLACK && under->overlaps(seat->grown(SLACK)));
            mechanism.clip.gotoAndStop(frames);
            if (const auto box = mechanism.partAt(index))
                over = std::max(over, there->intersection(*box).height);
        }
        if (sat && over < HELD * there->height)
            found.push_back({label, mechanism.path, frames,
                             "it is lifted off and left in the air over the box"});
    }
}

/// Where a part paints on the stage on the clip's present frame, a turned picture as drawn.
std::optional<Rect> inkAt(const Placed& mechanism, std::size_t index) {
    const auto box = mechanism.partAt(index);
    const Placement& part = mechanism.parts()[index];
    const auto* picture = std::get_if<PictureId>(&part.content);
    if (!box || !picture) return box;
    const Clip& clip = mechanism.clip;
    const Matrix matrix = stageMatrixOf(clip) * poseAt(part, clip.currentFrame()).matrix();
    if (matrix.b == 0 && matrix.c == 0) return box;
    return drawnOnStage(*clip.movie(), *picture, matrix, *box);
}

/// Whether a view's prop stands on a floor or a shelf, rather than hanging on a wall.
bool standsOnFloor(const BuiltLevel& level, const Catalogue& catalogue, const View& view) {
    const auto look = level.scene.views.find(view.label());
    if (look == level.scene.views.end() || look->second.prop.empty() ||
        look->second.prop == Scene::NONE)
        return false;
    const Names& mounts = catalogue.prop(look->second.prop).mounts;
    return !includes(mounts, "wall") && (includes(mounts, "floor") || includes(mounts, "top"));
}

/// Whether a view's prop stands in a `top` spot: on a shelf, a console or a plinth, known to bear
/// it only as wide as it stands there.
bool standsOnTop(const BuiltLevel& level, const Catalogue& catalogue, const View& view) {
    const auto look = level.scene.views.find(view.label());
    if (look == level.scene.views.end() || view.room < 1 ||
        view.room > std::ssize(level.scene.rooms))
        return false;
    const std::string& room = level.scene.rooms[view.room - 1].name;
    if (!includes(catalogue.rooms(), room)) return false;
    // The spot lives in the room's art, which must outlive it.
    const RoomArt art = RoomArt::load(level.art, level.scene.theme, room);
    const Spot* spot = art.findSpot(look->second.spot);
    return spot && spot->kind == "top";
}

/// A part that stands on the floor, as a bucket turned over what it hides, keeps touching it as
/// it opens: tipped over, it lies on its side there. Lifted and left clear of it, whole and in
/// sight, it hangs in the air. On a shelf (`narrow`) it also comes to rest within the width the
/// prop stood in, or it lies past the edge.
void checkGroundedOf(const std::string& label, const Placed& mechanism, bool narrow,
                     Breaches& found) {
    const Movie& movie = *mechanism.clip.movie();
    const auto& parts = mechanism.parts();
    const int frames = mechanism.clip.totalFrames();
    mechanism.clip.gotoAndStop(1);
    float floor = 0;
    Rect footprint;
    for (std::size_t index = 0; index < parts.size(); ++index)
        if (const auto part = inkAt(mechanism, index)) {
            floor = std::max(floor, part->bottom());
            footprint = footprint.united(*part);
        }
    for (std::size_t standing = 0; standing < parts.size(); ++standing) {
        const Placement& part = parts[standing];
        if (!part.name.empty() || isLid(movie, part) || isStill(movie, part, frames)) continue;
        mechanism.clip.gotoAndStop(1);
        const auto seat = inkAt(mechanism, standing);
        if (!seat || seat->bottom() < floor - SLACK) continue;
        bool aloft = false;
        for (int frame = 2; frame <= frames; ++frame) {
            mechanism.clip.gotoAndStop(frame);
            const auto there = inkAt(mechanism, standing);
            // What fades or shrinks away is no thing carried off whole.
            if (!there || area(*there) < 0.5f * area(*seat)) continue;
            // What is drawn shorter for its width lies on the floor as it is drawn back along
            // it, as a rug rolled up: its near edge rises by as much as it is shortened.
            const float shortened =
                std::max(0.f, seat->height * there->width / seat->width - there->height);
            if (floor - there->bottom() - shortened <= std::max(SLACK, RISEN * seat->height))
                continue;
            found.push_back({label, mechanism.path, frame,
                             "it is lifted off the floor it stood on and left in the air"});
            aloft = true;
            break;
        }
        if (!narrow || aloft) continue;
        mechanism.clip.gotoAndStop(frames);
        const auto rest = inkAt(mechanism, standing);
        if (!rest || area(*rest) < 0.25f * area(*seat)) continue;
        // With its middle out past the edge it would topple off a shelf no wider than the prop,
        // and a prop may be cast onto any shelf it fits.
        const float past =
            std::max(0.f, footprint.x - rest->x) + std::max(0.f, rest->right() - footprint.right());
        if (past > std::max(SLACK, rest->width / 2))
            found.push_back({label, mechanism.path, frames,
                             "it comes to rest with its middle past the edge of the shelf it "
                             "stood on"});
    }
}

}  // namespace

Breaches checkLids(const BuiltLevel& level) {
    LevelOnStage shown(level.movie);
    const Clip& scene = shown.scene;
    const Catalogue catalogue(level.art, level.scene.theme);
    Breaches found;
    for (const View& view : shownViews(level.sheet)) {
        if (!view.hasMechanism() || view.clip.empty() || !scene.gotoAndStop(view.label())) continue;
        // The room's copy is the same clip seen from afar.
        if (const auto mechanism = placedIn(level.movie, scene, view.clip)) {
            checkLidsOf(view.label(), *mechanism, found);
            checkLiftedOf(view.label(), *mechanism, found);
            if (standsOnFloor(level, catalogue, view))
                checkGroundedOf(view.label(), *mechanism, standsOnTop(level, catalogue, view),
                                found);
        }
    }
    return found;
}

}  // namespace lumora
