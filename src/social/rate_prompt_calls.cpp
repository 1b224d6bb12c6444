// The run rules reach the rate-it prompt through these; before the game view's start made the prompt
// there is nothing to ask or force.

#include "run/rate_prompt.h"
#include "social/rate_it.h"
#include "ui/game_view.h"

namespace rate_prompt {

void askAfterMission(int missionNumber) {
    if (KRX_GameView::pRateit) KRX_GameView::pRateit->canShowRateItAlert(missionNumber);
}

void force() {
    if (KRX_GameView::pRateit) KRX_GameView::pRateit->ForceShowRateitAlert();
}

bool due() {
    return KRX_GameView::pRateit && KRX_GameView::pRateit->bShowRateItAlert;
}

}  // namespace rate_prompt
