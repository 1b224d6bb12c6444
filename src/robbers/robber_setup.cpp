// Setting a robber up: finding its model and bones, giving it a carry point for the bag, its animation
// relay and animator, its shadow, a path mover on its start street and a fresh run state. Every spawn
// ends in setDatas, since the robber's run state is static and would otherwise carry over.

#include <string>

#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "robbers/ai_player.h"
#include "robbers/character_layers.h"
#include "robbers/robber_bones.h"
#include "streets/path_info.h"
#include "ui/game_view.h"

namespace {

const eng::Vec3 kCarryPointOffset{0, 0.00059f, 0};  // on the left hand, in its local frame
const eng::Vec3 kRestartSpawn{0.5f, 0.08f, -63.59f};
constexpr float kAttackedWindow = 2.0f;    // seconds after a hit
constexpr double kSpeedPowerLength = 5.0;  // seconds
constexpr int kChaseStartRobber = 0;

// The point on the left hand where the robber carries the bag, made the first time.
eng::Object& carryPoint(eng::Object& hand) {
    if (eng::Transform* carry = hand.transform().find(KRX_Constants::String_AIWrist)) return carry->object();
    eng::Object* point = eng::Object::create(KRX_Constants::String_AIWrist);
    point->transform().setParent(&hand.transform(), false);
    point->transform().setLocalPosition(kCarryPointOffset);
    point->transform().setLocalScale(eng::Vec3(1));
    point->transform().setLocalRotation(eng::Quat(1, 0, 0, 0));
    return *point;
}

// The robber's animator, with the robbers' controller and root motion on, and the relay that hands it his
// animation state, standing idle.
KRX_AIPlayerAnimStateCtrl& animatorRelay(eng::Object& model) {
    auto* relay = model.get<KRX_AIPlayerAnimStateCtrl>();
    if (!relay) relay = model.add<KRX_AIPlayerAnimStateCtrl>();
    auto* animator = model.get<eng::Animator>();
    if (!animator) animator = model.add<eng::Animator>();
    relay->AIHeroAnimator = animator;
    if (auto* controller = eng::Resources::controller(KRX_Constants::Path_Controller_AIPlayer))
        animator->controller = controller;
    animator->applyRootMotion = true;
    relay->nHeroAnimState = Human_Anim_Idle;
    animator->speed = KRX_Constants::nAnimation_Default_Spd;
    return *relay;
}

}  // namespace

void KRX_AIPlayer::describe(eng::Describer<KRX_AIPlayer>&) {}

std::string robber_bones::robberName(const KRX_Hero& hero) {
    const int index = hero.nAIPlayerIndex;
    if (index < 0 || index >= static_cast<int>(hero.pAIPlayerData.size())) return {};
    return hero.pAIPlayerData[index].Name;
}

eng::Object* robber_bones::bone(eng::Object* model, const std::string& modelName, const std::string& path) {
    // Under the model first: a robber being replaced by one of the same name may still stand in the scene.
    if (model)
        if (eng::Transform* found = model->transform().find(path)) return &found->object();
    return eng::Object::find(modelName + path);
}

eng::Object* KRX_AIPlayer::instantiateRobberModel(const KRX_Hero& hero, int number, eng::Vec3 position) {
    const std::string kind = KRX_Constants::AIPlayerString + std::to_string(number);
    eng::Object* original = eng::Resources::templateObject(std::string(KRX_Constants::Path_AIPlayerModels_Low) + kind);
    if (!original) {
        eng::logWarning("no robber model " + kind);
        return nullptr;
    }
    eng::Object* model = eng::Object::instantiate(*original, position, eng::Quat(1, 0, 0, 0));
    if (auto* skin = model->getInChildren<eng::SkinnedMeshRenderer>(true))
        if (auto* material = eng::Resources::material(std::string(KRX_Constants::Path_AIPlayerMaterials) + kind))
            skin->setSharedMaterial(material);
    model->tag = kind;
    model->layer = KRX_Layers::named(KRX_Constants::layer_Characters);
    if (number >= 0 && number < static_cast<int>(hero.pAIPlayerData.size()))
        model->name = hero.pAIPlayerData[number].Name;
    return model;
}

void KRX_AIPlayer::init(int strtPath, int strtPoint) {
    init_AiplayerComponents();
    AI_PlayerObj = std::make_shared<KRX_PathInfo>();
    setDatas(strtPath, strtPoint);
    if (AI_Player) AI_Player->transform().setPosition(AI_PlayerCurPos);
}

void KRX_AIPlayer::init_AiPlayerDatas(int strtPath, int strtPoint) {
    init_AiplayerComponents();
    AI_PlayerObj = std::make_shared<KRX_PathInfo>();
    setDatas(strtPath, strtPoint);
    KRX_Hero::bAIplayerStart = false;  // the robbery scene's last event lets it go
}

void KRX_AIPlayer::AI_player_Restart(int StrtPath, int StrtPoint) {
    eng::Object* player = eng::Object::findWithTag(KRX_Constants::Tag_Player);
    KRX_Hero* hero = player ? player->get<KRX_Hero>() : pHero.get();
    if (hero && hero->nGameMode == GMT_EndlessRun && hero->nAIPlayerIndex != kChaseStartRobber) {
        hero->DestroyAllAIPlayersUsingTags();
        hero->nAIPlayerIndex = kChaseStartRobber;
        // Like every other spawn, the new robber gets its behaviour, or it would never run.
        if (eng::Object* robber = instantiateRobberModel(*hero, kChaseStartRobber, kRestartSpawn))
            if (!robber->get<KRX_AIPlayer>()) robber->add<KRX_AIPlayer>();
        init_AiplayerComponents();
    }
    if (!AI_Player) {
        eng::logInfo(" null ");
        init_AiplayerComponents();
    }
    if (!AI_PlayerObj) AI_PlayerObj = std::make_shared<KRX_PathInfo>();
    setDatas(StrtPath, StrtPoint);
    KRX_PathInfo& mover = *AI_PlayerObj;
    if (AI_Player) AI_Player->transform().setPosition(mover.pointPos[mover.nGameStrtPath][mover.nGameStrtPoint]);
    if (auto* relay = pAIPlayerAnimController.get()) {
        if (auto* animator = relay->AIHeroAnimator.get()) animator->play("Idle", 0);
        relay->nHeroAnimState = Human_Anim_Running;
    }
}

void KRX_AIPlayer::init_AiplayerComponents() {
    eng::Object* player = eng::Object::findWithTag(KRX_Constants::Tag_Player);
    pHero = player ? player->get<KRX_Hero>() : nullptr;
    if (!pHero) return;
    KRX_Hero& hero = *pHero;
    // Every handle is taken afresh, so none is left on a robber that was just replaced.
    AI_Player = eng::Object::findWithTag(KRX_Constants::AIPlayerString + std::to_string(hero.nAIPlayerIndex));
    AI_Wrist.reset();
    AI_Headforshadow.reset();
    pAIPlayerAnimController.reset();
    eng::Object* model = AI_Player.get();
    if (!model) return;
    const std::string name = robber_bones::robberName(hero);

    if (eng::Object* hand = robber_bones::bone(model, name, KRX_Constants::Path_AIPlayerWrist_Left))
        AI_Wrist = &carryPoint(*hand);
    pAIPlayerAnimController = &animatorRelay(*model);

    if (!model->get<eng::BoxCollider>())
        eng::logInfo("Add box collider to the AiPlayer " + std::to_string(hero.nAIPlayerIndex) +
                     " for checking  the collisions");

    AI_Headforshadow = robber_bones::bone(model, name, KRX_Constants::Path_AIPlayer_HeadforShadow);
    hero.shadowprojectorCreation(false);
}

namespace {

// The mover starts on the given street and waypoint; the robber stands at its entry waypoint, and his
// distance is counted along the street to the cursor's waypoint, from the far end in reverse. Answers the
// start street.
int startMoverAt(KRX_PathInfo& m, int path, int point) {
    m.nGameStrtPath = path;
    m.nGameStrtPoint = point;
    m.PathInit(path, point);
    const int street = m.currentPathIndex;
    const int entry = m.bTraverseReverse ? m.currentPoint - 1 : m.currentPoint;
    const eng::Vec3 start = m.pointPos[street][entry];
    m.animPointX = start.x;
    m.animPointY = start.y;
    m.animPointZ = start.z;
    KRX_AIPlayer::AI_prevAnimpointVec = KRX_AIPlayer::AI_animPointVec_Spline = KRX_AIPlayer::AI_animPointVec =
        KRX_AIPlayer::AI_PlayerCurPos = KRX_AIPlayer::AI_PlayerprevPos = start;

    const int last = m.pointCount[street] - 1;
    const int cursor = m.currentPoint < last ? m.currentPoint : last;
    const float along = m.objDistFrmStrtPoint(street, cursor, m.pointPos[street][cursor]);
    m.fDistFrmStrtPnt = m.bTraverseReverse ? m.pathLength[street] - along : along;
    m.fTotDistTraveled = m.fDistFrmStrtPnt;
    return street;
}

// Standing, in the hero's centre lane, with the next street open and no junction side chosen.
void resetMotion(const KRX_PathInfo& m) {
    using R = KRX_AIPlayer;
    R::fCurVelocity = 0;
    R::fAvgVelocity = m.speed;
    R::AI_bGameOver = false;
    const float centre = R::pHero ? R::pHero->centerOffset : 0.0f;
    R::AI_DestinationOffset = R::AI_fprevOffet = R::AI_offset_Laneoffset = centre;
    KRX_Constants::AI_dStrtTimefrOffsetSwitchng = eng::Time::time();
    R::AI_bNxtPathAvail = true;
    R::nInputFrAIPlayer = -1;
    R::AI_fDistBw2Points = 0;
}

// No speed power running, and full energy with no alarm.
void resetSpeedPowerAndEnergy(KRX_PathInfo& m, float now) {
    m.bIncraseSpeed_SplPower = false;
    m.dIncreaseSpdTotTime = kSpeedPowerLength;
    m.dEnergyIncreasingStrtTime = now;

    KRX_GameView::nHelath_Enemy = 1;
    m.nEnergyMeterNext = m.nEnergyMeter = m.nEnergyMeterPrev = 1;
    m.bEnergyMeterChangesinBezier = false;
    m.fTimeForEnergyMeterChanges = 0;
    KRX_GameView::bLowEnergy_Enemy = false;
    KRX_GameView::fLowEnergy_Enemy_StrtTime = 0;
}

// Not on a junction curve nor turning, running at the default clip speed.
void resetTurnsAndClipSpeed(KRX_PathInfo& m) {
    using R = KRX_AIPlayer;
    R::AI_bSelectDataFrMovingBWPath = m.bMovingFinishdInPath = R::bUTurnAnimationPlaying = false;
    if (auto* relay = R::pAIPlayerAnimController.get())
        if (auto* animator = relay->AIHeroAnimator.get()) animator->speed = KRX_Constants::nAnimation_Default_Spd;
}

// Unhurt, not breaking away, and seeing the placed objects of his start street.
void resetHitsAndStreetView(int street) {
    using R = KRX_AIPlayer;
    R::bAttacked = false;
    R::dAttackedTotTime = kAttackedWindow;
    R::ObjListInCurPathOfAIPlayer.clear();
    if (R::pHero && R::pHero->PlayerObj) R::ObjListInCurPathOfAIPlayer = R::pHero->PlayerObj->objDetInGivenPath(street);
    R::bRobberHighSpd = R::bRobberDisconnect = false;
    R::fRobberHighSpdStrtTime = 0;
}

}  // namespace

void KRX_AIPlayer::setDatas(int path, int point) {
    KRX_PathInfo& m = *AI_PlayerObj;
    const float now = static_cast<float>(eng::Time::time());
    const int street = startMoverAt(m, path, point);
    resetMotion(m);
    resetSpeedPowerAndEnergy(m, now);
    resetTurnsAndClipSpeed(m);
    resetHitsAndStreetView(street);
}

ENG_REGISTER(KRX_AIPlayer)
