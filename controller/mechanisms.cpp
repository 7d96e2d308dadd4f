/*
 * Puts a view's clip in the state that the saved flags describe and moves it on as the player
 * works it. `enter` and `showInRoom` attach frame scripts, and these carry the control: the start
 * script waits or jumps ahead, stage and gate scripts hold the clip on the way, and the stop
 * script on the last frame settles objects, spent items and the exit. Drops set their flags first
 * and then play the clip into the next of those scripts. The scripts serve both the view's own
 * clip and the room's copy, and `onScreen` tells the two apart. Input that a drop turns off comes
 * back in a stage or stop script.
 */
#include "controller/mechanisms.h"

#include <algorithm>

#include "controller/controls.h"

namespace lumora {
namespace {

constexpr int GATE_FRAME = 3;

/// Where a clip goes once its mechanism has been worked.
int solvedFrame(const View& view, const Clip& clip) {
    // A `reopeningFrame` of 0 means none is given; any other value wins over the gate and the last
    // frame.
    if (view.reopeningFrame != 0) return view.reopeningFrame;
    return view.gate ? GATE_FRAME : clip.totalFrames();
}

}  // namespace

bool Mechanisms::onScreen(const View& view) const {
    return level_.gameMc.currentLabel() == view.label();
}

// A view without a clip name has its content directly on the scene, so the scene itself is the
// holder.
Clip Mechanisms::holderOf(const View& view) const {
    return view.clip.empty() ? level_.gameMc : level_.gameMc[view.clip];
}

void Mechanisms::enter(const View& view) {
    const Clip& scene = level_.gameMc;
    const Clip holder = holderOf(view);
    // Derived flags come first, since the clue pieces and objects below are shown by conditions
    // that may depend on them.
    derive(view.onEntry);
    showCluePieces(view, holder);
    if (!view.hasMechanism()) {
        // Without a mechanism no stop script will run, so the objects are set up here at once.
        for (const Object& object : view.objects)
            inventory_.object_takenfun(holder.find(object.child), object);
        return;
    }
    // The lock and the progress strip belong to the scene, not to the view's clip, so the clip's
    // scripts would not bring them to their solved look.
    if (level_.record.isSet(solvedFlag(view.mechanism))) {
        if (!level_.sheet.options.openedLockShowsShut) scene["lock1"].gotoAndStop(2);
        scene["loadMc1"].gotoAndStop(scene["loadMc1"].totalFrames());
    }
    attachScripts(view, holder);
}

void Mechanisms::showInRoom(const View& view) {
    const Clip holder = holderOf(view);
    // When the view has no clip of its own the holder is the whole scene, and turning that off
    // would block the room.
    if (!view.clip.empty()) holder.setInputEnabled(false);
    if (!view.hasMechanism()) {
        for (const Object& object : view.objects) {
            const Clip picture = holder.find(object.child);
            picture.setInputEnabled(false);
            inventory_.object_takenfun(picture, object);
        }
    } else {
        attachScripts(view, holder);
    }
}

void Mechanisms::showStill(const View& view) const {
    const Clip holder = holderOf(view);
    if (!holder) return;
    if (!view.clip.empty()) holder.setInputEnabled(false);
    // A clip without scripts goes on as it does in the room.
    if (!view.hasMechanism()) return showObjects(view, holder);
    const int frame = stillFrame(view, holder);
    holder.gotoAndStop(frame);
    if (const auto* set = std::get_if<PieceSet>(&view.mechanism); set && frame == 1) {
        for (const auto& piece : set->pieces)
            holder.find(piece.child).setVisible(level_.record.isSet(piece.flag));
    }
    // Where the room's copy comes to its last frame, its stop script decides on the objects.
    if (frame == holder.totalFrames()) showObjects(view, holder);
}

// Take stages waiting on frames 1, 5 and 9. With only the first flag set the result is 5, with the
// first two it is 9, and with all three the search falls through to the solved frame. A
// single-stage drop is judged by its solved flag like the other mechanisms.
int Mechanisms::stillFrame(const View& view, const Clip& clip) const {
    // As the start, stage and gate scripts of the room's copy would leave it, short of playing.
    const LevelRecord& record = level_.record;
    if (const auto* drop = std::get_if<Drop>(&view.mechanism);
        drop && drop->stages.size() > 1 && record.isSet(drop->stages.front().flag)) {
        for (auto stage = drop->stages.begin() + 1; stage != drop->stages.end(); ++stage) {
            if (!record.isSet(stage->flag)) return stage->frame;
        }
    } else if (!record.isSet(solvedFlag(view.mechanism))) {
        return 1;
    }
    const int frame = solvedFrame(view, clip);
    // A gate that is already open lets the clip through to its end, as `gateScript` does.
    if (view.gate && frame == GATE_FRAME && record.isSet(view.gate->flag))
        return clip.totalFrames();
    return frame;
}

void Mechanisms::showObjects(const View& view, const Clip& holder) const {
    const LevelRecord& record = level_.record;
    for (const Object& object : view.objects) {
        const Clip picture = holder.find(object.child);
        picture.setInputEnabled(false);
        // An object counts as taken once its flag reaches `takenAt`. Before that it shows if its
        // condition holds, or regardless of it when `seenEarly` is set.
        picture.setVisible(record.value(object.flag) < object.takenAt &&
                           (object.seenEarly || record.holds(object.when)));
    }
}

// The scripts keep a reference to the view and iterators into its stages, so the view must outlive
// them and its stage list must not change.
void Mechanisms::attachScripts(const View& view, const Clip& clip) {
    clip.addFrameScript(1, [this, &view, clip] { startScript(view, clip); });
    if (const auto* drop = std::get_if<Drop>(&view.mechanism)) {
        // The first stage is left to the start script, which is why the loop begins at the second.
        for (auto stage = drop->stages.begin() + 1; stage != drop->stages.end(); ++stage) {
            // With stages on frames 1, 5 and 9 of a 12-frame clip without a gate or reopening
            // frame, the script on 5 leads to 9 and the one on 9 to 12. A clip far along thus hops
            // from stage to stage until it meets an unset flag.
            const int next =
                stage + 1 == drop->stages.end() ? solvedFrame(view, clip) : stage[1].frame;
            clip.addFrameScript(stage->frame, [this, stage, clip, next] {
                clip.stop();
                level_.enabletrue();
                // This ends the use of an item that the previous stage left in the inventory.
                inventory_.setInUse(0);
                if (level_.record.isSet(stage->flag)) clip.gotoAndStop(next);
            });
        }
    }
    if (view.gate) clip.addFrameScript(GATE_FRAME, [this, &view, clip] { gateScript(view, clip); });
    clip.addFrameScript(clip.totalFrames(), [this, &view, clip] { stopScript(view, clip); });
}

void Mechanisms::startScript(const View& view, const Clip& clip) {
    const LevelRecord& record = level_.record;
    const auto* drop = std::get_if<Drop>(&view.mechanism);
    clip.stop();
    // A partly filled drop must be caught before the solved test, which looks at the last stage
    // alone and would leave the clip on frame 1.
    if (drop && drop->stages.size() > 1 && record.isSet(drop->stages.front().flag))
        return clip.gotoAndStop(drop->stages[1].frame);
    if (record.isSet(solvedFlag(view.mechanism))) return clip.gotoAndStop(solvedFrame(view, clip));

    derive(view.onStart);
    if (startsByItself(view.mechanism)) {
        // The flag is set before the motion, so a visit that comes back midway finds the mechanism
        // worked and does not start it again.
        level_.record.set(solvedFlag(view.mechanism));
        return clip.play();
    }
    if (const auto* set = std::get_if<PieceSet>(&view.mechanism)) {
        for (const auto& piece : set->pieces)
            clip.find(piece.child).setVisible(record.isSet(piece.flag));
    }
    // The room's copy stops here and stays unarmed; only the view itself reacts to the player.
    if (onScreen(view)) arm(view, clip);
}

void Mechanisms::arm(const View& view, const Clip& clip) {
    if (const auto* lock = std::get_if<DialLock>(&view.mechanism)) openLock(level_, clip, *lock);
    if (const auto* pad = std::get_if<Keypad>(&view.mechanism)) armKeypad(level_, clip, *pad);
    if (const auto* click = std::get_if<OneClick>(&view.mechanism))
        Click_Movefun(level_, clip, *click);
    if (const auto* reveal = std::get_if<Reveal>(&view.mechanism)) armReveal(level_, clip, *reveal);
}

// Handles the wait between a worked mechanism and the puzzle that follows it. An open gate jumps
// to the end, a solved puzzle opens the gate and plays on from frame 4, and an unsolved one sends
// the scene to the puzzle. The room's copy never leads to the puzzle, and opens the gate only if
// `fullInRoom` is set.
void Mechanisms::gateScript(const View& view, const Clip& clip) const {
    const Gate& gate = *view.gate;
    LevelRecord& record = level_.record;
    clip.stop();
    if (record.isSet(gate.flag)) return clip.gotoAndStop(clip.totalFrames());
    if (!onScreen(view) && !gate.fullInRoom) return;
    if (record.isSet(puzzle(gate.puzzle))) {
        if (gate.locksInput) level_.enablefalse();
        record.set(gate.flag);
        clip.gotoAndPlay(GATE_FRAME + 1);
    } else if (onScreen(view)) {
        level_.gameMc.gotoAndStop(zoomLabel(gate.puzzle));
    }
}

std::optional<int> Mechanisms::puzzleBehind(const View& view) const {
    // As the start script sends a worked clip to the gate's frame, and the gate script on.
    const LevelRecord& record = level_.record;
    // A reopening frame other than the gate's bypasses the gate, so such a view has no puzzle
    // behind it.
    if (!view.gate || !view.hasMechanism() || !record.isSet(solvedFlag(view.mechanism)) ||
        solvedFrame(view, holderOf(view)) != GATE_FRAME || record.isSet(view.gate->flag) ||
        record.isSet(puzzle(view.gate->puzzle)))
        return std::nullopt;
    return view.gate->puzzle;
}

// Order matters here: derived flags may decide whether items are spent, and input must be turned
// on before the exit, which turns it off for good.
void Mechanisms::stopScript(const View& view, const Clip& clip) {
    clip.stop();
    level_.enabletrue();
    derive(view.onStop);
    inventory_.setInUse(0);
    if (level_.record.holds(view.spentWhen)) {
        for (const int item : view.spent) inventory_.visiblefalse(item);
    }
    for (const Object& object : view.objects)
        inventory_.object_takenfun(clip.find(object.child), object);
    if (view.exit != Exit::None) exitScript(view);
}

void Mechanisms::exitScript(const View& view) {
    // Both copies of the clip can reach their last frame, and a second pass would schedule
    // `finish_` twice.
    if (level_.exiting()) return;
    if (view.exit == Exit::ByWayOfRoom) {
        // The room's copy is open too, and its script comes back here.
        if (onScreen(view)) return void(level_.gameMc.gotoAndStop(roomLabel(view.room)));
        // The value 2 still counts as set, since `isSet` asks for at least 1.
        level_.record.set(solvedFlag(view.mechanism), 2);
    }
    level_.beginExit();
    level_.gameMc.anticipate({"cong"});
    level_.after(1000ms, finish_);
}

void Mechanisms::showCluePieces(const View& view, const Clip& holder) const {
    for (const CluePiece& piece : view.cluePieces)
        holder.find(piece.child).setVisible(level_.record.holds(piece.when));
}

// Rules run once, in list order, so a rule can build on flags set by those before it but not after
// it. Flags already set are skipped, which keeps a higher value from falling back to 1.
void Mechanisms::derive(const std::vector<Derivation>& rules) const {
    LevelRecord& record = level_.record;
    for (const Derivation& rule : rules) {
        if (!record.isSet(rule.flag) && record.holds(rule.when)) record.set(rule.flag);
    }
}

void Mechanisms::drop(const View& view, int item, const Clip& slot) {
    const Clip clip = holderOf(view);
    if (!clip.hitTestObject(slot)) return;
    if (const auto* drop = std::get_if<Drop>(&view.mechanism)) dropOnStage(*drop, clip, item);
    if (const auto* set = std::get_if<PieceSet>(&view.mechanism)) dropPiece(*set, clip, item);
}

// A normal drop fills only the unset stage whose frame the clip is standing on, so an item let go
// while the clip moves between stages is refused. A repeating drop takes its first stage whatever
// the frame or flag.
void Mechanisms::dropOnStage(const Drop& drop, const Clip& clip, int item) {
    LevelRecord& record = level_.record;
    const auto stage = std::ranges::find_if(drop.stages, [&](const Drop::Stage& each) {
        return drop.repeats || (each.frame == clip.currentFrame() && !record.isSet(each.flag));
    });
    if (stage == drop.stages.end() || !record.holds(stage->needs) ||
        std::ranges::count(stage->items, item) == 0)
        return;
    record.set(stage->flag);
    // A kept item is marked as in use until a stage or stop script clears the mark; any other
    // leaves the inventory now.
    stage->keepsItem ? inventory_.setInUse(item) : inventory_.visiblefalse(item);
    level_.enablefalse();
    clip.gotoAndPlay(stage->frame + 1);
}

void Mechanisms::dropPiece(const PieceSet& set, const Clip& clip, int item) {
    LevelRecord& record = level_.record;
    const auto piece = std::ranges::find(set.pieces, item, &PieceSet::Piece::item);
    // A piece that is already in, or one offered after the clip has left frame 1, changes nothing.
    if (piece == set.pieces.end() || record.isSet(piece->flag) || clip.currentFrame() != 1) return;
    record.set(piece->flag);
    inventory_.visiblefalse(item);
    clip.find(piece->child).show();
    if (!std::ranges::all_of(set.pieces, [&](const auto& each) { return record.isSet(each.flag); }))
        return;
    // The whole set is recorded before the short delay, and input stays off until the clip's stop
    // script.
    record.set(set.flag);
    level_.enablefalse();
    clip.after(10ms, [clip] { clip.gotoAndPlay(2); });
}

}  // namespace lumora
