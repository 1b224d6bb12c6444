// The hero's trigger contacts: coins, the bystander's bottle, obstacles and bystanders, the end gate, the
// bring-back item, collection items, letters, special powers and glow markers, tested in that order.
// After a crash only coins are still collected; while the next robber runs for the bag nothing stops
// the run.

#include <charconv>
#include <string>

#include "content/obj_placing.h"
#include "content/objects.h"
#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/sound_ids.h"
#include "missions/missions.h"
#include "robbers/surprise_ai_player.h"
#include "run/chase_score.h"
#include "run/contact_rules.h"
#include "run/energy_meter.h"
#include "run/pickup_flights.h"
#include "run/pickup_rules.h"
#include "run/timed_powers.h"
#include "run/tutorial_guidance.h"
#include "streets/path_info.h"
#include "ui/game_view.h"
#include "ui/ui_common_func.h"

namespace {
constexpr float kHitBottleScale = 0.01f;
constexpr float kCrackAbove = 0.2f;
constexpr float kCrackSeconds = 4.0f;
constexpr float kGateHitVolume = 0.6f;

// Design pixels: where a coin of a coin-collection mission turns towards the counter, and where a letter
// the word has no slot for flies off the screen's left edge.
constexpr float kCoinBendX = 300, kCoinBendY = 240;
constexpr float kMissedLetterX = 10, kMissedLetterRise = 200;

// Design pixels the fly-in of each of three (and of two) collection kinds lands right of its HUD image.
constexpr float kTripleTargetShifts[] = {19, 16, 18};
constexpr float kDoubleTargetShift = 18;

using flyin::scaleX;
using flyin::scaleY;

int idFromName(const std::string& name) {
    int id = -1;
    std::from_chars(name.data(), name.data() + name.size(), id);
    return id;
}

contact::ContactGuard guardOf(const KRX_Hero& h) {
    contact::ContactGuard g;
    g.gameOver = KRX_Hero::bGameOver;
    g.missionCompleted = h.bMissionCompleted;
    g.protectedHero = h.isProtected();
    g.nextRobberPicking = h.bNextAIPlayerGonnaPickPurse;
    return g;
}

bool inMission(const KRX_Hero& h, int type) {
    return h.nGameMode == GMT_Missions && h.pMissionData && h.pMissionData->nMissionType == type;
}

}  // namespace

void KRX_Hero::onTriggerEnter(eng::Collider& other) {
    using namespace KRX_Constants;
    eng::Object& touched = other.object();
    const std::string& tag = touched.tag;
    if (tag == Tag_Coin) {
        touchCoin(touched);
        return;
    }

    const contact::ContactGuard guard = guardOf(*this);
    if (contact::collectsOnlyCoins(guard)) return;

    if (touched.name == std::string(SurpriseAIplayer) + Tag_ThrowObj) {
        touchThrownBottle(touched, guard);
    } else if (tag == Tag_DynamicObj || tag == SurpriseAIplayer) {
        touchObstacle(touched, guard);
    } else if (tag == Tag_MissionFailedGate) {
        touchEndGate(guard);
    } else if (tag == Tag_BB_Item) {
        touchBringBackItem();
    } else if (tag == Tag_CollectionObj) {
        touchCollectionItem(touched);
    } else if (tag == Tag_Letter) {
        touchLetter(touched);
    } else if (tag == Tag_SplPowers) {
        touchSpecialPower(touched, guard);
    } else if (tag == Tag_Glow) {
        touchGlow(touched);
    }
}

// Street coins count and score; in a coin-collection mission they are the mission's items and fly to
// its counter.
void KRX_Hero::touchCoin(eng::Object& coin) {
    const eng::Vec3 at = coin.transform().position();
    if (pickup::sameObjectAgain(lastCollidedCoinPosition, at)) return;
    coin.setActive(false);
    const int worth = pickup::coinCount(bCoin_2x, bCoin_3x);
    if (!pickup::coinsAreMissionItems(*this)) {
        KRX_Constants::nNoOfCollectedCoins += worth;
        nScore_Coin_Chase = chase::coinScore(nAIPlayerIndex, bCoin_2x, bCoin_3x);
    } else {
        if (!bGameOver) {
            nCollectedItemCount += worth;
            const eng::Vec3 start = flyin::screenStart(*this, at);
            flyin::flyIcon(*this, start, {scaleX(kCoinBendX), scaleY(kCoinBendY), 0},
                           flyin::hudTarget(KRX_GameView::Single_TargetImg),
                           flyin::collectionIcon(pMissionData->nCollectionInnerItemType), flyin::kCoinSpeed);
        }
        pickup::removeRecordAt(PlayerObj->pObj->missionObj_PlacedDetails, at, true);
    }
    playSound(nCoinSoundIdx, 1, true);
    nCoinSoundIdx = pickup::nextCoinSoundIndex(nCoinSoundIdx, KRX_Constants::nNoOfCollectedCoins);
}

// The bystander's bottle costs energy unless the hero is protected, and breaks.
void KRX_Hero::touchThrownBottle(eng::Object& bottle, const contact::ContactGuard& guard) {
    const eng::Vec3 at = bottle.transform().position();
    if (pickup::sameObjectAgain(lastCollidedEnergyItemPos, at)) return;
    if (!guard.protectedHero) {
        KRX_PathInfo& mover = *PlayerObj;
        const float loss = eng::Random::range(mover.EnergyDecMinVal, mover.EnergyDecMaxVal);
        energy::easeEnergyTo(mover, mover.nEnergyMeter - loss);
        energy::switchLowEnergyAlarmOn();
        bottle.transform().setLocalScale(eng::Vec3(kHitBottleScale));
        if (KRX_ObjPlacing::Throw_BottleCrackAnim) {
            eng::Object* crack =
                eng::Object::instantiate(*KRX_ObjPlacing::Throw_BottleCrackAnim, at + eng::Vec3(0, kCrackAbove, 0),
                                         bottle.transform().rotation());
            crack->add<eng::Body>();
            eng::Object::destroy(crack, kCrackSeconds);
        }
        playSound(Sound_GlassBreak, 1);
    }
    eng::Object::destroy(&bottle);
}

// An obstacle or a bystander stops the run with its own crash.
void KRX_Hero::touchObstacle(eng::Object& obstacle, const contact::ContactGuard& guard) {
    const bool bystander = obstacle.tag == KRX_Constants::SurpriseAIplayer;
    if (bystander && bGameOver) return;
    if (!contact::mayStopRun(guard, true)) return;
    const contact::CrashEffect crash =
        bystander ? contact::bystanderCrash(KRX_SurpriseAIplayer::playerAction) : contact::obstacleCrash(obstacle.name);
    if (crash.firstSound != contact::kNoSound) playSound(crash.firstSound, 1);
    if (crash.secondSound != contact::kNoSound) playSound(crash.secondSound, 1);
    GameOver_AnimationSelection(crash.animation);
    KRX_GameView::nArrowAnimType = tutorial::kNoArrow;
}

// The wall at the end of a mission's course: the hero runs into it and stops, shield or not.
void KRX_Hero::touchEndGate(const contact::ContactGuard& guard) {
    if (!contact::mayStopRun(guard, false)) return;
    playSound(Sound_CarHit, kGateHitVolume);
    playSound(Sound_HumanRoll, 1);
    GameOver_AnimationSelection(contact::kRunToStop);
}

// The bring-back item is taken once, and the alert sends the hero back to the companion.
void KRX_Hero::touchBringBackItem() {
    if (bHasPicked_BBitem) return;
    bHasPicked_BBitem = true;
    if (BB_CollectionItemGlow) eng::Object::destroy(BB_CollectionItemGlow.get());
    const float now = static_cast<float>(eng::Time::time());
    KRX_GameView::bBringBackAlert = true;
    KRX_GameView::bBringBackAlert_Alpha = false;
    KRX_GameView::fBringBack_Alert_StrtTime = now;
    KRX_GameView::fBringBack_Alert_Alpha_StartTime = now;
    KRX_GameView::sBringBackAlertText = KRX_Constants::ComeBack;
    KRX_GameView::sBringBackDemoText = KRX_Constants::MapToCompanion;
}

// A collection item counts for its mission, by kind in a multiple collection, and flies to its counter.
void KRX_Hero::touchCollectionItem(eng::Object& item) {
    const eng::Vec3 at = item.transform().position();
    if (pickup::sameObjectAgain(lastCollidedCoinPosition, at)) return;
    const std::string name = item.name;
    const eng::Vec3 start = flyin::screenStart(*this, at);
    eng::Object::destroy(&item);
    if (inMission(*this, MT_Collection)) {
        ++nCollectedItemCount;
        const eng::Rect first = KRX_GameView::rect_MultipleCollectionItemImg[0];
        flyin::flyIcon(*this, start, {first.x, start.y - scaleY(flyin::kRise), 0},
                       flyin::hudTarget(KRX_GameView::Single_TargetImg, -scaleX(flyin::kTargetShift)),
                       flyin::collectionIcon(pMissionData->nCollectionInnerItemType), flyin::kSpeed);
    } else if (inMission(*this, MT_MultipleCollection)) {
        const int id = idFromName(name);
        const int rows = std::min(pMissionData->nNumOfMultipleCollection,
                                  static_cast<int>(pMissionData->nMultipleCollectionDatas.size()));
        for (int i = 0; i < rows; ++i) {
            if (pMissionData->nMultipleCollectionDatas[i][MCD_ObjType] != id) continue;
            if (i < static_cast<int>(nCollectedMultipleItemCount.size())) ++nCollectedMultipleItemCount[i];
            flyMultipleCollection(i, start);
            break;
        }
    }
    pickup::removeRecordAt(PlayerObj->pObj->missionObj_PlacedDetails, at, false);
    playSound(Sound_PowerPick, 1);
}

// A letter lights the last unlit slot of the word that has it; one the word lacks flies off the screen.
void KRX_Hero::touchLetter(eng::Object& letter) {
    const eng::Vec3 at = letter.transform().position();
    if (pickup::sameObjectAgain(lastCollidedCoinPosition, at)) return;
    const std::string name = letter.name;
    playSound(Sound_PowerPick, 1);
    const eng::Vec3 start = flyin::screenStart(*this, at);
    eng::Object::destroy(&letter);
    // Its record goes with it, or the next showing of the letters would put it back.
    pickup::removeRecordAt(PlayerObj->pObj->missionObj_PlacedDetails, at, false);
    if (!inMission(*this, MT_WordFinding) || name.empty()) return;
    const char16_t shown = static_cast<unsigned char>(name[0]);
    const int slot = pickup::letterSlotFor(pCharArray, shown);
    if (slot >= 0) {
        KRX_CharArray& lit = pCharArray[slot];
        lit.isEnable = true;
        flyin::flyLetter(*this, start, {lit.X, start.y - scaleY(flyin::kRise), 0}, {lit.X, lit.Y, 0},
                         name.substr(0, 1));
    } else {
        flyin::flyLetter(*this, start, {scaleX(kMissedLetterX), start.y - scaleY(kMissedLetterRise), 0},
                         {scaleX(kMissedLetterX), static_cast<float>(eng::Screen::height()), 0}, name.substr(0, 1));
    }
}

// A special power is taken unless refused; all but the trap leave the street.
void KRX_Hero::touchSpecialPower(eng::Object& power, const contact::ContactGuard& guard) {
    const eng::Vec3 at = power.transform().position();
    if (pickup::sameObjectAgain(lastCollidedCoinPosition, at)) return;
    const int id = idFromName(power.name);
    // A bomb or a trap during the hand-over would start a failure stop that nothing leaves: refused.
    const bool failureStop = id == powers::Bomb || id == powers::Trap;
    const bool refused = (powers::refusedWhenProtected(id) && guard.protectedHero) ||
                         (failureStop && !contact::mayStopRun(guard, false));
    if (!refused) takePower(id, at);
    if (id != powers::Trap) {
        pickup::removeRecordAt(PlayerObj->pObj->splPowersObj_PlacedDetails, at, true);
        power.setActive(false);
    }
}

void KRX_Hero::touchGlow(eng::Object& glow) {
    const eng::Vec3 at = glow.transform().position();
    eng::Object::destroy(&glow);
    KRX_ObjPlacing::destroy_GlowObjBased_GivenPos(at);
}

void KRX_Hero::flyMultipleCollection(int slot, eng::Vec3 start) {
    using GV = KRX_GameView;
    eng::Vec3 end(0);
    const int kinds = pMissionData->nNumOfMultipleCollection;
    if (kinds == 3 && slot < 3) {
        const eng::Ref<eng::Image>* images[] = {&GV::Triple_TargetImg1, &GV::Triple_TargetImg2, &GV::Triple_TargetImg3};
        end = flyin::hudTarget(*images[slot], scaleX(kTripleTargetShifts[slot]));
    } else if (kinds == 2 && slot < 2) {
        end = flyin::hudTarget(slot == 0 ? GV::Double_TargetImg1 : GV::Double_TargetImg2, scaleX(kDoubleTargetShift));
    } else if (slot + 1 < static_cast<int>(GV::rect_MultipleCollectionItemImg.size())) {
        const eng::Rect r = GV::rect_MultipleCollectionItemImg[slot + 1];
        end = {r.x, scaleY(KRX_UIcommonFunc::kDesignHeight) - r.y, 0};
    }
    const int itemType = pMissionData->nMultipleCollectionDatas[slot][MCD_ObjType];
    flyin::flyIcon(*this, start, {end.x, start.y - scaleY(flyin::kRise), 0},
                   {end.x - scaleX(flyin::kTargetShift), end.y, 0}, flyin::collectionIcon(itemType), flyin::kSpeed);
}
