// What the tutorial levels lay out and how fast they run, the robbery scene that opens a chase and the first
// tutorials (the robber snatches the bag from the heroine beside the hero), the heroine and the bag.

#include "content/obj_placing.h"
#include "core/constants.h"
#include "core/hero.h"
#include "core/tutorial_levels.h"
#include "missions/companion.h"
#include "missions/missions.h"
#include "robbers/ai_player.h"
#include "robbers/character_layers.h"
#include "streets/anim_states_cntrler.h"
#include "streets/cam_control.h"
#include "streets/game_intro.h"
#include "streets/path_info.h"
#include "ui/game_view.h"

namespace {

constexpr int kEndGateStreet = 17;
constexpr float kEndGateLane = 0.4f;
constexpr float kEndGateLookBack = 2;
constexpr int kLastGateLevel = TL_KickBall;  // levels 0-2 close street 17 with the gate
constexpr float kTutorialSpeed = 2.5f;
constexpr float kCatchLevelHeroSpeed = 3.25f;
constexpr float kCatchLevelRobberSpeed = 3.31f;
constexpr float kCatchLevelRobberDrain = 0.047f;
constexpr float kCoinLevelSpeed = 3.25f;
const eng::Vec3 kSceneHeroPos{1.1f, 0.042f, -69.751f};
constexpr float kSceneHeroYaw = -30;
// The girl waits left of the glide the camera takes after the hero, where the robber's snatch ends beside her
// and the hero's run onto the chase street passes in front of her.
const eng::Vec3 kSceneHeroinePos{0.39f, 0.042f, -69.78f};
constexpr float kSceneHeroineYaw = 150;

}  // namespace

namespace {

// The gate at the end of a guided lesson's last street: reaching it fails the lesson.
eng::Object* makeEndGate(KRX_PathInfo& mover) {
    const float length = mover.pathLength[kEndGateStreet];
    const eng::Vec3 end = mover.findPos(kEndGateStreet, length, kEndGateLane);
    const eng::Vec3 before = mover.findPos(kEndGateStreet, length - kEndGateLookBack, kEndGateLane);
    const float yaw = KRX_PathInfo::findRotation(end, before).z;
    eng::Object* original = KRX_ObjPlacing::EndWall.get();
    if (!original) return nullptr;
    eng::Object* gate = eng::Object::instantiate(*original, end, eng::math::euler(0, yaw, 0));
    gate->tag = KRX_Constants::Tag_MissionFailedGate;
    gate->name = "EndGate";
    if (auto* animator = gate->get<eng::Animator>()) animator->enabled = false;
    return gate;
}

// The lessons' own speeds: the catch lesson's for hero and robber with the robber's drain, one speed for
// both in the other gated lessons, and the coin lesson's, which has no robber.
void setLessonSpeeds(KRX_Hero& hero, int level) {
    KRX_PathInfo& mover = *hero.PlayerObj;
    if (!hero.isAIplayerAvailable) {
        if (level == TL_CollectCoins) mover.speed = kCoinLevelSpeed;
        return;
    }
    KRX_PathInfo* robber = KRX_AIPlayer::AI_PlayerObj.get();
    if (level == TL_CatchRobber) {
        mover.speed = kCatchLevelHeroSpeed;
        hero.fTempMissionSpdStrtUpAdj = kCatchLevelHeroSpeed;
        if (robber) {
            robber->BaseSpeed = robber->speed = kCatchLevelRobberSpeed;
            robber->EnergyDeAcceleratorFactorPerSecond = kCatchLevelRobberDrain;
            robber->nEnergyMeter = 1;
        }
        mover.EnergyDeAcceleratorFactorPerSecond = hero.pHeroData[hero.nHeroIndex].EnergyDeAccelerationFactorPerSecond;
    } else if (level <= kLastGateLevel) {
        if (robber) robber->speed = kTutorialSpeed;
        mover.speed = kTutorialSpeed;
    }
}

}  // namespace

void KRX_Hero::tutorial_DataSel() {
    KRX_PathInfo& mover = *PlayerObj;
    const KRX_Missions& m = *pMissionData;
    const int level = nMissionID;
    if (eng::Object* gate = missionEndWall.get()) eng::Object::destroy(gate);
    missionEndWall.reset();
    mover.tutorial_ObjPlacing_atStarting(m.nStartPathID, level);
    if (level <= kLastGateLevel) {
        if (eng::Object* gate = makeEndGate(mover)) missionEndWall = gate;
    }
    if (level == TL_ThrowBottle || level == TL_KickBall)
        mover.tutorial_ObjPlacing_AdjPath(level, m.nStartPathID, mover.bTraverseReverse);
    if (level == TL_CatchRobber) mover.placingObjAtStartPah(mover.nGameStrtPath);
    if (level == TL_CollectCoins) mover.coinPlacing_In_GivenPath(mover.nGameStrtPath, true);
    setLessonSpeeds(*this, level);
    bMissionManualEnding = false;
    dMissionStrtTime = eng::Time::time();
    KRX_GameView::nArrowAnimType = -1;
}

void KRX_Hero::Chase_RobbScene_DataSel() {
    if (eng::Object* hero = player.get()) {
        hero->transform().setPosition(kSceneHeroPos);
        hero->transform().setRotation(eng::math::euler(0, kSceneHeroYaw, 0));
        hero->transform().setLocalScale(eng::Vec3(1));
    }
    if (auto* animator = KRX_AnimStatesCntrler::HeroAnimator.get()) {
        animator->enabled = true;
        animator->play("Idle", 0);
    }
    KRX_AnimStatesCntrler::nHeroAnimState = 0;

    DestroyAllAIPlayersUsingTags();
    PlayerObj->DestroyAllTypesofObjects(false);
    heroine_DataSel(kSceneHeroinePos, eng::math::euler(0, kSceneHeroineYaw, 0));
    if (eng::Object* bag = Endless_Bag.get()) eng::Object::destroy(bag);
    Endless_Bag.reset();
    EndlessBag_Creation(Heroine_Wrist.get());

    bStrtButton = bPauseButton = bRobbingSceneFinished = false;
    bAIplayerStart = bBagInHeroinHand = bCamStartFollow = false;
    if (pKrxCamControl && pKrxCamControl->pCamFollow)
        if (eng::Object* carrier = pKrxCamControl->pCamFollow->_Go_CamIntro.get())
            if (auto* intro = carrier->get<GameIntro>()) intro->resetAll();
}

void KRX_Hero::heroine_DataSel(eng::Vec3 pos, eng::Quat rot) {
    using namespace KRX_Constants;
    if (eng::Object* old = Heroine.get()) eng::Object::destroy(old);
    Heroine.reset();
    Heroine_Wrist.reset();

    const bool heroZero = companionIsHeroZero(nHeroIndex);
    eng::Object* original = eng::Resources::templateObject(heroZero ? "HeroMaterials/Hero_0" : "HeroMaterials/Girl");
    if (!original) return;
    eng::Object* heroine = eng::Object::instantiate(*original, pos, rot);
    if (heroZero) {
        if (auto* skin = heroine->getInChildren<eng::SkinnedMeshRenderer>(true); skin && !pHeroMaterials.empty())
            skin->setSharedMaterial(pHeroMaterials[0]);
    } else if (eng::Material* girl = eng::Resources::material("HeroMaterials/Materials/Girl")) {
        for (auto* skin : heroine->getAllInChildren<eng::SkinnedMeshRenderer>(true)) skin->setSharedMaterial(girl);
    }
    heroine->name = Heroine_String;
    auto* animator = heroine->get<eng::Animator>();
    if (!animator) animator = heroine->add<eng::Animator>();
    if (auto* controller = eng::Resources::controller(Path_Controller_Heroine)) animator->controller = controller;
    animator->applyRootMotion = false;
    Heroine = heroine;
    // The wrist is looked up under the new model first: the joined name is no object of the scene's models,
    // and an old heroine on her way out still carries the name.
    eng::Transform* wrist = heroine->transform().find(Path_Hero_Wrist);
    Heroine_Wrist = wrist ? &wrist->object() : eng::Object::find(std::string(Heroine_String) + Path_Hero_Wrist);
    setLayerToAllChildrens(*heroine, layer_Characters);
}

void KRX_Hero::EndlessBag_Creation(eng::Object* trans) {
    eng::Object* original =
        companionIsHeroZero(nHeroIndex) ? KRX_ObjPlacing::Suitcase.get() : KRX_ObjPlacing::Bag.get();
    if (!original || !trans) return;
    eng::Object* bag =
        eng::Object::instantiate(*original, trans->transform().position(), trans->transform().rotation());
    bag->name = KRX_Constants::EndlessBag;
    bag->tag = KRX_Constants::Tag_Bag;
    Endless_Bag = bag;
}
