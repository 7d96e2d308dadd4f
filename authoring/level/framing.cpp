#include "authoring/level/framing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "authoring/level/drawing.h"
#include "authoring/level/exhibit.h"
#include "authoring/level/grips.h"
#include "authoring/level/plate.h"
#include "authoring/level/tool_motion.h"
#include "authoring/skins/chrome_regions.h"
#include "authoring/skins/level_chrome.h"

namespace lumora {
namespace {

constexpr Rect IN_HAND{96, 70, 520, 352};
/// How finely an opening is followed to see where its parts go.
constexpr int SWEEP_STEPS = 24;
/// How much smaller each step back makes a close-up.
constexpr float STEP_BACK = 0.93f;
/// Where a clip with a gate waits once its mini-puzzle is solved.
constexpr int GATE_FRAME = 3;
/// In stage units.
constexpr float MOST_LIFT = 5;
/// How many steps back a thing may take for the link icons.
constexpr int STEPS_BELOW = 4;
/// As the drop's tools are drawn.
constexpr float TOOL_SCALE = 1.5f;
/// Fainter than this, a part is as good as gone.
constexpr float UNSEEN = 0.05f;
/// How many times closer than the room a close-up may come.
constexpr float MOST_ZOOM = 7;

/// Stacks the cards at one side, and leaves the rest of the stage to the prop.
void putCardsAside(Framing& framing, const Production& production, const View& view) {
    const Code* code = production.codeOf(view);
    const float plateWidth = code ? Plate(*code).box().width * Plate::LEAST_SCALE : 0;
    const Rect free = PLAY_AREA.grown(-8);
    float width = 0;
    for (const Framing::Card& card : framing.cards)
        width = std::max(width, production.widthFor(card.clues));
    width = std::min({std::max(width, 220.f), 300.f, free.width - 12 - plateWidth});

    const int count = static_cast<int>(framing.cards.size());
    const bool right = framing.cardsRight;
    const auto cells =
        gridCells({right ? free.right() - width : free.x, free.y, width, free.height}, count, 1);
    for (int index = 0; index < count; ++index) {
        const float need = production.widthFor(framing.cards[index].clues);
        const float height = std::max(width * 0.75f, need * need / width / 1.3f);
        framing.cards[index].box =
            Rect::around(cells[index].centre(), width, std::min(height, cells[index].height - 8));
        framing.cards[index].aside = true;
    }
    framing.area = {right ? framing.area.x : free.x + width + 12, framing.area.y,
                    free.width - width - 12, framing.area.height};
}

/// Moves the camera so that the view shows nothing beyond the room's edges.
void stayInRoom(Pose& camera, const Rect& room) {
    const Rect seen = camera.matrix().apply(room);
    const Rect allowed = keptInside(ROOM_WINDOW, seen);
    camera.x -= allowed.x;
    camera.y -= allowed.y;
}

/// Where a part goes while it opens, as far as it can be seen, in the prop's coordinates.
Rect partSweep(const Studio& studio, const Prop& prop, const Prop::Part& part) {
    const Rect ink = inkOf(studio, prop.defs + part.markup);
    Rect sweep;
    for (int step = 0; step <= SWEEP_STEPS; ++step) {
        const Pose pose = part.motion.at(static_cast<float>(step) / SWEEP_STEPS);
        if (pose.alpha < UNSEEN) continue;
        sweep = sweep.united(pose.matrix().apply(ink));
    }
    // What falls away is followed only as far as the prop's foot; below it, it is out of sight.
    if (part.falls && sweep.bottom() > prop.box.bottom())
        sweep.height = std::max(0.f, prop.box.bottom() - sweep.y);
    return sweep;
}

/// Where the prop's parts go while it opens, in its coordinates. With `whole`, the parts that
/// never move count too.
Rect sweepOf(const Studio& studio, const Prop& prop, bool whole) {
    Rect sweep = whole ? prop.box : Rect{};
    for (const Prop::Part& part : prop.parts)
        if (part.motion.moves() || whole) sweep = sweep.united(partSweep(studio, prop, part));
    return sweep;
}

/// The still prop as it is drawn: a close-up keeps all of it on the free stage, as a prop cut by
/// the buttons or with the back button on its drawer looks broken. An ornament may stand a little
/// out of the box.
Rect bodyOf(const Studio& studio, const Prop& prop) {
    Rect body = prop.box;
    for (const Prop::Part& part : prop.parts)
        if (!part.motion.moves()) body = body.united(inkOf(studio, prop.defs + part.markup));
    return body;
}

/// Each part's sweep on its own.
std::vector<Rect> partSweeps(const Studio& studio, const Prop& prop) {
    std::vector<Rect> sweeps;
    for (const Prop::Part& part : prop.parts) sweeps.push_back(partSweep(studio, prop, part));
    return sweeps;
}

/// Where a drop's seals go as they give way, in the prop's coordinates: about the face, and lower.
/// A socket has nothing to give way.
Rect sealsOf(const Production& production, const View& view, const Prop& prop) {
    if (!std::holds_alternative<Drop>(view.mechanism) || !prop.face) return {};
    const auto scene = production.scene.views.find(view.label());
    if (scene == production.scene.views.end() ||
        std::ranges::all_of(scene->second.seals, [](const std::string& seal) {
            return seal == Scene::NONE || seal == Scene::SOCKET;
        }))
        return {};
    const Rect& face = prop.face->box;
    const Rect grown = scaled(face, 1.45f);
    return {grown.x, grown.y, grown.width, grown.height + face.height * 0.25f};
}

/// Where the tools of a drop go while they work, in stage units about the point they work on.
Rect toolsOf(const Production& production, const View& view, const Prop& prop) {
    const auto* drop = std::get_if<Drop>(&view.mechanism);
    const auto scene = production.scene.views.find(view.label());
    if (!drop || scene == production.scene.views.end()) return {};
    const Names& seals = scene->second.seals;
    Rect reach;
    for (std::size_t index = 0; index < drop->stages.size(); ++index) {
        // An item that goes into a socket settles there, and no tool is drawn.
        if (index < seals.size() && seals[index] == Scene::SOCKET) continue;
        // The tool works the stage's seal, or the prop itself, as the drop draws it.
        const bool sealed = index < seals.size() && seals[index] != Scene::NONE;
        const Names& wanted = sealed ? production.catalogue.seal(seals[index]).wants : prop.wants;
        for (const int item : drop->stages[index].items) {
            const auto look = production.items.find(item);
            if (look == production.items.end()) continue;
            const Names& verbs = look->second.kind.verbs;
            const auto shared = std::ranges::find_first_of(verbs, wanted);
            const std::string verb = shared != verbs.end() ? *shared
                                     : !wanted.empty()     ? wanted.front()
                                     : !verbs.empty()      ? verbs.front()
                                                           : "";
            const Rect ink = inkOf(production.studio, look->second.picture(production.studio.art))
                                 .intersection(ITEM_BOX);
            for (int step = 0; step <= SWEEP_STEPS; ++step) {
                const Pose pose = within({0, 0, TOOL_SCALE, TOOL_SCALE},
                                         toolAt(verb, static_cast<float>(step) / SWEEP_STEPS));
                if (pose.alpha < UNSEEN) continue;
                const Rect box = pose.matrix().apply(ink);
                reach = reach.empty() ? box : reach.united(box);
            }
        }
    }
    return reach;
}

/// The points that the drop's tools work on, in the prop's coordinates: each seal's aim in its
/// cell of the face, as the drop lays them out, or the prop's own.
Rect aimsOf(const Production& production, const View& view, const Prop& prop) {
    const Point own = (prop.aim ? prop.aim : prop.face)->box.centre();
    const auto* drop = std::get_if<Drop>(&view.mechanism);
    const auto scene = production.scene.views.find(view.label());
    if (!drop || scene == production.scene.views.end() ||
        scene->second.seals.size() < drop->stages.size())
        return {own.x, own.y, 0, 0};
    const Names& seals = scene->second.seals;
    const int count = static_cast<int>(drop->stages.size());
    const float aspect = includes(seals, Scene::SOCKET) ? 1 : 1.4f;
    const Rect& face = prop.face->box;
    const auto cells = gridCells(face, count, bestColumns(face, count, aspect));
    std::vector<Point> points;
    for (int stage = 0; stage < count; ++stage) {
        if (seals[stage] == Scene::SOCKET) continue;
        if (seals[stage] == Scene::NONE) {
            points.push_back(own);
            continue;
        }
        const Prop& seal = production.catalogue.seal(seals[stage]);
        const Pose pose = fitted(seal.box, scaled(cells[stage], 1.04f));
        points.push_back(pose.matrix().apply((seal.aim ? seal.aim->box : seal.box).centre()));
    }
    if (points.empty()) return {own.x, own.y, 0, 0};
    return Rect::enclosing(points);
}

/// The part of the stage where what moves may go: clear of the chrome and of the cards aside.
Rect freeArea(const Framing& framing) {
    Rect free = PLAY_AREA.grown(-5);
    for (const Framing::Card& card : framing.cards) {
        // Cards stacked at a side keep their column.
        if (!card.aside) continue;
        if (framing.cardsRight) {
            const float right = std::min(free.right(), card.box.x - 6);
            free = {free.x, free.y, right - free.x, free.height};
        } else {
            const float left = std::max(free.x, card.box.right() + 6);
            free = {left, free.y, free.right() - left, free.height};
        }
    }
    return free;
}

bool staysFree(const Pose& camera, const Rect& sweep, const Framing& framing) {
    const Rect seen = camera.matrix().apply(sweep);
    return sweep.empty() || holds(freeArea(framing), seen.grown(-0.5f));
}

/// Draws the camera back, and then aside, until what moves stays on the free part of the stage.
void keepClearOfChrome(Pose& camera, const Rect& sweep, const Framing& framing) {
    if (sweep.empty()) return;
    const Rect free = freeArea(framing);
    Rect seen = camera.matrix().apply(sweep);
    const float shrink = std::min({1.f, free.width / seen.width, free.height / seen.height});
    if (shrink < 1) {
        const Point centre = seen.centre();
        camera = within({centre.x * (1 - shrink), centre.y * (1 - shrink), shrink, shrink}, camera);
        seen = camera.matrix().apply(sweep);
    }
    const Rect kept = keptInside(seen, free);
    camera.x += kept.x - seen.x;
    camera.y += kept.y - seen.y;
}

/// The shift within `[low, high]` that brings `[wantLow, wantHigh]` closest to holding 0.
float nearest(float low, float high, float wantLow, float wantHigh) {
    const float want =
        wantLow <= wantHigh ? std::clamp(0.f, wantLow, wantHigh) : (wantLow + wantHigh) / 2;
    return std::clamp(want, low, high);
}

/// Whether the tools' strokes stay clear, after moving the camera aside as far as it may go.
bool keepToolsClear(Pose& camera, const Rect& sweep, const Rect& tools, const Rect& aims) {
    if (tools.empty()) return true;
    const Rect free = PLAY_AREA.grown(-5);
    const auto reachFrom = [&](const Pose& from) {
        const Rect at = from.matrix().apply(aims);
        return Rect{tools.x + at.x, tools.y + at.y, tools.width + at.width,
                    tools.height + at.height};
    };
    const Rect seen = sweep.empty() ? camera.matrix().apply(aims) : camera.matrix().apply(sweep);
    const Rect both = seen.united(reachFrom(camera));
    camera.x += nearest(std::min(0.f, free.x - seen.x), std::max(0.f, free.right() - seen.right()),
                        free.x - both.x, free.right() - both.right());
    camera.y +=
        nearest(std::min(0.f, free.y - seen.y), std::max(0.f, free.bottom() - seen.bottom()),
                free.y - both.y, free.bottom() - both.bottom());
    const Rect reach = reachFrom(camera);
    return holds(free, reach);
}

/// Whether `box` stays clear of the top bar, the inventory and the stage's sides: shrinking a thing
/// about its foot cannot help it with the link icons below.
bool clearAbove(const Rect& box) {
    if (box.x < STAGE.x || box.y < STAGE.y || box.right() > STAGE.right()) return false;
    return std::ranges::none_of(std::array{TOP_BAR, INVENTORY}, [&](const Rect& region) {
        const Rect overlap = box.intersection(region);
        return !overlap.empty() && std::min(overlap.width, overlap.height) > 0.5f;
    });
}

}  // namespace

bool offChrome(const Rect& box) {
    const Rect inner = box.grown(-0.5f);
    if (!holds(STAGE, inner)) return false;
    return std::ranges::none_of(
        std::array{TOP_BAR, BOTTOM_ROW, INVENTORY}, [&](const Rect& region) {
            const Rect overlap = inner.intersection(region);
            return !overlap.empty() && std::min(overlap.width, overlap.height) > 0.f;
        });
}

bool holds(const Rect& outer, const Rect& inner) {
    constexpr float ROUNDING = 0.01f;
    if (inner.empty()) return true;
    return inner.x >= outer.x - ROUNDING && inner.y >= outer.y - ROUNDING &&
           inner.right() <= outer.right() + ROUNDING && inner.bottom() <= outer.bottom() + ROUNDING;
}

Rect openingReach(const Production& production, const View& view, const Prop& prop) {
    Rect reach = sweepOf(production.studio, prop, true);
    const Rect seals = sealsOf(production, view, prop);
    reach = reach.empty() ? seals : reach.united(seals);
    return reach;
}

static Rect reachIn(const Movie& movie, SymbolId symbol, const Matrix& matrix, float alpha,
                    const std::set<int>& only = {}) {
    Rect reach;
    const Symbol& clip = movie[symbol];
    for (const Placement& child : clip.children) {
        for (int frame = child.firstFrame; frame <= std::min(child.lastFrame, clip.frameCount);
             ++frame) {
            if (!only.empty() && !only.contains(frame)) continue;
            const Pose pose = poseAt(child, frame);
            if (alpha * pose.alpha < UNSEEN || !child.visible) continue;
            const Matrix inner = matrix * pose.matrix();
            Rect box;
            if (const auto* picture = std::get_if<PictureId>(&child.content))
                box = inner.apply(movie[*picture].bounds);
            else if (const auto* nested = std::get_if<SymbolId>(&child.content))
                box = reachIn(movie, *nested, inner, alpha * pose.alpha);
            reach = reach.united(box);
            // A child with no keys, or one key, stands the same on every frame.
            if (child.keys.size() < 2 && only.empty()) break;
        }
    }
    return reach;
}

Rect drawnReach(const Movie& movie, SymbolId symbol, const std::set<int>& frames) {
    return reachIn(movie, symbol, {}, 1, frames);
}

std::set<int> framesShownInRoom(const View& view, int frameCount) {
    std::set<int> frames{1, frameCount};
    if (view.reopeningFrame != 0) frames.insert(view.reopeningFrame);
    if (view.gate) frames.insert(GATE_FRAME);
    if (const auto* drop = std::get_if<Drop>(&view.mechanism)) {
        for (const Drop::Stage& stage : drop->stages) frames.insert(stage.frame);
    }
    return frames;
}

Pose clearOfChrome(Pose pose, const Rect& reach, Point anchor) {
    if (reach.empty()) return pose;
    // A thing that stands on the bottom edge of its spot may rise by as little as no eye sees.
    const Rect low = pose.matrix().apply(reach).intersection(BOTTOM_ROW);
    if (!low.empty() && low.height <= MOST_LIFT) {
        pose.y -= low.height + 0.5f;
        anchor.y -= low.height + 0.5f;
    }
    // Below, a thing may give up a quarter of its size at most, or it would look lost in its spot.
    const auto clear = [&](int step) {
        const Rect box = pose.matrix().apply(reach);
        const Rect low = box.intersection(BOTTOM_ROW);
        const bool lowClear =
            low.empty() || std::min(low.width, low.height) <= 0.5f || step >= STEPS_BELOW;
        return clearAbove(box) && lowClear && box.bottom() <= STAGE.bottom();
    };
    for (int step = 0; step < 12 && !clear(step); ++step)
        pose = within(
            {anchor.x * (1 - STEP_BACK), anchor.y * (1 - STEP_BACK), STEP_BACK, STEP_BACK}, pose);
    return pose;
}

// A card laid over such a prop would hide the very thing the player made happen.
bool growsOut(const Prop& prop) {
    // A door's back and edge turn on the door's own hinge, and come into sight as its front goes.
    const auto onADoorsHinge = [&](const Prop::Part& part) {
        return std::ranges::any_of(prop.parts, [&](const Prop::Part& door) {
            return &door != &part && door.motion.pivot == part.motion.pivot &&
                   door.motion.shut.alpha >= UNSEEN && door.motion.open.alpha < UNSEEN;
        });
    };
    return std::ranges::any_of(prop.parts, [&](const Prop::Part& part) {
        const Pose& shut = part.motion.shut;
        const Pose& open = part.motion.open;
        // A lid's or door's back only unfolds where the lid was: nothing new comes of it.
        const bool fromNothing = shut.alpha < UNSEEN || (shut.scaleX == 0 && shut.scaleY == 0);
        return !part.lid && !onADoorsHinge(part) && fromNothing && open.alpha >= UNSEEN &&
               open.scaleX != 0 && open.scaleY != 0;
    });
}

Rect openingOf(const ArtLibrary& art, std::string_view materials, const Prop& prop) {
    if (!prop.cavity) return {};
    // The floor that things stand on, and the back wall that a sheet hangs on inside.
    Rect marked = prop.cavity->box;
    if (prop.surface && prop.surface->depth <= prop.cavity->depth)
        marked = marked.united(prop.surface->box);
    const std::size_t depth = prop.cavity->depth;
    if (depth == 0 || depth > prop.parts.size()) return marked;
    // A mouth seen from the side is the rim drawn behind what it holds, wider than its floor.
    const Prop::Part& inside = prop.parts[depth - 1];
    const Rect ink =
        inside.motion.open.matrix().apply(inkOf(art, materials, prop.defs + inside.markup));
    if (!ink.empty() && (ink.height < 0.35f * ink.width || marked.width * marked.height < 1))
        return ink;
    return marked;
}

std::pair<Rect, bool> cardIn(const Rect& opening) {
    constexpr float TALL = 0.68f;  // a card's height for its width
    // A mouth seen from the side is a flat rim: the card stands up in it rather than shrinking
    // to a sliver between its lips.
    if (opening.height < 0.35f * opening.width) {
        float width = 0.86f * opening.width;
        const float foot = opening.y + 0.8f * opening.height;
        width = std::min(width, (foot - PLAY_AREA.y - 4) / TALL);
        return {{opening.centre().x - width / 2, foot - width * TALL, width, width * TALL}, true};
    }
    const Rect inner =
        opening.grown(-std::max(4.f, 0.04f * std::min(opening.width, opening.height)));
    const float width = std::min(inner.width, inner.height / TALL);
    return {Rect::around(inner.centre(), width, width * TALL), false};
}

Rect subjectOf(const Prop& prop) {
    Rect subject = prop.focus;
    if (prop.face) subject = subject.united(prop.face->box);
    if (!prop.cavity) return subject;
    // Room for a lid to rise and for objects to stand out.
    const Rect& cavity = prop.cavity->box;
    const float headroom = prop.opens() ? 0.3f * prop.focus.height : 0;
    return subject.united({cavity.x, cavity.y - headroom, cavity.width, cavity.height + headroom});
}

namespace {

/// What a card standing against the prop must leave in sight: the face and the grips while they
/// can be worked, and what the opening brings out once it is there.
std::vector<Rect> keptInSight(const Studio& studio, const Prop& prop, bool whenOpen) {
    std::vector<Rect> kept;
    if (!whenOpen) {
        if (prop.face) kept.push_back(prop.face->box);
        for (const Prop::Marker& grip : prop.grips) kept.push_back(grip.box);
        return kept;
    }
    for (const Prop::Part& part : prop.parts) {
        const Pose& shut = part.motion.shut;
        if (!part.lid && (shut.alpha < UNSEEN || (shut.scaleX == 0 && shut.scaleY == 0)))
            kept.push_back(part.motion.open.matrix().apply(inkOf(studio, prop.defs + part.markup)));
    }
    return kept;
}

/// Stands the cards set aside on the ground the prop stands on, as close to it as what moves
/// lets them: hung at the height of the wall beside a thing on a barrel, they would float. On a
/// shelf, a sill or a barrel, the ground is only known to be as wide as the prop, so the card leans
/// on the prop's front there, where it hides nothing that is worked or brought out.
void standCardsBeside(Framing& framing, const Studio& studio, const Prop& prop, const Rect& sweep,
                      bool onTop) {
    Rect stack;
    bool whenOpen = true;
    for (const Framing::Card& card : framing.cards) {
        if (!card.aside) continue;
        stack = stack.united(card.box);
        whenOpen = whenOpen && card.whenOpen;
    }
    if (stack.empty()) return;
    const Matrix camera = framing.camera.matrix();
    const Rect seen = camera.apply(sweep.united(prop.box));
    const Rect body = camera.apply(prop.box);
    // Over the link icons it cannot go, and it stays whole below the top bar.
    const float lowest = stack.x < BOTTOM_ROW.right() ? BOTTOM_ROW.y - 3 : PLAY_AREA.bottom();
    const float down =
        std::max(PLAY_AREA.y + 4 - stack.y, std::min(body.bottom(), lowest) - stack.bottom());
    float across = framing.cardsRight ? std::min(0.f, seen.right() + 3 - stack.x)
                                      : std::max(0.f, seen.x - 3 - stack.right());
    if (onTop) {
        const float inward = body.width * 0.04f;
        const float onFront = framing.cardsRight ? body.right() - inward - stack.centre().x
                                                 : body.x + inward - stack.centre().x;
        const Rect leaning{stack.x + onFront, stack.y + down, stack.width, stack.height};
        // What comes out may spread a leaf or two behind the card's corner, as a bloom does over
        // the rim of its pot; a face or a grip may not be covered at all.
        const float spare = whenOpen ? 0.2f : 0;
        const bool hides =
            std::ranges::any_of(keptInSight(studio, prop, whenOpen), [&](const Rect& box) {
                const Rect seenBox = camera.apply(box);
                const Rect covered = leaning.intersection(seenBox);
                return !covered.empty() &&
                       covered.width * covered.height > spare * seenBox.width * seenBox.height;
            });
        if (!hides && std::abs(onFront) > std::abs(across)) across = onFront;
    }
    for (Framing::Card& card : framing.cards) {
        if (card.aside)
            card.box = {card.box.x + across, card.box.y + down, card.box.width, card.box.height};
    }
    framing.cardsStand = true;
}

Framing frameAt(const Production& production, const View& view, const Prop& prop,
                std::optional<Rect> room, bool cardsRight, const std::string& spot,
                const std::optional<Rect>& ground, bool mayStepBack) {
    Framing framing{.area = view.inner ? IN_HAND : CLOSE_UP, .cardsRight = cardsRight};
    std::vector<Clue> atOnce;
    std::vector<Clue> onceOpen;
    for (const Clue& clue : production.cluesIn(view)) {
        const bool torn = !view.cluePieces.empty();
        (torn                                    ? framing.onSurface
         : clue.whenOpen || !view.hasMechanism() ? onceOpen
                                                 : atOnce)
            .push_back(clue);
    }

    Rect subject = subjectOf(prop);
    if (!atOnce.empty()) {
        framing.cards.push_back({atOnce});
        putCardsAside(framing, production, view);
    }
    if (!onceOpen.empty() && prop.surface) {
        const Rect whole = subject.united(prop.surface->box.grown(6));
        const Rect seen = fitted(whole, framing.area).matrix().apply(prop.surface->box);
        if (std::sqrt(seen.width * seen.height * 1.5f) >=
            (prop.is("clue") ? 0.75f : 0.95f) * production.widthFor(onceOpen)) {
            subject = whole;
            framing.onSurface = std::exchange(onceOpen, {});
        }
    }
    if (!onceOpen.empty()) {
        const float width = std::clamp(1.3f * production.widthFor(onceOpen), 360.f, 520.f);
        framing.cards.push_back(
            {onceOpen, Rect::around(framing.area.centre(), width, width * 0.68f), true});
        if (!atOnce.empty() || !view.objects.empty() || growsOut(prop))
            putCardsAside(framing, production, view);
    }
    framing.camera = fitted(subject, framing.area);
    if (room) {
        // Closer than this, a small thing loses the place it stands in.
        const float zoom = framing.camera.scaleX * room->width / STAGE.width;
        if (zoom > MOST_ZOOM) {
            const Point centre = framing.camera.matrix().apply(subject).centre();
            const float shrink = MOST_ZOOM / zoom;
            framing.camera = within(
                {centre.x * (1 - shrink), centre.y * (1 - shrink), shrink, shrink}, framing.camera);
        }
        stayInRoom(framing.camera, *room);
    }
    Rect moving = sweepOf(production.studio, prop, view.inner);
    if (!view.inner) moving = moving.united(bodyOf(production.studio, prop));
    Rect seals = sealsOf(production, view, prop);
    // Objects are drawn no smaller than a finger, so they may stand out of a shallow cavity.
    if (prop.cavity && !view.objects.empty()) {
        const Rect& cavity = prop.cavity->box;
        seals = seals.united({cavity.x, cavity.y, cavity.width, cavity.height * 1.3f});
    }
    // What the face carries, sockets, plates and seals, is pressed or watched: it stays clear too.
    if (prop.face && view.hasMechanism()) seals = seals.united(scaled(prop.face->box, 1.15f));
    Rect sweep = moving.empty() ? seals : seals.empty() ? moving : moving.united(seals);
    // The top under the prop's foot, with what shares it, keeps in view as well: seen too close,
    // a table reads as bare planks. A lock's plate keeps its size on the stage, so there the camera
    // only moves up, as far as what moves lets it.
    const bool stepsBack = mayStepBack && !std::holds_alternative<DialLock>(view.mechanism) &&
                           !std::holds_alternative<Keypad>(view.mechanism);
    // The top's front tells it by its own size in the room, an apron or a cloth's hem, not by
    // how large the camera shows it: a slice of it, however large, reads as bare planks. But what
    // lies in an opening keeps a finger's size on the stage, and the opening must stay larger, so
    // there the front only shows as far as it does on the stage.
    const bool holds = prop.cavity && !view.objects.empty();
    const auto groundSeen = [&] {
        Rect seen = ground.value_or(Rect{});
        if (holds) seen.height = std::min(seen.height, FRONT_SEEN / framing.camera.scaleY);
        return seen;
    };
    const auto withGround = [&] {
        const Rect seen = groundSeen();
        if (seen.empty() || !stepsBack) return;
        sweep = sweep.empty() ? seen : sweep.united(seen);
    };
    const auto settleOnce = [&] {
        keepClearOfChrome(framing.camera, sweep, framing);
        if (!room) return;
        // The room's edge must not show either: step back until both hold, or keep the chrome.
        Pose inRoom = framing.camera;
        stayInRoom(inRoom, *room);
        for (int step = 0; step < 6 && !staysFree(inRoom, sweep, framing); ++step) {
            const Point centre = framing.camera.matrix().apply(sweep).centre();
            framing.camera = within(
                {centre.x * (1 - STEP_BACK), centre.y * (1 - STEP_BACK), STEP_BACK, STEP_BACK},
                framing.camera);
            keepClearOfChrome(framing.camera, sweep, framing);
            inRoom = framing.camera;
            stayInRoom(inRoom, *room);
        }
        if (staysFree(inRoom, sweep, framing)) framing.camera = inRoom;
    };
    const auto settle = [&] {
        // Stepped back, the camera sees less of the top on the stage than it measured.
        for (int round = 0; round < 3; ++round) {
            withGround();
            settleOnce();
            if (!stepsBack || staysFree(framing.camera, groundSeen(), framing)) break;
        }
    };
    settle();
    if (ground && !ground->empty() && !stepsBack) {
        const Rect free = freeArea(framing);
        const float below = framing.camera.matrix().apply(groundSeen()).bottom() - free.bottom();
        // What it holds keeps off the top bar too, wherever it stands on the stage.
        const Rect moving = sweep.united(objectsReach(production, view, prop, framing));
        // Measured in one state, what moves may reach a little further in another.
        constexpr float MARGIN = 4;
        const float above =
            moving.empty() ? below : framing.camera.matrix().apply(moving).y - free.y - MARGIN;
        framing.camera.y -= std::clamp(std::min(below, above), 0.f, below);
        // Nor does it step back for what shares the top, but it turns to it, as far as what moves
        // stays clear; a lock's plate stays where the player expects it.
        if (!mayStepBack && !moving.empty()) {
            const Rect seen = framing.camera.matrix().apply(groundSeen());
            const Rect moves = framing.camera.matrix().apply(moving);
            if (seen.right() > free.right())
                framing.camera.x -= std::clamp(seen.right() - free.right(), 0.f,
                                               std::max(0.f, moves.x - free.x - MARGIN));
            else if (seen.x < free.x)
                framing.camera.x += std::clamp(
                    free.x - seen.x, 0.f, std::max(0.f, free.right() - moves.right() - MARGIN));
        }
    }
    if (prop.face) {
        const Rect tools = toolsOf(production, view, prop);
        const Rect aims = aimsOf(production, view, prop);
        // Where the opening leaves the tools no room, step back a little at a time.
        for (int step = 0; !keepToolsClear(framing.camera, sweep, tools, aims) && step < 8;
             ++step) {
            const Point middle = framing.camera.matrix().apply(aims.centre());
            framing.camera = within(
                {middle.x * (1 - STEP_BACK), middle.y * (1 - STEP_BACK), STEP_BACK, STEP_BACK},
                framing.camera);
            settle();
        }
    }
    // Objects keep a finger's size on the stage, so where they reach follows the camera: step back
    // until what they really cover stays clear too.
    for (int round = 0; round < 6; ++round) {
        const Rect objects = objectsReach(production, view, prop, framing);
        if (objects.empty() || staysFree(framing.camera, sweep.united(objects), framing)) break;
        sweep = sweep.united(objects);
        settle();
    }
    // What keeps off the chrome now keeps off it once the grips are clear: pushing a picture under
    // the bars to free a grip only trades one fault for another.
    const Matrix before = framing.camera.matrix();
    std::vector<Rect> kept;
    for (const Rect& box : partSweeps(production.studio, prop))
        if (offChrome(before.apply(box))) kept.push_back(box);
    for (const Rect& box :
         {sealsOf(production, view, prop), bodyOf(production.studio, prop), groundSeen()})
        if (!box.empty() && offChrome(before.apply(box))) kept.push_back(box);
    // Objects keep their size on the stage as the camera steps back, so they are measured anew.
    const Rect objects = objectsReach(production, view, prop, framing);
    const bool objectsKept = !objects.empty() && offChrome(before.apply(objects));
    std::map<float, Rect> objectsAt;
    const auto keeps = [&](const Pose& camera) {
        const Matrix after = camera.matrix();
        if (!std::ranges::all_of(kept,
                                 [&](const Rect& box) { return offChrome(after.apply(box)); }))
            return false;
        if (!objectsKept) return true;
        auto [at, isNew] = objectsAt.try_emplace(camera.scaleX);
        if (isNew) {
            Framing moved = framing;
            moved.camera = camera;
            at->second = objectsReach(production, view, prop, moved);
        }
        return offChrome(after.apply(at->second));
    };
    keepGripsClear(framing, view, prop, subject, room, keeps);
    // A card that comes out of a holder stays in the opening it came from: grown over the holder,
    // it would hide it as if it had gone.
    if (prop.cavity && !growsOut(prop)) {
        const Rect opening = framing.camera.matrix().apply(
            openingOf(production.studio.art, production.studio.theme.materials, prop));
        for (Framing::Card& card : framing.cards) {
            if (card.aside || !card.whenOpen) continue;
            std::tie(card.box, card.standsIn) = cardIn(opening);
        }
    }
    if (!spot.empty() && spot != "wall")
        standCardsBeside(framing, production.studio, prop, sweep, spot == "top");
    return framing;
}

/// How much of the neighbours the cards set aside cover, in the prop's coordinates.
float crowding(const Framing& framing, const std::vector<Rect>& neighbours) {
    const std::optional<Matrix> back = framing.camera.matrix().inverse();
    float covered = 0;
    for (const Framing::Card& card : framing.cards) {
        if (!card.aside || !back) continue;
        const Rect pinned = back->apply(card.box);
        for (const Rect& neighbour : neighbours) {
            const Rect overlap = pinned.intersection(neighbour);
            if (!overlap.empty()) covered += overlap.width * overlap.height;
        }
    }
    return covered;
}

/// Whether what lies in the prop's opening stands up out of it, as things sized for the finger do
/// in a shallow drawer: stepping back would leave them as large and the drawer smaller.
bool standsUpOut(const Production& production, const View& view, const Prop& prop,
                 const Framing& framing) {
    // A little may show over the rim, as the neck of a bottle in a crate.
    constexpr float RIM_OVER = 0.15f;
    const Rect reach = objectsReach(production, view, prop, framing);
    return !reach.empty() && prop.cavity->box.y - reach.y > RIM_OVER * reach.height;
}

Framing framedFor(const Production& production, const View& view, const Prop& prop,
                  std::optional<Rect> room, const std::vector<Rect>& neighbours,
                  const std::string& spot, const std::optional<Rect>& ground, bool mayStepBack) {
    Framing left = frameAt(production, view, prop, room, false, spot, ground, mayStepBack);
    const bool aside = std::ranges::any_of(left.cards, &Framing::Card::aside);
    if (!aside || neighbours.empty()) return left;
    const float crowdedLeft = crowding(left, neighbours);
    if (crowdedLeft <= 0) return left;
    // Where something stands at the left of the prop, the right may be bare.
    Framing right = frameAt(production, view, prop, room, true, spot, ground, mayStepBack);
    return crowding(right, neighbours) < crowdedLeft ? right : left;
}

}  // namespace

Framing frameView(const Production& production, const View& view, const Prop& prop,
                  std::optional<Rect> room, const std::vector<Rect>& neighbours,
                  const std::string& spot, const std::optional<Rect>& ground) {
    Framing plain = framedFor(production, view, prop, room, neighbours, spot, std::nullopt, true);
    if (!ground || ground->empty()) return plain;
    // Where the camera sees the front of the top and what shares it already, it stays where it
    // is.
    Rect seen = *ground;
    if (prop.cavity && !view.objects.empty())
        seen.height = std::min(seen.height, FRONT_SEEN / plain.camera.scaleY);
    if (staysFree(plain.camera, seen, plain)) return plain;
    Framing framing = framedFor(production, view, prop, room, neighbours, spot, ground, true);
    if (view.objects.empty() || !prop.cavity || !standsUpOut(production, view, prop, framing))
        return framing;
    // Then the camera only moves up, as for a lock.
    Framing close = framedFor(production, view, prop, room, neighbours, spot, ground, false);
    return close.camera.scaleX > framing.camera.scaleX ? close : framing;
}

}  // namespace lumora
