// What the driver reports of the game: its `state` line, and finding widgets for `press`.

#include <cmath>
#include <iterator>
#include <sstream>

#include "content/objects.h"
#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/preference.h"
#include "drive/driver.h"
#include "economy/life_calc.h"
#include "economy/lucky_wheel.h"
#include "missions/map_api.h"
#include "robbers/ai_player.h"
#include "robbers/surprise_ai_player.h"
#include "run/timed_powers.h"
#include "streets/anim_states_cntrler.h"
#include "streets/human_animation_types.h"
#include "streets/path_info.h"
#include "ui/game_view.h"

namespace drive {

namespace {

std::string pathOf(const eng::Object& o) {
    std::string path = o.name;
    for (const eng::Object* p = o.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

std::vector<eng::Object*> shownCanvases() {
    std::vector<eng::Object*> out;
    for (eng::Object* root : eng::Object::roots())
        if (root->activeInHierarchy() && root->get<eng::Canvas>()) out.push_back(root);
    return out;
}

bool canBePressed(eng::Object& o) {
    auto* button = o.get<eng::Button>();
    if (!button || !button->interactable || !o.activeInHierarchy()) return false;
    eng::Vec2 c = widgetCentre(o);
    if (c.x < 0 || c.y < 0 || c.x >= float(eng::Screen::width()) || c.y >= float(eng::Screen::height())) return false;
    for (eng::Object* hit = eng::EventSystem::hit(c); hit; hit = hit->parent())
        if (hit == &o) return true;
    return false;
}

// The kinds of the placed objects at the hero: on his street, within a step along it, across his lane.
nlohmann::json kindsAtHero(const KRX_Hero& hero) {
    static const char* const kKinds[] = {"hurdle", "bar",  "pit",   "vehicle", "ball", "block",
                                         "bottle", "coin", "drink", "power",   "hit",  "escape"};
    constexpr float kStep = 1.0f;      // world units before or past the object's middle
    constexpr float kBodyHalf = 0.2f;  // the hero's half width, in lane-offset units
    nlohmann::json kinds = nlohmann::json::array();
    if (!hero.PlayerObj || !hero.PlayerObj->pObj) return kinds;
    KRX_PathInfo& mover = *hero.PlayerObj;
    const int street = mover.currentPathIndex;
    const float length = mover.pathLength[street];
    for (const KRX_ObjInfo& o : mover.objDetInGivenPath(street)) {
        const float along = mover.bTraverseReverse ? length - o.fDistFrmStrtPnt : o.fDistFrmStrtPnt;
        const float lateral = mover.bTraverseReverse ? -o.fOffset : o.fOffset;
        if (std::fabs(along - mover.fDistFrmStrtPnt) > o.fWidth / 2 + kStep) continue;
        if (std::fabs(lateral - hero.offset_Laneoffset) > o.fLength / 2 + kBodyHalf) continue;
        if (o.objType >= 0 && o.objType < static_cast<int>(std::size(kKinds))) kinds.push_back(kKinds[o.objType]);
    }
    return kinds;
}

// World units the hero still has to run on his street (a power can be laid ahead only with room left).
float streetLeft(const KRX_Hero& hero) {
    if (!hero.PlayerObj) return 0;
    const KRX_PathInfo& mover = *hero.PlayerObj;
    const int street = mover.currentPathIndex;
    if (street < 0 || size_t(street) >= mover.pathLength.size()) return 0;
    return mover.pathLength[street] - mover.fDistFrmStrtPnt;
}

}  // namespace

eng::Object* findWidget(const std::string& path) {
    std::string head = path.substr(0, path.find('/'));
    std::string rest = path.size() > head.size() ? path.substr(head.size() + 1) : "";
    for (eng::Object* canvas : shownCanvases()) {
        if (canvas->name != head) continue;
        if (rest.empty()) return canvas;
        if (eng::Transform* t = canvas->transform().find(rest))
            if (t->object().activeInHierarchy()) return &t->object();
    }
    return nullptr;
}

eng::Vec2 widgetCentre(eng::Object& widget) {
    auto* rect = widget.get<eng::RectTransform>();
    if (!rect) return {-1, -1};
    auto corners = rect->screenCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

// The run as the game keeps it: a won mission has its stars, a won chase its tenth robber; the lane is the
// hero's lane offset as -1, 0 or 1 (left to right) and speed his running speed (world units a second);
// caught counts the robbers caught in this chase; powers lists the timed powers on, heroClip the hero's
// animation state, catchClip what his catch layer plays ("GameOverHit" while the catching hit lands,
// "Empty" otherwise), robberClip the current robber's animation state ("" while there is none), and at the
// kinds of placed objects at his feet ("bar", "hurdle", "block", "pit", ...);
// robberGap is the straight distance from the hero to the robber (-1 while there is none) and catch the
// catch's stage (0 chasing, 1 within reach, 2 the catching hit).
static void addRunState(nlohmann::json& s, const KRX_Hero& hero) {
    constexpr float kLaneWidth = 0.4f;
    constexpr int kCatchLayer = 1;  // the hero's animator layer of the catching hit
    s["gameMode"] = hero.nGameMode;
    s["hero"] = hero.nHeroIndex;  // display position of the character played
    s["won"] =
        hero.nGameMode == GMT_Missions ? !KRX_Hero::bLevelFailed && hero.nStar_Current > 0 : hero.b10thEnemyCaught;
    s["lives"] = hero.pKRx_LifeCalc ? hero.pKRx_LifeCalc->getCurrentLifeCount() : 0;
    s["spins"] = hero.nLuckyWheel_SpinCount;
    s["score"] = hero.nScore_Current;
    s["stars"] = hero.nStar_Current;  // this run's, -1 until a mission is scored
    s["energy"] = KRX_GameView::nHealth_hero;
    s["speed"] = hero.PlayerObj ? hero.PlayerObj->speed : 0;
    s["street"] = hero.PlayerObj ? hero.PlayerObj->currentPathIndex : -1;
    s["streetLeft"] = streetLeft(hero);
    s["lane"] = int(std::lround(hero.fLaneTempOffset / kLaneWidth));
    const int caught = hero.nGameMode == GMT_EndlessRun && hero.nAIPlayerIndex > 0 ? hero.nAIPlayerIndex : 0;
    s["caught"] = caught + (hero.b10thEnemyCaught ? 1 : 0);
    nlohmann::json powers = nlohmann::json::array();
    for (int id : powers::kTimedPowers)
        if (powers::isOn(hero, id)) powers.push_back(id);
    s["powers"] = powers;
    const eng::Animator* animator = KRX_AnimStatesCntrler::HeroAnimator.get();
    s["heroClip"] = animator ? animator->currentState().name : "";
    s["catchClip"] = animator ? animator->currentState(kCatchLayer).name : "";
    const KRX_AIPlayerAnimStateCtrl* robberRelay = KRX_AIPlayer::pAIPlayerAnimController.get();
    const eng::Animator* robberAnimator = robberRelay ? robberRelay->AIHeroAnimator.get() : nullptr;
    s["robberClip"] = robberAnimator ? robberAnimator->currentState().name : "";
    s["at"] = kindsAtHero(hero);
    const eng::Object* robber = KRX_AIPlayer::AI_Player.get();
    s["robberGap"] = hero.player && robber
                         ? glm::distance(hero.player->transform().position(), robber->transform().position())
                         : -1.0f;
    s["catch"] = hero.nAIPlayerActionState;
}

// What has hit a robber on this profile ("bottle", "ball"), from the kick and throw totals.
static nlohmann::json robberHitBy(const KRX_Hero& hero) {
    nlohmann::json kinds = nlohmann::json::array();
    if (hero.nTot_ThrowCount > 0) kinds.push_back("bottle");
    if (hero.nTot_KickCount > 0) kinds.push_back("ball");
    return kinds;
}

// The surprise runner out now: what it is ("tackler", "thrower", "runner") and, once it acts, what it does
// ("tackling", "threw", "sliding"). Empty while there is none.
static nlohmann::json bystander(const KRX_Hero& hero) {
    nlohmann::json said = nlohmann::json::array();
    eng::Object* runner = KRX_SurpriseAIplayer::SurpriseAI.get();
    if (!hero.isSurpriseAiAvailable || !runner) return said;
    eng::Animator* animator = KRX_SurpriseAIplayer::surpriseAIAnimator.get();
    const int state = animator ? animator->getInteger(KRX_SurpriseAIplayer::ANIMATOR_VALUE) : Human_Anim_Idle;
    switch (KRX_SurpriseAIplayer::playerAction) {
        case Idle_Distraction:
            said.push_back("tackler");
            if (state == Human_Anim_Distract_punch || state == Human_Anim_Rkick ||
                state == Human_Anim_Distract_legSweep || state == Human_Anim_Distract_UpperKick)
                said.push_back("tackling");
            break;
        case stand_Throw: {
            said.push_back("thrower");
            auto* behaviour = runner->get<KRX_SurpriseAIplayer>();
            eng::Object* bottle = behaviour ? behaviour->ThrwObj.get() : nullptr;
            if (bottle && bottle->get<eng::Body>()) said.push_back("threw");
            break;
        }
        case Run_Slide:
            said.push_back("runner");
            if (state == Human_Anim_Sliding) said.push_back("sliding");
            break;
        default:
            break;
    }
    return said;
}

// The mission map's level signs standing in the scene: shown, and not on their way out at the frame's end.
// They are found by their names, open ("12_mbtn") or locked, wherever they came from.
static int mapSigns() {
    int n = 0;
    for (const eng::Object* o : eng::Object::roots()) {
        const std::string& name = o->name;
        const bool sign = name == "map_level_btn" || name.ends_with("_mbtn");
        if (sign && o->activeInHierarchy() && !o->isPendingDestroy()) ++n;
    }
    return n;
}

nlohmann::json gameState() {
    nlohmann::json s;
    s["mode"] = KRX_GameView::nScreenMode;
    // The map level of the mission being played (0 in a chase or before any), and the map's progress.
    if (const KRX_Hero* hero = KRX_GameView::pHero)
        s["level"] = hero->nGameMode == GMT_Missions && !KRX_GameView::bDailyChallenge ? hero->nMissionID + 1 : 0;
    s["unlocked"] = KRX_Preference::getInstance()->_Get<int>(MapAPI::kUNLOCKLEVELPOINT, 1);
    s["mapSigns"] = mapSigns();
    s["coins"] = KRX_Constants::nTotNoOfCoins;
    s["keys"] = KRX_Constants::nTotKeysCount;
    if (const KRX_Hero* hero = KRX_GameView::pHero) {
        addRunState(s, *hero);
        s["robberHitBy"] = robberHitBy(*hero);
        s["bystander"] = bystander(*hero);
        addUpgradeState(s, *hero);
    } else {
        // Before the game scene has its hero (the loading screen) the run's fields are listed, unknown.
        for (const char* field :
             {"level", "gameMode", "won", "lives", "spins", "score", "energy", "street", "lane", "caught"})
            s[field] = nullptr;
    }
    nlohmann::json canvases = nlohmann::json::array(), buttons = nlohmann::json::array();
    nlohmann::json texts = nlohmann::json::object();
    for (eng::Object* canvas : shownCanvases()) {
        canvases.push_back(canvas->name);
        for (eng::Button* b : canvas->getAllInChildren<eng::Button>())
            if (canBePressed(b->object())) buttons.push_back(pathOf(b->object()));
        for (eng::Text* t : canvas->getAllInChildren<eng::Text>())
            if (t->enabled && !t->text.empty()) texts[pathOf(t->object())] = t->text;
    }
    s["canvases"] = canvases;
    // The lucky wheel's scene is up; its canvas hangs below the wheel, so it is not among the canvases.
    s["wheel"] = KRX_GameView::bLuckyWheel && KRX_GameView::pLuckyWheel &&
                 KRX_GameView::pLuckyWheel->object().activeInHierarchy();
    s["buttons"] = buttons;
    s["texts"] = texts;
    return s;
}

}  // namespace drive
