/*
 * Plays a finished movie on a stage without a window and tests that what the sheet expects can be
 * found and pressed. `checkMovie` takes each shown view in turn, moving the scene to its room and
 * then to its own frame, and `checkView` tries the view there, first as it starts and then opened.
 * The clips keep their state between steps, so each test depends on the frame set just before it.
 * The first failure throws.
 */
#include "authoring/level/movie_checks.h"

#include <set>

#include "authoring/level/casting.h"
#include "authoring/level/code.h"
#include "authoring/level/drawing.h"
#include "platform/timeline/stage.h"

namespace lumora {
namespace {

// The least width and height of a pressable child: 40 passes, 39 throws.
constexpr float FINGER = 40;

Clip require(const Clip& parent, const std::string& name) {
    Clip child = parent.find(name);
    if (!child) throw AuthoringError("the child " + name + " is missing");
    return child;
}

/// A finger's worth of the child, about its middle, must take the pointer.
void requirePressable(const Stage& stage, const Clip& parent, const std::string& name) {
    const Clip child = require(parent, name);
    const Rect box = child.bounds();
    if (std::min(box.width, box.height) < FINGER)
        throw AuthoringError(name + " is too small to press");
    // Nine probes in a 3 by 3 grid, at the middle and about 13.3 units from it each way. The
    // topmost clip hit may be a part nested in the child, hence `contains`; a hit on nothing is
    // reported as the stage's edge.
    for (const Rect& probe : gridCells(Rect::around(box.centre(), FINGER, FINGER), 9, 3)) {
        const Clip hit = stage.hitAt(probe.centre());
        if (!child.contains(hit))
            throw AuthoringError(name + " is covered by " +
                                 (hit ? hit.name() : "the stage's edge"));
    }
}

void checkView(const Stage& stage, const Clip& scene, const Sheet& sheet, const View& view) {
    const Clip holder = view.clip.empty() ? scene : require(scene, view.clip);
    // The wheels or keys are children of the view's clip, but `lock1` is a child of the scene
    // itself.
    if (const auto code = Code::of(view)) {
        for (int number = 1; number <= code->controls(); ++number)
            requirePressable(stage, holder, "q" + std::to_string(number));
        if (code->dial) requirePressable(stage, scene, "lock1");
    } else if (view.hasMechanism()) {
        requirePressable(stage, scene, view.clip);
    }
    for (const CluePiece& piece : view.cluePieces) require(holder, piece.child);
    // From here the view is tried as opened. On frame 2 a dial's `lock1` has no shape left to take
    // the pointer from the objects, which must be pressable on the holder's last frame.
    if (!sheet.options.openedLockShowsShut) scene["lock1"].gotoAndStop(2);
    if (!view.clip.empty()) holder.gotoAndStop(holder.totalFrames());
    for (const Object& object : view.objects) requirePressable(stage, holder, object.child);
}

}  // namespace

// The pointer shares no ownership and deletes nothing.
LevelOnStage::LevelOnStage(const Movie& movie)
    : LevelOnStage(std::shared_ptr<const Movie>(std::shared_ptr<const Movie>(), &movie)) {}

// `root_` is made from `stage`, and `stage` from `clock`, so the members must stay declared in
// that order.
LevelOnStage::LevelOnStage(std::shared_ptr<const Movie> movie)
    : root_(stage.create(movie, movie->root)) {
    stage.root().addChild(root_);
    scene = root_.find("gamecontainer.gameMc");
}

void checkMovie(const Movie& movie, const Sheet& sheet) {
    const LevelOnStage level(movie);
    const Stage& stage = level.stage;
    const Clip& scene = level.scene;

    std::set<std::string> labels;
    for (const View& view : shownViews(sheet)) {
        blaming(view.label(), [&] {
            if (!labels.insert(view.label()).second) throw AuthoringError("the sheet has it twice");
            if (view.gate && !sheet.findPuzzle(zoomLabel(view.gate->puzzle)))
                throw AuthoringError("its gate leads to a mini-puzzle that the level lacks");
            if (!view.inner) {
                // The way in is tested first: in its room, the view's label names the child to
                // press. Inner views have no such child to look for.
                scene.gotoAndStop(roomLabel(view.room));
                requirePressable(stage, scene, view.label());
            }
            scene.gotoAndStop(view.label());
            checkView(stage, scene, sheet, view);
        });
    }
}

}  // namespace lumora
