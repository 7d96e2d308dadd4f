// Nothing that a room or a view shows of its own may cross the chrome or leave the stage, in any
// frame of any of its clips. The backdrop behind a screen may, as it fills the stage; but behind a
// close-up, the furniture that the room art draws only faded, where it runs under the chrome.

#include <fmt/core.h>

#include <map>
#include <set>

#include "authoring/level/casting.h"
#include "authoring/level/drawing.h"
#include "authoring/level/exhibit.h"
#include "authoring/level/framing.h"
#include "authoring/level/movie_checks.h"
#include "authoring/level/room_set.h"
#include "authoring/look/likeness.h"
#include "authoring/look/look_rules.h"
#include "authoring/skins/chrome_regions.h"
#include "platform/timeline/stage.h"

namespace lumora {
namespace {

/// Less than this is lost in the antialiasing.
constexpr float SLACK = 1;
/// Fainter than this, a picture is not seen at all.
constexpr float UNSEEN = 0.05f;
/// As faint as this, the room art's furniture reads as part of the wall behind it.
constexpr float FADED = 0.13f;

/// A placement of the scene that belongs to the screen, and what to call it.
struct Own {
    const Placement* placement;
    std::string path;
    bool beside = false;  ///< stands beside a close-up's prop
};

bool livesOn(const Placement& placement, int frame) {
    return frame >= placement.firstFrame && frame <= placement.lastFrame;
}

/// Unnamed children go by their picture, or by their place among their siblings.
std::string nameOf(const Placement& placement, std::size_t index) {
    if (!placement.name.empty()) return placement.name;
    if (const auto* picture = std::get_if<PictureId>(&placement.content))
        return fmt::format("picture{}", static_cast<std::uint32_t>(*picture));
    return fmt::format("#{}", index);
}

/// Whether the placement is a picture over all the stage: solid, as a room behind the things, or
/// not, as a shade or a light over them.
bool coversStage(const Movie& movie, const Placement& placement, int frame, bool solid) {
    const auto* picture = std::get_if<PictureId>(&placement.content);
    if (!picture || movie[*picture].opaque != solid) return false;
    const Rect box = poseAt(placement, frame).matrix().apply(movie[*picture].bounds);
    return box.grown(SLACK).intersection(STAGE) == STAGE;
}

/// The names that a screen's own things go by, from the sheet, with the frames that it shows of
/// each (none listed for all of them, and 0 for the last), and whether they stand beside the prop
/// of a close-up.
struct OwnName {
    std::set<int> frames;
    bool beside = false;
};
using OwnNames = std::map<std::string, OwnName, std::less<>>;

OwnNames ownNames(const Sheet& sheet, const std::string& label) {
    OwnNames names;
    const auto addView = [&](const View& view, const std::set<int>& frames, bool beside) {
        if (!view.clip.empty()) names[view.clip] = {frames, beside};
        for (const Object& object : view.objects) names[object.child].beside = beside;
        for (const CluePiece& piece : view.cluePieces) names[piece.child].beside = beside;
    };
    const View* closeUp = sheet.findView(label);
    for (const View& view : shownViews(sheet)) {
        // The last frame stands for itself whatever the clip's length.
        if (view.label() == label) {
            addView(view, {}, false);
            names["lock1"];
            names["loadMc1"];
        } else if (!view.inner && roomLabel(view.room) == label) {
            addView(view, framesShownInRoom(view, 0), false);
        } else if (!view.inner && closeUp && !closeUp->inner && view.room == closeUp->room) {
            addView(view, framesShownInRoom(view, 0), true);
        }
    }
    return names;
}

/// What the screen at this frame shows of its own: the named things of its views, and the
/// unnamed clips that stand in front of the last solid picture covering the stage. Those behind a
/// shade stand beside the prop, and in a close-up so do the pictures there.
std::vector<Own> ownPlacements(const Movie& movie, const Symbol& scene, int frame, bool closeUp,
                               const OwnNames& names) {
    std::size_t front = 0;
    std::size_t shade = 0;
    for (std::size_t index = 0; index < scene.children.size(); ++index) {
        const Placement& placement = scene.children[index];
        if (!livesOn(placement, frame)) continue;
        if (coversStage(movie, placement, frame, true)) front = index + 1;
        if (coversStage(movie, placement, frame, false)) shade = index;
    }
    std::vector<Own> own;
    for (std::size_t index = 0; index < scene.children.size(); ++index) {
        const Placement& placement = scene.children[index];
        if (!livesOn(placement, frame)) continue;
        const auto named = names.find(placement.name);
        // Only this screen's own frame: the chrome's clips live on many. A picture counts where it
        // stands beside a close-up's prop, as the room's decor does.
        const bool ownFrame = placement.name.empty() && index >= front &&
                              placement.firstFrame == frame && placement.lastFrame == frame;
        const bool unnamedThing =
            ownFrame &&
            (std::holds_alternative<SymbolId>(placement.content) ||
             (closeUp && index < shade && !coversStage(movie, placement, frame, false)));
        if (named != names.end())
            own.push_back({&placement, nameOf(placement, index), named->second.beside});
        else if (unnamedThing)
            own.push_back({&placement, nameOf(placement, index), index < shade});
    }
    return own;
}

float intrusion(const Rect& box, const Rect& region);
float overhang(const Rect& box);

/// Whether a box reaches into the chrome or past the stage's edge.
bool breaches(const Rect& box) {
    for (const ChromeRegion& region : CHROME)
        if (intrusion(box, region.box) > SLACK) return true;
    return overhang(box) > SLACK;
}

/// Walks a clip through all of its frames, and its clips through theirs, and reports each
/// picture's box on the stage with where it lies.
class Walker {
public:
    using Visit = std::function<void(const std::string& path, const Rect& box)>;

    explicit Walker(const Movie& movie) : movie_(movie) {}

    void reportTo(Visit visit) { visit_ = std::move(visit); }

    /// What a picture paints: its window may be larger.
    Rect inkOf(PictureId id) {
        const Picture& picture = movie_[id];
        auto [known, isNew] = inks_.try_emplace(picture.document);
        if (isNew) known->second = lumora::inkOf(movie_.documents[picture.document]);
        return known->second.intersection(picture.bounds);
    }

    /// Where a picture paints on the stage. A turned one is drawn as it is turned where the upright
    /// box around it would breach the chrome or the stage's edge.
    Rect inkOf(PictureId id, const Matrix& matrix) {
        const Rect upright = matrix.apply(inkOf(id));
        if ((matrix.b == 0 && matrix.c == 0) || !breaches(upright)) return upright;
        return drawnOnStage(movie_, id, matrix, upright);
    }

    void walk(const Placement& placement, const Pose& pose, const std::string& path,
              const Matrix& parent, float alpha, const std::optional<Rect>& mask) {
        const float seen = alpha * pose.alpha;
        if (seen < UNSEEN || !placement.visible) return;
        const Matrix matrix = parent * pose.matrix();
        const auto clipped = [&](const Rect& box) { return mask ? box.intersection(*mask) : box; };
        if (const auto* picture = std::get_if<PictureId>(&placement.content)) {
            const Rect box = clipped(inkOf(*picture, matrix));
            if (!box.empty()) visit_(path, box);
            return;
        }
        if (const auto* text = std::get_if<Text>(&placement.content)) {
            const Rect box = clipped(matrix.apply(text->box));
            if (!text->text.empty() && !box.empty()) visit_(path, box);
            return;
        }
        const Symbol& symbol = movie_[std::get<SymbolId>(placement.content)];
        // A broken piece falling out of sight passes the chrome only on its way down.
        if (symbol.className == FALL_CLASS) return;
        std::optional<Rect> inner = mask;
        if (symbol.mask) {
            const Rect own = matrix.apply(*symbol.mask);
            inner = mask ? mask->intersection(own) : own;
        }
        for (int frame = 1; frame <= symbol.frameCount; ++frame) {
            for (std::size_t index = 0; index < symbol.children.size(); ++index) {
                const Placement& child = symbol.children[index];
                if (!livesOn(child, frame)) continue;
                walk(child, poseAt(child, frame), path + "." + nameOf(child, index), matrix, seen,
                     inner);
            }
        }
    }

private:
    const Movie& movie_;
    Visit visit_;
    std::map<std::uint32_t, Rect> inks_;
};

/// How far `box` reaches into `region`, or 0.
float intrusion(const Rect& box, const Rect& region) {
    const Rect overlap = box.intersection(region);
    if (overlap.empty()) return 0;
    return std::min(overlap.width, overlap.height);
}

float overhang(const Rect& box) {
    return std::max({STAGE.x - box.x, box.right() - STAGE.right(), STAGE.y - box.y,
                     box.bottom() - STAGE.bottom(), 0.f});
}

/// A picture that stands the same in every frame of its clip: in a close-up, the body of a thing
/// too large for the free stage, which may run under the link icons and the inventory as the room
/// behind it does. What moves, appears or fades on it may not.
bool isBody(const Placement& child, const Symbol& clip) {
    if (!std::holds_alternative<PictureId>(child.content) || child.firstFrame > 1 ||
        child.lastFrame < clip.frameCount)
        return false;
    const Pose first = poseAt(child, 1);
    for (int frame = 2; frame <= clip.frameCount; ++frame)
        if (!(poseAt(child, frame) == first)) return false;
    return true;
}

/// The breaches of one screen's own things.
void checkScreen(Walker& walker, const Movie& movie, const Symbol& scene, const std::string& label,
                 int frame, bool closeUp, const OwnNames& names, Breaches& found) {
    std::set<std::pair<std::string, std::string>> told;
    for (const Own& own : ownPlacements(movie, scene, frame, closeUp, names)) {
        const Placement& top = *own.placement;
        const Pose pose = poseAt(top, frame);
        const auto report = [&](int at, const std::string& path, const std::string& what,
                                float by) {
            if (told.insert({path, what}).second)
                found.push_back({label, path, at, fmt::format("{} by {:.0f}", what, by)});
        };
        // A close-up's still body may run under the link icons and the inventory, never under
        // the top bar, where the prop would look cut by the buttons. What stands beside it may
        // not, as it would look cut off, or worked with the buttons on it; but the stage's edge
        // may cut it, out of focus, as it cuts the room behind.
        const bool mayLeaveTheStage = closeUp && own.beside;
        const auto check = [&](int at, bool body = false) {
            return [&, at, body](const std::string& path, const Rect& box) {
                if (body) {
                    if (const float by = intrusion(box, TOP_BAR); by > SLACK)
                        report(at, path, "crosses the top bar", by);
                    return;
                }
                for (const ChromeRegion& region : CHROME) {
                    if (const float by = intrusion(box, region.box); by > SLACK)
                        report(at, path, fmt::format("crosses {}", region.name), by);
                }
                if (const float by = overhang(box); by > SLACK && !mayLeaveTheStage)
                    report(at, path, "runs past the stage's edge", by);
            };
        };
        if (const auto* id = std::get_if<SymbolId>(&top.content)) {
            // The screen's own clip goes through its frames as its scripts play it.
            const Symbol& symbol = movie[*id];
            const auto only = names.find(top.name);
            for (int at = 1; at <= symbol.frameCount; ++at) {
                if (only != names.end() && !only->second.frames.empty() &&
                    !only->second.frames.contains(at) &&
                    !(at == symbol.frameCount && only->second.frames.contains(0)))
                    continue;
                const Matrix matrix = pose.matrix();
                for (std::size_t index = 0; index < symbol.children.size(); ++index) {
                    const Placement& child = symbol.children[index];
                    if (!livesOn(child, at) || pose.alpha < UNSEEN) continue;
                    walker.reportTo(check(at, closeUp && !own.beside && isBody(child, symbol)));
                    walker.walk(
                        child, poseAt(child, at), own.path + "." + nameOf(child, index), matrix,
                        pose.alpha,
                        symbol.mask ? std::optional(matrix.apply(*symbol.mask)) : std::nullopt);
                }
            }
        } else {
            walker.reportTo(check(0));
            walker.walk(top, pose, own.path, {}, 1, std::nullopt);
        }
    }
}

/// The furniture that the backdrop of a close-up draws under the chrome, unfaded: it would look cut
/// by the buttons, or be pressed there in vain. `known` keeps the shapes of the documents read.
void checkBackdrop(const Movie& movie, const Symbol& scene, const std::string& label, int frame,
                   std::map<std::uint32_t, std::vector<Stroke>>& known, Breaches& found) {
    const Placement* backdrop = nullptr;
    for (const Placement& placement : scene.children) {
        if (placement.firstFrame == frame && placement.lastFrame == frame &&
            coversStage(movie, placement, frame, true))
            backdrop = &placement;
    }
    if (!backdrop) return;
    const Picture& picture = movie[std::get<PictureId>(backdrop->content)];
    auto [strokes, isNew] = known.try_emplace(picture.document);
    if (isNew) strokes->second = strokesOf(movie.documents[picture.document]);
    const Matrix matrix = poseAt(*backdrop, frame).matrix();
    std::map<std::pair<std::string, const char*>, float> under;
    for (const Stroke& stroke : strokes->second) {
        const bool furniture = !stroke.marks.empty() && (!stroke.building || stroke.held);
        if (!(furniture || !stroke.fixture.empty()) || stroke.opacity <= FADED) continue;
        const Rect box = matrix.apply(stroke.shown.intersection(picture.bounds));
        for (const ChromeRegion& region : CHROME) {
            // What the thing looked at stands on is the ground of the close-up, which may run
            // under the link icons as the floor does.
            if (stroke.held && region.box == BOTTOM_ROW) continue;
            if (const float by = intrusion(box, region.box); by > SLACK) {
                float& most = under[{stroke.marks.empty() ? stroke.fixture : stroke.marks.front(),
                                     region.name}];
                most = std::max(most, by);
            }
        }
    }
    for (const auto& [where, by] : under) {
        found.push_back({label, "backdrop." + where.first, 0,
                         fmt::format("runs under {} unfaded by {:.0f}", where.second, by)});
    }
}

}  // namespace

Breaches checkBounds(const BuiltLevel& level) {
    const Movie& movie = level.movie;
    LevelOnStage shown(movie);
    const Clip& gameMc = shown.scene;
    const Symbol& scene = sceneOf(movie);

    std::set<std::string> screens;
    for (int room = 1; room <= level.sheet.rooms; ++room) screens.insert(roomLabel(room));
    for (const View& view : shownViews(level.sheet)) {
        if (!level.sheet.findPuzzle(view.label())) screens.insert(view.label());
    }
    Breaches found;
    Walker walker(movie);
    std::map<std::uint32_t, std::vector<Stroke>> backdrops;
    for (const Label& label : scene.labels) {
        if (!screens.contains(label.name)) continue;
        // As the game goes there; the walk below then reads the frame it arrived at.
        gameMc.gotoAndStop(label.name);
        const View* view = level.sheet.findView(label.name);
        checkScreen(walker, movie, scene, label.name, gameMc.currentFrame(), view && !view->inner,
                    ownNames(level.sheet, label.name), found);
        if (view && !view->inner)
            checkBackdrop(movie, scene, label.name, gameMc.currentFrame(), backdrops, found);
    }
    return found;
}

}  // namespace lumora
