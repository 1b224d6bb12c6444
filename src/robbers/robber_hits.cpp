// A robber hit by a kicked ball or a thrown bottle: the hit animation, the energy it costs, and a gap to
// the hero that shrinks by one share per hit, so that the robber's wanted number of hits of one kind
// brings it from its chasing radius to the outer catch radius.

#include <string>
#include <vector>

#include "content/obj_placing.h"
#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/preference.h"
#include "core/sound_ids.h"
#include "robbers/ai_player.h"
#include "robbers/robber_run_kind.h"
#include "social/achievements.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"
#include "ui/game_view.h"

namespace {

constexpr float kBottleShrunk = 0.01f;   // scale of a bottle that broke on the robber
constexpr float kCrackRaise = 0.2f;      // world units above the bottle
constexpr float kCrackLifetime = 4.0f;   // seconds
constexpr float kHitEnergyShare = 0.6f;  // energy that the wanted number of hits takes in all
constexpr float kLowestEnergyTarget = 0.02f;
constexpr int kOtherHitsWanted = 2;
constexpr int kKickReference = 4, kThrowReference = 6;  // what the objects-used achievements count
constexpr float kFirstLevelTarget = 0.05f;
constexpr int kFirstLevelStreet = 17;              // the first tutorial level's last street
constexpr float kFirstLevelStreetEndLead = 1.75f;  // world units before its end
// Speeds after a hit in the first tutorial level: hero and robber, and on its last street.
constexpr float kFirstLevelHeroSpeed = 3.0f, kFirstLevelRobberSpeed = 2.2f;
constexpr float kFirstLevelLastStreetHeroSpeed = 3.25f, kFirstLevelLastStreetRobberSpeed = 1.75f;
constexpr float kSlowedRobber = 0.75f;   // times its speed
constexpr float kSlowingTarget = 0.25f;  // energy target below which a tutorial robber slows

// Tutorial levels 0-4: the energy each hit takes, or the fixed target of level 0.
struct TutorialHit {
    float loss;
    bool slowAlways;  // else only below kSlowingTarget
    bool countsItem;
};
constexpr TutorialHit kTutorialHits[] = {
    {0, false, false},     // level 0: a fixed target instead
    {0.4f, false, true},   // level 1
    {0.45f, false, true},  // level 2
    {0.3f, true, false},   // level 3
    {0, false, false},     // level 4: unchanged
};

int wantedHits(const std::vector<int>& table, int robber) {
    if (robber < 0 || robber >= static_cast<int>(table.size()) || table[robber] <= 0) return kOtherHitsWanted;
    return table[robber];
}

void countAndStore(int& total, const char* key, int reference) {
    ++total;
    KRX_Preference::getInstance()->_Set(key, total);
    KRX_Achivements::completeAchivements(AchiveThrowKick, total, reference);
}

}  // namespace

void KRX_AIPlayer::onCollisionEnter(const eng::Collision& c) {
    if (!c.collider || &object() != AI_Player.get()) return;
    eng::Object& other = c.collider->object();
    const eng::Vec3 at = other.transform().position();
    if (at == lastCollidedEnergyItemPos) return;
    lastCollidedEnergyItemPos = at;
    const bool bottle = other.tag == KRX_Constants::Tag_ThrowObj;
    if (!bottle && other.tag != KRX_Constants::Tag_KickObj) return;
    // A ball bounces off the robber's back and, still faster than he runs, catches him up again a few
    // physics steps later: an object counts once in its flight, whatever its shape, and goes on rolling.
    const double now = eng::Time::time();
    if (lastHitBy.get() == &other && now - lastHitTime < KRX_AnimStatesCntrler::fKickThrowObjDuration) return;
    lastHitBy = &other;
    lastHitTime = now;

    setState(Human_Anim_Attacked);
    EnergyMeterCalcFrEnemy(other.tag);
    if (auto* box = other.get<eng::BoxCollider>()) box->isTrigger = true;
    KRX_Hero* hero = pHero.get();

    if (bottle) {
        other.transform().setLocalScale(eng::Vec3(kBottleShrunk));
        if (eng::Object* crack = KRX_ObjPlacing::Throw_BottleCrackAnim.get()) {
            eng::Object* pieces =
                eng::Object::instantiate(*crack, at + eng::Vec3(0, kCrackRaise, 0), other.transform().rotation());
            if (!pieces->get<eng::Body>()) pieces->add<eng::Body>();
            eng::Object::destroy(pieces, kCrackLifetime);
        }
        if (hero) hero->playSound(Sound_GlassBreak, 1.0f);
        spdCalc_inAttackedState(0);
        if (hero) countAndStore(hero->nTot_ThrowCount, KRX_Constants::playerPref_ThrowCount, kThrowReference);
    } else {
        if (hero) hero->playSound(Sound_Kick, 1.0f);
        spdCalc_inAttackedState(1);
        if (hero) countAndStore(hero->nTot_KickCount, KRX_Constants::playerPref_KickCount, kKickReference);
    }
}

void KRX_AIPlayer::EnergyMeterCalcFrEnemy(const std::string& tag) {
    KRX_Hero& hero = *pHero;
    KRX_PathInfo& m = *AI_PlayerObj;
    const bool bottle = tag == KRX_Constants::Tag_ThrowObj;
    const bool ball = tag == KRX_Constants::Tag_KickObj;
    m.nEnergyMeterPrev = m.nEnergyMeter;
    const float energy = m.nEnergyMeter;

    if (robber_run::isTutorialLevel(hero)) {
        const int level = hero.nMissionID;
        if (level == 0) {
            m.nEnergyMeterNext = kFirstLevelTarget;
            const bool nearLastStreetsEnd =
                m.currentPathIndex == kFirstLevelStreet &&
                m.pathLength[kFirstLevelStreet] - m.fDistFrmStrtPnt > kFirstLevelStreetEndLead;
            hero.PlayerObj->speed = nearLastStreetsEnd ? kFirstLevelLastStreetHeroSpeed : kFirstLevelHeroSpeed;
            m.speed = nearLastStreetsEnd ? kFirstLevelLastStreetRobberSpeed : kFirstLevelRobberSpeed;
        } else if (level >= 1 && level < static_cast<int>(std::size(kTutorialHits))) {
            const TutorialHit& rule = kTutorialHits[level];
            if (rule.loss > 0) {
                m.nEnergyMeterNext = std::max(energy - rule.loss, 0.0f);
                if (rule.slowAlways || m.nEnergyMeterNext < kSlowingTarget) m.speed *= kSlowedRobber;
            }
            if (rule.countsItem) ++hero.nCollectedItemCount;
        }
    } else if (robber_run::missionType(hero) == MT_Challenges && hero.nGameMode == GMT_Missions) {
        const int kind = hero.pMissionData->nChallengesInnerItemType;
        if ((bottle && kind == CT_Throw) || (ball && kind == CT_Kick)) {
            m.nEnergyMeterNext = energy - 1.0f / static_cast<float>(hero.pMissionData->nTargetCount);
            ++hero.nCollectedItemCount;
        }
    } else {
        const int robber = hero.nAIPlayerIndex;
        const int n = bottle ? wantedHits(KRX_Constants::Wanted_Throw_Count, robber)
                      : ball ? wantedHits(KRX_Constants::Wanted_Kick_Count, robber)
                             : kOtherHitsWanted;
        m.nEnergyMeterNext = energy - kHitEnergyShare / static_cast<float>(n);
        if (m.nEnergyMeterNext <= kLowestEnergyTarget) m.nEnergyMeterNext = kLowestEnergyTarget;
    }

    m.fTimeForEnergyMeterChanges = 0;
    m.bEnergyMeterChangesinBezier = true;
    KRX_GameView::bLowEnergy_Enemy = true;
    KRX_GameView::fLowEnergy_Enemy_StrtTime = static_cast<float>(eng::Time::time());
}

void KRX_AIPlayer::spdCalc_inAttackedState(int type) {
    KRX_Hero& hero = *pHero;
    if (hero.nGameMode == GMT_Missions && robber_run::missionType(hero) == MT_Challenges) return;
    dAttackedStartTime = static_cast<float>(eng::Time::time());
    bAttacked = true;
    const int robber = hero.nAIPlayerIndex;
    const int n = wantedHits(type == 1 ? KRX_Constants::Wanted_Kick_Count : KRX_Constants::Wanted_Throw_Count, robber);
    const float g = KRX_Constants::INITIAL_DISTGAP_BTW_HERO_ENEMY;
    const float shrunk =
        g - (KRX_Constants::ChasingRadius - KRX_Constants::fLevelUpOuterRadius) / static_cast<float>(n);
    if (hero.nGameMode == GMT_EndlessRun || hero.nMissionID > hero.nTutorialLevelCount) {
        // Over the attacked window the robber loses exactly the shrinking of the gap to the hero.
        const float window = dAttackedTotTime;
        AI_PlayerObj->speed = (window * hero.PlayerObj->speed + shrunk - g) / window;
    }
    KRX_Constants::INITIAL_DISTGAP_BTW_HERO_ENEMY = shrunk;
}
