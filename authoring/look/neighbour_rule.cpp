// A close-up of a thing on a shelf, a table, a sill or an altar top shows what stands beside it on
// that top wherever its camera sees it, as the room does: a neighbour that would run under the
// chrome is cut and faded before it, never left out, or the top would look swept bare around the
// prop. Only what lies there to be taken stays out, as it belongs to its own view.

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "authoring/level/casting.h"
#include "authoring/level/framing.h"
#include "authoring/level/room_art.h"
#include "authoring/look/likeness.h"
#include "authoring/look/look_rules.h"
#include "authoring/look/placed.h"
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

/// The two largest boxes of the stage clear of the chrome: above the link icons, and beside them.
constexpr Rect CLEAR[]{
    {0, TOP_BAR.height, INVENTORY.x, BOTTOM_ROW.y - TOP_BAR.height},
    {BOTTOM_ROW.x + BOTTOM_ROW.width, TOP_BAR.height, INVENTORY.x - BOTTOM_ROW.x - BOTTOM_ROW.width,
     STAGE.height - TOP_BAR.height}};

bool inView(const Rect& onStage) {
    for (const Rect& clear : CLEAR) {
        const Rect seen = onStage.intersection(clear);
        if (!seen.empty() && std::min(seen.width, seen.height) >= LEAST_SEEN) return true;
    }
    return false;
}

bool livesOnlyOn(const Placement& placement, int frame) {
    return placement.firstFrame == frame && placement.lastFrame == frame;
}

const Placement* placedOn(const Symbol& scene, int frame, std::string_view name) {
    for (const Placement& placement : scene.children) {
        if (placement.name == name && frame >= placement.firstFrame && frame <= placement.lastFrame)
            return &placement;
    }
    return nullptr;
}

/// The opaque picture over the whole stage that a screen's own frame starts with: its room, seen
/// through the screen's camera.
const Placement* backdropOn(const Movie& movie, const Symbol& scene, int frame) {
    for (const Placement& placement : scene.children) {
        const auto* picture = std::get_if<PictureId>(&placement.content);
        if (!picture || !livesOnlyOn(placement, frame) || !movie[*picture].opaque) continue;
        const Rect box = poseAt(placement, frame).matrix().apply(movie[*picture].bounds);
        if (box.grown(1).intersection(STAGE) == STAGE) return &placement;
    }
    return nullptr;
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

std::vector<Piece> piecesOf(const std::vector<Stroke>& strokes, const Matrix& toRoom) {
    std::map<int, Piece> pieces;
    for (const Stroke& stroke : strokes) {
        if (stroke.furniture < 0) continue;
        const Rect box = toRoom.apply(stroke.traced);
        auto [piece, isNew] = pieces.try_emplace(stroke.furniture, Piece{nameOf(stroke), box});
        if (!isNew) piece->second.box = piece->second.box.united(box);
    }
    std::vector<Piece> found;
    for (auto& [index, piece] : pieces) found.push_back(std::move(piece));
    return found;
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

}  // namespace

Breaches checkNeighbours(const BuiltLevel& level) {
    const Movie& movie = level.movie;
    const Symbol& scene = sceneOf(movie);
    const auto frameOf = [&](const std::string& label) {
        const auto found = std::ranges::find(scene.labels, label, &Label::name);
        return found == scene.labels.end() ? 0 : found->frame;
    };
    Strokes strokes(movie);
    Breaches found;
    const std::vector<View> views = shownViews(level.sheet);
    for (int room = 1; room <= level.sheet.rooms; ++room) {
        const int roomFrame = frameOf(roomLabel(room));
        const Scene::Room& choice = level.scene.rooms.at(static_cast<std::size_t>(room - 1));
        const std::string file =
            "assets/themes/" + level.scene.theme + "/rooms/" + choice.name + ".svg";
        const Placement* roomBackdrop = backdropOn(movie, scene, roomFrame);
        if (roomFrame == 0 || !roomBackdrop || !std::filesystem::exists(level.art.path(file)))
            continue;
        RoomArt art = RoomArt::load(level.art, level.scene.theme, choice.name);
        if (choice.mirrored) art = art.mirrored();
        const auto spotOf = [&](const View& view) -> const Spot* {
            const auto look = level.scene.views.find(view.label());
            return look == level.scene.views.end() ? nullptr : art.findSpot(look->second.spot);
        };
        const std::vector<Piece> pieces =
            piecesOf(strokes.of(std::get<PictureId>(roomBackdrop->content)),
                     poseAt(*roomBackdrop, roomFrame).matrix());

        for (const View& view : views) {
            const Spot* spot = spotOf(view);
            const int frame = frameOf(view.label());
            const Placement* backdrop = backdropOn(movie, scene, frame);
            if (view.inner || view.room != room || !spot || spot->kind != "top" || !backdrop ||
                level.sheet.findPuzzle(view.label()))
                continue;
            const float foot = spot->box.bottom();
            // The room's camera for this close-up: the backdrop is the room, looked at through it.
            const Matrix camera = poseAt(*backdrop, frame).matrix();
            for (const View& other : views) {
                const Spot* there = spotOf(other);
                if (&other == &view || other.inner || other.room != room || !there ||
                    there == spot || there->kind != "top" ||
                    std::abs(there->box.bottom() - foot) > SAME_TOP ||
                    (!other.hasMechanism() && !other.objects.empty()))
                    continue;
                const Placement* copy = roomCopy(movie, scene, roomFrame, other, there->box);
                if (!copy) continue;
                const Matrix inRoom = poseAt(*copy, roomFrame).matrix();
                const Rect box =
                    inRoom.apply(drawnReach(movie, std::get<SymbolId>(copy->content), {1}));
                if (inView(camera.apply(box)) && !shownThrough(scene, frame, camera * inRoom))
                    found.push_back({view.label(), other.clip.empty() ? other.label() : other.clip,
                                     0,
                                     fmt::format("leaves out the {} beside it on the same top, "
                                                 "which its camera sees",
                                                 other.label())});
            }
            // Decor set in the room's spots stands on the top only if its own spot is a top of it.
            const auto elsewhere = [&](const Piece& piece) {
                bool decor = false;
                for (const auto& [place, name] : choice.decor) {
                    if (name != piece.name) continue;
                    decor = true;
                    const Spot* there = art.findSpot(place);
                    if (there && there->kind == "top" &&
                        std::abs(there->box.bottom() - foot) <= SAME_TOP)
                        return false;
                }
                return decor;
            };
            for (const Piece& piece : pieces) {
                const Rect onStage = camera.apply(piece.box);
                if (std::abs(piece.box.bottom() - foot) > FOOT_SLACK || elsewhere(piece) ||
                    art.carriesOtherTop(piece.box, foot) || !inView(onStage) ||
                    draws(scene, frame, strokes, piece, onStage))
                    continue;
                found.push_back({view.label(), piece.name, 0,
                                 "leaves out what stands beside it on the same top, which its "
                                 "camera sees"});
            }
        }
    }
    return found;
}

}  // namespace lumora
