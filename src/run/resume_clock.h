#pragma once
// Moving the run's clocks on after a stop, so that a pause or a revive costs no play time: the end of the
// pause count-down moves every running start forward by the pause's length; a revive moves the run's
// start (and the word letter's) by the time since the save-me offer opened plus the count-down.

#include <vector>

#include "core/shared_records.h"
#include "run/hero_powers_state.h"
#include "run/hero_run_state.h"

namespace resume {

// After a pause of the given length (engine seconds, count-down included). hud may be absent.
void shiftClocksAfterPause(HeroRunState& run, const HeroPowersState& powers, int gameMode, float pauseSeconds,
                           std::vector<KRX_DisplayProperties>* hud);

// After a revive: sinceOffer is now minus the offer's opening, countDownSeconds the count-down's whole
// seconds, which are added once more on top. Power clocks stand.
void shiftClocksAfterRevive(HeroRunState& run, int gameMode, float sinceOffer, int countDownSeconds);

}  // namespace resume
