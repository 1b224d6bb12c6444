/*
 * Adds the length of a stop to the stored start times, so that an elapsed time, taken as now minus
 * start, reads as it did before the stop. A start of 100 with a pause of 10 seconds becomes 110.
 */
#include "run/resume_clock.h"

#include "core/constants.h"
#include "core/game_mode.h"
#include "run/timed_powers.h"

namespace resume {

void shiftClocksAfterPause(HeroRunState& run, const HeroPowersState& powers, int gameMode, float pauseSeconds,
                           std::vector<KRX_DisplayProperties>* hud) {
    using namespace KRX_Constants;
    if (run.bReduceAlpha) useKeyLifeStartTime += pauseSeconds;
    if (gameMode == GMT_Missions) {
        run.dMissionStrtTime += pauseSeconds;
        fWF_OriginalCharPlacedTime += pauseSeconds;
    } else {
        splPowers_Chase_LastPlacedTime += pauseSeconds;
        run.dChaseModeStrtTime += pauseSeconds;
    }
    if (!powers.bSplPowersActivated) return;
    for (int id : powers::kTimedPowers) {
        if (powers::isOn(powers, id)) *powers::startTimeOf(id) += pauseSeconds;
    }
    if (!hud) return;
    // Icons copy the power's own start instead of adding the pause themselves, so this loop must
    // come after the one that moves those starts.
    for (KRX_DisplayProperties& icon : *hud) {
        if (powers::isTimed(icon.ID)) icon.fStrtTime = *powers::startTimeOf(icon.ID);
    }
}

void shiftClocksAfterRevive(HeroRunState& run, int gameMode, float sinceOffer, int countDownSeconds) {
    // An offer opened 4 seconds ago with a count-down of 3 gives a shift of 7.
    const float shift = sinceOffer + static_cast<float>(countDownSeconds);
    if (gameMode == GMT_Missions) {
        run.dMissionStrtTime += shift;
        KRX_Constants::fWF_OriginalCharPlacedTime += shift;
    } else {
        run.dChaseModeStrtTime += shift;
    }
}

}  // namespace resume
