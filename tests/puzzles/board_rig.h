#pragma once

#include "authoring/boards/board.h"
#include "platform/timeline/stage.h"
#include "puzzles/tiles.h"

namespace lumora {

/// A puzzle's real board on a stage of its own, with the test in the place of the level.
class BoardRig final : public PuzzleHost {
public:
    BoardRig(int level, MiniPuzzle puzzle, bool clueSeen = true, const std::string& theme = "manor",
             bool solved = false);
    /// One of the puzzles in levels/.
    BoardRig(int level, int number, bool clueSeen = true);
    /// The board as a level enters it once the puzzle is solved.
    struct Solved {};
    BoardRig(Solved, int level, MiniPuzzle puzzle);

    /// These act by pointer alone, and fail the test where it cannot reach.
    void click(const std::string& path);
    void make(const Gesture& gesture);
    /// Makes each gesture, and lets the board come to rest after it.
    void play(const std::vector<Gesture>& gestures);
    void wait(Milliseconds time);
    void settle();
    /// What the children `i1`, `i2`… show, or those of another prefix.
    Frames frames(std::string_view prefix = "i") const;
    /// Where every piece of the board stands and what it shows, one line each.
    std::vector<std::string> look() const;
    /// Presses and drags all over the board, as a player might who tries everything.
    void pokeEverywhere();
    /// Writes the board as it stands, or its solved likeness.
    void shoot(const std::filesystem::path& file, bool solved = false);

    Clip board() const { return board_; }
    const MiniPuzzle& puzzle() const { return puzzle_; }
    bool inputOn() const { return stage_.root().inputEnabled(); }

    void enablefalse() override { stage_.root().setInputEnabled(false); }
    void enabletrue() override { stage_.root().setInputEnabled(true); }
    void playsound(std::string_view name) override { sounds.emplace_back(name); }
    bool armed() const override { return clueSeen_ && !solved_; }
    bool solved() const override { return solved_; }
    void won(Milliseconds delay) override { wins.push_back(delay); }

    std::vector<std::string> sounds;
    std::vector<Milliseconds> wins;

private:
    Point pointOn(const std::string& path) const;

    MiniPuzzle puzzle_;
    bool clueSeen_;
    bool solved_ = false;
    ManualClock clock_;
    Stage stage_{clock_};
    Board drawn_;
    std::shared_ptr<const Movie> movie_;
    OwnedClip board_;
};

}  // namespace lumora
