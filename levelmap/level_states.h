#pragma once

#include <bitset>

#include "controller/level_controller.h"
#include "levelmap/app_record.h"

namespace lumora {

/// Which levels are open and which are finished. Every change is stored at once.
class LevelStates {
public:
    explicit LevelStates(AppRecord& sharedobj4);

    bool isOpen(int level) const { return isSWaitingTimeRemove_level_.test(level); }
    bool isFinished(int level) const { return isSAllreadyEnter_level_.test(level); }
    int finishedCount() const { return static_cast<int>(isSAllreadyEnter_level_.count()); }
    /// The highest level ever finished, or 0.
    int SnumLevelCompleted() const { return SnumLevelCompleted_; }

    void open(int level);
    /// Opens a level that was paid for, and notes it as the one being played.
    void unlock(int level);
    void finish(int level);
    /// Notes the level after the highest finished one as being played, once that level is open.
    void startWaitingTimeListner();

private:
    void retriveDatas();
    void getGameEndTime(int level);

    AppRecord& sharedobj4_;
    std::bitset<LEVEL_COUNT + 1> isSWaitingTimeRemove_level_;
    std::bitset<LEVEL_COUNT + 1> isSAllreadyEnter_level_;
    int SnumLevelCompleted_ = 0;
    bool isSAllWaitingTimeRemoved_ = false;
};

}  // namespace lumora
