/*
 * Looks up the hero controller on each call, so a reference obtained earlier may belong to a
 * previous controller.
 */
#include "content/content_run.h"

#include "core/hero.h"
#include "ui/game_view.h"

HeroRunState& KRX_ContentRun::run() {
    if (auto* hero = KRX_GameView::pHero) return *hero;
    return standInRun;
}

const KRX_Missions& KRX_ContentRun::mission() {
    if (auto* hero = KRX_GameView::pHero; hero && hero->pMissionData) return *hero->pMissionData;
    return standInMission;
}

bool KRX_ContentRun::dailyChallenge() {
    return KRX_GameView::pHero ? KRX_GameView::bDailyChallenge : standInDailyChallenge;
}
