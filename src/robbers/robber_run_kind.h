#pragma once
// The kinds of run the robber's rules tell apart. A tutorial level played as a daily challenge counts as
// an ordinary mission here.

#include "core/game_mode.h"
#include "core/hero.h"
#include "missions/missions.h"
#include "ui/game_view.h"

namespace robber_run {

inline int missionType(const KRX_Hero& h) {
    return h.pMissionData ? h.pMissionData->nMissionType : -1;
}
inline bool isTutorialLevel(const KRX_Hero& h) {
    return h.nGameMode == GMT_Missions && h.nMissionID < h.nTutorialLevelCount && !KRX_GameView::bDailyChallenge;
}
inline bool isChallenge(const KRX_Hero& h) {
    return h.nGameMode == GMT_Missions && !isTutorialLevel(h) && missionType(h) == MT_Challenges;
}
inline bool isCatchingMission(const KRX_Hero& h) {
    return h.nGameMode == GMT_Missions && missionType(h) == MT_Catching;
}
// A chase, a catching mission or a tutorial level.
inline bool isChaseLike(const KRX_Hero& h) {
    return h.nGameMode == GMT_EndlessRun || isCatchingMission(h) || isTutorialLevel(h);
}

}  // namespace robber_run
