/*
 * Arms the controls of four kinds of mechanism: dial locks, keypads, single clicks and reveals.
 * Each checks its own condition on a click or press, then sets its flag in the level's record and
 * moves its clip on. The handlers hold the level and the mechanism's description by reference, so
 * both must outlive the clips they are armed on.
 */
#include "controller/controls.h"

namespace lumora {
namespace {

// Shared ending of the dial lock and the single click. It calls enablefalse without a matching
// enabletrue, so input has to be given back elsewhere once the animation has run.
void slideOpen(Level& level, const Clip& clip, const Flag& flag) {
    level.playsound("slide");
    level.enablefalse();
    level.record.set(flag);
    clip.gotoAndPlay("a1");
}

// Wheels are numbered from 1, so the first answer is compared with the frame of `q1`. One wrong
// wheel is enough to fail.
bool showsAnswer(const Clip& clip, const DialLock& lock) {
    int wheel = 0;
    for (const int answer : lock.answers) {
        if (clip.child("q", ++wheel).currentFrame() != answer) return false;
    }
    return true;
}

/// One visit's attempt at a keypad.
class KeypadAttempt {
public:
    KeypadAttempt(Level& level, Clip clip, const Keypad& pad)
        : level_(level), clip_(std::move(clip)), pad_(pad) {}

    // `count_` is how many numbers in a row were right, and so also the index of the next one
    // expected. With the sequence 3, 1, 2, pressing 3 and 1 brings it to 2 and `loadMc1` to frame
    // 4; pressing 3 again then drops it to 0.
    void press(int number) {
        if (level_.sheet.secondSkin()) level_.playsound("click");
        light(clip_.child("q", number));
        // A wrong press does not count as the first of a new attempt.
        count_ = number == pad_.sequence[count_] ? count_ + 1 : 0;
        level_.gameMc["loadMc1"].gotoAndStop(2 * static_cast<int>(count_));
        if (count_ == 0 && pad_.holdLit)
            forButtons([](const Clip& button) { button.gotoAndStop(1); });
        if (count_ == pad_.sequence.size()) succeed();
    }

private:
    void light(const Clip& button) const {
        button.gotoAndStop(2);
        if (pad_.holdLit) return;
        button.after(Milliseconds(level_.sheet.options.keypadLitMilliseconds),
                     [button] { button.gotoAndStop(1); });
    }

    void succeed() const {
        // `count_` now equals the length of the sequence, so another press would read past its
        // end.
        forButtons([](const Clip& button) { button.disarm(); });
        level_.record.set(pad_.flag);
        level_.enablefalse();
        clip_.after(300ms, [this] { clip_.gotoAndPlay(level_.sheet.keypadSuccessFrame()); });
    }

    template <class Step>
    void forButtons(Step step) const {
        for (int number = 1; number <= pad_.buttons; ++number) step(clip_.child("q", number));
    }

    Level& level_;
    Clip clip_;
    const Keypad& pad_;
    std::size_t count_ = 0;
};

}  // namespace

void openLock(Level& level, const Clip& clip, const DialLock& lock) {
    const int wheels = static_cast<int>(lock.answers.size());
    for (int number = 1; number <= wheels; ++number) {
        const Clip wheel = clip.child("q", number);
        wheel.arm(Pointer::Click, [&level, wheel] {
            // A wheel never rests on its last frame.
            const int next = wheel.currentFrame() + 1;
            // A wheel of 11 frames goes from 1 to 10 and then back to 1.
            wheel.gotoAndStop(next < wheel.totalFrames() ? next : 1);
            level.playsound("click");
        });
    }
    const Clip lock1 = level.gameMc["lock1"];
    lock1.arm(Pointer::Click, [&level, &lock, clip, lock1, wheels] {
        // A wrong setting, or a clue not yet seen, leaves everything armed for another try. A lock
        // with no clue has an empty flag, which skips that test.
        if (!showsAnswer(clip, lock) || (lock.clue && !level.record.isSet(lock.clue))) return;
        for (int number = 1; number <= wheels; ++number) clip.child("q", number).disarm();
        lock1.disarm();
        lock1.gotoAndStop(2);
        slideOpen(level, clip, lock.flag);
    });
}

void armKeypad(Level& level, const Clip& clip, const Keypad& pad) {
    const auto attempt = std::make_shared<KeypadAttempt>(level, clip, pad);
    // The delayed step in `succeed` holds only a bare `this`, so the clip keeps the attempt alive.
    clip.keep(attempt);
    // Tested once, when the keypad is armed: a condition that comes true later has no effect until
    // it is armed again. Until then the buttons show the hand cursor but do not respond.
    const bool live = level.record.holds(pad.needs);
    for (int number = 1; number <= pad.buttons; ++number) {
        const Clip button = clip.child("q", number);
        button.setHandCursor(true);
        if (live) button.on(Pointer::Press, [attempt, number] { attempt->press(number); });
    }
}

void Click_Movefun(Level& level, const Clip& clip, const OneClick& mechanism) {
    clip.arm(Pointer::Click, [&level, &mechanism, clip] {
        // Disarmed first, so a second click cannot start the opening again.
        clip.disarm();
        slideOpen(level, clip, mechanism.flag);
    });
}

void armReveal(Level& level, const Clip& clip, const Reveal& reveal) {
    clip.arm(Pointer::Click, [&level, &reveal, clip] {
        if (!level.record.isSet(reveal.assembled)) return;
        level.record.set(reveal.flag);
        reveal.plays ? clip.gotoAndPlay(2) : clip.gotoAndStop(2);
    });
}

}  // namespace lumora
