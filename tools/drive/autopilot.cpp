// `autopilot S`: plays a run by swipes and taps until a result screen shows or S game seconds pass. It
// looks only at what lies ahead of the hero on his street: it changes lane away from what blocks his
// lane, jumps what can be jumped and slides under what can be slid under when no lane is free, kicks a
// ball in reach, throws a carried bottle at a robber ahead, and at a street's end turns towards the
// robber's street. Save-me offers are left to time out, so revives are declined.

#include <array>
#include <cmath>
#include <optional>

#include "content/collision_based_anim_type.h"
#include "content/objects.h"
#include "core/constants.h"
#include "core/hero.h"
#include "drive/driver.h"
#include "robbers/ai_player.h"
#include "streets/path_info.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace drive {

namespace {

enum class Act { None, Left, Right, Jump, Slide, Tap };

constexpr float kLaneMargin = 0.15f;     // lane-offset units beyond an object's half length
constexpr float kReactSeconds = 1.2f;    // how far ahead, in seconds of running, a lane change is planned
constexpr float kLeapSeconds = 0.3f;     // a jump or slide starts this long before the object
constexpr float kThrowWithin = 8;        // world units to a robber ahead on the same street
constexpr float kTurnWindow = 2;         // world units before a street's end: a swipe is a turn
constexpr int kBomb = 905, kTrap = 906;  // harmful powers, avoided like obstacles
constexpr double kDecisionPause = 0.05;  // game seconds between looks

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
    return out;
}

// The nearest harmful object in a lane within range, if any.
std::optional<Ahead> firstDanger(const std::vector<Ahead>& ahead, float lane) {
    std::optional<Ahead> best;
    for (const Ahead& a : ahead) {
        if (harmful(a) && inLane(a, lane) && (!best || a.dist < best->dist)) best = a;
    }
    return best;
}

// At a street's end: the side whose street the robber is on, else a side that exists when straight on
// does not.
Act turnChoice(KRX_Hero& hero) {
    KRX_PathInfo& mover = *hero.PlayerObj;
    const int street = mover.currentPathIndex;
    const bool reverse = mover.bTraverseReverse;
    if (hero.isAIplayerAvailable && KRX_AIPlayer::AI_PlayerObj) {
        const int robberStreet = KRX_AIPlayer::AI_PlayerObj->currentPathIndex;
        if (robberStreet != street) {
            if (mover.getAdjPathID(street, reverse, Side_Left) == robberStreet) return Act::Left;
            if (mover.getAdjPathID(street, reverse, Side_Right) == robberStreet) return Act::Right;
        }
    }
    if (mover.getAdjPathID(street, reverse, Side_Straight) != -1) return Act::None;
    if (mover.getAdjPathID(street, reverse, Side_Left) != -1) return Act::Left;
    if (mover.getAdjPathID(street, reverse, Side_Right) != -1) return Act::Right;
    return Act::None;
}

bool robberAheadWithinThrow(KRX_Hero& hero) {
    if (!hero.isAIplayerAvailable || !KRX_AIPlayer::AI_PlayerObj || !KRX_AIPlayer::AI_Player || !hero.player) {
        return false;
    }
    const KRX_PathInfo& robber = *KRX_AIPlayer::AI_PlayerObj;
    const KRX_PathInfo& mover = *hero.PlayerObj;
    if (robber.currentPathIndex != mover.currentPathIndex || robber.fDistFrmStrtPnt <= mover.fDistFrmStrtPnt) {
        return false;
    }
    return glm::distance(KRX_AIPlayer::AI_Player->transform().position(), hero.player->transform().position()) <
           kThrowWithin;
}

// What to do now, from what lies ahead. lastTurnedStreet keeps one turn per street.
Act decide(KRX_Hero& hero, int& lastTurnedStreet) {
    if (KRX_Hero::bKickWithinAnimRange) return Act::Tap;
    if (KRX_Hero::bThrwObjPicked && !KRX_Hero::bPickdObjCanThrow && robberAheadWithinThrow(hero)) return Act::Tap;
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
    const std::vector<Ahead> ahead = lookAhead(hero, speed * kReactSeconds);
    const float spacing = mover.fTotalOffsetDeviation;
    const std::array<float, 3> lanes = {-spacing, 0, spacing};
    int mine = 0;
    for (int i = 1; i < 3; ++i) {
        if (std::fabs(lanes[i] - hero.offset_Laneoffset) < std::fabs(lanes[mine] - hero.offset_Laneoffset)) mine = i;
    }
    const std::optional<Ahead> danger = firstDanger(ahead, lanes[mine]);
    if (!danger) return Act::None;

    // A free neighbouring lane first, unless a swipe would turn at the street's end.
    if (toEnd > kTurnWindow) {
        for (int side : {mine - 1, mine + 1}) {
            if (side < 0 || side > 2 || firstDanger(ahead, lanes[side])) continue;
            return side < mine ? Act::Left : Act::Right;
        }
    }
    if (danger->dist - danger->halfWidth > speed * kLeapSeconds) return Act::None;
    if (danger->type == Collision_Type_Slide) return Act::Slide;
    if (danger->type == Collision_Type_Jump || danger->type == Collision_Type_Pit) return Act::Jump;
    return Act::None;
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

void addAutopilotCommand(Driver& d) {
    d.addCommand("autopilot", [](Driver& d, const std::vector<std::string>& w) {
        if (w.size() < 2) throw CommandFailed{"usage: autopilot S"};
        double seconds = 0;
        try {
            seconds = std::stod(w[1]);
        } catch (const std::logic_error&) {
            throw CommandFailed{"not a number: " + w[1]};
        }
        const double end = eng::Time::time() + seconds;
        int lastTurnedStreet = -1;
        while (eng::Time::time() < end) {
            const int screen = KRX_GameView::nScreenMode;
            if (screen == Screen_GameOverScreen || screen == Screen_MissionCompleted) return;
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
            } else if (hero && hero->PlayerObj && runScreen(screen) && !KRX_Hero::bGameOver &&
                       !KRX_Hero::bPauseButton) {
                const Act act = decide(*hero, lastTurnedStreet);
                if (act == Act::Tap) {
                    tapAt(d, {160, 240});
                } else {
                    swipe(d, act);
                }
            }
            d.waitSeconds(kDecisionPause);
        }
    });
}

}  // namespace drive
