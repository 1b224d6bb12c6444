// The kind of a mission decides the rest of its start: the line of mission text and the briefing picture,
// the HUD and its first texts, the hero's speed, the start energies, where the robber starts, the letter
// slots of a word and the item of a bring-back.

#include <algorithm>
#include <iterator>

#include "content/content_kinds.h"
#include "core/constants.h"
#include "core/hero.h"
#include "core/level_stores.h"
#include "core/translator.h"
#include "missions/companion.h"
#include "missions/hud_writes.h"
#include "missions/missions.h"
#include "missions/retry_ladder.h"
#include "robbers/ai_player.h"
#include "streets/path_info.h"
#include "ui/game_view.h"

namespace {

using namespace hud_writes;
using GV = KRX_GameView;

constexpr float kCoinCollectionSpeed = 3.75f;
constexpr float kCollectionSpeed = 3.25f;
constexpr float kChallengeRobberGap = 3.0f;
constexpr int kRobberLead = 4;  // waypoints between the hero's start and the robber's
constexpr int kBringBackSeconds = 180;
constexpr float kPerCent = 100.0f;

// The hero's pace in a catching mission, a multiple of his speed: wearing the robber down, catching him
// within a distance (streets with standing obstacles are harder, so faster) and within a time.
constexpr float kEnergyCatchPace = 1.1f;
constexpr float kDistanceCatchPace = 1.08f;
constexpr float kDistanceCatchPaceWithObstacles = 1.12f;
constexpr float kTimedCatchPace = 1.05f;
constexpr int kNoStandingObstacles = 1;  // a record's standing-obstacle chance below this places none

// The bring-back demo level starts on street 22 and lays its item on street 7.
constexpr int kDemoStreet = 22;
constexpr int kDemoPoint = 5;
constexpr int kDemoSpotStreet = 7;
constexpr float kDemoSpotDistance = 10;
constexpr float kDemoSpeed = 2.75f;
constexpr int kHeroZeroFace = 0;  // the companion's face in the bring-back HUD: hero 0 or the girl
constexpr int kHeroineFace = 3;
const char* const kItemNames[] = {"Hat", "Cooler", "Ring", "Pendant", "Carcanet", "Torc", "Necklace"};

constexpr float kDesignWidth = 320;
constexpr float kDesignHeight = 480;

// The word's dock row, by word length from 3 to 7 letters.
constexpr int kShortestDockedWord = 3;
constexpr int kLongestDockedWord = 7;
constexpr float kDockScale[] = {1.3f, 1.3f, 1.15f, 1.0f, 1.0f};
constexpr float kDockX[] = {39, 27, 17, 11, 1};

std::string replaced(std::string text, const std::string& word, const std::string& by) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + by.size()))
        text.replace(at, word.size(), by);
    return text;
}

std::string translated(const char* key) {
    return KRX_Hero::pKrxTranslator ? KRX_Hero::pKrxTranslator->getString(key) : std::string();
}

std::string collectedOfTarget(int collected, int target) {
    return std::to_string(collected) + "/" + std::to_string(target);
}

float scaleX(float design) {
    return design / kDesignWidth * static_cast<float>(eng::Screen::width());
}

float scaleY(float design) {
    return design / kDesignHeight * static_cast<float>(eng::Screen::height());
}

// The briefing's picture of the item, when the list has one for it.
void setMissionTexture(const std::vector<std::string>& names, int item) {
    if (item >= 0 && item < static_cast<int>(names.size())) GV::pMissionInfo_TextureName = names[item];
}

void showChaseHud() {
    showAll(true, GV::coinCount, GV::ChaseTintImg, GV::ChaseCoinImg, GV::lifebarHeroTxt, GV::heroLifeRedBar,
            GV::heroLifeBar, GV::nickNameTxt, GV::lifebarRobberTxt, GV::robberNameTxt, GV::EnemyLifeRedBar,
            GV::EnemyLifeBar);
}

// A retried level runs slower; the factor is kept for the run's later speed changes.
float speedFactorAfterRetries(const KRX_Missions& m) {
    KRX_Constants::fDiffSpd_CurVal_Mission = KRX_Hero::Mission_Spd_Adjustments_DecOnRetry(m.nRetryCount, m.spdFactor);
    return KRX_Constants::fDiffSpd_CurVal_Mission;
}

void setEnergy(KRX_PathInfo& mover, float energy) {
    mover.nEnergyMeter = mover.nEnergyMeterPrev = mover.nEnergyMeterNext = energy;
}

void setHeroEnergy(KRX_PathInfo& mover, const KRX_Missions& m) {
    const float energy = static_cast<float>(m.HeroStartEnergy) / kPerCent;
    setEnergy(mover, energy);
    GV::nHealth_hero = energy;
}

void setRobberEnergy(const KRX_Missions& m) {
    const float energy = static_cast<float>(m.EnemyStartEnergy) / kPerCent;
    if (KRX_AIPlayer::AI_PlayerObj) setEnergy(*KRX_AIPlayer::AI_PlayerObj, energy);
    GV::nHelath_Enemy = energy;
}

// The catching kind's line of mission text, its pace and the HUD's heading and target.
void setCatchingTarget(KRX_Missions& m) {
    using namespace KRX_Constants;
    const std::string target = std::to_string(m.nTargetCount);
    switch (m.nCatchingInnerItemType) {
        case CT_Energy:
            GV::MissionInfo = translated("CatchRobber");
            fMission_Spd_Multiplier = kEnergyCatchPace;
            showAll(false, GV::headingTxt, GV::scoreTxt);
            break;
        case CT_Dist:
            GV::MissionInfo = replaced(translated("CatchRobInMts"), "999", "\n" + target);
            fMission_Spd_Multiplier = m.nStaticObjEnablingInPathVal < kNoStandingObstacles
                                          ? kDistanceCatchPace
                                          : kDistanceCatchPaceWithObstacles;
            setText(GV::headingTxt, Distance);
            setText(GV::scoreTxt, "0 / " + target);
            showAll(true, GV::headingTxt, GV::scoreTxt);
            break;
        case CT_Time:
            GV::MissionInfo = replaced(translated("CatchRobInSec"), "999", "\n" + target);
            fMission_Spd_Multiplier = kTimedCatchPace;
            if (m.nRetryCount >= retry_ladder::kRetriesForEasierKicks)
                m.nKickThrowAdjVal = retry_ladder::kEasierKickFactor;
            setText(GV::headingTxt, Time);
            setText(GV::scoreTxt, target);
            showAll(true, GV::headingTxt, GV::scoreTxt);
            break;
        default:
            break;
    }
}

struct WordRow {
    float firstX, y, width, height, font;
};

// By the word's length: three letters or fewer, four, five, six, and seven or more.
constexpr WordRow kWordRows[] = {
    {235, 4, 20, 20, 20}, {225, 4, 20, 20, 20}, {215, 4, 20, 20, 15}, {212, 4, 18, 18, 14}, {205, 6, 16, 16, 12},
};
constexpr int kShortestWordRow = 3;

WordRow wordRow(int length) {
    const int rows = static_cast<int>(std::size(kWordRows));
    return kWordRows[std::clamp(length, kShortestWordRow, kShortestWordRow + rows - 1) - kShortestWordRow];
}

// Seconds to find a word: 90 for two to four letters, 120 for five or six, else 150.
int wordSeconds(int length) {
    if (length >= 2 && length <= 4) return 90;
    if (length == 5 || length == 6) return 120;
    return 150;
}

void fillWordHud(int seconds) {
    using namespace KRX_Constants;
    setText(GV::WF_Heading, Time);
    setText(GV::WF_TimeCount, hudtext::timer(seconds));
    setText(GV::WF_NickName, hudtext::playerName(GV::strNickName));
    setText(GV::WF_HeroLifePercent, hudtext::percent(GV::nHealth_hero));
    showAll(true, GV::WF_LifeBarHero, GV::WF_LifeBarHeroRed, GV::WF_NickName, GV::WF_HeroLifePercent);
}

}  // namespace

void KRX_Hero::placeMissionRobber() {
    const KRX_Missions& m = *pMissionData;
    const int path = PlayerObj->nGameStrtPath;
    const int point = PlayerObj->nGameStrtPoint + (pKrxZoneData.bIsReverse ? -kRobberLead : kRobberLead);
    // A retry places the robber as a new start does, ahead of the hero's new start street.
    const bool exists =
        nAIPlayerIndex >= 0 && eng::Object::findWithTag(KRX_Constants::AIPlayerString + std::to_string(nAIPlayerIndex));
    if (exists && m.nAIplayerIdx == nAIPlayerIndex)
        KRX_AIPlayer::AI_player_Restart(path, point);
    else
        AIPlayerSelection(m.nAIplayerIdx, path, point);
}

void KRX_Hero::applyMissionKind() {
    switch (pMissionData->nMissionType) {
        case MT_Collection:
            setUpCollection();
            break;
        case MT_Challenges:
            setUpChallenge();
            break;
        case MT_Catching:
            setUpCatching();
            break;
        case MT_WordFinding:
            setUpWordFinding();
            break;
        case MT_BringBackHere:
            setUpBringBack();
            break;
        case MT_MultipleCollection:
            setUpMultipleCollection();
            break;
        default:
            break;
    }
}

void KRX_Hero::clearBagHandOver() {
    bNextAIPlayerGonnaPickPurse = bLevelUpButtonPressed = false;
    bBagMovingInCurve = false;
}

void KRX_Hero::setUpCollection() {
    using namespace KRX_Constants;
    const KRX_Missions& m = *pMissionData;
    KRX_PathInfo& mover = *PlayerObj;
    GV::MissionInfo = CollectBelowObjects;
    setMissionTexture(collectionItemsImg, m.nCollectionInnerItemType);
    fMinDistBtwCollectionItems = m.fMinDistBtwCollectionObj;
    nCollItemPlacingProb = m.nCollectionItemPlacingProb;
    fMissionItemMissingProb = m.fCollectionItem_MissingProb;
    mover.speed = m.nCollectionInnerItemType == CollectionItemTypes::Coins ? kCoinCollectionSpeed : kCollectionSpeed;
    mover.speed *= speedFactorAfterRetries(m);
    setPicture(GV::Single_TargetImg, pictureAt(CanvasCollectionImg, m.nCollectionInnerItemType));
    setText(GV::Single_CountVsTarget, collectedOfTarget(nCollectedItemCount, m.nTargetCount));
}

void KRX_Hero::setUpChallenge() {
    using namespace KRX_Constants;
    const KRX_Missions& m = *pMissionData;
    showChallengeTarget();
    if (isAIplayerAvailable) placeChallengeRobber();
    clearBagHandOver();
    fMissionItemMissingProb = m.fCollectionItem_MissingProb;
    fChallengeItemCrossedProb = m.fChallengeCrossedProb;
    speedFactorAfterRetries(m);
    setHeroEnergy(*PlayerObj, m);
    if (isAIplayerAvailable) setRobberEnergy(m);
    INITIAL_DISTGAP_BTW_HERO_ENEMY = kChallengeRobberGap;
}

// Kicks and throws count hits on the robber in the chase HUD; jumps and slides count obstacles cleared.
void KRX_Hero::showChallengeTarget() {
    using namespace KRX_Constants;
    const KRX_Missions& m = *pMissionData;
    const std::string target = std::to_string(m.nTargetCount);
    switch (m.nChallengesInnerItemType) {
        case CT_Kick:
        case CT_Throw: {
            const bool kick = m.nChallengesInnerItemType == CT_Kick;
            GV::pMissionInfo_TextureName = kick ? Ball : Bottle;
            GV::MissionInfo = replaced(kick ? KickBall : ThrowBottle, "2", target);
            setPicture(GV::ChallengeImg, kick ? Ball_Img : Bottle_Img);
            setText(GV::scoreTxt, "0/2");
            showChaseHud();
            break;
        }
        case CT_Jump:
        case CT_Slide: {
            const bool jump = m.nChallengesInnerItemType == CT_Jump;
            GV::pMissionInfo_TextureName = jump ? Jump : Slide;
            GV::MissionInfo = replaced(jump ? JumpHurdles : SlideObstacles, "99", target);
            setPicture(GV::ChallengeMsnImg, jump ? Jump_Img : Slide_Img);
            setText(GV::ChallengeMsnCount, collectedOfTarget(nCollectedItemCount, m.nTargetCount));
            setText(GV::ChallengeCoinCount, std::to_string(nNoOfCollectedCoins));
            break;
        }
        default:
            break;
    }
}

// The challenge's robber runs at the hero's own base speed.
void KRX_Hero::placeChallengeRobber() {
    placeMissionRobber();
    if (KRX_AIPlayer::AI_PlayerObj)
        KRX_AIPlayer::AI_PlayerObj->speed = KRX_AIPlayer::AI_PlayerObj->BaseSpeed = pHeroData[nHeroIndex].BaseSpeed;
    setPicture(GV::EnemyFaceImg, pictureAt(enemyFaceSprite, nAIPlayerIndex));
}

void KRX_Hero::setUpCatching() {
    KRX_Missions& m = *pMissionData;
    showChaseHud();
    setCatchingTarget(m);
    placeMissionRobber();
    clearBagHandOver();
    speedFactorAfterRetries(m);
    setHeroEnergy(*PlayerObj, m);
    setRobberEnergy(m);
    setPicture(GV::EnemyFaceImg, pictureAt(enemyFaceSprite, nAIPlayerIndex));
}

void KRX_Hero::setUpWordFinding() {
    using namespace KRX_Constants;
    const KRX_Missions& m = *pMissionData;
    KRX_PathInfo& mover = *PlayerObj;
    GV::MissionInfo = FindWord;
    fWF_OriginalCharPlacedTime = static_cast<float>(eng::Time::time());
    layOutWordSlots(m.WordTobeFind);
    const int seconds = wordSeconds(static_cast<int>(m.WordTobeFind.size()));
    dLiftTime_of_WordFindingMode = seconds;
    nTimeLeft_in_WordFindingMode = seconds;
    setHeroEnergy(mover, m);
    mover.speed = mover.BaseSpeed * speedFactorAfterRetries(m) * fMission_Spd_Multiplier;
    fillWordHud(seconds);
}

// One dock and one yellow letter per letter of the word, the row scaled and shifted to sit centred, and the
// letters' screen boxes for the pick-up check.
void KRX_Hero::layOutWordSlots(const std::string& word) {
    const int length = static_cast<int>(word.size());
    const WordRow row = wordRow(length);
    for (auto& dock : GV::WordDocks) show(dock, false);
    for (auto& letter : GV::YellowTextAry) show(letter, false);
    if (eng::RectTransform* docks = GV::WordDocksParentRect.get();
        docks && length >= kShortestDockedWord && length <= kLongestDockedWord) {
        docks->transform().setLocalScale(eng::Vec3(kDockScale[length - kShortestDockedWord]));
        docks->anchoredPosition = eng::Vec2(kDockX[length - kShortestDockedWord], 0);
    }
    pCharArray.clear();
    for (int j = 0; j < length; ++j) {
        pCharArray.emplace_back(word[j], false, scaleX(row.firstX + row.width * static_cast<float>(j)), scaleY(row.y),
                                scaleX(row.width), scaleY(row.height), static_cast<int>(scaleX(row.font)));
        if (j < static_cast<int>(GV::WordDocks.size())) {
            show(GV::WordDocks[j], true);
            setText(GV::YellowTextAry[j], std::string(1, word[j]));
            show(GV::YellowTextAry[j], true);
        }
    }
}

void KRX_Hero::setUpBringBack() {
    using namespace KRX_Constants;
    const KRX_Missions& m = *pMissionData;
    KRX_PathInfo& mover = *PlayerObj;
    const int item = m.nBringBackItemInnerType;
    if (item >= Hat && item <= Necklace) GV::MissionInfo = translated(kItemNames[item]);
    setMissionTexture(BringBackItemsImg, item);
    setPicture(GV::BB_CollectionImg, pictureAt(CanvasBringBack, item));
    mover.pObj->missionObj_PlacedDetails.clear();

    // The demo level lays its item on a fixed spot and runs at its own speed.
    const bool demo = nMissionID == nBB_Demo_LevelID && !GV::bDailyChallenge;
    const eng::Vec3 spot = demo ? placeBringBackDemo() : placeBringBackItemSpot();
    if (!demo) mover.speed = mover.BaseSpeed * speedFactorAfterRetries(m) * fMission_Spd_Multiplier;
    BringBackItem_instantiation(item, spot);
    dLifeTime_of_BringBackMode = kBringBackSeconds;
    nTimeLeft_in_BringBackMode = kBringBackSeconds;
    setHeroEnergy(mover, m);
    GV::bBringBackDemoTapToContinueAlert = false;
    GV::bBringBackAlert = false;
    fillBringBackHud(item);
}

eng::Vec3 KRX_Hero::placeBringBackDemo() {
    KRX_Missions& m = *pMissionData;
    KRX_PathInfo& mover = *PlayerObj;
    m.nStartPathID = mover.nGameStrtPath = kDemoStreet;
    m.nStartPointID = mover.nGameStrtPoint = kDemoPoint;
    m.bTravRev = mover.bTraverseReverse = false;
    const eng::Vec3 spot = mover.findPos(kDemoSpotStreet, kDemoSpotDistance, 0);
    mover.speed = kDemoSpeed;
    recordBringBackSpot(kDemoSpotStreet, kDemoSpotDistance, spot);
    return spot;
}

// The spot is found at the record's distance from the start and kept with the level, so a retry finds the
// item where it lay.
eng::Vec3 KRX_Hero::placeBringBackItemSpot() {
    KRX_PathInfo& mover = *PlayerObj;
    const eng::Vec3 spot = bringBackSpot(static_cast<float>(pMissionData->fBringBackitem_AbsDistfrmStrt));
    if (GV::bDailyChallenge)
        Save_DailyChallenge_ObjPlacedInfo(nMissionID, KRX_LevelRecordStore::kPlacedItems,
                                          mover.pObj->missionObj_PlacedDetails);
    else
        Save_MissionObjPlacedInfo(nMissionID, KRX_LevelRecordStore::kPlacedItems, mover.pObj->missionObj_PlacedDetails);
    return spot;
}

void KRX_Hero::fillBringBackHud(int item) {
    setPicture(GV::BB_HeroineFace,
               pictureAt(heroFaceSprites, companionIsHeroZero(nHeroIndex) ? kHeroZeroFace : kHeroineFace));
    show(GV::BB_HeroineFace, false);
    setPicture(GV::BB_MapCollection, pictureAt(CanvasBringBack, item));
    show(GV::BB_MapCollection, true);
    setText(GV::BB_HeroNameText, hudtext::playerName(GV::strNickName));
    setText(GV::BB_HeroLifePercent, hudtext::percent(GV::nHealth_hero));
    setText(GV::BB_Timer, hudtext::timer(kBringBackSeconds));
    setText(GV::BB_MapDistance, hudtext::dialDistance(GV::fDirMapDist));
    showAll(true, GV::BB_HeroLifePercent, GV::BB_heroGreenBar, GV::BB_heroRedBar, GV::BB_HeroNameText);
}

void KRX_Hero::setUpMultipleCollection() {
    using namespace KRX_Constants;
    const KRX_Missions& m = *pMissionData;
    GV::MissionInfo = CollectBelowObjects;
    setMissionTexture(collectionItemsImg, m.nMultipleCollectionDatas[0][MCD_ObjType]);
    fMissionItemMissingProb = m.fCollectionItem_MissingProb;
    PlayerObj->speed = kCollectionSpeed * speedFactorAfterRetries(m);
    fillMultipleCollectionHud();
}

// Two or three rows of item picture and count against target.
void KRX_Hero::fillMultipleCollectionHud() {
    const KRX_Missions& m = *pMissionData;
    const auto label = [&](int row) {
        return collectedOfTarget(nCollectedMultipleItemCount[row], m.nMultipleCollectionDatas[row][MCD_Target]);
    };
    const auto kind = [&](int row) {
        return pictureAt(KRX_Constants::CanvasCollectionImg, m.nMultipleCollectionDatas[row][MCD_ObjType]);
    };
    if (m.nNumOfMultipleCollection == 3) {
        setPicture(GV::Triple_TargetImg1, kind(0));
        setPicture(GV::Triple_TargetImg2, kind(1));
        setPicture(GV::Triple_TargetImg3, kind(2));
        setText(GV::Triple_CountVsTarget1, label(0));
        setText(GV::Triple_CountVsTarget2, label(1));
        setText(GV::Triple_CountVsTarget3, label(2));
    } else if (m.nNumOfMultipleCollection == 2) {
        setPicture(GV::Double_TargetImg1, kind(0));
        setPicture(GV::Double_TargetImg2, kind(1));
        setText(GV::Double_CountVsTarget1, label(0));
        setText(GV::Double_CountVsTarget2, label(1));
    }
}
