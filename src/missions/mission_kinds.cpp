// The kind of a mission decides the rest of its start: the line of mission text and the briefing picture,
// the HUD and its first texts, the hero's speed, the start energies, where the robber starts, the letter
// slots of a word and the item of a bring-back.

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "core/translator.h"
#include "missions/hud_writes.h"
#include "missions/missions.h"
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
constexpr int kRetriesForEasierKicks = 5;
constexpr float kEasierKickFactor = 3.0f;
constexpr int kLevel13Street = 22;
constexpr int kLevel13Point = 5;
constexpr int kLevel13SpotStreet = 7;
constexpr float kLevel13SpotDistance = 10;
constexpr float kLevel13Speed = 2.75f;
constexpr float kDesignWidth = 320;
constexpr float kDesignHeight = 480;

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

void showChaseHud() {
    showAll(true, GV::coinCount, GV::ChaseTintImg, GV::ChaseCoinImg, GV::lifebarHeroTxt, GV::heroLifeRedBar,
            GV::heroLifeBar, GV::nickNameTxt, GV::lifebarRobberTxt, GV::robberNameTxt, GV::EnemyLifeRedBar,
            GV::EnemyLifeBar);
}

void setEnergy(KRX_PathInfo& mover, float energy) {
    mover.nEnergyMeter = mover.nEnergyMeterPrev = mover.nEnergyMeterNext = energy;
}

struct WordRow {
    float firstX, y, width, height, font;
};

WordRow wordRow(int length) {
    if (length >= 7) return {205, 6, 16, 16, 12};
    if (length == 6) return {212, 4, 18, 18, 14};
    if (length == 5) return {215, 4, 20, 20, 15};
    if (length == 4) return {225, 4, 20, 20, 20};
    return {235, 4, 20, 20, 20};
}

int wordSeconds(int length) {
    if (length >= 2 && length <= 4) return 90;
    if (length == 5 || length == 6) return 120;
    return 150;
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
    using namespace KRX_Constants;
    KRX_Missions& m = *pMissionData;
    KRX_PathInfo& mover = *PlayerObj;
    const float heroEnergy = static_cast<float>(m.HeroStartEnergy) / 100.0f;
    const float robberEnergy = static_cast<float>(m.EnemyStartEnergy) / 100.0f;
    auto factorAfterRetries = [&] {
        fDiffSpd_CurVal_Mission = Mission_Spd_Adjustments_DecOnRetry(m.nRetryCount, m.spdFactor);
        return fDiffSpd_CurVal_Mission;
    };
    auto setHeroEnergy = [&] {
        setEnergy(mover, heroEnergy);
        GV::nHealth_hero = heroEnergy;
    };
    auto setRobberEnergy = [&] {
        if (KRX_AIPlayer::AI_PlayerObj) setEnergy(*KRX_AIPlayer::AI_PlayerObj, robberEnergy);
        GV::nHelath_Enemy = robberEnergy;
    };
    auto noHandOver = [&] {
        bNextAIPlayerGonnaPickPurse = bLevelUpButtonPressed = false;
        bBagMovingInCurve = false;
    };

    switch (m.nMissionType) {
        case MT_Collection: {
            GV::MissionInfo = CollectBelowObjects;
            if (m.nCollectionInnerItemType >= 0 &&
                m.nCollectionInnerItemType < static_cast<int>(collectionItemsImg.size()))
                GV::pMissionInfo_TextureName = collectionItemsImg[m.nCollectionInnerItemType];
            fMinDistBtwCollectionItems = m.fMinDistBtwCollectionObj;
            nCollItemPlacingProb = m.nCollectionItemPlacingProb;
            fMissionItemMissingProb = m.fCollectionItem_MissingProb;
            mover.speed = m.nCollectionInnerItemType == 0 ? kCoinCollectionSpeed : kCollectionSpeed;
            mover.speed *= factorAfterRetries();
            setPicture(GV::Single_TargetImg, pictureAt(CanvasCollectionImg, m.nCollectionInnerItemType));
            setText(GV::Single_CountVsTarget, collectedOfTarget(nCollectedItemCount, m.nTargetCount));
            break;
        }
        case MT_Challenges: {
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
            if (isAIplayerAvailable) {
                placeMissionRobber();
                if (KRX_AIPlayer::AI_PlayerObj)
                    KRX_AIPlayer::AI_PlayerObj->speed = KRX_AIPlayer::AI_PlayerObj->BaseSpeed =
                        pHeroData[nHeroIndex].BaseSpeed;
                setPicture(GV::EnemyFaceImg, pictureAt(enemyFaceSprite, nAIPlayerIndex));
            }
            noHandOver();
            fMissionItemMissingProb = m.fCollectionItem_MissingProb;
            fChallengeItemCrossedProb = m.fChallengeCrossedProb;
            factorAfterRetries();
            setHeroEnergy();
            if (isAIplayerAvailable) setRobberEnergy();
            INITIAL_DISTGAP_BTW_HERO_ENEMY = kChallengeRobberGap;
            break;
        }
        case MT_Catching: {
            showChaseHud();
            const std::string target = std::to_string(m.nTargetCount);
            switch (m.nCatchingInnerItemType) {
                case CT_Energy:
                    GV::MissionInfo = translated("CatchRobber");
                    fMission_Spd_Multiplier = 1.1f;
                    showAll(false, GV::headingTxt, GV::scoreTxt);
                    break;
                case CT_Dist:
                    GV::MissionInfo = replaced(translated("CatchRobInMts"), "999", "\n" + target);
                    fMission_Spd_Multiplier = m.nStaticObjEnablingInPathVal < 1 ? 1.08f : 1.12f;
                    setText(GV::headingTxt, Distance);
                    setText(GV::scoreTxt, "0 / " + target);
                    showAll(true, GV::headingTxt, GV::scoreTxt);
                    break;
                case CT_Time:
                    GV::MissionInfo = replaced(translated("CatchRobInSec"), "999", "\n" + target);
                    fMission_Spd_Multiplier = 1.05f;
                    if (m.nRetryCount >= kRetriesForEasierKicks) m.nKickThrowAdjVal = kEasierKickFactor;
                    setText(GV::headingTxt, Time);
                    setText(GV::scoreTxt, target);
                    showAll(true, GV::headingTxt, GV::scoreTxt);
                    break;
                default:
                    break;
            }
            placeMissionRobber();
            noHandOver();
            factorAfterRetries();
            setHeroEnergy();
            setRobberEnergy();
            setPicture(GV::EnemyFaceImg, pictureAt(enemyFaceSprite, nAIPlayerIndex));
            break;
        }
        case MT_WordFinding: {
            GV::MissionInfo = FindWord;
            fWF_OriginalCharPlacedTime = static_cast<float>(eng::Time::time());
            const std::string& word = m.WordTobeFind;
            const int length = static_cast<int>(word.size());
            const WordRow row = wordRow(length);
            for (auto& dock : GV::WordDocks) show(dock, false);
            for (auto& letter : GV::YellowTextAry) show(letter, false);
            if (eng::RectTransform* docks = GV::WordDocksParentRect.get(); docks && length >= 3 && length <= 7) {
                static constexpr float kScale[] = {1.3f, 1.3f, 1.15f, 1.0f, 1.0f};
                static constexpr float kX[] = {39, 27, 17, 11, 1};
                docks->transform().localScale = eng::Vec3(kScale[length - 3]);
                docks->anchoredPosition = eng::Vec2(kX[length - 3], 0);
            }
            pCharArray.clear();
            for (int j = 0; j < length; ++j) {
                pCharArray.emplace_back(word[j], false, scaleX(row.firstX + row.width * static_cast<float>(j)),
                                        scaleY(row.y), scaleX(row.width), scaleY(row.height),
                                        static_cast<int>(scaleX(row.font)));
                if (j < static_cast<int>(GV::WordDocks.size())) {
                    show(GV::WordDocks[j], true);
                    setText(GV::YellowTextAry[j], std::string(1, word[j]));
                    show(GV::YellowTextAry[j], true);
                }
            }
            const int seconds = wordSeconds(length);
            dLiftTime_of_WordFindingMode = seconds;
            nTimeLeft_in_WordFindingMode = seconds;
            setHeroEnergy();
            mover.speed = mover.BaseSpeed * factorAfterRetries() * fMission_Spd_Multiplier;
            setText(GV::WF_Heading, Time);
            setText(GV::WF_TimeCount, minutesSeconds(seconds));
            setText(GV::WF_NickName, nickname());
            setText(GV::WF_HeroLifePercent, percent(GV::nHealth_hero));
            showAll(true, GV::WF_LifeBarHero, GV::WF_LifeBarHeroRed, GV::WF_NickName, GV::WF_HeroLifePercent);
            break;
        }
        case MT_BringBackHere: {
            const int item = m.nBringBackItemInnerType;
            static const char* const kItemNames[] = {"Hat",      "Cooler", "Ring",    "Pendant",
                                                     "Carcanet", "Torc",   "Necklace"};
            if (item >= Hat && item <= Necklace) GV::MissionInfo = translated(kItemNames[item]);
            if (item >= 0 && item < static_cast<int>(BringBackItemsImg.size()))
                GV::pMissionInfo_TextureName = BringBackItemsImg[item];
            setPicture(GV::BB_CollectionImg, pictureAt(CanvasBringBack, item));
            mover.pObj->missionObj_PlacedDetails.clear();

            eng::Vec3 spot(0);
            bool speedSet = false;
            if (nMissionID == KRX_Constants::nBB_Demo_LevelID && !GV::bDailyChallenge) {
                m.nStartPathID = mover.nGameStrtPath = kLevel13Street;
                m.nStartPointID = mover.nGameStrtPoint = kLevel13Point;
                m.bTravRev = mover.bTraverseReverse = false;
                spot = mover.findPos(kLevel13SpotStreet, kLevel13SpotDistance, 0);
                mover.speed = kLevel13Speed;
                speedSet = true;
                mover.pObj->missionObj_PlacedDetails.emplace_back(
                    1, kLevel13SpotStreet, kLevel13SpotDistance, 0.0f, spot, eng::Vec3(0), -1, -1, "null", 0.5f, 0.25f,
                    0.35f, 0.25f, false, static_cast<float>(eng::Time::time()), 5.0f, 2.0f, false);
            } else {
                spot = bringBackSpot(static_cast<float>(m.fBringBackitem_AbsDistfrmStrt));
                if (GV::bDailyChallenge)
                    Save_DailyChallenge_ObjPlacedInfo(nMissionID, 0, mover.pObj->missionObj_PlacedDetails);
                else
                    Save_MissionObjPlacedInfo(nMissionID, 0, mover.pObj->missionObj_PlacedDetails);
            }
            if (!speedSet) mover.speed = mover.BaseSpeed * factorAfterRetries() * fMission_Spd_Multiplier;
            BringBackItem_instantiation(item, spot);
            dLifeTime_of_BringBackMode = kBringBackSeconds;
            nTimeLeft_in_BringBackMode = kBringBackSeconds;
            setHeroEnergy();
            GV::bBringBackDemoTapToContinueAlert = false;
            GV::bBringBackAlert = false;

            const bool companion = nHeroIndex == 1 || nHeroIndex == 3 || nHeroIndex == 4 || nHeroIndex == 6;
            setPicture(GV::BB_HeroineFace, pictureAt(heroFaceSprites, companion ? 0 : 3));
            show(GV::BB_HeroineFace, false);
            setPicture(GV::BB_MapCollection, pictureAt(CanvasBringBack, item));
            show(GV::BB_MapCollection, true);
            setText(GV::BB_HeroNameText, nickname());
            setText(GV::BB_HeroLifePercent, percent(GV::nHealth_hero));
            setText(GV::BB_Timer, minutesSeconds(kBringBackSeconds));
            setText(GV::BB_MapDistance, metres(GV::fDirMapDist));
            showAll(true, GV::BB_HeroLifePercent, GV::BB_heroGreenBar, GV::BB_heroRedBar, GV::BB_HeroNameText);
            break;
        }
        case MT_MultipleCollection: {
            GV::MissionInfo = CollectBelowObjects;
            const int firstKind = m.nMultipleCollectionDatas[0][MCD_ObjType];
            if (firstKind >= 0 && firstKind < static_cast<int>(collectionItemsImg.size()))
                GV::pMissionInfo_TextureName = collectionItemsImg[firstKind];
            fMissionItemMissingProb = m.fCollectionItem_MissingProb;
            mover.speed = kCollectionSpeed * factorAfterRetries();
            const auto label = [&](int row) {
                return collectedOfTarget(nCollectedMultipleItemCount[row], m.nMultipleCollectionDatas[row][MCD_Target]);
            };
            const auto kind = [&](int row) {
                return pictureAt(CanvasCollectionImg, m.nMultipleCollectionDatas[row][MCD_ObjType]);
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
            break;
        }
        default:
            break;
    }
}
