#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <regex>
#include <set>

#include "authoring/level/framing.h"
#include "authoring/level/grips.h"
#include "authoring/level/movie_checks.h"
#include "authoring/level/room_set.h"
#include "authoring/look/look_rules.h"
#include "authoring/look/placed.h"
#include "authoring/skins/chrome_regions.h"
#include "platform/timeline/stage.h"

namespace lumora {
namespace {

/// The least rim of a lock's plate around its wheels or keys, on the stage.
constexpr float PLATE_RIM = 5;

/// A control of the chrome and where it lies on one screen.
struct Control {
    std::string name;
    Rect box;
};

/// The scene's own controls, besides the rows of the HUD: the way back, the room arrows and the
/// mini-puzzles' buttons.
bool isControl(const std::string& name) {
    static const std::regex CONTROL("downbtn|closeBtn|reset_btn|skip_btn|hint_btn|b?d?main\\d*");
    return std::regex_match(name, CONTROL);
}

/// Clips of the chrome, whose children are not the level's to press.
bool isChrome(const std::string& name) {
    static const std::set<std::string, std::less<>> CHROME{"mcContent",
                                                           "_tween1",
                                                           "Home_btn",
                                                           "earnbtn",
                                                           "helpbtn",
                                                           "infrm_btn",
                                                           "zoomUI",
                                                           "pauseMc",
                                                           "congUI",
                                                           "OSTWYN",
                                                           "vhelp",
                                                           "mcSkip",
                                                           "mcGamePlayUiContainer"};
    return CHROME.contains(name) || isControl(name);
}

/// What a player presses or drags: hotspots, objects, wheels and keys, pieces, locks and strips.
bool isPressable(const std::string& name) {
    static const std::regex PRESSABLE("zoom\\d+\\w*|obj\\d+|q\\d+|i\\d+|lock1|loadMc1");
    return std::regex_match(name, PRESSABLE);
}

std::string joined(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "." + name;
}

/// Walks a movie's timelines for the clips that mark grips.
class GripFinder {
public:
    explicit GripFinder(const Movie& movie) : movie_(movie) {}

    struct Found {
        std::string path;
        int frame;
        Rect box;
    };

    /// Every place of every grip inside `symbol`, on `frames` of it, and on every frame of the
    /// clips within.
    void walk(SymbolId id, const std::vector<int>& frames, const Matrix& matrix,
              const std::string& path, std::vector<Found>& found) {
        const Symbol& symbol = movie_[id];
        for (const int frame : frames) {
            for (std::size_t index = 0; index < symbol.children.size(); ++index) {
                const Placement& child = symbol.children[index];
                const auto* inner = std::get_if<SymbolId>(&child.content);
                if (!inner || !child.visible || frame < child.firstFrame ||
                    frame > child.lastFrame || !holdsGrip(*inner))
                    continue;
                const Pose pose = poseAt(child, frame);
                if (pose.alpha < 0.05f || std::abs(pose.scaleX * pose.scaleY) < 1e-4f) continue;
                const Matrix placed = matrix * pose.matrix();
                const std::string name = child.name.empty() ? std::to_string(index) : child.name;
                const Symbol& marker = movie_[*inner];
                if (marker.className == GRIP_CLASS) {
                    found.push_back(
                        {joined(path, name), frame, placed.apply(Rect::enclosing(marker.shape))});
                    continue;
                }
                std::vector<int> all(static_cast<std::size_t>(marker.frameCount));
                std::iota(all.begin(), all.end(), 1);
                walk(*inner, all, placed, joined(path, name), found);
            }
        }
    }

private:
    bool holdsGrip(SymbolId id) {
        if (const auto known = holds_.find(id); known != holds_.end()) return known->second;
        const Symbol& symbol = movie_[id];
        bool holds = symbol.className == GRIP_CLASS;
        for (const Placement& child : symbol.children) {
            if (const auto* inner = std::get_if<SymbolId>(&child.content))
                holds = holds || holdsGrip(*inner);
        }
        return holds_[id] = holds;
    }

    const Movie& movie_;
    std::map<SymbolId, bool> holds_;
};

/// Every named clip under `clip` that a player presses, with its path from gameMc. What lets the
/// pointer through, such as a neighbour's object seen from a close-up, is scenery.
void pressablesIn(const Clip& clip, const std::string& path,
                  std::vector<std::pair<std::string, Clip>>& found) {
    for (const Clip& child : clip.children()) {
        const std::string name = child.name();
        if (isChrome(name) || !child.inputEnabled()) continue;
        const std::string at = joined(path, name);
        if (isPressable(name) || path.starts_with("puzz")) found.emplace_back(at, child);
        pressablesIn(child, at, found);
    }
}

/// The symbol of `gameMc`, inside `gamecontainer`.
SymbolId sceneSymbolOf(const Movie& movie) {
    SymbolId id = movie.root;
    for (const char* name : {"gamecontainer", "gameMc"}) {
        const auto& children = movie[id].children;
        const auto child = std::ranges::find(children, name, &Placement::name);
        if (child == children.end()) return id;
        id = std::get<SymbolId>(child->content);
    }
    return id;
}

/// The row of a lock's wheels or keys on the present screen, on its first frame.
std::optional<Rect> stripOf(const Clip& scene) {
    static const std::regex CONTROL("q\\d+");
    std::optional<Rect> strip;
    const auto walk = [&](const auto& self, const Clip& clip) -> void {
        for (const Clip& child : clip.children()) {
            if (isChrome(child.name())) continue;
            if (std::regex_match(child.name(), CONTROL)) {
                const Rect box = child.bounds();
                strip = strip ? strip->united(box) : box;
                continue;
            }
            self(self, child);
        }
    };
    // What stands beside the prop keeps its view's name and keys but takes no input: its keys
    // are no part of this lock's strip.
    for (const Clip& view : scene.children())
        if (view.name().starts_with("zm") && view.inputEnabled()) walk(walk, view);
    return strip;
}

bool isScreen(const std::string& label) {
    static const std::regex SCREEN("main\\d+|zoom\\d+|iner\\d+");
    return std::regex_match(label, SCREEN);
}

}  // namespace

Breaches furnitureUnderLinks(const ArtLibrary& art, std::string_view materials, const RoomArt& room,
                             const std::string& label) {
    Breaches found;
    for (const Furnishing& piece : furnishingsOf(art, materials, room)) {
        const Rect under = piece.reach.intersection(LINKS);
        if (piece.underfoot || under.width <= 2 || under.height <= 2) continue;
        found.push_back({label, piece.name, 0,
                         fmt::format("the room's {} stands under the link icons, {:.0f} by {:.0f} "
                                     "of it",
                                     piece.name, under.width, under.height)});
    }
    return found;
}

Breaches checkControls(const BuiltLevel& level) {
    LevelOnStage shown(level.movie);
    const Clip& scene = shown.scene;
    GripFinder grips(level.movie);
    Breaches found;
    std::set<std::string> told;
    const auto tell = [&](Breach breach) {
        if (told.insert(breach.label + " " + breach.clip + " " + breach.what).second)
            found.push_back(std::move(breach));
    };

    // A room's furniture stands clear of the links below it: a drawer, a door, a step or a barrel
    // there reads as pressed through the icons, or as one of them.
    if (!level.scene.rooms.empty()) {
        const Theme theme = Theme::load(level.art, level.scene.theme);
        for (const LevelRoom& room : roomsOf(level))
            for (const Breach& breach :
                 furnitureUnderLinks(level.art, theme.materials, room.art, room.label))
                tell(breach);
    }

    std::vector<Label> screens;
    for (const Label& label : scene.labels())
        if (isScreen(label.name)) screens.push_back(label);
    for (const Label& label : screens) {
        scene.gotoAndStop(label.name);
        std::vector<Control> controls;
        for (const ChromeRegion& region : CHROME)
            if (region.box != INVENTORY) controls.push_back({region.name, region.box});
        for (const Clip& child : scene.children())
            if (isControl(child.name())) controls.push_back({child.name(), child.bounds()});

        // Grips under any control, in every frame of the clips that carry them.
        std::vector<GripFinder::Found> places;
        grips.walk(sceneSymbolOf(level.movie), {label.frame}, stageMatrixOf(scene), "", places);
        for (const GripFinder::Found& place : places) {
            for (const Control& control : controls) {
                if (place.box.overlaps(control.box))
                    tell({label.name, place.path, place.frame,
                          "a part drawn to be pressed lies under " + control.name});
            }
        }

        // Nor does a lock's strip of wheels or keys lie across one, shut, leaving the rest of it
        // in sight around the strip; one hidden whole, under the keys or the plate's rim around
        // them, is not seen.
        // The room's copy is the close-up's, drawn smaller.
        const auto strip = label.name.starts_with("zoom") ? stripOf(scene) : std::nullopt;
        if (strip) {
            for (const GripFinder::Found& place : places) {
                const Rect over = place.box.intersection(*strip);
                if (place.frame != 1 || over.width < 1 || over.height < 1 ||
                    holds(strip->grown(PLATE_RIM), place.box))
                    continue;
                tell({label.name, place.path, place.frame,
                      fmt::format("the lock's strip lies across a part drawn to be pressed, {:.0f} "
                                  "by {:.0f} of it",
                                  over.width, over.height)});
            }
        }

        // Nothing to press under the rows of the HUD, in any frame of the clips that hold it.
        const auto pressablesClear = [&](int frame) {
            std::vector<std::pair<std::string, Clip>> pressables;
            pressablesIn(scene, "", pressables);
            for (const auto& [path, clip] : pressables) {
                for (const ChromeRegion& region : CHROME) {
                    const Rect under = clip.bounds().intersection(region.box);
                    if (region.box == INVENTORY || under.empty()) continue;
                    tell({label.name, path, frame,
                          fmt::format("it lies under {}, {:.0f} by {:.0f} of it", region.name,
                                      under.width, under.height)});
                }
            }
        };
        pressablesClear(0);
        for (const Clip& child : scene.children()) {
            if (isChrome(child.name()) || child.totalFrames() < 2) continue;
            for (int frame = 2; frame <= child.totalFrames(); ++frame) {
                child.gotoAndStop(frame);
                pressablesClear(frame);
            }
        }
    }
    return found;
}

}  // namespace lumora
