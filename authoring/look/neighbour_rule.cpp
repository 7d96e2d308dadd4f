// A close-up of a thing on a shelf, a table, a sill or an altar top shows what stands beside it on
// that top wherever its camera sees it, as the room does: a neighbour that would run under the
// chrome is cut and faded before it, never left out, or the top would look swept bare around the
// prop, and that holds for what lies there to be taken: the key beside the fuse.
//
// Likewise every close-up shows what stands on the floor behind or beside its prop and what hangs
// on the wall beside it, wherever its camera sees a fair part of it: the backdrop is the place the
// player just looked at, not a bare wall.

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "authoring/level/casting.h"
#include "authoring/level/catalogue.h"
#include "authoring/level/framing.h"
#include "authoring/level/room_art.h"
#include "authoring/level/room_set.h"
#include "authoring/look/likeness.h"
#include "authoring/look/look_rules.h"
#include "authoring/look/placed.h"
#include "authoring/look/states.h"
#include "authoring/skins/chrome_regions.h"

namespace lumora {
namespace {

/// Between the feet of two spots on one top, past the rounding.
constexpr float SAME_TOP = 2;
/// Between a spot's foot and the foot of furniture that the room draws on that top.
constexpr float FOOT_SLACK = 4;
/// Less of a neighbour than this each way in the stage clear of the chrome, and the camera hardly
/// sees it.
constexpr float LEAST_SEEN = 12;
/// As faint as this, a piece of the room reads as part of the wall behind it.
constexpr float FAINT = 0.13f;

/// As wide as this on the stage, a close-up holds its prop and what stands next to it on its top
/// clear of the arrows at the stage's sides.
constexpr float HELD_WIDE = 680;
/// A camera steps back no less than this at a time.
constexpr float LEAST_STEP_BACK = 0.93f;
/// What a thing's shadow and handles may add to the width of its drawing.
constexpr float NEAR_SLACK = 12;

/// Less than this each way, what stands on the floor or hangs on the wall around a close-up's prop
/// may be left out as a sliver that the frame cuts away.
constexpr float LEAST_FRAMED = 24;

bool inView(const Rect& onStage, float least = LEAST_SEEN) {
    for (const Rect& clear : CLEAR) {
        const Rect seen = onStage.intersection(clear);
        if (!seen.empty() && std::min(seen.width, seen.height) >= least) return true;
    }
    return false;
}

bool livesOnlyOn(const Placement& placement, int frame) {
    return placement.firstFrame == frame && placement.lastFrame == frame;
}

/// The room's copy of a view's thing: its clip, or for a thing with none, the clip of the screen's
/// own frame that stands in its spot.
const Placement* roomCopy(const Movie& movie, const Symbol& scene, int frame, const View& view,
                          const Rect& spot) {
    if (!view.clip.empty()) {
        const Placement* copy = placedOn(scene, frame, view.clip);
        return copy && std::holds_alternative<SymbolId>(copy->content) ? copy : nullptr;
    }
    for (const Placement& placement : scene.children) {
        const auto* symbol = std::get_if<SymbolId>(&placement.content);
        if (!symbol || !placement.name.empty() || !livesOnlyOn(placement, frame)) continue;
        const Rect box = poseAt(placement, frame).matrix().apply(drawnReach(movie, *symbol, {1}));
        if (spot.contains({box.centre().x, box.bottom() - 1})) return &placement;
    }
    return nullptr;
}

/// Whether a clip of the screen's own frame stands where `matrix` puts the room's copy of a thing:
/// the camera's view of it, whatever it is drawn with.
bool shownThrough(const Symbol& scene, int frame, const Matrix& matrix) {
    const auto near = [](float a, float b, float by) { return std::abs(a - b) <= by; };
    return std::ranges::any_of(scene.children, [&](const Placement& placement) {
        if (!std::holds_alternative<SymbolId>(placement.content) || frame < placement.firstFrame ||
            frame > placement.lastFrame)
            return false;
        const Matrix shown = poseAt(placement, frame).matrix();
        return near(shown.a, matrix.a, 1e-3f) && near(shown.d, matrix.d, 1e-3f) &&
               near(shown.b, matrix.b, 1e-3f) && near(shown.c, matrix.c, 1e-3f) &&
               near(shown.tx, matrix.tx, SLACK) && near(shown.ty, matrix.ty, SLACK);
    });
}

/// What a piece of furniture or decor goes by.
std::string nameOf(const Stroke& stroke) {
    return stroke.marks.empty() ? stroke.fixture : stroke.marks.front();
}

/// A piece of furniture or decor that a room draws, in the room's coordinates.
struct Piece {
    std::string name;
    Rect box;
    /// Where each of its shapes reaches, which may leave much of its box bare, as two palms at
    /// either end of a room marked as one.
    std::vector<Rect> parts;
    int number = -1;  ///< among the pieces of its picture, in their order
    Rect reach;       ///< of all its shapes, lines and shades too
};

/// Reads the strokes of a movie's documents once.
class Strokes {
public:
    explicit Strokes(const Movie& movie) : movie_(movie) {}

    const std::vector<Stroke>& of(PictureId picture) {
        const std::uint32_t document = movie_[picture].document;
        auto [known, isNew] = read_.try_emplace(document);
        if (isNew) known->second = strokesOf(movie_.documents[document]);
        return known->second;
    }

private:
    const Movie& movie_;
    std::map<std::uint32_t, std::vector<Stroke>> read_;
};

/// Whether a stroke tells where its piece reaches: the tiles of a pattern that fills a shape, a
/// bundle of specks each, run past it to the pattern's grid.
bool outlinesItsPiece(const Stroke& stroke) {
    return stroke.covers || stroke.pieces == 1;
}

std::vector<Piece> piecesOf(const std::vector<Stroke>& strokes, const Matrix& toRoom) {
    std::map<int, Piece> pieces;
    std::map<int, Piece> outlined;
    for (const Stroke& stroke : strokes) {
        if (stroke.furniture < 0) continue;
        const Rect box = toRoom.apply(stroke.traced);
        for (auto* found : {&pieces, &outlined}) {
            if (found == &outlined && !outlinesItsPiece(stroke)) continue;
            auto [piece, isNew] = found->try_emplace(
                stroke.furniture, Piece{nameOf(stroke), box, {}, stroke.furniture});
            if (!isNew) piece->second.box = piece->second.box.united(box);
            // What its clip paths leave of it, as a pattern's tiles run past the shape they fill.
            if (!stroke.shown.empty()) piece->second.parts.push_back(toRoom.apply(stroke.shown));
        }
    }
    std::vector<Piece> found;
    for (auto& [index, piece] : pieces) {
        const auto outline = outlined.find(index);
        const Rect reach = piece.box;
        found.push_back(outline == outlined.end() ? std::move(piece) : std::move(outline->second));
        found.back().reach = reach;
    }
    return found;
}

/// Whether the camera sees a fair part of the piece, by what its shapes reach.
bool inView(const Piece& piece, const Matrix& camera, float least) {
    for (const Rect& clear : CLEAR) {
        Rect seen;
        for (const Rect& part : piece.parts) {
            const Rect there = camera.apply(part).intersection(clear);
            if (!there.empty()) seen = seen.empty() ? there : seen.united(there);
        }
        if (!seen.empty() && std::min(seen.width, seen.height) >= least) return true;
    }
    return false;
}

/// Whether a picture of the screen's own frame draws the piece, seen, where `onStage` says.
bool draws(const Symbol& scene, int frame, Strokes& strokes, const Piece& piece,
           const Rect& onStage) {
    for (const Placement& placement : scene.children) {
        const auto* picture = std::get_if<PictureId>(&placement.content);
        if (!picture || !livesOnlyOn(placement, frame) || !placement.name.empty()) continue;
        const Pose pose = poseAt(placement, frame);
        if (pose.alpha < FAINT) continue;
        const Matrix matrix = pose.matrix();
        for (const Stroke& stroke : strokes.of(*picture)) {
            if (stroke.furniture < 0 || nameOf(stroke) != piece.name || stroke.opacity <= FAINT)
                continue;
            const Rect shown = matrix.apply(stroke.shown).intersection(STAGE);
            if (!shown.empty() && within(matrix.apply(stroke.traced), onStage.grown(3)))
                return true;
        }
    }
    return false;
}

/// Where the pictures of the screen's own frame draw the piece, seen, on the stage: each of its
/// shapes as far as its clip paths leave it.
std::vector<Rect> shownOf(const Symbol& scene, int frame, Strokes& strokes, const Piece& piece,
                          const Rect& onStage) {
    std::vector<Rect> shown;
    for (const Placement& placement : scene.children) {
        const auto* picture = std::get_if<PictureId>(&placement.content);
        if (!picture || !livesOnlyOn(placement, frame) || !placement.name.empty()) continue;
        const Pose pose = poseAt(placement, frame);
        if (pose.alpha < FAINT) continue;
        const Matrix matrix = pose.matrix();
        for (const Stroke& stroke : strokes.of(*picture)) {
            if (stroke.furniture < 0 || nameOf(stroke) != piece.name || stroke.opacity <= FAINT ||
                !within(matrix.apply(stroke.traced), onStage.grown(3)))
                continue;
            const Rect there = matrix.apply(stroke.shown).intersection(STAGE);
            if (!there.empty()) shown.push_back(there);
        }
    }
    return shown;
}

/// A room of a built level, as the rules of its close-ups read it.
struct RoomSeen {
    int number;
    int frame;  ///< the room's own screen
    const Scene::Room* choice;
    RoomArt art;
    std::vector<Piece> pieces;  ///< the furniture and decor that its picture draws
    PictureId picture{};
    Matrix toRoom;  ///< from its picture's coordinates

    const Spot* spotOf(const BuiltLevel& level, const View& view) const {
        const auto look = level.scene.views.find(view.label());
        return look == level.scene.views.end() ? nullptr : art.findSpot(look->second.spot);
    }
};

/// A piece's squares fall on a grid of their own here, where a thin shelf's brackets may fill
/// other squares than they do for the close-up that left it out: more than this share of them
/// under the bars, and the bars may cover the most of it.
constexpr float PIECE_UNDER_BARS = 0.5f;
/// Likewise, of a piece of which the camera sees only a small part, more than this share of that
/// part under the bars, and the bars may cover the most of it on the close-up's grid.
constexpr float PART_UNDER_BARS = 0.35f;

/// Reads where the pieces of a room's picture paint, once each, as the room's backdrops are built
/// from them: the boxes of a shelf's shapes, or of a boiler's pipes, cover far more of the wall
/// than they paint.
class PiecePaint {
public:
    explicit PiecePaint(const Movie& movie) : movie_(movie) {}

    /// Whether the top bar or the link icons, and the fades before them, cover the most of what
    /// `camera` sees of the piece, short of the inventory's column, or of the small part of it
    /// that `camera` sees: a close-up leaves it out rather than draw its foot or its top alone.
    bool mostlyUnderTheBars(const RoomSeen& room, const Piece& piece, const Matrix& camera) {
        const SolidInk& ink = inkOf(room, piece);
        return lumora::mostlyUnderTheBars(ink, camera * room.toRoom, {}, PIECE_UNDER_BARS) ||
               onlyAPartSeen(ink, camera * room.toRoom, PART_UNDER_BARS);
    }

private:
    const SolidInk& inkOf(const RoomSeen& room, const Piece& piece) {
        const std::uint32_t document = movie_[room.picture].document;
        auto [ink, isNew] = inks_.try_emplace({document, piece.number});
        if (isNew) {
            auto [alone, unread] = alone_.try_emplace(document);
            if (unread) alone->second = furnitureAlone(movie_.documents[document]);
            // Its lines are drawn as wide as a finger at most.
            constexpr float LINE_WIDTH = 8;
            const std::optional<Matrix> toPicture = room.toRoom.inverse();
            const auto number = static_cast<std::size_t>(piece.number);
            if (toPicture && number < alone->second.size()) {
                const std::string& art = alone->second[number];
                ink->second = solidInk(art, toPicture->apply(piece.reach).grown(LINE_WIDTH));
            }
        }
        return ink->second;
    }

    const Movie& movie_;
    std::map<std::uint32_t, std::vector<std::string>> alone_;  // by document
    std::map<std::pair<std::uint32_t, int>, SolidInk> inks_;
};

/// A close-up of a thing of the room.
struct CloseUp {
    const View* view;
    const Spot* spot;
    int frame;
    Matrix camera;  ///< the room's camera for it: its backdrop is the room looked at through it
};

/// Whether another view's thing stands where a close-up's backdrop must show it as the room does:
/// in its room, in a spot, and not lying there to be taken, which belongs to its own view.
bool standsAround(const View& other, const CloseUp& closeUp, const RoomSeen& room,
                  const Spot* there) {
    return &other != closeUp.view && !other.inner && other.room == room.number && there &&
           (other.hasMechanism() || other.objects.empty());
}

/// Calls `visit` with each room and each close-up of a thing in it that is no mini-puzzle.
template <typename Visit>
void forEachCloseUp(const BuiltLevel& level, Strokes& strokes, Visit&& visit) {
    const Movie& movie = level.movie;
    const Symbol& scene = sceneOf(movie);
    const auto frameOf = [&](const std::string& label) {
        const auto found = std::ranges::find(scene.labels, label, &Label::name);
        return found == scene.labels.end() ? 0 : found->frame;
    };
    const std::vector<View> views = shownViews(level.sheet);
    for (int room = 1; room <= level.sheet.rooms; ++room) {
        const int roomFrame = frameOf(roomLabel(room));
        const Scene::Room& choice = level.scene.rooms.at(static_cast<std::size_t>(room - 1));
        const std::string file =
            "assets/themes/" + level.scene.theme + "/rooms/" + choice.name + ".svg";
        const Placement* roomBackdrop = backdropOn(movie, scene, roomFrame);
        if (roomFrame == 0 || !roomBackdrop || !std::filesystem::exists(level.art.path(file)))
            continue;
        RoomSeen seen{
            room, roomFrame, &choice, RoomArt::load(level.art, level.scene.theme, choice.name), {}};
        if (choice.mirrored) seen.art = seen.art.mirrored();
        seen.picture = std::get<PictureId>(roomBackdrop->content);
        seen.toRoom = poseAt(*roomBackdrop, roomFrame).matrix();
        seen.pieces = piecesOf(strokes.of(seen.picture), seen.toRoom);
        for (const View& view : views) {
            const Spot* spot = seen.spotOf(level, view);
            const int frame = frameOf(view.label());
            const Placement* backdrop = backdropOn(movie, scene, frame);
            if (view.inner || view.room != room || !spot || !backdrop ||
                level.sheet.findPuzzle(view.label()))
                continue;
            visit(seen, CloseUp{&view, spot, frame, poseAt(*backdrop, frame).matrix()}, views);
        }
    }
}

/// Whether the piece stands on the top at `foot`, beside what stands in a spot there.
bool onTopAt(const RoomSeen& room, const Piece& piece, float foot) {
    // Decor set in the room's spots stands on the top only if its own spot is a top of it.
    bool decor = false;
    bool decorOnTop = false;
    for (const auto& [place, name] : room.choice->decor) {
        if (name != piece.name) continue;
        decor = true;
        const Spot* there = room.art.findSpot(place);
        decorOnTop = decorOnTop || (there && there->kind == "top" &&
                                    std::abs(there->box.bottom() - foot) <= SAME_TOP);
    }
    return (!decor || decorOnTop) && std::abs(piece.box.bottom() - foot) <= FOOT_SLACK &&
           !room.art.carriesOtherTop(piece.box, foot);
}

/// Whether what lies in the close-up's prop lies in its opening, where it keeps a finger's size on
/// the stage: as a lock's plate, that may hold the camera as close as it is.
bool heldInOpening(const BuiltLevel& level, const View& view, std::optional<Catalogue>& catalogue) {
    const auto look = level.scene.views.find(view.label());
    if (view.objects.empty() || look == level.scene.views.end() || look->second.prop.empty() ||
        look->second.prop == Scene::NONE)
        return false;
    if (!catalogue) catalogue.emplace(level.art, level.scene.theme);
    return catalogue->prop(look->second.prop).cavity.has_value();
}

/// Whether what lies in the close-up's opening would stand up out of it were the camera to step
/// back by `shrink`: it keeps a finger's size on the stage as the opening grows smaller, which
/// holds the camera as close as it is.
bool standsUpOutAt(const BuiltLevel& level, const CloseUp& closeUp,
                   std::optional<Catalogue>& catalogue, float shrink) {
    // A little may show over the rim, as the neck of a bottle in a crate.
    constexpr float RIM_OVER = 0.15f;
    const View& view = *closeUp.view;
    if (!heldInOpening(level, view, catalogue)) return false;
    const Movie& movie = level.movie;
    const Placement* clip = placedOn(sceneOf(movie), closeUp.frame, view.clip);
    const auto* symbol = clip ? std::get_if<SymbolId>(&clip->content) : nullptr;
    if (!symbol) return false;
    const Matrix toStage = poseAt(*clip, closeUp.frame).matrix();
    const Prop& prop = catalogue->prop(level.scene.views.at(view.label()).prop);
    const float opening = toStage.apply(prop.cavity->box).height;
    float tallest = 0;
    for (const Object& object : view.objects) {
        for (const Placement& child : movie[*symbol].children) {
            const auto* held = std::get_if<SymbolId>(&child.content);
            if (!held || child.name != object.child) continue;
            const Matrix at = toStage * poseAt(child, child.lastFrame).matrix();
            tallest = std::max(tallest, at.apply(drawnReach(movie, *held)).height);
        }
    }
    return (1 - RIM_OVER) * tallest > shrink * opening;
}

}  // namespace

Breaches checkStandsOn(const BuiltLevel& level) {
    const Movie& movie = level.movie;
    const Symbol& scene = sceneOf(movie);
    Strokes strokes(movie);
    std::optional<Catalogue> catalogue;
    Breaches found;
    forEachCloseUp(
        level, strokes,
        [&](const RoomSeen& room, const CloseUp& closeUp, const std::vector<View>& views) {
            const View& view = *closeUp.view;
            if (closeUp.spot->kind != "top" || (!view.hasMechanism() && !view.objects.empty()))
                return;
            const Rect& spot = closeUp.spot->box;
            const float foot = spot.bottom();
            // What the room stands it on: the furniture whose shapes lie just under its foot, not
            // what stands beside it on that top.
            const Point under{spot.centre().x, foot + 2};
            float depth = TOP_FRONT;
            for (const Piece& piece : room.pieces) {
                if (onTopAt(room, piece, foot) ||
                    !std::ranges::any_of(piece.parts,
                                         [&](const Rect& part) { return part.contains(under); }))
                    continue;
                depth = std::min(depth, piece.box.bottom() - foot);
                if (!draws(scene, closeUp.frame, strokes, piece, closeUp.camera.apply(piece.box)))
                    found.push_back(
                        {view.label(), piece.name, 0,
                         "stands on another top than its room's, which stands it on this"});
            }
            // Nor is a top bare that the room shows shared: what stands next to it there keeps in
            // view, clear of the inventory. A dial's or a keypad's plate keeps its size on the
            // stage, which holds the camera as close as it is.
            if (std::holds_alternative<DialLock>(view.mechanism) ||
                std::holds_alternative<Keypad>(view.mechanism))
                return;
            // Next to it is next to what the room draws of it, which may be wider than its spot.
            Rect box = spot;
            if (const Placement* copy = roomCopy(movie, scene, room.frame, view, spot))
                box = poseAt(*copy, room.frame)
                          .matrix()
                          .apply(drawnReach(movie, std::get<SymbolId>(copy->content), {1}));
            const auto besideOn = [&](const Spot* there, const std::string& name) {
                if (!there || there == closeUp.spot || there->kind != "top" ||
                    std::abs(there->box.bottom() - foot) > SAME_TOP)
                    return;
                const Rect& at = there->box;
                // Nearer than its own width, past what its shadow and handles add to its drawing.
                const float near = box.width - NEAR_SLACK;
                const bool next = at.x >= box.right() - SLACK
                                      ? at.x - box.right() < near
                                      : at.right() <= box.x + SLACK && box.x - at.right() < near;
                if (!next) return;
                // Stepping back far enough to hold it, the camera would leave what lies in the
                // opening standing up out of it.
                const Rect both = closeUp.camera.apply(box.united(at));
                if (both.width > HELD_WIDE &&
                    standsUpOutAt(level, closeUp, catalogue,
                                  std::min(HELD_WIDE / both.width, LEAST_STEP_BACK)))
                    return;
                const Rect seen =
                    closeUp.camera.apply(Rect{there->box.x, foot, there->box.width, 0});
                if (seen.x < STAGE.x - SLACK || seen.right() > INVENTORY.x + SLACK)
                    found.push_back({view.label(), name, 0,
                                     "stands on another top than its room's: its camera leaves "
                                     "out what stands next to it on that top"});
            };
            for (const View& other : views)
                if (standsAround(other, closeUp, room, room.spotOf(level, other)))
                    besideOn(room.spotOf(level, other),
                             other.clip.empty() ? other.label() : other.clip);
            for (const auto& [place, name] : room.choice->decor)
                if (name != Scene::NONE) besideOn(room.art.findSpot(place), name);
            // And enough of that top in front of its foot to tell it: seen too close, a table is
            // bare planks, and the links would hide its edge. What lies in an opening keeps a
            // finger's size on the stage, which may hold the camera as close as it is.
            if (heldInOpening(level, view, catalogue)) return;
            // The front tells the top by its size in the room, an apron or a cloth's hem: a slice
            // of it, however large on the stage, reads as bare planks.
            const Rect front = closeUp.camera.apply(Rect{spot.x, foot, spot.width, depth});
            const bool overLinks = front.x < BOTTOM_ROW.right() && front.right() > BOTTOM_ROW.x;
            if (front.bottom() > (overLinks ? BOTTOM_ROW.y : STAGE.bottom()) + SLACK)
                found.push_back(
                    {view.label(), view.clip.empty() ? view.label() : view.clip, 0,
                     "stands on another top than its room's: its camera sees too little "
                     "of the top in front of its foot to tell it"});
        });
    return found;
}

Breaches checkNeighbourParts(const BuiltLevel& level) {
    const Movie& movie = level.movie;
    const Symbol& scene = sceneOf(movie);
    Strokes strokes(movie);
    PiecePaint paint(movie);
    Breaches found;
    forEachCloseUp(
        level, strokes,
        [&](const RoomSeen& room, const CloseUp& closeUp, const std::vector<View>&) {
            for (const Piece& piece : room.pieces) {
                const Rect onStage = closeUp.camera.apply(piece.box);
                // Left out whole, it is the other rules' to judge.
                const std::vector<Rect> shown =
                    shownOf(scene, closeUp.frame, strokes, piece, onStage);
                if (shown.empty()) continue;
                const auto drawn = [&](const Rect& seen) {
                    return std::ranges::any_of(shown, [&](const Rect& there) {
                        const Rect both = there.intersection(seen);
                        return !both.empty() && std::min(both.width, both.height) >= LEAST_SEEN;
                    });
                };
                const bool partLeftOut = std::ranges::any_of(piece.parts, [&](const Rect& part) {
                    return std::ranges::any_of(CLEAR, [&](const Rect& clear) {
                        const Rect seen = closeUp.camera.apply(part).intersection(clear);
                        return !seen.empty() && std::min(seen.width, seen.height) >= LEAST_FRAMED &&
                               !drawn(seen);
                    });
                });
                // Under the bars it is left out whole: what is drawn by its name is another
                // piece, as the second of two desks.
                if (partLeftOut && !paint.mostlyUnderTheBars(room, piece, closeUp.camera))
                    found.push_back({closeUp.view->label(), piece.name, 0,
                                     "a neighbour part left out: the room shows it and the camera "
                                     "sees it, clear of the chrome"});
            }
        });
    return found;
}

Breaches checkNeighbours(const BuiltLevel& level) {
    const Movie& movie = level.movie;
    const Symbol& scene = sceneOf(movie);
    Strokes strokes(movie);
    PiecePaint paint(movie);
    Breaches found;
    forEachCloseUp(
        level, strokes,
        [&](const RoomSeen& room, const CloseUp& closeUp, const std::vector<View>& views) {
            const View& view = *closeUp.view;
            if (closeUp.spot->kind != "top") return;
            const float foot = closeUp.spot->box.bottom();
            for (const View& other : views) {
                const Spot* there = room.spotOf(level, other);
                // What lies there to be taken shows as the room has it, under its own name.
                const bool loose = !other.hasMechanism() && !other.objects.empty();
                if (&other == closeUp.view || other.inner || other.room != room.number || !there ||
                    there == closeUp.spot || there->kind != "top" ||
                    std::abs(there->box.bottom() - foot) > SAME_TOP)
                    continue;
                std::vector<std::pair<const Placement*, std::string>> copies;
                if (loose) {
                    for (const Object& object : other.objects)
                        copies.emplace_back(placedOn(scene, room.frame, object.child),
                                            object.child);
                } else {
                    copies.emplace_back(roomCopy(movie, scene, room.frame, other, there->box),
                                        other.clip.empty() ? other.label() : other.clip);
                }
                for (const auto& [copy, name] : copies) {
                    const auto* symbol = copy ? std::get_if<SymbolId>(&copy->content) : nullptr;
                    if (!symbol) continue;
                    const Matrix inRoom = poseAt(*copy, room.frame).matrix();
                    const Rect box = inRoom.apply(drawnReach(movie, *symbol, {1}));
                    // A part of it that would tell it wrong may be left out.
                    if (inView(closeUp.camera.apply(box)) &&
                        !shownThrough(scene, closeUp.frame, closeUp.camera * inRoom) &&
                        (loose ||
                         !mayBeLeftOut(statesSeen(movie, other, *symbol, closeUp.camera * inRoom),
                                       hiddenBy(movie, view, scene, closeUp.frame))))
                        found.push_back({view.label(), name, 0,
                                         fmt::format("leaves out the {} beside it on the same top, "
                                                     "which its camera sees",
                                                     other.label())});
                }
            }
            for (const Piece& piece : room.pieces) {
                const Rect onStage = closeUp.camera.apply(piece.box);
                if (!onTopAt(room, piece, foot) || !inView(onStage) ||
                    draws(scene, closeUp.frame, strokes, piece, onStage) ||
                    paint.mostlyUnderTheBars(room, piece, closeUp.camera))
                    continue;
                found.push_back({view.label(), piece.name, 0,
                                 "leaves out what stands beside it on the same top, which its "
                                 "camera sees"});
            }
        });
    return found;
}

Breaches checkSurroundings(const BuiltLevel& level) {
    const Movie& movie = level.movie;
    const Symbol& scene = sceneOf(movie);
    Strokes strokes(movie);
    PiecePaint paint(movie);
    Breaches found;
    forEachCloseUp(
        level, strokes,
        [&](const RoomSeen& room, const CloseUp& closeUp, const std::vector<View>& views) {
            const View& view = *closeUp.view;
            // What stands beside a prop on its own top is the other rule's.
            const bool onTop = closeUp.spot->kind == "top";
            const float foot = closeUp.spot->box.bottom();
            for (const View& other : views) {
                const Spot* there = room.spotOf(level, other);
                if (!standsAround(other, closeUp, room, there) ||
                    (onTop && there != closeUp.spot && there->kind == "top" &&
                     std::abs(there->box.bottom() - foot) <= SAME_TOP))
                    continue;
                const Placement* copy = roomCopy(movie, scene, room.frame, other, there->box);
                if (!copy) continue;
                const Matrix inRoom = poseAt(*copy, room.frame).matrix();
                const Rect box =
                    inRoom.apply(drawnReach(movie, std::get<SymbolId>(copy->content), {1}));
                if (inView(closeUp.camera.apply(box), LEAST_FRAMED) &&
                    !shownThrough(scene, closeUp.frame, closeUp.camera * inRoom) &&
                    !mayBeLeftOut(statesSeen(movie, other, std::get<SymbolId>(copy->content),
                                             closeUp.camera * inRoom),
                                  hiddenBy(movie, view, scene, closeUp.frame)))
                    found.push_back({view.label(), other.clip.empty() ? other.label() : other.clip,
                                     0,
                                     fmt::format("leaves out the {} around it, on the floor or the "
                                                 "wall, which its camera sees",
                                                 other.label())});
            }
            for (const Piece& piece : room.pieces) {
                const Rect onStage = closeUp.camera.apply(piece.box);
                if ((onTop && onTopAt(room, piece, foot)) ||
                    !inView(piece, closeUp.camera, LEAST_FRAMED) ||
                    draws(scene, closeUp.frame, strokes, piece, onStage) ||
                    paint.mostlyUnderTheBars(room, piece, closeUp.camera))
                    continue;
                found.push_back({view.label(), piece.name, 0,
                                 "leaves out what stands on the floor or hangs on the wall around "
                                 "it, which its camera sees"});
            }
        });
    return found;
}

}  // namespace lumora
