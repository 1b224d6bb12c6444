#include "run/timed_powers.h"

namespace powers {

bool stillRuns(int id, float elapsedSeconds, float totalSeconds) {
    if (id == Magnet) return elapsedSeconds < totalSeconds;
    return !(totalSeconds < elapsedSeconds);
}

bool refusedWhenProtected(int id) {
    return id == Bomb || id == Trap || id == SpeedUp || id == SpeedDown;
}

float startSpeedPower(SpeedPowerTrack& track, bool anySpeedPowerOn, float speed, float factor) {
    if (!anySpeedPowerOn) track.fSpeedBeforeSpeedPowers = speed;
    return speed * factor;
}

float endSpeedPower(const SpeedPowerTrack& track, bool otherStillOn, float otherFactor) {
    if (otherStillOn) return track.fSpeedBeforeSpeedPowers * otherFactor;
    return track.fSpeedBeforeSpeedPowers;
}

}  // namespace powers
