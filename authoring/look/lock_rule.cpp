#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "authoring/level/casting.h"
#include "authoring/level/catalogue.h"
#include "authoring/level/code.h"
#include "authoring/level/drawing.h"
#include "authoring/level/fitting.h"
#include "authoring/level/movie_checks.h"
#include "authoring/look/look_rules.h"
#include "authoring/look/placed.h"
#include "platform/timeline/stage.h"

namespace lumora {
namespace {

/// The share of its width by which a lock's plate may reach past each edge of what it is on, as a
/// rim over a door's moulding; further out it hangs on the wall.
constexpr float PLATE_RIM = 0.08f;

/// What the plate's picture leaves around it for its shadow, in stage units.
constexpr float PLATE_SHADE = 5;

Matrix stageMatrix(const Clip& clip) {
    const Point origin = clip.toStage({0, 0});
    const Point across = clip.toStage({1, 0}) - origin;
    const Point down = clip.toStage({0, 1}) - origin;
    return Matrix{across.x, across.y, down.x, down.y, origin.x, origin.y};
}

/// The prop that the view's clip draws, where the scene names one.
const Prop* propOf(const BuiltLevel& level, const Catalogue& catalogue, const View& view) {
    const auto look = level.scene.views.find(view.label());
    if (look == level.scene.views.end() || look->second.prop.empty() ||
        look->second.prop == Scene::NONE)
        return nullptr;
    return &catalogue.prop(look->second.prop);
}

std::optional<std::size_t> plateOf(const Code& code, const Placed& mechanism);

/// Whether the part keeps its place on every frame, as the body of the prop does.
bool isFixed(const Placed& mechanism, std::size_t part) {
    mechanism.clip.gotoAndStop(1);
    const auto shut = mechanism.partAt(part);
    if (!shut) return false;
    for (int frame = 2; frame <= mechanism.clip.totalFrames(); ++frame) {
        mechanism.clip.gotoAndStop(frame);
        const auto there = mechanism.partAt(part);
        if (!there || !within(*there, *shut) || !within(*shut, *there)) return false;
    }
    return true;
}

/// Whether the box lies on the prop's body: within a part that keeps its place and holds the
/// middle of the plate too, as an arm that only reaches in behind the prop does not.
bool onFixedBody(const Placed& mechanism, const Rect& box, Point plate) {
    for (std::size_t index = 0; index < mechanism.parts().size(); ++index) {
        mechanism.clip.gotoAndStop(1);
        const auto there = mechanism.partAt(index);
        if (mechanism.parts()[index].name.empty() && there && within(box, *there) &&
            there->contains(plate) && isFixed(mechanism, index))
            return true;
    }
    return false;
}

/// The button or strip sits on a part of the mechanism, and what it draws stays on it, or goes,
/// once it opens.
void checkCompanion(const BuiltLevel& level, const View& view, const Code& code,
                    const Placed& mechanism, const Clip& scene, Breaches& found) {
    const std::string name = code.dial ? "lock1" : "loadMc1";
    const auto companion = placedIn(level.movie, scene, name);
    if (!companion) return;
    const int openedFrame = !code.dial ? companion->clip.totalFrames()
                            : level.sheet.options.openedLockShowsShut ? 1
                                                                      : 2;
    mechanism.clip.gotoAndStop(1);
    companion->clip.gotoAndStop(1);
    const Rect armed = companion->clip.bounds();
    const auto mount = mechanism.partUnder(armed);
    if (!mount) {
        found.push_back({view.label(), name, 1,
                         fmt::format("hangs in the air: nothing of {} lies under it", view.clip)});
        return;
    }
    // What holds the button is held in its turn: on the prop, or fixed to it, never by itself on
    // the wall beside.
    const Rect holder = *mechanism.partAt(*mount);
    bool held = false;
    for (std::size_t index = 0; index < mechanism.parts().size() && !held; ++index) {
        const auto there = mechanism.partAt(index);
        held = index != *mount && there && !within(*there, holder) &&
               there->overlaps(holder.grown(SLACK));
    }
    // Off its plate, it is fastened to the prop's fixed body, all of it on a part that stays put
    // from shut to open: on an arm out over the wall it reads as a padlock hanging in the air.
    const auto plate = plateOf(code, mechanism);
    mechanism.clip.gotoAndStop(1);
    const bool onBody = plate && *mount != *plate &&
                        onFixedBody(mechanism, holder, mechanism.partAt(*plate)->centre());
    if (!held && !onBody) {
        found.push_back(
            {view.label(), name, 1,
             fmt::format("stands on its own: what holds it touches nothing of {}", view.clip)});
        return;
    }
    if (*mount != plate && !onBody) {
        found.push_back(
            {view.label(), name, 1,
             fmt::format("stands off its prop: what holds it lies on no fixed part of {}",
                         view.clip)});
        return;
    }
    companion->clip.gotoAndStop(openedFrame);
    for (int frame = 2; frame <= mechanism.clip.totalFrames(); ++frame) {
        mechanism.clip.gotoAndStop(frame);
        const Rect shown = companion->drawnBounds();
        const auto under = mechanism.partAt(*mount);
        if (shown.empty() || (under && within(shown, *under))) continue;
        found.push_back({view.label(), name, frame,
                         fmt::format("hangs in the air once {} opens: the part it was on has {}",
                                     view.clip, under ? "moved" : "gone")});
        return;
    }
}

/// The padlock that `lock1` is pressed on, as `lock1` or the plate under it draws it while shut.
std::set<PictureId> shutPadlock(const Placed& button, const Placed& mechanism) {
    mechanism.clip.gotoAndStop(1);
    button.clip.gotoAndStop(1);
    const Rect spot = button.clip.bounds();
    std::set<PictureId> shut;
    for (const auto& [picture, box] : button.pictures()) shut.insert(picture);
    for (const auto& [picture, box] : mechanism.pictures()) {
        if (within(box, spot) && 4 * area(box) >= area(spot)) shut.insert(picture);
    }
    return shut;
}

/// Whether the clip shows any of these pictures on a frame of its opening, or after.
std::optional<int> showsOnceOpen(const Placed& clip, const std::set<PictureId>& shut) {
    for (int frame = 2; frame <= clip.clip.totalFrames(); ++frame) {
        clip.clip.gotoAndStop(frame);
        for (const auto& [picture, box] : clip.pictures()) {
            if (shut.contains(picture)) return frame;
        }
    }
    return std::nullopt;
}

/// Once the lock opens, its padlock shows it open or goes, on `lock1` and on the plate.
std::set<PictureId> checkPadlock(const BuiltLevel& level, const View& view, const Placed& mechanism,
                                 const Clip& scene, Breaches& found) {
    const auto button = placedIn(level.movie, scene, "lock1");
    if (!button) return {};
    std::set<PictureId> shut = shutPadlock(*button, mechanism);
    button->clip.gotoAndStop(level.sheet.options.openedLockShowsShut ? 1 : 2);
    mechanism.clip.gotoAndStop(2);
    if (std::ranges::any_of(button->pictures(),
                            [&](const auto& shown) { return shut.contains(shown.first); }))
        found.push_back({view.label(), "lock1", 2, "shows the padlock shut on the opened lock"});
    if (const auto frame = showsOnceOpen(mechanism, shut))
        found.push_back({view.label(), mechanism.path, *frame,
                         "shows the plate's padlock shut on the opened lock"});
    return shut;
}

/// The smallest part that holds every wheel or key: the lock's plate, on the first frame.
std::optional<std::size_t> plateOf(const Code& code, const Placed& mechanism) {
    mechanism.clip.gotoAndStop(1);
    Rect controls;
    for (int number = 1; number <= code.controls(); ++number) {
        const Clip control = mechanism.clip.child("q", number);
        if (control && control.shown()) controls = controls.united(control.bounds());
    }
    if (controls.empty()) return std::nullopt;
    const auto& parts = mechanism.parts();
    std::optional<std::size_t> plate;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const auto there = mechanism.partAt(index);
        if (!parts[index].name.empty() || !there || !within(controls, *there)) continue;
        if (!plate || area(*there) < area(*mechanism.partAt(*plate))) plate = index;
    }
    return plate;
}

/// Some part of the prop behind the plate must hold it from side to side, or it stands out past
/// the prop onto the wall.
void checkPlateWidth(const std::string& label, std::size_t plate, const Placed& mechanism,
                     Breaches& found) {
    const auto& parts = mechanism.parts();
    const Rect box = *mechanism.partAt(plate);
    const float rim = PLATE_RIM * box.width;
    for (std::size_t index = 0; index < plate; ++index) {
        const auto there = mechanism.partAt(index);
        if (!parts[index].name.empty() || !there) continue;
        const float middle = box.centre().y;
        if (there->x <= box.x + rim && there->right() >= box.right() - rim && there->y <= middle &&
            middle <= there->bottom())
            return;
    }
    found.push_back(
        {label, mechanism.path, 1,
         fmt::format("the lock's plate, {:.0f} wide, stands out past what it is on", box.width)});
}

/// The plate fits the door, lid or panel that its face is on, and lies over none of the prop's
/// handles, knobs and pulls, nor its painted decoration, with the rest of it in sight: a keypad
/// reaching down over a drawer below, or over the drawer's pull, reads as the lock of both.
void checkPlateOnFace(const BuiltLevel& level, const std::string& label, const Prop& prop,
                      const Rect& box, const Placed& mechanism, Breaches& found) {
    if (!prop.face) return;
    const Matrix toStage = stageMatrix(mechanism.clip);
    Rect carrier = toStage.apply(prop.box);
    if (prop.face->part) {
        // A face drawn across two leaves, as a bar over a pair of shutters, locks them both.
        const Prop::Part& part = prop.parts[*prop.face->part];
        const Theme theme = Theme::load(level.art, level.scene.theme);
        carrier = (toStage * part.motion.at(0).matrix())
                      .apply(inkOf(level.art, theme.materials, prop.defs + part.markup))
                      .united((toStage * prop.face->motion.at(0).matrix()).apply(prop.face->box));
    }
    // The plate's picture keeps a margin for its shadow.
    const Rect plate = box.grown(-PLATE_SHADE);
    const float rim = PLATE_RIM * plate.width;
    const float over = std::max({carrier.x - plate.x, plate.right() - carrier.right(),
                                 carrier.y - plate.y, plate.bottom() - carrier.bottom()});
    if (over > rim)
        found.push_back(
            {label, mechanism.path, 1,
             fmt::format("the lock's plate stands {:.0f} past the part it is on", over)});
    for (const Prop::Marker& grip : prop.grips) {
        const Rect handle = (toStage * grip.motion.at(0).matrix()).apply(grip.box);
        // One hidden whole, as the door's own pull under its keypad, is not seen.
        const Rect under = handle.intersection(plate);
        if (under.width <= SLACK || under.height <= SLACK || within(handle, plate)) continue;
        found.push_back(
            {label, mechanism.path, 1,
             fmt::format("the lock's plate lies over the edge of a handle of the prop, {:.0f} by "
                         "{:.0f} of it",
                         under.width, under.height)});
    }
    for (const Prop::Marker& ornament : prop.ornaments) {
        const Rect painted = (toStage * ornament.motion.at(0).matrix()).apply(ornament.box);
        // Hidden whole it is not seen; half hidden, it sticks out as a blob stuck to the plate.
        const Rect under = painted.intersection(plate);
        if (under.width <= SLACK || under.height <= SLACK || within(painted, plate)) continue;
        found.push_back({label, mechanism.path, 1,
                         fmt::format("the lock's plate lies over part of a painted decoration of "
                                     "the prop, {:.0f} by {:.0f} of it",
                                     under.width, under.height)});
    }
}

/// Wheels begin at their first position at each visit, so once open they must not show.
void checkWheels(const std::string& label, const Code& code, const Placed& mechanism,
                 Breaches& found) {
    for (int wheel = 1; wheel <= code.length(); ++wheel) {
        // Its first position is its answer, so it shows no other.
        if (code.answer[wheel - 1] == 1) continue;
        for (int frame = 2; frame <= mechanism.clip.totalFrames(); ++frame) {
            mechanism.clip.gotoAndStop(frame);
            const Clip shown = mechanism.clip.child("q", wheel);
            if (!shown || !shown.shown() || shown.pose().alpha < FADED) continue;
            found.push_back(
                {label, fmt::format("{}.q{}", mechanism.path, wheel), frame,
                 "shows the wheel's first position, not its answer, on the opened lock"});
            break;
        }
    }
}

/// The prop's painted decoration on the stage, where its face is shut.
std::vector<Rect> ornamentsOf(const Prop& prop, const Placed& mechanism) {
    const Matrix toStage = stageMatrix(mechanism.clip);
    std::vector<Rect> painted;
    for (const Prop::Marker& ornament : prop.ornaments)
        painted.push_back((toStage * ornament.motion.at(0).matrix()).apply(ornament.box));
    return painted;
}

/// A socket, or a seal, laid on the face with the spot of what is fitted there just after it, lies
/// over all of a decoration or clear of it, as a plate does: half hidden, the rest pokes out.
void checkSocketsOnFace(const std::string& label, const Prop& prop, const Placed& mechanism,
                        Breaches& found) {
    const std::vector<Rect> ornaments = ornamentsOf(prop, mechanism);
    if (ornaments.empty()) return;
    const Movie& movie = *mechanism.clip.movie();
    const auto& parts = mechanism.parts();
    mechanism.clip.gotoAndStop(1);
    for (std::size_t index = 0; index + 1 < parts.size(); ++index) {
        const auto* next = std::get_if<SymbolId>(&parts[index + 1].content);
        if (!std::holds_alternative<PictureId>(parts[index].content) || !next) continue;
        const std::string& spot = movie[*next].className;
        if (stageOfSpot(spot) <= 0 || spot != spotClass(stageOfSpot(spot))) continue;
        const auto well = mechanism.partAt(index);
        if (!well) continue;
        for (const Rect& painted : ornaments) {
            const Rect under = painted.intersection(*well);
            if (under.width <= SLACK || under.height <= SLACK || within(painted, *well)) continue;
            found.push_back({label, mechanism.path, 1,
                             fmt::format("a socket or seal lies over part of a painted decoration "
                                         "of the prop, {:.0f} by {:.0f} of it",
                                         under.width, under.height)});
            break;
        }
    }
}

}  // namespace

Breaches checkLocks(const BuiltLevel& level) {
    LevelOnStage shown(level.movie);
    const Clip& scene = shown.scene;
    const Catalogue catalogue(level.art, level.scene.theme);
    Breaches found;
    for (const View& view : shownViews(level.sheet)) {
        if (view.clip.empty() || !scene.gotoAndStop(view.label())) continue;
        if (const Prop* prop = propOf(level, catalogue, view);
            prop && (std::holds_alternative<PieceSet>(view.mechanism) ||
                     std::holds_alternative<Drop>(view.mechanism)))
            if (const auto mechanism = placedIn(level.movie, scene, view.clip))
                checkSocketsOnFace(view.label(), *prop, *mechanism, found);
        const auto code = Code::of(view);
        if (!code) continue;
        std::set<PictureId> shut;
        if (const auto mechanism = placedIn(level.movie, scene, view.clip)) {
            checkCompanion(level, view, *code, *mechanism, scene, found);
            if (const auto plate = plateOf(*code, *mechanism)) {
                checkPlateWidth(view.label(), *plate, *mechanism, found);
                if (const Prop* prop = propOf(level, catalogue, view))
                    checkPlateOnFace(level, view.label(), *prop, *mechanism->partAt(*plate),
                                     *mechanism, found);
            }
            if (code->dial) {
                checkWheels(view.label(), *code, *mechanism, found);
                shut = checkPadlock(level, view, *mechanism, scene, found);
            }
        }
        // The room's copy of the lock, which the player sees from afar.
        if (!code->dial || view.inner || !scene.gotoAndStop(roomLabel(view.room))) continue;
        if (const auto copy = placedIn(level.movie, scene, view.clip)) {
            const std::string room = roomLabel(view.room);
            checkWheels(room, *code, *copy, found);
            if (const auto frame = showsOnceOpen(*copy, shut))
                found.push_back({room, copy->path, *frame,
                                 "shows the plate's padlock shut on the opened lock"});
        }
    }
    return found;
}

}  // namespace lumora
