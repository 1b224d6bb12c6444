// The ways between the main screens: starting a chase or a mission, going home, and the menu's Back. Each
// changes the screen mode only through setScreenMode.

#include "core/animator.h"
#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/preference.h"
#include "core/sound_ids.h"
#include "core/tutorial_levels.h"
#include "missions/missions.h"
#include "streets/cam_control.h"
#include "streets/path_info.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace {

constexpr int kChaseStartPoint = 0;
constexpr int kFirstRobber = 0;
constexpr int kChaseLevel = -1;  // the level set-up's number for a chase
constexpr int kTutorialTargetCount = 2;

void resetIntroClocks() {
    KRX_Hero::fdist_robbingscene = 0;
    KRX_Hero::fTime_robbScene = 0;
    KRX_Hero::fTime_CamJoint = 0;
}

void restartCameraFollow(KRX_Hero& hero) {
    if (!hero.pKrxCamControl || !hero.pKrxCamControl->pCamFollow || !hero.pKrxCamControl->pCamFollow->pAnim) return;
    KRX_Animator& a = *hero.pKrxCamControl->pCamFollow->pAnim;
    a.fAnimCurTime = 0;
    a.fEndAnimCurTime = 0;
    a.fAnimStartTime = float(eng::Time::time());
    a.bEndingAnimStart = false;
    a.bAnimFinished = false;
    a.isReverse = false;
}

}  // namespace

void KRX_GameView::Chase_ButtonEvents() {
    if (!pHero) return;  // before the hero controller is bound there is no run to start or hold
    KRX_Hero& hero = *pHero;
    KRX_Hero::bStrtButton = true;
    KRX_Hero::bPauseButton = false;
    KRX_Hero::bMissionIntro = true;
    resetIntroClocks();
    hero.ChasingMode_AIPlayerInfoSel(kFirstRobber, krx_streets::kChaseStartStreet, kChaseStartPoint);
    setScreenMode(Screen_None);
    restartCameraFollow(hero);
    hero.nGameMode = GMT_EndlessRun;
    hero.setLevelData(kChaseLevel);
    hero.invokeRepeating("StopMusicWithFade", 0, KRX_Hero::kMusicStepPeriod);
}

void KRX_GameView::mission_ButtonEvents(int buttonID) {
    if (!pHero) return;  // before the hero controller is bound there is no run to start or hold
    KRX_Hero& hero = *pHero;
    hero.nGameMode = GMT_Missions;
    if (buttonID >= hero.nTutorialLevelCount - 2 || bDailyChallenge) {
        KRX_Hero::bRobbingSceneFinished = true;
        KRX_Hero::bAIplayerStart = true;
        KRX_Hero::bMissionIntro = false;
    } else {
        playTutorialRobbery(hero, buttonID);
    }
    hero.setLevelData(buttonID);
    KRX_Hero::bStrtButton = true;
    KRX_Hero::bPauseButton = false;
    if (MapScreenCanvas) MapScreenCanvas->setActive(false);
    setScreenMode(Screen_MissionInfoScreen);
    bShowMissionTapToContinue = false;
}

// The first three tutorial missions open with the robbery again, and say what to learn.
void KRX_GameView::playTutorialRobbery(KRX_Hero& hero, int buttonID) {
    hero.Chase_RobbScene_DataSel();
    resetIntroClocks();
    if (hero.pMissionData) hero.pMissionData->nMissionType = -1;
    hero.nMissionID = buttonID;
    KRX_Hero::bMissionIntro = false;
    switch (buttonID) {
        case TL_KickBall:
            MissionInfo = KRX_Constants::KickBall;
            pMissionInfo_TextureName = KRX_Constants::Ball;
            if (hero.pMissionData) hero.pMissionData->nTargetCount = kTutorialTargetCount;
            break;
        case TL_ThrowBottle:
            MissionInfo = KRX_Constants::ThrowBottle;
            pMissionInfo_TextureName = KRX_Constants::Bottle;
            if (hero.pMissionData) hero.pMissionData->nTargetCount = kTutorialTargetCount;
            break;
        case TL_LearnToChase:
            pMissionInfo_TextureName = "Null";
            MissionInfo = KRX_Constants::LearnChase;
            break;
        default:
            break;
    }
    restartCameraFollow(hero);
    hero.ChasingMode_AIPlayerInfoSel(hero.nTutorialAIindex[hero.nMissionID], krx_streets::kChaseStartStreet,
                                     kChaseStartPoint);
}

void KRX_GameView::homeScreenButtonEvents() {
    if (!pHero) return;  // before the hero controller is bound there is no run to start or hold
    sendHostNotice("ShowHome");
    setScreenMode(Screen_HomeScreen);
    if (HomeScreenCanvas) HomeScreenCanvas->setActive(true);
    restoreChaseScene(pHero);
}

void KRX_GameView::restoreChaseScene(KRX_Hero* hero) {
    if (hero) {
        hero->ReducingPlayerAlphaWhileUsingUseKey(true);
        hero->Chase_RobbScene_DataSel();
    }
    bDailyChallenge = false;
    if (hero && hero->PlayerObj) hero->PlayerObj->ShowGiven_Streets(krx_streets::kChaseStartStreet, false, false);
}

void KRX_GameView::menubackbtnevent() {
    if (!pHero) return;  // before the hero controller is bound there is no run to start or hold
    bleaderboardHSbtnClick = false;
    centre_character = selected_character;
    HScam_cur_angle = ang_btwn_Characters * float(playing_character) + HScam_start_angle;
    KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_hero_menu, playing_character);
    KRX_Preference::getInstance()->_SaveAll();
    setScreenMode(Screen_HomeScreen);
    if (pHero->nHeroIndex != playing_character) pHero->changeCharacter(playing_character);
    if (HomeScreenCanvas) HomeScreenCanvas->setActive(true);
    if (MenuScreenCanvas) MenuScreenCanvas->setActive(false);
}

void KRX_GameView::HS_MenuHomeBtn() {
    pHero->playSound(Sound_ButtonClick, 1);
    menubackbtnevent();
    if (MenuScreenCanvas) MenuScreenCanvas->setActive(false);
}
