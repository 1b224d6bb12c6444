// `autopilot S`: plays a run by swipes and taps until a result screen shows, a tutorial's briefing comes
// back, or S game seconds pass. It looks only at what lies ahead of the hero: the objects placed on his
// street and on the street he will turn into, a bystander or wall standing in the road, and the robber
// running in front. Each look it
//   - kicks a ball in reach and throws a carried bottle at a robber close ahead;
//   - at a street's end turns the way the robber ran, or the way to the street the mission heads for;
//   - keeps to a lane that no hard obstacle blocks, moving a lane at a time towards the lane whose first
//     hard obstacle is furthest away and which holds most of what the mission wants (its items, letters,
//     balls and bottles, energy when tired);
//   - jumps a hurdle or pit and slides under a bar that stands in its lane when it is reached, and leaps
//     rather than dodges the hurdles a mission counts.
// Save-me offers are left to time out, so revives are declined; `autopilot S revive` takes each one with keys.
// `... seek ID[,ID...]` runs into the placed objects with those ids (a range as 200-206): each counts as the
// most wanted prize, so the hero heads for its lane and neither jumps nor slides it.
// `... until FIELD VALUE` returns as soon as that field of `state` has the value, and fails if it never does.
// `... --react R` plays as a person would: it knows only what the screen has shown (nothing round a corner,
// behind a house or out of the picture) and acts on a thing R seconds after it first came into view. A robber
// out of sight it follows by the HUD's direction dial, and it shoots only at a robber it has noticed.

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <deque>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "content/collision_based_anim_type.h"
#include "content/objects.h"
#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "drive/driver.h"
#include "drive/mission_sense.h"
#include "drive/sight.h"
#include "drive/way_place.h"
#include "robbers/ai_player.h"
#include "robbers/surprise_ai_player.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"
#include "streets/street_network_state.h"
#include "streets/touch_handler.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace drive {

namespace {

enum class Act { None, Left, Right, Jump, Slide, Tap };
enum class Kind { Hard, Jumpable, Slidable, Prize };

// Distances are world units along the hero's way, lateral offsets lane-offset units (lanes 0.4 apart).
constexpr float kBodyMargin = 0.05f;       // beyond an object's half length: the hero's own half width
constexpr float kPlanSeconds = 1.8f;       // how far ahead, in seconds of running, lanes are compared
constexpr float kShiftSeconds = 0.35f;     // a swipe and the lane change it starts
constexpr float kJumpLeadSeconds = 0.35f;  // a jump is swiped this long before the object's near edge
constexpr float kSlideLeadSeconds = 0.3f;  // and a slide
constexpr float kThrowWithin = 8;          // world units to a robber ahead on the same street
constexpr float kShotWithin = 12;          // in a mission a ball is kicked only at a robber this close
constexpr float kTurnWindow = 2;           // before a street's end a sideways swipe is a turn
// Across, the bystander's half body box (0.1) and a margin.
constexpr float kBystanderHalfLength = 0.2f;
constexpr float kSceneObstacleReach = 3;    // world units beside the way ahead that are still looked at
constexpr float kSceneObstacleHeight = 1;   // world units above or below the hero that still block him
constexpr float kStandingHalfWidth = 0.2f;  // along, for what is found standing in the scene
constexpr float kLeaveSeconds = 0.2f;       // the own lane must stay clear this long to leave it
constexpr float kThrowClearSeconds = 1.0f;  // a throw needs the lane clear this long
constexpr float kCountedPastMargin = 0.3f;  // behind a counted hurdle's far edge, where its count is settled
constexpr int kBomb = 905, kTrap = 906;
constexpr double kOfferSettleSeconds = 1.0;  // the save-me offer slides in before its buttons take a press
constexpr double kNoOffer = -1;
constexpr float kSoughtGain = 1000;  // a sought object outweighs any lane's clearance
constexpr float kSightRange = 25;    // world units ahead along the way where things may come into view
constexpr float kSeenAbove = 0.1f;   // a placed object is seen by a point this high, and by its top
constexpr float kBodyHeight = 1.0f;  // a runner is seen by his feet and about his chest

struct Ahead {
    float nearEdge = 0, farEdge = 0;  // along the hero's way, from the hero
    float lateral = 0;                // across it, positive to the right
    float halfLength = 0;             // across
    Kind kind = Kind::Hard;
    int type = -1, id = 0;      // as the object's record; a bystander or wall has type -1 and id 0
    bool task = false;          // a hurdle the mission counts: leapt, never dodged
    bool sought = false;        // run into on purpose
    uint64_t key = 0;           // the same thing from look to look
    eng::Vec3 low{0}, high{0};  // where it stands, at its foot and at its top
};

// Keys of the things seen: a placed object by its street, id and place; a thing standing in the scene by
// its object, marked apart.
uint64_t recordKey(const KRX_ObjInfo& o) {
    const auto bits = [](float v, int scale, int width) {
        return static_cast<uint64_t>(static_cast<int64_t>(std::lround(v * scale))) & ((uint64_t{1} << width) - 1);
    };
    return (static_cast<uint64_t>(o.nPathId & 0x3f) << 56) | (static_cast<uint64_t>(o.objID & 0x3ff) << 46) |
           (bits(o.fDistFrmStrtPnt, 100, 30) << 16) | bits(o.fOffset, 100, 16);
}
uint64_t sceneKey(const eng::Object* thing) {
    return (uint64_t{1} << 63) | reinterpret_cast<uintptr_t>(thing);
}

// What the run makes of an object: something to avoid or leap, a ball or bottle, or nothing but what the
// mission may want of it.
std::optional<Kind> kindOf(const KRX_ObjInfo& o) {
    switch (o.objType) {
        case Collision_Type_Jump:
        case Collision_Type_Pit:
            return Kind::Jumpable;
        case Collision_Type_Slide:
            return Kind::Slidable;
        case Collision_Type_Vehicle:
        case Collision_Type_Blocked:
            return Kind::Hard;
        case Collision_Type_Kick:
        case Collision_Type_Throw:
            return Kind::Prize;
        case Collision_Type_SpcialObj:
            if (o.objID == kBomb || o.objID == kTrap) return Kind::Hard;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

KRX_Hero* findHero() {
    eng::Object* player = eng::Object::findWithTag(KRX_Constants::Tag_Player);
    return player ? player->get<KRX_Hero>() : nullptr;
}

// The streets the robber has run since the hero's street, oldest first: the hero follows them.
class RobberTrail {
public:
    void look(const KRX_Hero& hero) {
        if (!hero.isAIplayerAvailable || !KRX_AIPlayer::AI_PlayerObj || !KRX_AIPlayer::AI_Player) return;
        const int robber = KRX_AIPlayer::AI_PlayerObj->currentPathIndex;
        if (streets.empty() || streets.back() != robber) streets.push_back(robber);
        const int mine = hero.PlayerObj->currentPathIndex;
        const auto at = std::find(streets.begin(), streets.end(), mine);
        if (at != streets.end()) streets.erase(streets.begin(), at);
        while (streets.size() > kKept) streets.pop_front();
    }
    // The street the robber took after the hero's, if it is known.
    std::optional<int> after(int street) const {
        for (size_t i = 0; i + 1 < streets.size(); ++i)
            if (streets[i] == street) return streets[i + 1];
        if (!streets.empty() && streets.back() != street) return streets.back();
        return std::nullopt;
    }

private:
    static constexpr size_t kKept = 8;
    std::deque<int> streets;
};

struct NextStreet {
    int street = -1;
    bool reverse = false;
    int side = Side_Straight;
};

// Where a placed object is seen: by a point just above its foot, and by its top.
eng::Vec3 recordLow(const KRX_ObjInfo& o) {
    return o.ObjPos + eng::Vec3(0, kSeenAbove, 0);
}
eng::Vec3 recordHigh(const KRX_ObjInfo& o) {
    return o.ObjPos + eng::Vec3(0, std::max(o.fHeight, kSeenAbove), 0);
}

// Where the hero goes at the end of his street: the way the robber ran, else the way to the street the
// mission heads for (the robber's, the bring-back item's, home), else the exit with most to gain soonest.
// With eyes (sight), the robber's street is known only as far as he was seen run: otherwise the hero takes
// the exit the HUD's dial points him to, and weighs exits only by the items he has noticed on them.
std::optional<NextStreet> nextStreet(KRX_Hero& hero, const RobberTrail& trail, Sight* sight) {
    KRX_PathInfo& mover = *hero.PlayerObj;
    const int street = mover.currentPathIndex;
    const bool reverse = mover.bTraverseReverse;
    auto on = [&](int side) -> std::optional<NextStreet> {
        const std::array<int, 6> found = mover.findPathBasedInput(street, reverse, side);
        if (found[0] < 0) return std::nullopt;
        return NextStreet{found[0], found[1] != 0, side};
    };
    if (const std::optional<int> wanted = trail.after(street)) {
        for (int side : {Side_Straight, Side_Left, Side_Right})
            if (auto n = on(side); n && n->street == *wanted) return n;
    }
    std::set<int> targets = targetStreets(hero);
    const bool robber = hero.isAIplayerAvailable && KRX_AIPlayer::AI_PlayerObj && KRX_AIPlayer::AI_Player;
    if (sight && robber && targets == std::set<int>{KRX_AIPlayer::AI_PlayerObj->currentPathIndex}) {
        // The robber's street is not on the screen; the HUD's dial shows which way he is.
        targets.clear();
        const int side = sideOfDial(mover, street, reverse, KRX_GameView::enemyAngle);
        if (side >= 0)
            if (auto n = on(side)) return n;
    }
    if (!targets.empty() && !targets.count(street)) {
        const int side = sideTowards(hero, targets);
        if (side >= 0)
            if (auto n = on(side)) return n;
    }
    // No street to head for: the exit that shows the most of what the mission wants, straight on first.
    std::optional<NextStreet> best;
    float bestGain = 0;
    for (int side : {Side_Straight, Side_Left, Side_Right}) {
        const std::optional<NextStreet> n = on(side);
        if (!n) continue;
        const float gain =
            sight ? exitWorth(hero, n->street, n->reverse,
                              [&](const KRX_ObjInfo& o) {
                                  return sight->noticed(mover, recordKey(o), {recordLow(o), recordHigh(o)});
                              })
                  : exitWorth(hero, n->street, n->reverse);
        if (!best || gain > bestGain) {
            best = n;
            bestGain = gain;
        }
    }
    return best;
}

void addStreet(std::vector<Ahead>& out, KRX_Hero& hero, const std::set<int>& seek, int street, bool reverse,
               float startsAt, float fromHere, float range) {
    KRX_PathInfo& mover = *hero.PlayerObj;
    const float length = mover.pathLength[street];
    for (const KRX_ObjInfo& o : mover.objDetInGivenPath(street)) {
        const bool sought = seek.count(o.objID) > 0;
        std::optional<Kind> kind = sought ? Kind::Prize : kindOf(o);
        if (!kind && wantOf(hero, o.objType, o.objID) > 0) kind = Kind::Prize;
        if (!kind || o.bplyrCrsd) continue;
        const float along = (reverse ? length - o.fDistFrmStrtPnt : o.fDistFrmStrtPnt) - fromHere + startsAt;
        Ahead a;
        a.nearEdge = along - o.fWidth / 2;
        a.farEdge = along + o.fWidth / 2;
        if (a.farEdge < 0 || a.nearEdge > range) continue;
        a.lateral = reverse ? -o.fOffset : o.fOffset;
        a.halfLength = o.fLength / 2;
        a.kind = *kind;
        a.type = o.objType;
        a.id = o.objID;
        a.task = leapIsTheTask(hero, o.objType);
        a.sought = sought;
        a.key = recordKey(o);
        a.low = recordLow(o);
        a.high = recordHigh(o);
        out.push_back(a);
    }
}

// The hero's way as he sees it ahead: his street and, once known, the street he leaves it by, each run in
// his direction. A thing standing in the scene is placed on whichever of the two runs nearer to it.
class Way {
public:
    Way(KRX_Hero& hero, const std::optional<NextStreet>& next) : mover(*hero.PlayerObj), next(next) {
        const int street = mover.currentPathIndex;
        streetLength = mover.pathLength[street];
        heroAlong = placeOnWay(waypoints(street), mover.bTraverseReverse, hero.player->transform().position()).along;
        if (next)
            junctionGap = glm::length(flatEnd(street, !mover.bTraverseReverse) - flatEnd(next->street, next->reverse));
    }
    // Along from the hero and across from the centre line, in world units, with the way's direction there.
    WayPlace place(eng::Vec3 point) const {
        WayPlace on = placeOnWay(waypoints(mover.currentPathIndex), mover.bTraverseReverse, point);
        on.along -= heroAlong;
        if (next) {
            // The street turned into starts across the junction from the end of the hero's.
            WayPlace after = placeOnWay(waypoints(next->street), next->reverse, point, false);
            after.along += streetLength - heroAlong + junctionGap;
            if (after.apart < on.apart) on = after;
        }
        return on;
    }

private:
    // A street's first waypoint, or its last, on the ground.
    eng::Vec3 flatEnd(int street, bool last) const {
        const eng::Vec3 p = mover.pointPos[street][last ? mover.pointCount[street] - 1 : 0];
        return {p.x, 0, p.z};
    }
    std::span<const eng::Vec3> waypoints(int street) const {
        return {mover.pointPos[street].data(), static_cast<size_t>(mover.pointCount[street])};
    }
    KRX_PathInfo& mover;
    const std::optional<NextStreet>& next;
    float streetLength = 0, heroAlong = 0, junctionGap = 0;
};

// The bystander as the hero sees him coming: where he stands now, and how fast he closes in on the hero
// from the last look (he runs at the hero, or stands).
class BystanderWatch {
public:
    // World units a second towards the hero, along the way at the bystander's place.
    float closing(const eng::Object* thing, eng::Vec3 forward) {
        const double now = eng::Time::time();
        const eng::Vec3 at = thing->transform().position();
        float towards = 0;
        if (thing == last && now > lastTime) towards = -glm::dot((at - lastAt) / float(now - lastTime), forward);
        last = thing;
        lastAt = at;
        lastTime = now;
        return std::max(towards, 0.0f);
    }

private:
    const eng::Object* last = nullptr;
    eng::Vec3 lastAt{0};
    double lastTime = 0;
};

// The bystander standing or running in the road ahead, placed where the hero would meet him: a runner
// coming at him is met sooner than his distance says, and lanes are compared in the hero's own running.
void addBystander(std::vector<Ahead>& out, const Way& way, BystanderWatch& watch, const eng::Object* thing,
                  float heroSpeed, float range) {
    if (!thing || !thing->activeInHierarchy()) return;
    const WayPlace at = way.place(thing->transform().position());
    const float closing = watch.closing(thing, at.forward);
    const float along = at.along > 0 ? at.along * heroSpeed / (heroSpeed + closing) : at.along;
    if (along < -kBystanderHalfLength || along > range) return;
    Ahead a;
    a.nearEdge = along - kStandingHalfWidth;
    a.farEdge = along + kStandingHalfWidth;
    a.lateral = at.lateral;
    a.halfLength = kBystanderHalfLength;
    a.kind = Kind::Hard;
    a.key = sceneKey(thing);
    a.low = thing->transform().position() + eng::Vec3(0, kSeenAbove, 0);
    a.high = thing->transform().position() + eng::Vec3(0, kBodyHeight, 0);
    out.push_back(a);
}

// Obstacles built into the scene rather than placed on the street (the walls of street 29): seen, as a
// player sees them, by their colliders ahead of the hero; each blocks what it covers.
void addSceneObstacles(std::vector<Ahead>& out, const Way& way, eng::Vec3 heroAt, float range) {
    for (eng::Object* o : eng::Object::findAllWithTag(KRX_Constants::Tag_DynamicObj)) {
        if (!o->activeInHierarchy() || o->name.empty() || std::isdigit(static_cast<unsigned char>(o->name[0])))
            continue;  // placed obstacles are named by their object id and already come from the records
        const eng::Collider* collider = o->get<eng::Collider>();
        if (!collider) continue;
        const eng::Collider::Bounds b = collider->bounds();
        const eng::Vec3 rel = b.center - heroAt;
        if (std::fabs(rel.y) > kSceneObstacleHeight || glm::length(rel) > range + kSceneObstacleReach) continue;
        const WayPlace at = way.place(b.center);
        const eng::Vec3 right = glm::cross(eng::Vec3(0, 1, 0), at.forward);
        const float halfWidth = (std::fabs(b.size.x * at.forward.x) + std::fabs(b.size.z * at.forward.z)) / 2;
        Ahead a;
        a.nearEdge = at.along - halfWidth;
        a.farEdge = at.along + halfWidth;
        if (a.farEdge < 0 || a.nearEdge > range) continue;
        a.lateral = at.lateral;  // from the street's middle, as records
        a.halfLength = (std::fabs(b.size.x * right.x) + std::fabs(b.size.z * right.z)) / 2;
        a.kind = Kind::Hard;
        a.key = sceneKey(o);
        a.low = a.high = b.center;
        out.push_back(a);
    }
}

std::vector<Ahead> lookAhead(KRX_Hero& hero, const std::set<int>& seek, const std::optional<NextStreet>& next,
                             BystanderWatch& watch, float range) {
    std::vector<Ahead> out;
    KRX_PathInfo& mover = *hero.PlayerObj;
    if (!mover.pObj) return out;
    const int street = mover.currentPathIndex;
    addStreet(out, hero, seek, street, mover.bTraverseReverse, 0, mover.fDistFrmStrtPnt, range);
    const float toEnd = mover.pathLength[street] - mover.fDistFrmStrtPnt;
    if (next && toEnd < range) addStreet(out, hero, seek, next->street, next->reverse, toEnd, 0, range);
    if (!hero.player) return out;
    const Way way(hero, next);
    if (hero.isSurpriseAiAvailable)
        addBystander(out, way, watch, KRX_SurpriseAIplayer::SurpriseAI.get(), std::max(mover.speed, 1.0f), range);
    addSceneObstacles(out, way, hero.player->transform().position(), range);
    return out;
}

bool covers(const Ahead& a, float lane) {
    return std::fabs(a.lateral - lane) < a.halfLength + kBodyMargin;
}

// What lies in one lane: the nearest near edge of what blocks it, of anything to steer round, and the
// nearest obstacle to leap; and what there is to gain before the first block.
struct LaneView {
    float hard = INFINITY, any = INFINITY;
    std::optional<Ahead> first;  // the nearest obstacle, a counted hurdle too
    float gain = 0;
    bool clearFor(float distance) const { return any > distance; }
};

// In the air or down on the ground: a second leap cannot start until this one has played out.
bool midLeap() {
    const int state = KRX_AnimStatesCntrler::nHeroAnimState;
    eng::Animator* a = KRX_AnimStatesCntrler::HeroAnimator.get();
    return state == Human_Anim_Jumping || state == Human_Anim_Sliding ||
           (a && (a->currentState().is("Jump") || a->currentState().is("Sliding")));
}

LaneView viewOf(const KRX_Hero& hero, const std::vector<Ahead>& ahead, float lane) {
    LaneView v;
    const bool leaping = midLeap();
    for (const Ahead& a : ahead) {
        if (!covers(a, lane) || a.kind == Kind::Prize) continue;
        if (a.kind == Kind::Hard) v.hard = std::min(v.hard, a.nearEdge);
        if (!a.task || leaping) v.any = std::min(v.any, a.nearEdge);
        if (!v.first || a.nearEdge < v.first->nearEdge) v.first = a;
    }
    for (const Ahead& a : ahead)
        if (covers(a, lane) && a.nearEdge > 0 && a.nearEdge < v.hard)
            v.gain += a.sought ? kSoughtGain : wantOf(hero, a.type, a.id);
    return v;
}

// A counted hurdle in the lane that the hero is about to leap or is leaping over.
bool countedHurdleUnderway(const std::vector<Ahead>& ahead, float lane, float leadDistance) {
    for (const Ahead& a : ahead)
        if (a.task && covers(a, lane) && a.nearEdge <= leadDistance && a.farEdge > -kCountedPastMargin) return true;
    return false;
}

// A lane's worth: far from hard obstacles first, then free of anything to jump or slide, then its gains.
float worth(const LaneView& v, float horizon) {
    return std::min(v.hard, horizon) * 4 + std::min(v.any, horizon) + v.gain;
}

// The hero runs on his feet: a bottle is thrown once the pick-up has played out.
bool heroRunning() {
    eng::Animator* a = KRX_AnimStatesCntrler::HeroAnimator.get();
    return a && (a->currentState().is("Running") || a->currentState().is("RunBlend")) &&
           KRX_AnimStatesCntrler::nHeroAnimState == Human_Anim_Running;
}

// The robber, as the hero sees him: feet and chest.
bool robberInView(Sight& sight, const KRX_PathInfo& network) {
    const eng::Object* robber = KRX_AIPlayer::AI_Player.get();
    if (!robber || !robber->activeInHierarchy()) return false;
    const eng::Vec3 at = robber->transform().position();
    return sight.inView(network, at + eng::Vec3(0, kSeenAbove, 0)) ||
           sight.inView(network, at + eng::Vec3(0, kBodyHeight, 0));
}

// The robber in view now and noticed: seen for the reaction time since he last came into view. He is looked
// for only while in view, so one out of sight a while is a new sight when he shows again.
bool robberNoticed(Sight& sight, const KRX_PathInfo& network) {
    if (!robberInView(sight, network)) return false;
    const eng::Object* robber = KRX_AIPlayer::AI_Player.get();
    const eng::Vec3 at = robber->transform().position();
    return sight.noticed(network, sceneKey(robber),
                         {at + eng::Vec3(0, kSeenAbove, 0), at + eng::Vec3(0, kBodyHeight, 0)});
}

class Pilot {
public:
    Pilot(std::set<int> seek, std::optional<double> react) : seek(std::move(seek)) {
        if (react) sight.emplace(*react);
    }
    Act decide(KRX_Hero& hero) {
        // A player with eyes follows the robber only while he sees him, and the street he last saw him on,
        // and shoots only at a robber he has noticed.
        const bool robberSeen = !sight || robberNoticed(*sight, *hero.PlayerObj);
        if (!sight || robberInView(*sight, *hero.PlayerObj)) trail.look(hero);
        if (KRX_Hero::bKickWithinAnimRange &&
            (hero.nGameMode == GMT_EndlessRun || (robberSeen && worthAShot(hero, kShotWithin))))
            return Act::Tap;
        if (hero.bLeftLaneShift || hero.bRightLaneShift) return Act::None;
        // A jump or slide under way still lets the hero change lane; anything else waits.
        const bool leaping = KRX_Hero::nUserInput == Swipe_Up || KRX_Hero::nUserInput == Swipe_Down;
        if (KRX_Hero::nUserInput != 0 && !leaping) return Act::None;

        KRX_PathInfo& mover = *hero.PlayerObj;
        const int street = mover.currentPathIndex;
        const float toEnd = mover.pathLength[street] - mover.fDistFrmStrtPnt;
        const std::optional<NextStreet> next = nextStreet(hero, trail, sight ? &*sight : nullptr);
        if (toEnd <= kTurnWindow && turnedOn != street && !mover.bMovingFinishdInPath) {
            turnedOn = street;
            if (next && next->side == Side_Left) return Act::Left;
            if (next && next->side == Side_Right) return Act::Right;
        }

        const float speed = std::max(mover.speed, 1.0f);
        const float horizon = speed * kPlanSeconds;
        // With eyes, everything as far as the camera draws is looked at, so that a thing is known from when it
        // came into view; what the plan weighs is only what lies within its reach.
        const float reach = horizon + 1;
        std::vector<Ahead> ahead = lookAhead(hero, seek, next, watch, sight ? std::max(kSightRange, reach) : reach);
        if (sight) {
            std::erase_if(ahead, [&](const Ahead& a) {
                return !sight->noticed(mover, a.key, {a.low, a.high}) || a.nearEdge > reach;
            });
        }
        const float spacing = mover.fTotalOffsetDeviation;
        const std::array<float, 3> lanes = {-spacing, 0, spacing};
        int mine = 0;
        for (int i = 1; i < 3; ++i) {
            if (std::fabs(lanes[i] - hero.offset_Laneoffset) < std::fabs(lanes[mine] - hero.offset_Laneoffset))
                mine = i;
        }
        std::array<LaneView, 3> views;
        for (int i = 0; i < 3; ++i) views[i] = viewOf(hero, ahead, lanes[i]);

        // A throw, when nothing in the lane asks for a jump or slide meanwhile.
        if (KRX_Hero::bThrwObjPicked && !KRX_Hero::bPickdObjCanThrow && heroRunning() && robberSeen &&
            worthAShot(hero, kThrowWithin) && views[mine].clearFor(speed * kThrowClearSeconds))
            return Act::Tap;

        // A lane change, unless a sideways swipe would turn at the street's end or a counted hurdle is being
        // leapt in this lane: it counts only if the hero is still in its lane as he clears it.
        if (toEnd > kTurnWindow + speed * kShiftSeconds && views[mine].clearFor(speed * kLeaveSeconds) &&
            !countedHurdleUnderway(ahead, lanes[mine], speed * kJumpLeadSeconds)) {
            const float passing = speed * kShiftSeconds;
            int best = mine;
            for (int i = 0; i < 3; ++i) {
                // Every lane on the way must stay clear until the hero is in it and could still leap in time
                // what stands there: a late jump does not lift him.
                bool reachable = true;
                for (int j = std::min(i, mine); j <= std::max(i, mine); ++j) {
                    const float arrival = passing * std::abs(j - mine) + speed * kJumpLeadSeconds;
                    if (j != mine && !views[j].clearFor(arrival)) reachable = false;
                }
                if (reachable && worth(views[i], horizon) > worth(views[best], horizon) + 0.1f) best = i;
            }
            if (best != mine) return best < mine ? Act::Left : Act::Right;
        }

        const LaneView& here = views[mine];
        if (!here.first || leaping || midLeap()) return Act::None;
        const Ahead& a = *here.first;
        if (a.kind == Kind::Jumpable && a.nearEdge <= speed * kJumpLeadSeconds) return Act::Jump;
        if (a.kind == Kind::Slidable && a.nearEdge <= speed * kSlideLeadSeconds) return Act::Slide;
        return Act::None;
    }

private:
    std::set<int> seek;
    std::optional<Sight> sight;  // none: everything ahead is known at once
    RobberTrail trail;
    BystanderWatch watch;
    int turnedOn = -1;  // one turn per street
};

void swipe(Driver& d, Act act) {
    switch (act) {
        case Act::Left:
            quickStroke(d, {-80, 0});
            break;
        case Act::Right:
            quickStroke(d, {80, 0});
            break;
        case Act::Jump:
            quickStroke(d, {0, -80});
            break;
        case Act::Slide:
            quickStroke(d, {0, 80});
            break;
        default:
            break;
    }
}

bool runScreen(int screen) {
    return screen == Screen_GameScreen || screen == Screen_Tutorial;
}

// "200-206,400" as the ids it names. Each item is an object id (three digits, as the data file numbers
// them) or a range of them from the lower; anything else, a sign, a space or an empty item, fails the line.
std::set<int> idsNamed(const std::string& list) {
    constexpr int kFirstId = 100, kLastId = 999;
    auto id = [&](const std::string& item, const std::string& digits) {
        int v = -1;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || error != std::errc() ||
            end != digits.data() + digits.size() || v < kFirstId || v > kLastId)
            throw CommandFailed{"not an object id (100 to 999) or a range of them: " + item};
        return v;
    };
    std::set<int> ids;
    size_t at = 0;
    while (at <= list.size()) {
        const size_t comma = std::min(list.find(',', at), list.size());
        const std::string item = list.substr(at, comma - at);
        const size_t dash = item.find('-');
        const int from = id(item, item.substr(0, dash));
        const int to = dash == std::string::npos ? from : id(item, item.substr(dash + 1));
        if (to < from) throw CommandFailed{"a range of ids runs from the lower: " + item};
        for (int i = from; i <= to; ++i) ids.insert(i);
        at = comma + 1;
    }
    return ids;
}

}  // namespace

void runAutopilot(Driver& d, double seconds, bool revive, const std::optional<AutopilotGoal>& goal) {
    runAutopilot(d, seconds, revive, goal, {});
}

void runAutopilot(Driver& d, double seconds, bool revive, const std::optional<AutopilotGoal>& goal,
                  const std::set<int>& seek, std::optional<double> react) {
    const double end = eng::Time::time() + seconds;
    Pilot pilot(seek, react);
    double offerSince = kNoOffer;  // when the save-me offer showed
    while (eng::Time::time() < end) {
        if (goal && fieldMatches(gameState(), goal->first, goal->second)) return;
        const int screen = KRX_GameView::nScreenMode;
        // A result screen, or the briefing again: a tutorial lost starts over at once.
        if (screen == Screen_GameOverScreen || screen == Screen_MissionCompleted ||
            screen == Screen_MissionInfoScreen) {
            if (goal && !fieldMatches(gameState(), goal->first, goal->second))
                throw CommandFailed{"autopilot: the run ended without " + goal->first + " " + goal->second};
            return;
        }
        KRX_Hero* hero = findHero();
        if (screen != Screen_SurviveScreen) offerSince = kNoOffer;
        if (screen == Screen_SurviveScreen && revive) {
            // Once the offer has settled, one press of the key revive.
            const double now = eng::Time::time();
            if (offerSince == kNoOffer) offerSince = now;
            if (offerSince <= now - kOfferSettleSeconds) {
                offerSince = INFINITY;  // pressed: not again for this offer
                const nlohmann::json buttons = gameState()["buttons"];
                for (const auto& path : buttons) {
                    const std::string p = path.get<std::string>();
                    if (p.ends_with("/UseKeyBtnOne") || p.ends_with("/UseKeyBtn")) {
                        pressWidget(d, p);
                        break;
                    }
                }
            }
        } else if (screen == Screen_LevelupScreen) {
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
            const Act act = pilot.decide(*hero);
            if (act == Act::Tap) {
                tapAt(d, {160, 240});
            } else {
                swipe(d, act);
            }
        }
        d.frame();  // a look every frame: a chained slide or jump must follow at once
    }
    if (goal) throw CommandFailed{"autopilot: no " + goal->first + " " + goal->second + " within the time"};
}

void runAutopilot(Driver& d, double seconds) {
    runAutopilot(d, seconds, false, std::nullopt);
}

std::optional<double> takeReaction(std::vector<std::string>& w) {
    if (w.size() < 2 || w[w.size() - 2] != "--react") return std::nullopt;
    const double r = drive::seconds(w.back());
    w.resize(w.size() - 2);
    return r;
}

void addAutopilotCommand(Driver& d) {
    d.addCommand("autopilot", [](Driver& d, const std::vector<std::string>& words) {
        // autopilot S [revive] [seek IDS] [until FIELD VALUE] [--react R]
        std::vector<std::string> w = words;
        const std::optional<double> react = takeReaction(w);
        size_t at = 2;
        const bool revive = w.size() > at && w[at] == "revive";
        if (revive) ++at;
        std::set<int> seek;
        if (w.size() > at + 1 && w[at] == "seek") {
            seek = idsNamed(w[at + 1]);
            at += 2;
        }
        std::optional<AutopilotGoal> goal;
        if (w.size() == at + 3 && w[at] == "until") {
            goal = std::pair{w[at + 1], w[at + 2]};
            at += 3;
        }
        if (w.size() < 2 || w.size() != at)
            throw CommandFailed{"usage: autopilot S [revive] [seek IDS] [until FIELD VALUE] [--react R]"};
        runAutopilot(d, drive::seconds(w[1]), revive, goal, seek, react);
    });
}

}  // namespace drive
