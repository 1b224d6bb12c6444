// `autopilot S`: plays a run by swipes and taps until a result screen shows, a tutorial's briefing comes
// back, or S game seconds pass. It looks at what lies ahead of the hero on his street: it changes lane
// away from what blocks his lane and towards what the mission wants (its items, letters, balls and
// bottles, and energy when tired), jumps what can be jumped and slides under what can be slid under when
// no lane is free or the mission asks for it, kicks a ball and throws a carried bottle at a robber ahead,
// and at a street's end takes the way to the street the run heads for. Save-me offers are left to time
// out, so revives are declined.

#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <set>

#include "content/collision_based_anim_type.h"
#include "content/objects.h"
#include "core/constants.h"
#include "core/hero.h"
#include "drive/driver.h"
#include "drive/mission_sense.h"
#include "robbers/ai_player.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"
#include "streets/street_network_state.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace drive {

namespace {

enum class Act { None, Left, Right, Jump, Slide, Tap };

constexpr float kLaneMargin = 0.05f;           // lane-offset units beyond an object's half length
constexpr float kReactSeconds = 1.2f;          // how far ahead, in seconds of running, a lane change is planned
constexpr float kLeapSeconds = 0.3f;           // a jump or slide starts this long before the object
constexpr float kThrowWithin = 8;              // world units to a robber ahead on the same street
constexpr float kShotWithin = 12;              // in a mission a ball is kicked only at a robber this close
constexpr float kShiftThenLeapSeconds = 0.7f;  // a lane change and the lead of a leap
constexpr float kSeekSeconds = 2.5f;           // how far ahead, in seconds of running, items are sought
constexpr float kTurnWindow = 2;               // world units before a street's end: a swipe is a turn
constexpr int kBomb = 905, kTrap = 906;        // harmful powers, avoided like obstacles
constexpr double kDecisionPause = 0.05;        // game seconds between looks
constexpr float kSceneObstacleReach = 3;       // world units beside the way ahead that are still looked at
constexpr float kSceneObstacleHeight = 1;      // world units above or below the hero that still block him

// An object ahead, in the hero's frame: along his direction and across it, positive to the right.
struct Ahead {
    float dist = 0;
    float lateral = 0;
    float halfLength = 0;  // across
    float halfWidth = 0;   // along
    int type = 0;
    int id = 0;
};

bool harmful(const Ahead& a) {
    switch (a.type) {
        case Collision_Type_Jump:
        case Collision_Type_Slide:
        case Collision_Type_Pit:
        case Collision_Type_Vehicle:
        case Collision_Type_Blocked:
            return true;
        case Collision_Type_SpcialObj:
            return a.id == kBomb || a.id == kTrap;
        default:
            return false;
    }
}

bool inLane(const Ahead& a, float lane) {
    return std::fabs(a.lateral - lane) < a.halfLength + kLaneMargin;
}

KRX_Hero* findHero() {
    eng::Object* player = eng::Object::findWithTag(KRX_Constants::Tag_Player);
    return player ? player->get<KRX_Hero>() : nullptr;
}

// Obstacles built into the scene rather than placed on the street (the walls of street 29): seen, as a
// player sees them, by their colliders ahead of the hero; each blocks what it covers.
void addSceneObstacles(KRX_Hero& hero, float range, std::vector<Ahead>& out) {
    eng::Object* body = hero.player.get();
    if (!body) return;
    const eng::Vec3 at = body->transform().position();
    eng::Vec3 forward = body->transform().forward(), right = body->transform().right();
    forward.y = right.y = 0;
    if (glm::length(forward) <= 0 || glm::length(right) <= 0) return;
    forward = glm::normalize(forward);
    right = glm::normalize(right);
    for (eng::Object* o : eng::Object::findAllWithTag(KRX_Constants::Tag_DynamicObj)) {
        if (!o->activeInHierarchy() || o->name.empty() || std::isdigit(static_cast<unsigned char>(o->name[0])))
            continue;  // placed obstacles are named by their object id and already come from the records
        const eng::Collider* collider = o->get<eng::Collider>();
        if (!collider) continue;
        const eng::Collider::Bounds b = collider->bounds();
        const eng::Vec3 rel = b.center - at;
        if (std::fabs(rel.y) > kSceneObstacleHeight || glm::length(rel) > range + kSceneObstacleReach) continue;
        Ahead a;
        a.dist = glm::dot(rel, forward);
        a.lateral = glm::dot(rel, right) + hero.offset_Laneoffset;  // from the street's middle, as records
        a.halfWidth = (std::fabs(b.size.x * forward.x) + std::fabs(b.size.z * forward.z)) / 2;
        a.halfLength = (std::fabs(b.size.x * right.x) + std::fabs(b.size.z * right.z)) / 2;
        if (a.dist + a.halfWidth < 0 || a.dist > range) continue;
        a.type = Collision_Type_Blocked;
        a.id = -1;
        out.push_back(a);
    }
}

std::vector<Ahead> lookAhead(KRX_Hero& hero, float range) {
    std::vector<Ahead> out;
    KRX_PathInfo& mover = *hero.PlayerObj;
    if (!mover.pObj) return out;
    const int street = mover.currentPathIndex;
    const float length = mover.pathLength[street];
    const bool reverse = mover.bTraverseReverse;
    for (const KRX_ObjInfo& o : mover.objDetInGivenPath(street)) {
        Ahead a;
        a.dist = (reverse ? length - o.fDistFrmStrtPnt : o.fDistFrmStrtPnt) - mover.fDistFrmStrtPnt;
        a.halfWidth = o.fWidth / 2;
        if (a.dist + a.halfWidth < 0 || a.dist > range) continue;
        a.lateral = reverse ? -o.fOffset : o.fOffset;
        a.halfLength = o.fLength / 2;
        a.type = o.objType;
        a.id = o.objID;
        out.push_back(a);
    }
    addSceneObstacles(hero, range, out);
    return out;
}

bool heroRunning() {
    eng::Animator* a = KRX_AnimStatesCntrler::HeroAnimator.get();
    return a && (a->currentState().is("Running") || a->currentState().is("RunBlend")) &&
           KRX_AnimStatesCntrler::nHeroAnimState == Human_Anim_Running;
}

Act actOfSide(int side) {
    return side == Side_Left ? Act::Left : side == Side_Right ? Act::Right : Act::None;
}

// At a street's end: the way to the street the run is heading for (the robber's, the bring-back item's,
// home), else the exit that holds most of what the mission wants.
Act turnChoice(KRX_Hero& hero) {
    KRX_PathInfo& mover = *hero.PlayerObj;
    const int street = mover.currentPathIndex;
    const bool reverse = mover.bTraverseReverse;
    const std::set<int> targets = targetStreets(hero);
    if (!targets.empty() && !targets.count(street)) {
        const int side = sideTowards(hero, targets);
        if (side >= 0) return actOfSide(side);
    }
    // No street to head for: the exit that shows the most of what the mission wants, straight on first.
    int best = -1;
    float bestGain = 0;
    for (int side : {int(Side_Straight), int(Side_Left), int(Side_Right)}) {
        const int exit = mover.getAdjPathID(street, reverse, side);
        if (exit == -1) continue;
        float gain = 0;
        for (const KRX_ObjInfo& o : mover.objDetInGivenPath(exit)) gain += wantOf(hero, o.objType, o.objID);
        if (best == -1 || gain > bestGain) {
            best = side;
            bestGain = gain;
        }
    }
    return actOfSide(best);
}

// What a lane holds ahead: the nearest object to steer round, and what there is to gain before it.
struct LaneView {
    std::optional<Ahead> block;  // harmful and not to be leapt as the mission's task
    float gain = 0;
};

// In the air or down on the ground: a second leap cannot start until this one has played out.
bool midLeap() {
    const int state = KRX_AnimStatesCntrler::nHeroAnimState;
    eng::Animator* a = KRX_AnimStatesCntrler::HeroAnimator.get();
    return state == Human_Anim_Jumping || state == Human_Anim_Sliding ||
           (a && (a->currentState().is("Jump") || a->currentState().is("Sliding")));
}

LaneView viewLane(const KRX_Hero& hero, const std::vector<Ahead>& ahead, float lane) {
    LaneView v;
    const bool leaping = midLeap();
    for (const Ahead& a : ahead) {
        if (!inLane(a, lane)) continue;
        const bool leapt = leapIsTheTask(hero, a.type) && !leaping;
        if (harmful(a) && !leapt && (!v.block || a.dist < v.block->dist)) v.block = a;
    }
    for (const Ahead& a : ahead) {
        if (!inLane(a, lane) || (v.block && a.dist > v.block->dist + v.block->halfWidth)) continue;
        v.gain += wantOf(hero, a.type, a.id);
    }
    return v;
}

// A hurdle that can be leapt: jumped, slid under, or a pit jumped.
bool leapable(const Ahead& a) {
    return a.type == Collision_Type_Jump || a.type == Collision_Type_Slide || a.type == Collision_Type_Pit;
}

bool hurdleWithin(const std::vector<Ahead>& ahead, float lane, float within) {
    for (const Ahead& a : ahead)
        if (leapable(a) && inLane(a, lane) && a.dist - a.halfWidth < within) return true;
    return false;
}

// The leap for the nearest hurdle in the lane when it is close enough.
Act leapFor(const std::vector<Ahead>& ahead, float lane, float speed) {
    std::optional<Ahead> next;
    for (const Ahead& a : ahead)
        if (leapable(a) && inLane(a, lane) && (!next || a.dist < next->dist)) next = a;
    if (!next || next->dist - next->halfWidth > speed * kLeapSeconds) return Act::None;
    return next->type == Collision_Type_Slide ? Act::Slide : Act::Jump;
}

// What to do now, from what lies ahead. lastTurnedStreet keeps one turn per street.
Act decide(KRX_Hero& hero, int& lastTurnedStreet) {
    if (KRX_Hero::bKickWithinAnimRange && (hero.nGameMode == 0 || worthAShot(hero, kShotWithin))) return Act::Tap;
    // The throw is asked for once the pick-up has played out, as a player waits for the bottle in hand.
    if (KRX_Hero::bThrwObjPicked && !KRX_Hero::bPickdObjCanThrow && heroRunning() && worthAShot(hero, kThrowWithin))
        return Act::Tap;
    if (hero.bLeftLaneShift || hero.bRightLaneShift || KRX_Hero::nUserInput != 0) return Act::None;

    KRX_PathInfo& mover = *hero.PlayerObj;
    const int street = mover.currentPathIndex;
    const float toEnd = mover.pathLength[street] - mover.fDistFrmStrtPnt;
    if (toEnd <= kTurnWindow && lastTurnedStreet != street) {
        lastTurnedStreet = street;
        const Act turn = turnChoice(hero);
        if (turn != Act::None) return turn;
    }

    const float speed = std::max(mover.speed, 1.0f);
    const std::vector<Ahead> near = lookAhead(hero, speed * kReactSeconds);
    const std::vector<Ahead> far = lookAhead(hero, speed * kSeekSeconds);
    const float spacing = mover.fTotalOffsetDeviation;
    const std::array<float, 3> lanes = {-spacing, 0, spacing};
    int mine = 0;
    for (int i = 1; i < 3; ++i) {
        if (std::fabs(lanes[i] - hero.offset_Laneoffset) < std::fabs(lanes[mine] - hero.offset_Laneoffset)) mine = i;
    }
    const bool canSwipe = toEnd > kTurnWindow;
    const LaneView here = viewLane(hero, near, lanes[mine]);
    const LaneView hereFar = viewLane(hero, far, lanes[mine]);

    // Something to steer round close ahead: the free neighbouring lane with the most to gain.
    if (here.block && canSwipe) {
        int best = -1;
        float bestGain = -1;
        for (int side : {mine - 1, mine + 1}) {
            if (side < 0 || side > 2 || viewLane(hero, near, lanes[side]).block) continue;
            const float gain = viewLane(hero, far, lanes[side]).gain;
            if (gain > bestGain) {
                best = side;
                bestGain = gain;
            }
        }
        // A hurdle with what the mission wants on it is leapt rather than dodged.
        if (best >= 0 && !(leapable(*here.block) && hereFar.gain > bestGain))
            return best < mine ? Act::Left : Act::Right;
    }
    // A row further on that leaves only the far lane open: start over while the lane between is clear.
    if (!here.block && canSwipe && hereFar.block && !leapable(*hereFar.block)) {
        auto freeFar = [&](int lane) { return lane >= 0 && lane <= 2 && !viewLane(hero, far, lanes[lane]).block; };
        if (!freeFar(mine - 1) && !freeFar(mine + 1)) {
            for (int step : {-1, 1}) {
                const int between = mine + step;
                if (freeFar(mine + 2 * step) && !viewLane(hero, near, lanes[between]).block)
                    return step < 0 ? Act::Left : Act::Right;
            }
        }
    }
    // Nothing in the way: move over to a neighbouring lane that holds more of what the mission wants.
    if (!here.block && canSwipe) {
        for (int side : {mine - 1, mine + 1}) {
            if (side < 0 || side > 2) continue;
            const LaneView there = viewLane(hero, near, lanes[side]);
            if (there.block && !leapable(*there.block)) continue;
            // A hurdle over there must leave time to arrive and then leap it.
            if (hurdleWithin(near, lanes[side], speed * kShiftThenLeapSeconds) || midLeap()) continue;
            if (viewLane(hero, far, lanes[side]).gain > hereFar.gain) return side < mine ? Act::Left : Act::Right;
        }
    }
    return midLeap() ? Act::None : leapFor(near, lanes[mine], speed);
}

void swipe(Driver& d, Act act) {
    const eng::Vec2 from{160, 300};
    eng::Vec2 by{0, 0};
    switch (act) {
        case Act::Left:
            by = {-80, 0};
            break;
        case Act::Right:
            by = {80, 0};
            break;
        case Act::Jump:
            by = {0, -80};
            break;
        case Act::Slide:
            by = {0, 80};
            break;
        default:
            return;
    }
    dragBetween(d, from, from + by, 0.1);
}

bool runScreen(int screen) {
    return screen == Screen_GameScreen || screen == Screen_Tutorial;
}

}  // namespace

void runAutopilot(Driver& d, double seconds) {
    const double end = eng::Time::time() + seconds;
    int lastTurnedStreet = -1;
    while (eng::Time::time() < end) {
        const int screen = KRX_GameView::nScreenMode;
        // A result screen, or the briefing again: a tutorial lost starts over at once.
        if (screen == Screen_GameOverScreen || screen == Screen_MissionCompleted || screen == Screen_MissionInfoScreen)
            return;
        KRX_Hero* hero = findHero();
        if (screen == Screen_LevelupScreen) {
            // The catch screen: tap to continue.
            nlohmann::json buttons = gameState()["buttons"];
            eng::Object* next = buttons.empty() ? nullptr : findWidget(buttons[0].get<std::string>());
            if (next) {
                eng::Vec2 c = widgetCentre(*next);
                eng::Input::pushTouch(eng::TouchPhase::Began, c);
                d.frame();
                eng::Input::pushTouch(eng::TouchPhase::Ended, c);
                d.frame();
            } else {
                tapAt(d, {160, 240});
            }
        } else if (KRX_GameView::bBringBackDemoTapToContinueAlert && KRX_Hero::bPauseButton) {
            // Level 13 stops the run to show where the item lies until the player taps.
            tapAt(d, {160, 240});
        } else if (hero && hero->PlayerObj && runScreen(screen) && !KRX_Hero::bGameOver && !KRX_Hero::bPauseButton) {
            const Act act = decide(*hero, lastTurnedStreet);
            if (act == Act::Tap) {
                tapAt(d, {160, 240});
            } else {
                swipe(d, act);
            }
        }
        d.waitSeconds(kDecisionPause);
    }
}

void addAutopilotCommand(Driver& d) {
    d.addCommand("autopilot", [](Driver& d, const std::vector<std::string>& w) {
        if (w.size() < 2) throw CommandFailed{"usage: autopilot S"};
        double seconds = 0;
        try {
            seconds = std::stod(w[1]);
        } catch (const std::logic_error&) {
            throw CommandFailed{"not a number: " + w[1]};
        }
        runAutopilot(d, seconds);
    });
}

}  // namespace drive
