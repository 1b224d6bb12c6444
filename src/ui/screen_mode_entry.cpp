// Entering a screen mode: the only place the mode changes. The history shifts, then the new mode's entry
// actions run (terrain, pickup canvas, result characters, badges and timers, music, end screens, camera, frame
// rate, quality), and last the hero controller chooses the run HUD for the mode. Entering the current mode
// again runs its actions again.

#include "core/constants.h"
#include "core/data_tables.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/preference.h"
#include "missions/map_api.h"
#include "missions/missions.h"
#include "robbers/ai_player.h"
#include "social/rate_it.h"
#include "streets/path_info.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace {

constexpr int kFullFrameRate = 60;
constexpr float kAssetReleaseInterval = 50;  // seconds between asking the engine to drop unused assets
// The result hero's two poses, states of its controller.
constexpr const char* kWinningPose = "Victory";
constexpr const char* kLosingPose = "Tired";
const eng::Vec3 kParkedModels{-100, -100, -100};

bool terrainShownIn(int m) {
    return m != Screen_GameOverScreen && m != Screen_PurchaseScreen && m != Screen_MissionCompleted &&
           m != Screen_Menu && m != Screen_DailyChallenge;
}

void setActive(const eng::Ref<eng::Object>& o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

bool isActive(const eng::Ref<eng::Object>& o) {
    return o && o->activeInHierarchy();
}

// The street's looping sound stops when a run or a lesson screen opens.
void stopEnvironmentSound(KRX_Hero& hero) {
    if (hero._AudioSource2 && hero._AudioSource2->isPlaying()) hero._AudioSource2->stop();
}

// The play screen: the next run has started for the rate-it prompt, and the coin video offer is armed again.
void enterPlayScreen(KRX_Hero& hero) {
    using GV = KRX_GameView;
    stopEnvironmentSound(hero);
    if (GV::pRateit) GV::pRateit->setCloseButEvents(false);
    GV::bCoinWatchVideo_Sound = false;
    GV::bCoinWatchVideoEnable = true;
    GV::bLuckywheelAddingAnimEnabled = false;
}

}  // namespace

void KRX_GameView::setScreenMode(int screenIDx) {
    nBeforePrevScreenMode = nPrevScreenMode;
    nPrevScreenMode = nScreenMode;
    nScreenMode = screenIDx;
    const int m = screenIDx, p = nPrevScreenMode;
    KRX_Hero* hero = pHero;

    if (bShowHomeScreenAd && m == Screen_HomeScreen && hero && !hero->bRemoveAds && !bIsShowGPluseLoginAlert &&
        !bInappAlert && !bGameUpdateAlert)
        CanIgnoreAdOnFirstInstall();
    if (terrianObj) setActive(terrianObj, terrainShownIn(m));
    if (m == Screen_GameScreen) {
        setActive(PickupAnimCanvas, true);
    } else if (isActive(PickupAnimCanvas)) {
        for (int i = 0; i < kFlyingLetters; ++i) setActive(WordFindingPickupText[i], false);
        setActive(PickupAnimCanvas, false);
    }
    reSetAnimationsInCurScreen(m);
    enterModeMusicAndEndScreens(m, p);
    if (m == Screen_SurviveScreen && !isActive(SaveMeAlertCanvas)) setActive(SaveMeAlertCanvas, true);
    if (m == Screen_DailyChallenge && !isActive(DailyChallengeScreenCanvas))
        setActive(DailyChallengeScreenCanvas, true);
    if (!hero) return;
    if (m != Screen_MapScreen && isActive(hero->_MainCam))
        if (auto* camera = hero->_MainCam->get<eng::Camera>()) camera->viewport = {0, 0, 1, 1};
    const bool fullRate = m == Screen_GameScreen || m == Screen_MapScreen || m == Screen_None || m == Screen_Tutorial;
    eng::App::setTargetFrameRate(!hero->b30FpsMode && fullRate ? kFullFrameRate : hero->nTargetFrameRate);
    if (m == Screen_GameOverScreen || m == Screen_MissionCompleted) hero->FpsBased3dModelUsage_Calc();
    if (m == Screen_MapScreen) hero->disableAllCanvas();
    hero->HandlingCanvasManager();
}

void KRX_GameView::enterModeMusicAndEndScreens(int m, int p) {
    KRX_Hero* hero = pHero;
    auto changeTrack = [&] {
        if (!hero) return;
        hero->MusicAudioSelector();
        hero->invokeRepeating("StopMusicWithFadeAndPlayAnother", 0, KRX_Hero::kMusicStepPeriod);
    };
    if ((p == Screen_PauseScreen && (m == Screen_MapScreen || m == Screen_HomeScreen)) ||
        (p == Screen_None && m == Screen_GameScreen)) {
        changeTrack();
    } else if (m == Screen_MissionCompleted || m == Screen_GameOverScreen) {
        const eng::Ref<eng::Object>& end = hero && hero->nGameMode == GMT_Missions ? MissionEndCanvas : ChaseEndCanvas;
        if (!isActive(end)) {
            sendHostNotice("ShowLoseAndWin");
            setActive(end, true);
        }
        if (hero) hero->invokeRepeating("StopMusicWithFadeAndPlayAfterDelay", 0, KRX_Hero::kMusicStepPeriod);
    } else if (p == Screen_GameOverScreen || p == Screen_MissionCompleted) {
        if (hero && hero->_AudioSource2) hero->_AudioSource2->stop();
    } else if (p == Screen_MissionInfoScreen && m == Screen_MapScreen) {
        changeTrack();
    } else if (m == Screen_LevelupScreen && !isActive(ChaseTapToContinue)) {
        setActive(ChaseTapToContinue, true);
    }
}

void KRX_GameView::reSetAnimationsInCurScreen(int screenID) {
    setActive(pOnGUI_3dObj_Camera, false);
    for (auto& o : pOnGui_3dObj_Hero) setActive(o, false);
    setActive(heroSelection_onGUICam, false);
    for (auto& o : characters_List) setActive(o, false);
    KRX_Hero* hero = pHero;
    bCanShowAdd = screenID != Screen_Menu;
    if (!hero) return;
    const float now = float(eng::Time::time());
    switch (screenID) {
        case Screen_HomeScreen:
            enterHome(*hero, now);
            break;
        case Screen_GameScreen:
            enterPlayScreen(*hero);
            break;
        case Screen_LevelupScreen:
            markChaseBadge(*hero);
            break;
        case Screen_GameOverScreen:
            nCurBustedFaceIdx = 0;
            // The losing pose unless the tenth robber was caught in this chase.
            showResultHero(*hero, hero->nGameMode != GMT_EndlessRun ||
                                      hero->nAIPlayerIndex != KRX_DataTables::kLastRobber || !KRX_Hero::bLevelUp);
            if (hero->nGameMode == GMT_EndlessRun) markChaseBadge(*hero);
            startCoinVideoOffer(*hero, now);
            break;
        case Screen_PurchaseScreen:
            bBoostUpgradeAnim = false;
            break;
        case Screen_MapScreen:
            enterMap(*hero);
            break;
        case Screen_MissionCompleted:
            showResultHero(*hero, false);
            startCoinVideoOffer(*hero, now);
            break;
        case Screen_Tutorial:
            stopEnvironmentSound(*hero);
            break;
        default:
            break;
    }
}

void KRX_GameView::enterHome(KRX_Hero& hero, float now) {
    bChaseLockedAlert = hero.nChaseUnlockAlert == 0 && hero.nTutorial == 1;
    fNewBadgeAnimStrtTime = now;
    if (now - fGcCollectStrtTime > kAssetReleaseInterval) fGcCollectStrtTime = now;
    if (hero.bFpsBased3dModelUsage_FirstTime) {
        hero.fTimeForFpsBased3dModelUsage = now;
        hero.nDispFrames_3dModelUsage = 0;
        hero.nTargetFrameRate = kFullFrameRate;
    }
    // Home never shows the map. Its signs stand on the city's ground, so a way home that skips the map's Back
    // (the shop opened over the map, or that shop's wheel) must not leave them standing in the chase's street.
    if (pMapObj) pMapObj->destroyMapBtnObjs();
    fChaseNewTap_StrtTime = fMissionNewTap_StrtTime = fLuckyWheel_HandTap_StrtTime = now;
    bShowHomeScreenAd = true;
    // Before the map exists (the boot's first entries) nothing is unlocked beyond level 1.
    hero.nMissionNewBadge = pMapObj && pMapObj->getUnlockedLevel() > 1 ? 1 : 0;
    if (bNewBadgeInMoreGames && hero.nLuckyWheelHandAnim == 0) bNewBadgeInMoreGames = false;
    if (!bLuckywheelAddingAnimEnabled && !bInappAlert) hero.pBezierAnimation.clear();
    bDailyChallenge_HandAnimEnabled = hero.nDailyChalleng_HandAnim == 0 && hero.bCan_DC_Play();
    bDailyChallenge_GiftAddingAnim = false;
    nDailyChallenge_GiftIdx = -1;
}

void KRX_GameView::enterMap(KRX_Hero& hero) {
    loadMapButtons();
    if (hero.player) hero.player->transform().setPosition(kParkedModels);
    if (hero.isAIplayerAvailable && KRX_AIPlayer::AI_Player)
        KRX_AIPlayer::AI_Player->transform().setPosition(kParkedModels);
    if (hero.Heroine) hero.Heroine->transform().setPosition(kParkedModels);
    if (hero.PlayerObj) hero.PlayerObj->Disable_Enable_All_Streets(true);
}

void KRX_GameView::markChaseBadge(KRX_Hero& hero) {
    hero.nChaseNewBadge = 1;
    KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_chaseNewBadge, hero.nChaseNewBadge);
    KRX_Preference::getInstance()->_SaveAll();
}

void KRX_GameView::showResultHero(KRX_Hero& hero, bool losing) {
    if (!is3dObjNeeded) return;
    setActive(pOnGUI_3dObj_Camera, true);
    frameResultCamera();
    if (hero.nHeroIndex < 0 || hero.nHeroIndex >= int(pOnGui_3dObj_Hero.size())) return;
    eng::Ref<eng::Object>& shown = pOnGui_3dObj_Hero[hero.nHeroIndex];
    setActive(shown, true);
    if (!shown) return;
    if (auto* animator = shown->getInChildren<eng::Animator>(true)) {
        animator->speed = 1;
        animator->setBool("Isgameover", losing);
        // Straight into the pose: through the controller's transition a losing hero would first cheer.
        const char* pose = losing ? kLosingPose : kWinningPose;
        if (animator->hasState(pose)) animator->play(pose);
    }
}

// The double-coins offer stays only when the run brought coins, or for a first coin mission with items in hand.
void KRX_GameView::startCoinVideoOffer(KRX_Hero& hero, float now) {
    fCoinWatchVideo_HandTap_StrtTime = now;
    if (KRX_Constants::nNoOfCollectedCoins < 1) {
        eng::info("no coins this run: no double-coins offer");
        bCoinWatchVideoEnable = false;
    }
    if (hero.nGameMode != GMT_Missions || !hero.pMissionData) return;
    const KRX_Missions& mission = *hero.pMissionData;
    if (mission.nMissionType == 0 && mission.nCollectionInnerItemType == 0 && hero.nCollectedItemCount > 0 &&
        mission.nLevelStarCount == -1)
        bCoinWatchVideoEnable = true;
}
