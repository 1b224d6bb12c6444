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
#include "robbers/ai_player.h"
#include "robbers/surprise_ai_player.h"
#include "run/chase_score.h"
#include "run/contact_rules.h"
#include "run/energy_meter.h"
#include "run/pickup_rules.h"
#include "run/timed_powers.h"
#include "streets/path_info.h"
#include "ui/game_view.h"
#include "ui/ui_common_func.h"

namespace {
constexpr int kCoinsItem = 0;  // CollectionItemTypes::Coins
constexpr float kHitBottleScale = 0.01f;
constexpr float kCrackAbove = 0.2f;
constexpr float kCrackSeconds = 4.0f;
constexpr float kPowerPickVolume = 0.8f;
constexpr float kGateHitVolume = 0.6f;

// Fly-in sizes and speeds (screen pixels).
constexpr float kFlyStartSize = 25, kFlyMiddleSize = 35, kFlyEndSize = 25;
constexpr float kFlyCoinSpeed = 0.5f, kFlySpeed = 0.75f;
constexpr float kLetterFontSize = 25;
const eng::Color kLetterColour{1, 1, 0, 1};

float scaleX(float x) {
    return KRX_UIcommonFunc::ScaleX(x);
}
float scaleY(float y) {
    return KRX_UIcommonFunc::ScaleY(y);
}

int idFromName(const std::string& name) {
    int id = -1;
    std::from_chars(name.data(), name.data() + name.size(), id);
    return id;
}

// Where a touched object shows on the screen, y measured down from the top.
eng::Vec3 screenStart(const KRX_Hero& h, eng::Vec3 world) {
    eng::Camera* camera = eng::Camera::main();
    const eng::Vec3 p = camera ? camera->worldToScreenPoint(world) : eng::Vec3(0);
    return {p.x, h.PlayerObj->fDeviceHeight - p.y, 0};
}

// A HUD image's place as fly-ins aim at it: x, and the screen height minus its y measured up.
eng::Vec3 hudTarget(const eng::Ref<eng::Image>& image, float xShift = 0) {
    if (!image) return eng::Vec3(0);
    eng::RectTransform* rect = image->object().get<eng::RectTransform>();
    if (!rect) return eng::Vec3(0);
    const auto corners = rect->screenCorners();
    const eng::Vec2 at = corners[0] + (corners[2] - corners[0]) * rect->pivot;
    return {at.x + xShift, scaleY(480) - at.y, 0};
}

void flyIcon(KRX_Hero& h, eng::Vec3 start, eng::Vec3 middle, eng::Vec3 end, eng::Sprite* icon, float speed) {
    h.pBezierAnimation.emplace_back(start, middle, end, 0.0f, speed, kFlyStartSize, kFlyStartSize, kFlyMiddleSize,
                                    kFlyMiddleSize, kFlyEndSize, kFlyEndSize, icon, false);
    h.nBezierAnimUIelementCount = static_cast<int>(h.pBezierAnimation.size());
}

void flyLetter(KRX_Hero& h, eng::Vec3 start, eng::Vec3 middle, eng::Vec3 end, const std::string& letter) {
    h.pBezierAnimation.emplace_back(start, middle, end, 0.0f, kFlySpeed, kFlyStartSize, kFlyStartSize, kFlyMiddleSize,
                                    kFlyMiddleSize, kFlyEndSize, kFlyEndSize, letter, kLetterColour, kLetterFontSize);
    h.nBezierAnimUIelementCount = static_cast<int>(h.pBezierAnimation.size());
}

eng::Sprite* collectionIcon(int itemType) {
    const auto& icons = KRX_Constants::CanvasCollectionImg;
    return itemType >= 0 && itemType < static_cast<int>(icons.size()) ? icons[itemType] : nullptr;
}

bool protectedHero(const KRX_Hero& h) {
    const float now = static_cast<float>(eng::Time::time());
    return now - KRX_Constants::useKeyLifeStartTime < KRX_Constants::useKeyTotLifeTime || h.bInvisibleMode;
}

contact::ContactGuard guardOf(const KRX_Hero& h) {
    contact::ContactGuard g;
    g.gameOver = KRX_Hero::bGameOver;
    g.missionCompleted = h.bMissionCompleted;
    g.protectedHero = protectedHero(h);
    g.nextRobberPicking = h.bNextAIPlayerGonnaPickPurse;
    return g;
}

bool inMission(const KRX_Hero& h, int type) {
    return h.nGameMode == GMT_Missions && h.pMissionData && h.pMissionData->nMissionType == type;
}

bool isCoinCollection(const KRX_Hero& h) {
    return inMission(h, MT_Collection) && h.pMissionData->nCollectionInnerItemType == kCoinsItem;
}

void switchLowEnergyAlarmOn() {
    KRX_GameView::bLowEnergy_Hero = true;
    KRX_GameView::fLowEnergy_Hero_StrtTime = static_cast<float>(eng::Time::time());
}
}  // namespace

void KRX_Hero::onTriggerEnter(eng::Collider& other) {
    using namespace KRX_Constants;
    eng::Object& touched = other.object();
    const std::string& tag = touched.tag;
    const std::string& name = touched.name;
    const eng::Vec3 at = touched.transform().position();
    KRX_PathInfo& mover = *PlayerObj;
    KRX_Objects& store = *mover.pObj;

    if (tag == Tag_Coin) {
        if (pickup::sameObjectAgain(lastCollidedCoinPosition, at)) return;
        touched.setActive(false);
        const int worth = pickup::coinCount(bCoin_2x, bCoin_3x);
        if (!isCoinCollection(*this)) {
            nNoOfCollectedCoins += worth;
            nScore_Coin_Chase = chase::coinScore(nAIPlayerIndex, bCoin_2x, bCoin_3x);
        } else {
            if (!bGameOver) {
                nCollectedItemCount += worth;
                const eng::Vec3 start = screenStart(*this, at);
                flyIcon(*this, start, {scaleX(300), scaleY(240), 0}, hudTarget(KRX_GameView::Single_TargetImg),
                        collectionIcon(pMissionData->nCollectionInnerItemType), kFlyCoinSpeed);
            }
            pickup::removeRecordAt(store.missionObj_PlacedDetails, at, true);
        }
        playSound(nCoinSoundIdx, 1, true);
        nCoinSoundIdx = pickup::nextCoinSoundIndex(nCoinSoundIdx, nNoOfCollectedCoins);
        return;
    }

    const contact::ContactGuard guard = guardOf(*this);
    if (contact::collectsOnlyCoins(guard)) return;

    if (name == std::string(SurpriseAIplayer) + Tag_ThrowObj) {
        if (pickup::sameObjectAgain(lastCollidedEnergyItemPos, at)) return;
        if (!guard.protectedHero) {
            const float loss = eng::Random::range(mover.EnergyDecMinVal, mover.EnergyDecMaxVal);
            energy::easeEnergyTo(mover, mover.nEnergyMeter - loss);
            switchLowEnergyAlarmOn();
            touched.transform().localScale = eng::Vec3(kHitBottleScale);
            if (KRX_ObjPlacing::Throw_BottleCrackAnim) {
                eng::Object* crack =
                    eng::Object::instantiate(*KRX_ObjPlacing::Throw_BottleCrackAnim, at + eng::Vec3(0, kCrackAbove, 0),
                                             touched.transform().rotation());
                crack->add<eng::Body>();
                eng::Object::destroy(crack, kCrackSeconds);
            }
            playSound(Sound_GlassBreak, 1);
        }
        eng::Object::destroy(&touched);
        return;
    }

    if (tag == Tag_DynamicObj || tag == SurpriseAIplayer) {
        const bool bystander = tag == SurpriseAIplayer;
        if (bystander && bGameOver) return;
        if (!contact::mayStopRun(guard, true)) return;
        const contact::CrashEffect crash =
            bystander ? contact::bystanderCrash(KRX_SurpriseAIplayer::playerAction) : contact::obstacleCrash(name);
        if (crash.firstSound != contact::kNoSound) playSound(crash.firstSound, 1);
        if (crash.secondSound != contact::kNoSound) playSound(crash.secondSound, 1);
        GameOver_AnimationSelection(crash.animation);
        KRX_GameView::nArrowAnimType = -1;
        return;
    }

    if (tag == Tag_MissionFailedGate) {
        if (!contact::mayStopRun(guard, false)) return;
        playSound(Sound_CarHit, kGateHitVolume);
        playSound(Sound_HumanRoll, 1);
        GameOver_AnimationSelection(contact::kRunToStop);
        return;
    }

    if (tag == Tag_BB_Item) {
        if (bHasPicked_BBitem) return;
        bHasPicked_BBitem = true;
        if (BB_CollectionItemGlow) eng::Object::destroy(BB_CollectionItemGlow.get());
        const float now = static_cast<float>(eng::Time::time());
        KRX_GameView::bBringBackAlert = true;
        KRX_GameView::bBringBackAlert_Alpha = false;
        KRX_GameView::fBringBack_Alert_StrtTime = now;
        KRX_GameView::fBringBack_Alert_Alpha_StartTime = now;
        KRX_GameView::sBringBackAlertText = ComeBack;
        KRX_GameView::sBringBackDemoText = MapToCompanion;
        return;
    }

    if (tag == Tag_CollectionObj) {
        if (pickup::sameObjectAgain(lastCollidedCoinPosition, at)) return;
        const eng::Vec3 start = screenStart(*this, at);
        eng::Object::destroy(&touched);
        if (inMission(*this, MT_Collection)) {
            ++nCollectedItemCount;
            const eng::Rect first = KRX_GameView::rect_MultipleCollectionItemImg[0];
            flyIcon(*this, start, {first.x, start.y - scaleY(40), 0},
                    hudTarget(KRX_GameView::Single_TargetImg, -scaleX(20)),
                    collectionIcon(pMissionData->nCollectionInnerItemType), kFlySpeed);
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
        pickup::removeRecordAt(store.missionObj_PlacedDetails, at, false);
        playSound(Sound_PowerPick, 1);
        return;
    }

    if (tag == Tag_Letter) {
        if (pickup::sameObjectAgain(lastCollidedCoinPosition, at)) return;
        playSound(Sound_PowerPick, 1);
        const eng::Vec3 start = screenStart(*this, at);
        eng::Object::destroy(&touched);
        // Its record goes with it, or the next showing of the letters would put it back.
        pickup::removeRecordAt(store.missionObj_PlacedDetails, at, false);
        if (!inMission(*this, MT_WordFinding) || name.empty()) return;
        const char16_t letter = static_cast<unsigned char>(name[0]);
        const int slot = pickup::letterSlotFor(pCharArray, letter);
        if (slot >= 0) {
            KRX_CharArray& lit = pCharArray[slot];
            lit.isEnable = true;
            flyLetter(*this, start, {lit.X, start.y - scaleY(40), 0}, {lit.X, lit.Y, 0}, name.substr(0, 1));
        } else {
            flyLetter(*this, start, {scaleX(10), start.y - scaleY(200), 0},
                      {scaleX(10), static_cast<float>(eng::Screen::height()), 0}, name.substr(0, 1));
        }
        return;
    }

    if (tag == Tag_SplPowers) {
        if (pickup::sameObjectAgain(lastCollidedCoinPosition, at)) return;
        const int id = idFromName(name);
        // A bomb or a trap during the hand-over would start a failure stop that nothing leaves: refused.
        const bool failureStop = id == powers::Bomb || id == powers::Trap;
        const bool refused = (powers::refusedWhenProtected(id) && guard.protectedHero) ||
                             (failureStop && !contact::mayStopRun(guard, false));
        if (!refused) takePower(id, at);
        if (id != powers::Trap) {
            pickup::removeRecordAt(store.splPowersObj_PlacedDetails, at, true);
            touched.setActive(false);
        }
        return;
    }

    if (tag == Tag_Glow) {
        eng::Object::destroy(&touched);
        KRX_ObjPlacing::destroy_GlowObjBased_GivenPos(at);
    }
}

void KRX_Hero::takePower(int id, eng::Vec3 at) {
    using namespace KRX_Constants;
    KRX_PathInfo& mover = *PlayerObj;
    if (id != powers::Bomb && id != powers::Trap) playSound(Sound_PowerPick, kPowerPickVolume);
    const eng::Vec3 start = screenStart(*this, at);
    const float now = static_cast<float>(eng::Time::time());

    switch (id) {
        case powers::HealthBooster:
        case powers::MegaHealthBooster: {
            const bool mega = id == powers::MegaHealthBooster;
            const float target = mover.nEnergyMeter + (mega ? Multiplier_MedKit : Multiplier_MedPlus);
            const eng::Rect bar = KRX_GameView::rect_HeroHealthBar;
            const float barX = bar.x + bar.width / 2;
            flyIcon(*this, start, {barX, start.y - scaleY(40), 0}, {barX, bar.y, 0}, mega ? MedBox_Img : MedkitPlus_Img,
                    kFlySpeed);
            energy::easeEnergyTo(mover, target);
            switchLowEnergyAlarmOn();
            if (_AudioSource3 && _AudioSource3->isPlaying() && target > energy::kLowEnergy) _AudioSource3->stop();
            return;
        }
        case powers::Bomb:
            playSound(Sound_SmokeBomb, 1);
            playSound(Sound_HumanRoll, 1);
            GameOver_AnimationSelection(contact::kFallBack);
            if (_Go_Smoke) {
                _Go_Smoke->transform().setPosition(player ? player->transform().position() : at);
                _Go_Smoke->setActive(true);
                if (auto* particles = _Go_Smoke->getInChildren<eng::ParticleSystem>(true)) particles->play();
            }
            KRX_ObjPlacing::destroy_GlowObjBased_GivenPos(at);
            return;
        case powers::Trap:
            playSound(Sound_BarrelHit, 1);
            playSound(Sound_HumanRoll, 1);
            GameOver_AnimationSelection(contact::kCrash);
            return;
        default:
            break;
    }
    if (!powers::isTimed(id)) return;

    const int switchedOff = powers::startTimedPower(*this, id, now, mover.speed);
    if (switchedOff) removeSplPowerDisplay(switchedOff);
    eng::Sprite* icon = powerIcon(id);
    if (KRX_GameView::pKrxDispProp) {
        powers::replaceHudEntry(*KRX_GameView::pKrxDispProp, id, icon, now, *powers::totalTimeOf(id));
    }
    update_SplPowerDisplayPos();

    switch (id) {
        case powers::Magnet:
            if (_Go_Magnet) _Go_Magnet->setActive(true);
            break;
        case powers::Coins2x:
        case powers::Coins3x:
            KRX_ObjPlacing::Change_CoinTexture(id == powers::Coins2x ? 2 : 3);
            break;
        case powers::Shield:
            bReduceAlpha = true;
            flyToNewestPowerIcon(start, icon);
            break;
        case powers::SpeedUp:
            flyToNewestPowerIcon(start, icon);
            break;
        case powers::SpeedDown:
            flyToNewestPowerIcon(start, icon);
            if (isAIplayerAvailable) KRX_AIPlayer::setDissconnectSpdCalc();
            break;
        default:
            break;
    }
}

eng::Sprite* KRX_Hero::powerIcon(int id) const {
    switch (id) {
        case powers::Magnet:
            return Magnet_Img;
        case powers::Coins2x:
            return Coin_2X_Img;
        case powers::Coins3x:
            return Coin_3X_Img;
        case powers::Shield:
            return Shield_Img;
        case powers::SpeedUp:
            return SpeedInc_Img;
        case powers::SpeedDown:
            return SpeedDec_Img;
        default:
            return nullptr;
    }
}

void KRX_Hero::flyToNewestPowerIcon(eng::Vec3 start, eng::Sprite* icon) {
    if (!KRX_GameView::pKrxDispProp || KRX_GameView::pKrxDispProp->empty()) return;
    const eng::Rect slot = KRX_GameView::pKrxDispProp->back().drawPos;
    const float x = slot.x + slot.width / 2;
    flyIcon(*this, start, {x, start.y - scaleY(40), 0}, {x, slot.y, 0}, icon, kFlySpeed);
}

void KRX_Hero::flyMultipleCollection(int slot, eng::Vec3 start) {
    using GV = KRX_GameView;
    eng::Vec3 end(0);
    const int kinds = pMissionData->nNumOfMultipleCollection;
    if (kinds == 3 && slot < 3) {
        const eng::Ref<eng::Image>* images[] = {&GV::Triple_TargetImg1, &GV::Triple_TargetImg2, &GV::Triple_TargetImg3};
        const float shifts[] = {19, 16, 18};
        end = hudTarget(*images[slot], scaleX(shifts[slot]));
    } else if (kinds == 2 && slot < 2) {
        end = hudTarget(slot == 0 ? GV::Double_TargetImg1 : GV::Double_TargetImg2, scaleX(18));
    } else if (slot + 1 < static_cast<int>(GV::rect_MultipleCollectionItemImg.size())) {
        const eng::Rect r = GV::rect_MultipleCollectionItemImg[slot + 1];
        end = {r.x, scaleY(480) - r.y, 0};
    }
    const int itemType = pMissionData->nMultipleCollectionDatas[slot][MCD_ObjType];
    flyIcon(*this, start, {end.x, start.y - scaleY(40), 0}, {end.x - scaleX(20), end.y, 0}, collectionIcon(itemType),
            kFlySpeed);
}
