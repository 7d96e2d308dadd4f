#pragma once

namespace lumora {

/// The coins for finishing a level: 100 within the par time, and fewer the longer it took. The
/// first finish of the first three levels pays in full.
int completionReward(int level, int seconds, int parSeconds, bool alreadyPlayed);

}  // namespace lumora
