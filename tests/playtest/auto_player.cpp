/*
 * Plays a level by repeating one cycle: check the state, ask nextSteps() what the sheet, the flags
 * and the held items allow, choose a step and perform it through LevelPlayer. Steps that should
 * change something are checked afterwards and throw PlayFailure if they did not. With a seed the
 * choice is random and Mischief adds wrong moves and interruptions. An interruption unwinds the
 * step as Interrupted, and the next cycle plans afresh from the state it finds.
 */
#include "tests/playtest/auto_player.h"

#include <algorithm>
#include <set>

#include "tests/playtest/album.h"
#include "tests/playtest/mischief.h"
#include "tests/playtest/next_steps.h"

namespace lumora {
namespace {

// Stops a game that goes round in circles without ever reaching the end.
constexpr int MOST_STEPS = 3000;

/// Thrown out of a step that mischief has cut short.
struct Interrupted {};

class AutoPlayer {
public:
    // Scaling the seed by 1000 keeps levels and seeds apart: seed 2 on level 7 gives 2007, seed 7
    // on level 2 gives 7002. Without a seed the level's number alone is used.
    AutoPlayer(LevelPlayer& level, const AutoOptions& options)
        : level_(level),
          sheet_(level.sheet()),
          careless_(options.seed.has_value()),
          steps_(options.steps),
          random_(options.seed.value_or(0) * 1000 + static_cast<std::uint64_t>(sheet_.number)),
          mischief_(level, random_) {
        if (options.shots) album_.emplace(*options.shots, sheet_.number);
        // Items of a resumed game go into both sets. In given_ alone they would seem to arrive a
        // second time at the first check.
        for (const int item : level_.items()) given_.insert(item), held_.insert(item);
    }

    void play() {
        tourRooms();
        // An empty steps_ differs from every count, so the game then runs until it is finished.
        for (int count = 0; !finished() && count != steps_; ++count) {
            if (count == MOST_STEPS) throw PlayFailure("gets nowhere on " + level_.label());
            checkState();
            // One careless step in five is cut short after 1 to 8 taps. Zero means no
            // interruption, because the countdown then starts below zero and never meets it.
            tapsUntilTrouble_ = careless_ && random_.oneIn(5) ? random_.between(1, 8) : 0;
            try {
                perform(choose());
            } catch (const Interrupted&) {
                // comeToRest() throws before it settles, so the stage is brought to rest here.
                level_.player().settle();
            }
        }
        shoot();
        if (album_) album_->saveContactSheet();
    }

private:
    bool finished() const { return level_.label() == "cong"; }

    Step choose() {
        const std::vector<Step> steps = nextSteps(
            sheet_, [this](const Flag& flag) { return level_.flag(flag.name); }, level_.items());
        if (steps.empty()) throw PlayFailure("nothing is left to do, holding" + heldItems());
        if (careless_) return random_.pick(steps);
        // Finishes the view it is in, and leaves the exit for last so that it sees everything.
        const Step step = std::ranges::min(steps, {}, [this](const Step& each) {
            // False sorts before true, and the exit is compared first: a step elsewhere without an
            // exit still beats one with an exit in the present view. Among equals the first in the
            // list wins.
            return std::pair(each.view->exit != Exit::None, each.view->label() != level_.label());
        });
        // Tours the rooms once more before the first exit step, so that the album also shows them
        // as the finished steps left them. The step stays valid, since perform() finds its way
        // from whatever label is showing.
        if (step.view->exit != Exit::None && !std::exchange(touredAgain_, true)) tourRooms();
        return step;
    }

    void perform(const Step& step) {
        const View& view = *step.view;
        // A keypad is armed on entry, and a half-done attempt is of no use.
        const bool stay = step.kind == Step::Kind::Take || step.kind == Step::Kind::Drop;
        if (!stay || level_.label() != view.label()) enter(view);
        // Entering a view can already end the level, and then there is nothing left to act on.
        if (finished()) return;
        // The wrong move takes the place of the step, which is left for a later cycle.
        if (careless_ && random_.oneIn(6)) return mischief_.wrongMove();

        switch (step.kind) {
            // Entering the view was the whole step.
            case Step::Kind::Look:
                break;
            case Step::Kind::Take:
                take(view, step.item);
                break;
            case Step::Kind::Work:
                work(view);
                break;
            case Step::Kind::Drop:
                drop(view, step.item);
                break;
            case Step::Kind::Solve:
                solve(*sheet_.findPuzzle(zoomLabel(view.gate->puzzle)));
                break;
        }
        if (step.kind != Step::Kind::Take) shoot();
    }

    // Works its way out before it goes in. Closing an inner view may uncover a zoomed one, so the
    // label is read again before each move. Inner views are opened from the item strip and need no
    // walk to a room.
    void enter(const View& view) {
        if (level_.label().starts_with("iner")) tap("closeBtn");
        if (view.inner) {
            // Leaving the last inner view may have used the item up.
            const std::vector<int> items = level_.items();
            const auto opener = std::ranges::find_first_of(items, view.openers);
            // Not a failure: the next cycle plans again without the item.
            if (opener == items.end()) throw Interrupted();
            level_.item(*opener);
        } else {
            if (level_.label().starts_with("zoom")) tap("downbtn");
            // Stepping back may have ended the level, and room() throws when it starts from
            // anything but a room.
            if (!finished()) level_.room(roomLabel(view.room));
            if (finished()) return;
            tap(view.label());
        }
        shoot();
        if (album_ && level_.reachable("hint_btn")) showHint();
    }

    void take(const View& view, int item) {
        const Object& object = *std::ranges::find(view.objects, item, &Object::item);
        tap(view.clip.empty() ? object.child : view.clip + "." + object.child);
        if (!level_.holds(item))
            throw PlayFailure("item " + std::to_string(item) + " did not arrive");
    }

    void work(const View& view) {
        const auto control = [&](int number) { return view.clip + ".q" + std::to_string(number); };
        if (const auto* lock = std::get_if<DialLock>(&view.mechanism)) {
            int wheel = 0;
            // Wheels count from 1 in the order of the answers, so the second answer is set on q2.
            for (const int answer : lock->answers) level_.turn(control(++wheel), answer);
            tap("lock1");
        } else if (const auto* pad = std::get_if<Keypad>(&view.mechanism)) {
            // The sequence holds button numbers and may repeat them: 3, 1, 3 taps q3, q1 and q3.
            for (const int button : pad->sequence) tap(control(button));
        } else {
            tap(view.clip);
        }
        if (!finished() && level_.flag(solvedFlag(view.mechanism).name) == 0)
            throw PlayFailure(view.label() + " did not open");
    }

    // Does the drag itself instead of calling LevelPlayer::drop(), which settles at once and would
    // leave no moment for an interruption.
    void drop(const View& view, int item) {
        Player& player = level_.player();
        const amf3::Object before = flagsOnly();
        player.press(level_.slotOf(item));
        player.moveTo(level_.find(view.clip).bounds().centre());
        player.release();
        // Compared right after the release, before comeToRest() can interrupt the game and disturb
        // the record.
        if (flagsOnly() == before)
            throw PlayFailure(view.label() + " refused item " + std::to_string(item));
        comeToRest();
    }

    void solve(const MiniPuzzle& mini) {
        if (level_.label() != zoomLabel(mini.number))
            throw PlayFailure("the gate led to " + level_.label());
        const std::string board = "puzz" + std::to_string(mini.number);
        // Now and then on the very last move, while the win's delay runs.
        const std::vector<Gesture> moves = mini.rules->solution();
        // With six clicks to make, a remaining count of 5 to 8 becomes 6 and runs out on the last
        // one. Drags do not count down.
        if (tapsUntilTrouble_ > 4) tapsUntilTrouble_ = static_cast<int>(moves.size());
        for (const Gesture& move : moves) {
            const std::string path = board + "." + move.path;
            if (move.kind == Gesture::Kind::Click) {
                tap(path);
            } else if (move.kind == Gesture::Kind::DragTo) {
                level_.drag(path, board + "." + move.target);
            } else {
                const Clip clip = level_.find(board);
                // Subtracting the board's origin leaves the distance alone. For an unscaled board
                // at 100, 50, an offset of 20, 0 lands on 120, 50 and gives a drag of 20, 0.
                level_.drag(path, clip.toStage(move.offset) - clip.toStage({}));
            }
        }
        if (!finished() && level_.flag(puzzle(mini.number).name) == 0)
            throw PlayFailure("its solution did not win " + board);
    }

    void tap(const std::string& path) {
        level_.player().tap(level_.need(path));
        comeToRest();
    }

    // Counts taps and drops. The interruption strikes before settling, while whatever the last
    // action set off is still running.
    void comeToRest() {
        if (--tapsUntilTrouble_ == 0) {
            mischief_.interrupt();
            throw Interrupted();
        }
        level_.player().settle();
    }

    /// The record without the keys that change by themselves.
    amf3::Object flagsOnly() const {
        amf3::Object record = level_.player().levelRecord();
        record.erase("timeCount");
        return record;
    }

    void checkState() {
        if (!level_.player().scene().inputEnabled())
            throw PlayFailure("input is left off on " + level_.label());
        const std::vector<int> items = level_.items();
        std::set<int> held;
        for (const int item : items) {
            const bool arrived = !held_.contains(item);
            // Fails if two slots hold the same item, or if an item comes back after it was gone.
            // If 5 was held, used up and then turns up again, held_ lacks it but given_ still has
            // it.
            if (!held.insert(item).second || (arrived && !given_.insert(item).second))
                throw PlayFailure("item " + std::to_string(item) + " was given twice");
        }
        held_ = std::move(held);
    }

    std::string heldItems() const {
        std::string list;
        for (const int item : held_) list += " " + std::to_string(item);
        return list.empty() ? " nothing" : list;
    }

    void shoot() {
        if (album_) album_->add(level_.player().stage(), level_.label());
    }

    // Clicks through LevelPlayer rather than tap(), so that taking pictures does not use up the
    // taps until an interruption.
    void showHint() {
        level_.click("hint_btn");
        shoot();
        level_.click("hint_btn");
    }

    void tourRooms() {
        if (!album_) return;
        if (level_.label().starts_with("iner")) level_.click("closeBtn");
        if (level_.label().starts_with("zoom")) level_.click("downbtn");
        for (int room = 1; room <= sheet_.rooms; ++room) {
            level_.room(roomLabel(room));
            shoot();
        }
    }

    LevelPlayer& level_;
    const Sheet& sheet_;
    bool careless_;
    std::optional<int> steps_;
    // Declared after sheet_, whose number goes into the seed, and before mischief_, which is built
    // with it.
    Random random_;
    Mischief mischief_;
    std::optional<Album> album_;
    // Only grows during a game, while held_ is replaced at each check.
    std::set<int> given_;
    std::set<int> held_;
    int tapsUntilTrouble_ = 0;
    bool touredAgain_ = false;
};

}  // namespace

void playToTheEnd(LevelPlayer& level, const AutoOptions& options) {
    AutoPlayer(level, options).play();
}

void playToTheEnd(int level, const AutoOptions& options) {
    LevelPlayer player(level);
    playToTheEnd(player, options);
}

}  // namespace lumora
