/*
 * Counts time from kClockEpoch: a UTC clock of 1497916890 gives 90 whole seconds, or 1.5 minutes.
 */
#include "ui/game_view.h"

namespace {

constexpr double kClockEpoch = 1497916800.0;  // 2017-06-20 00:00 UTC in Unix seconds

}  // namespace

int64_t KRX_GameView::currentTimeSecs() {
    return int64_t(eng::Platform::utcNow() - kClockEpoch);
}

float KRX_GameView::currentTimeMins() {
    return float((eng::Platform::utcNow() - kClockEpoch) / 60.0);
}
