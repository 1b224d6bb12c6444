/*
 * Starts, times out and cancels the timed powers, working on the state and the speed its callers
 * pass in. An id is turned into a flag in that state and into a start and total time in
 * KRX_Constants; those clocks are shared globals, one per power. startTimedPower sets flag and
 * start time, and endExpiredPowers later checks the same clock and clears the flag. Both speed
 * powers rest on one saved speed, taken when the first of them starts and used again whenever one
 * ends.
 */
#include "run/timed_powers.h"

#include <algorithm>

#include "core/constants.h"

namespace powers {

namespace {
// The flag of a timed power, for a const or a changeable state.
template <class State>
auto flagIn(State& p, int id) -> decltype(&p.bMagnet) {
    switch (id) {
        case Magnet:
            return &p.bMagnet;
        case Coins2x:
            return &p.bCoin_2x;
        case Coins3x:
            return &p.bCoin_3x;
        case Shield:
            return &p.bInvisibleMode;
        case SpeedUp:
            return &p.bSpdInc;
        case SpeedDown:
            return &p.bSpdDec;
        default:
            // Ids without a flag, such as Bomb, give null; isOn and startTimedPower depend on that
            // to turn them away.
            return nullptr;
    }
}

bool anySpeedPower(const HeroPowersState& p) {
    return p.bSpdInc || p.bSpdDec;
}

bool anyTimedPower(const HeroPowersState& p) {
    return p.bMagnet || p.bCoin_2x || p.bCoin_3x || p.bInvisibleMode || p.bSpdInc || p.bSpdDec;
}

// One speed power ends; the other may still run.
void endSpeedPower(HeroPowersState& p, bool& flag, float& speed) {
    // The flag goes first, so that the factors below apply only to the power still running.
    flag = false;
    // Rebuilt from the saved speed instead of divided back. From 10 with both on the speed is 7.5;
    // when the slow-down ends it becomes 12.5, and when the speed-up ends it is 10 again.
    speed = p.fSpeedBeforeSpeedPowers;
    if (p.bSpdInc) speed *= kSpeedUpFactor;
    if (p.bSpdDec) speed *= kSpeedDownFactor;
}
}  // namespace

bool isTimed(int id) {
    return std::find(kTimedPowers.begin(), kTimedPowers.end(), id) != kTimedPowers.end();
}

float* startTimeOf(int id) {
    using namespace KRX_Constants;
    switch (id) {
        case Magnet:
            return &fMagnetPowerStartTime;
        case Coins2x:
            return &fCoin_2x_StartTime;
        case Coins3x:
            return &fCoin_3x_StartTime;
        case Shield:
            return &fInvisbleMode_StartTime;
        case SpeedUp:
            return &fSpdInc_StartTime;
        case SpeedDown:
            return &fSpdDec_StartTime;
        default:
            return nullptr;
    }
}

float* totalTimeOf(int id) {
    using namespace KRX_Constants;
    switch (id) {
        case Magnet:
            return &fMagnetPowerTotTime;
        case Coins2x:
            return &fCoin_2x_TotTime;
        case Coins3x:
            return &fCoin_3x_TotTime;
        case Shield:
            return &fInvisbleMode_TotTime;
        case SpeedUp:
            return &fSpdInc_TotTime;
        case SpeedDown:
            return &fSpdDec_TotTime;
        default:
            return nullptr;
    }
}

bool* flagOf(HeroPowersState& p, int id) {
    return flagIn(p, id);
}

bool isOn(const HeroPowersState& p, int id) {
    const bool* flag = flagIn(p, id);
    return flag && *flag;
}

bool stillRuns(int id, float elapsedSeconds, float totalSeconds) {
    // At exactly 10 of 10 seconds the magnet has stopped, while another power still runs.
    if (id == Magnet) return elapsedSeconds < totalSeconds;
    return !(totalSeconds < elapsedSeconds);
}

bool refusedWhenProtected(int id) {
    return id == Bomb || id == Trap || id == SpeedUp || id == SpeedDown;
}

int startTimedPower(HeroPowersState& p, int id, float now, float& speed) {
    bool* flag = flagOf(p, id);
    if (!flag) return 0;
    int switchedOff = 0;
    // Only the flag is cleared here; the other power's HUD entry is left to the caller, who learns
    // its id from the result.
    if (id == Coins2x && p.bCoin_3x) {
        p.bCoin_3x = false;
        switchedOff = Coins3x;
    } else if (id == Coins3x && p.bCoin_2x) {
        p.bCoin_2x = false;
        switchedOff = Coins2x;
    }
    if (id == SpeedUp || id == SpeedDown) {
        // Saved only while neither speed power is on, and before the flag is set below; otherwise
        // a second pickup would save an already changed speed as the normal one.
        if (!anySpeedPower(p)) p.fSpeedBeforeSpeedPowers = speed;
        if (id == SpeedUp) {
            p.fSpd_Inc_PrevSpd = speed;
            speed *= kSpeedUpFactor;
        } else {
            p.fSpd_Dec_PrevSpd = speed;
            speed *= kSpeedDownFactor;
        }
    }
    *flag = true;
    p.bSplPowersActivated = true;
    *startTimeOf(id) = now;
    return switchedOff;
}

std::vector<int> endExpiredPowers(HeroPowersState& p, float now, float& speed) {
    std::vector<int> ended;
    for (int id : kTimedPowers) {
        // Dereferenced without a check because each id in kTimedPowers has a flag and both clocks.
        // An id added there needs a case in all three lookups.
        bool& flag = *flagOf(p, id);
        if (!flag || stillRuns(id, now - *startTimeOf(id), *totalTimeOf(id))) continue;
        if (id == SpeedUp || id == SpeedDown) {
            endSpeedPower(p, flag, speed);
        } else {
            flag = false;
        }
        ended.push_back(id);
    }
    if (!anyTimedPower(p)) p.bSplPowersActivated = false;
    return ended;
}

bool endAllPowers(HeroPowersState& p, float& speed) {
    const bool slowDownAlone = p.bSpdDec && !p.bSpdInc;
    // With no speed power on, the saved speed is left over from an earlier one and must not be
    // used.
    if (anySpeedPower(p)) speed = p.fSpeedBeforeSpeedPowers;
    p.bMagnet = p.bCoin_2x = p.bCoin_3x = p.bInvisibleMode = p.bSpdInc = p.bSpdDec = false;
    p.bSplPowersActivated = false;
    return slowDownAlone;
}

void replaceHudEntry(std::vector<KRX_DisplayProperties>& hud, int id, eng::Sprite* icon, float start, float total) {
    // A power picked again loses its old entry and joins the end of the list with its new times.
    removeHudEntry(hud, id);
    hud.emplace_back(id, eng::Rect{}, icon, start, total);
}

bool removeHudEntry(std::vector<KRX_DisplayProperties>& hud, int id) {
    auto it = std::find_if(hud.begin(), hud.end(), [id](const KRX_DisplayProperties& e) { return e.ID == id; });
    if (it == hud.end()) return false;
    hud.erase(it);
    return true;
}

}  // namespace powers
