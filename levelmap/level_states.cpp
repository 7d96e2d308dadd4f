/*
 * Holds the open and the finished levels as bitsets, indexed by level number, and mirrors them in
 * the app record under one key per level. The constructor opens the starting levels and then lays
 * any stored values over them. finish also raises the highest finished level, from which
 * startWaitingTimeListner works out the next one to play.
 */
#include "levelmap/level_states.h"

#include <algorithm>

namespace lumora {
namespace {

constexpr int OPEN_FROM_THE_START[] = {1, 59};

std::string openKey(int level) {
    return "isSWaitingTimeRemove_level_" + std::to_string(level);
}

std::string finishedKey(int level) {
    return "isSAllreadyEnter_level_" + std::to_string(level);
}

}  // namespace

LevelStates::LevelStates(AppRecord& sharedobj4) : sharedobj4_(sharedobj4) {
    for (const int level : OPEN_FROM_THE_START) isSWaitingTimeRemove_level_.set(level);
    // This key marks a record that has been used; without it no level keys are read.
    if (sharedobj4_.sharedobj3().contains("SnumLevelPlaying")) {
        retriveDatas();
    } else {
        sharedobj4_.put("SnumLevelPlaying", 1);
    }
}

void LevelStates::retriveDatas() {
    sharedobj4_.read("SnumLevelCompleted", SnumLevelCompleted_);
    SnumLevelCompleted_ = std::clamp(SnumLevelCompleted_, 0, LEVEL_COUNT);
    sharedobj4_.read("isSAllWaitingTimeRemoved", isSAllWaitingTimeRemoved_);
    for (int level = 1; level <= LEVEL_COUNT; ++level) {
        // Starts from the present bit, so levels 1 and 59 stay open when the record has no key for
        // them.
        bool opened = isOpen(level);
        bool finished = false;
        sharedobj4_.read(openKey(level), opened);
        sharedobj4_.read(finishedKey(level), finished);
        isSWaitingTimeRemove_level_.set(level, opened);
        isSAllreadyEnter_level_.set(level, finished);
    }
}

void LevelStates::open(int level) {
    isSWaitingTimeRemove_level_.set(level);
    sharedobj4_.store(openKey(level), true);
}

void LevelStates::unlock(int level) {
    // Needs no write of its own, as open() writes the whole record.
    sharedobj4_.put("SnumLevelPlaying", level);
    open(level);
}

void LevelStates::finish(int level) {
    getGameEndTime(level);
    isSAllreadyEnter_level_.set(level);
    sharedobj4_.store(finishedKey(level), true);
}

void LevelStates::getGameEndTime(int level) {
    // Replaying level 4 after finishing 9 leaves the mark at 9.
    if (level <= SnumLevelCompleted_) return;
    SnumLevelCompleted_ = level;
    sharedobj4_.store("SnumLevelCompleted", level);
    startWaitingTimeListner();
}

void LevelStates::startWaitingTimeListner() {
    const int next = SnumLevelCompleted_ + 1;
    // The range is checked first, because test() throws for a level past the last.
    if (next > LEVEL_COUNT || !(isSAllWaitingTimeRemoved_ || isOpen(next))) return;
    sharedobj4_.put("SnumLevelPlaying", next);
    // The value is unchanged; storing it writes out the put above.
    sharedobj4_.store("SnumLevelCompleted", SnumLevelCompleted_);
}

}  // namespace lumora
