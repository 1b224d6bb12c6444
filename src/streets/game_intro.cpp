// The camera carrier's two walks, one per physics step: the intro route (street 28) once when the game
// scene opens, ending on the home screen, and the four joint points of each robbery scene. Overshoot past
// a waypoint is kept, so each segment starts where the last step left the point.

#include "streets/game_intro.h"

#include "core/hero.h"
#include "streets/path_info.h"
#include "streets/street_math.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

// Moves one centre point in straight steps along waypoint segments and sets the carrier object
// beside it. The first step loads the intro route and puts the point on it; after that each
// physics step runs one of two walks, chosen by the static intro flag. Both walks share one mover,
// which holds the centre point, the speed and the arrival flag: the mover raises the flag, and the
// walk clears it and moves on its own index. Whoever switches walks must therefore reset point,
// flags and speed together.
ENG_REGISTER(GameIntro)

namespace {
constexpr float kRouteSpeed = 2.5f;  // world units per second
constexpr float kJointSpeed = 1.5f;
// Index of the last row, so the walk has three segments: 0 to 1, 1 to 2 and 2 to 3.
constexpr int kLastJoint = 3;
constexpr std::array<std::array<float, 3>, 4> kCamJointPoints = {{
    {0.475f, 0.04f, -70.146f},
    {0.711f, 0.04f, -69.749f},
    {0.72f, 0.04f, -69.087f},
    {0.72f, 0.052f, -68.788f},
}};
}  // namespace

void GameIntro::describe(eng::Describer<GameIntro>& d) {
    d.method("resetAll", &GameIntro::resetAll);
}

eng::Vec3 GameIntro::jointPoint(int index) const {
    const auto& row = camJointPoints[index];
    return {row[0], row[1], row[2]};
}

eng::Vec3 GameIntro::centrePoint() const {
    return {pPathinfo->animPointX, pPathinfo->animPointY, pPathinfo->animPointZ};
}

void GameIntro::setCentrePoint(eng::Vec3 p) {
    pPathinfo->animPointX = p.x;
    pPathinfo->animPointY = p.y;
    pPathinfo->animPointZ = p.z;
}

void GameIntro::firstStep() {
    pPathinfo = std::make_shared<KRX_PathInfo>();
    pPathinfo->PathInit(krx_streets::kIntroPath, 0);
    player = &object();
    offset = 0;
    // Static, so it outlives this object; left true, a newly started carrier would skip the route
    // and go straight to the joint walk.
    bIntroOver = false;
    pPathinfo->speed = kRouteSpeed;
    const auto& route = pPathinfo->pointPos[krx_streets::kIntroPath];
    setCentrePoint(route[pPathinfo->currentPoint]);
    player->transform().setPosition(centrePoint());
    player->transform().lookAt(route[pPathinfo->currentPoint + 1]);
    camJointPoints = kCamJointPoints;
}

void GameIntro::fixedStep() {
    if (!pPathinfo) return;
    if (!bIntroOver)
        PlayerMovement();
    else if (!KRX_Hero::bRobbingSceneFinished)
        CameraJointMovement();
}

void GameIntro::PlayerMovement() {
    KRX_PathInfo& route = *pPathinfo;
    const auto& points = route.pointPos[krx_streets::kIntroPath];
    if (!route.bTotalTarReached) {
        // In reverse the cursor is one past the index: at 5 the segment runs from point 4 to point
        // 3, while forward it runs from 5 to 6.
        const int k = route.nStartPoint;
        const bool reverse = route.bTraverseReverse;
        MovingInPath(points[reverse ? k - 1 : k], points[reverse ? k - 2 : k + 1]);
        if (route.bTargetReached) {
            route.bTargetReached = false;
            ++route.noOfTargetReached;
            const int step = reverse ? -1 : 1;
            route.nStartPoint += step;
            route.currentPoint += step;
            if (route.noOfTargetReached == route.pointCount[krx_streets::kIntroPath]) route.bTotalTarReached = true;
        }
    }
    // A reversed route stops here even when completed; only a forward one hands over to the joint
    // walk.
    if (route.bTraverseReverse || !route.bTotalTarReached) return;

    // The route is flown: the home screen, and the carrier waits at the first joint point.
    KRX_GameView::setScreenMode(Screen_HomeScreen);
    if (KRX_GameView::HomeScreenCanvas) KRX_GameView::HomeScreenCanvas->setActive(true);
    bIntroOver = true;
    player->transform().setPosition(jointPoint(0));
    // The next step starts from the centre point, not from the object's position, so moving the
    // object alone would let it jump back to the route.
    setCentrePoint(jointPoint(0));
    route.bTotalTarReached = route.bTargetReached = false;
    route.speed = kJointSpeed;
}

void GameIntro::CameraJointMovement() {
    // At the last joint there is no next row to read; the carrier rests there until resetAll sets
    // the index back to 0.
    if (!KRX_Hero::bCamStartFollow || currentCamJointIdx >= kLastJoint) return;
    MovingInPath(jointPoint(currentCamJointIdx), jointPoint(currentCamJointIdx + 1));
    if (!pPathinfo->bTargetReached) return;
    pPathinfo->bTargetReached = false;
    ++currentCamJointIdx;
    if (currentCamJointIdx == kLastJoint) pPathinfo->bTotalTarReached = true;
}

// The result is false on either path; callers learn of an arrival from bTargetReached.
bool GameIntro::MovingInPath(eng::Vec3 curpos, eng::Vec3 nextpos) {
    KRX_PathInfo& route = *pPathinfo;
    const eng::Vec3 d = street_math::unit(nextpos - curpos);
    const eng::Vec3 point = centrePoint() + d * route.speed * eng::Time::deltaTime();
    setCentrePoint(point);
    // The sideways offset goes into the object's position only, so it does not add up in the
    // centre point from step to step.
    const eng::Vec3 target = point + street_math::side(d) * offset;
    const bool arrived = KRX_PathInfo::isTargetReached(curpos, point, nextpos);
    // Measured before the object is moved, since afterwards the distance would be zero.
    const float moved = street_math::distance(player->transform().position(), target);
    route.fDistFrmStrtPnt += moved;
    route.fTotDistTraveled += moved;
    player->transform().setPosition(target);
    if (!arrived) return false;

    route.bTargetReached = true;
    // Turn towards the waypoint after the one reached; the joint walk stands at the route's end and
    // finds none.
    const int count = route.pointCount[krx_streets::kIntroPath];
    const auto& points = route.pointPos[krx_streets::kIntroPath];
    // The caller has not advanced currentPoint yet: at 3 the point just reached is 4 and the one
    // to face is 5. In reverse, cursor 5 has just reached point 3 and faces 2.
    if (!route.bTraverseReverse && route.currentPoint + 2 < count)
        player->transform().lookAt(points[route.currentPoint + 2]);
    else if (route.bTraverseReverse && route.currentPoint - 2 > 0)
        player->transform().lookAt(points[route.currentPoint - 3]);
    return false;
}

// Leaves bIntroOver alone, so the route is not flown again.
void GameIntro::resetAll() {
    if (player) player->transform().setPosition(jointPoint(0));
    if (pPathinfo) {
        setCentrePoint(jointPoint(0));
        pPathinfo->bTotalTarReached = pPathinfo->bTargetReached = false;
        pPathinfo->speed = kJointSpeed;
        currentCamJointIdx = 0;
    }
}
