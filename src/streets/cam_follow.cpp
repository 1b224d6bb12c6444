// The run and intro views. In a run the camera follows the hero from behind and a little above, looks just
// ahead of him and turns early into curves and junctions, smoothed over frames; before the run it rides
// the intro mover's object and looks down the chase start street.

#include <algorithm>
#include <cmath>

#include "core/animator.h"
#include "core/constants.h"
#include "core/ease_function.h"
#include "core/hero.h"
#include "streets/anim_states_cntrler.h"
#include "streets/cam_control.h"
#include "streets/game_intro.h"
#include "streets/path_info.h"
#include "streets/street_math.h"
#include "ui/ui_common_func.h"
#include "ui/view_framing.h"

namespace {

constexpr float kSetupYawBlend = 0.75f;  // toward the target's yaw
constexpr float kFollowYawBlend = 0.1f;  // per frame
constexpr float kCurveYawBlend = 0.25f;  // per frame, on a junction curve
constexpr float kCurveYawStep = 7;       // degrees a frame at most, there
constexpr float kMaxYawLag = 20;         // degrees the camera's yaw may trail or lead the hero's
constexpr float kNewPositionShare = 0.8f;
constexpr float kLookTargetShare = 0.95f;
constexpr float kHeadHeightShare = 0.75f;  // of the ground-to-head height, added to the camera height
constexpr float kTurnStartsAfter = 1.25f;  // world units into a street, beyond the camera distance
constexpr float kTurnGainLimit = 3;        // degrees a frame the wanted right turn may run ahead
constexpr float kTurnSmoothing = 0.96f;    // share of last frame's turn kept
constexpr float kIntroCameraBack = 1;      // world units behind the intro object along -z
constexpr float kIntroHeight = 0.6f, kJoinedHeight = 0.8f;
constexpr float kIntroLookHeight = 0.65f, kJoinedLookHeight = 0.778f;
constexpr float kJoinTime = 0.5f;  // seconds of the camera's move from the intro view to the hero
constexpr int kIntroLookWaypoint = 1;
constexpr float kSlideLookDip = 0.6f;   // of the sliding head's duck
constexpr float kSlideDipEase = 10;     // per second
constexpr float kSlideDipGone = 1e-4f;  // world units
// The vertical angles below are the 2:3 screen's; a taller screen widens them (ui/view_framing.h).
// On the home screen the view widens, turns a little right and looks down, so that the two who wait stand
// whole between the side buttons and above the chase button on every shape, the pair in the middle.
constexpr float kHomeFieldOfView = 73;  // degrees, vertical
constexpr float kHomeLookYaw = 5.0f;    // degrees to the right
constexpr float kHomeLookPitch = 18;    // degrees down: the two stand above the home screen's buttons
constexpr float kHomeLookEase = 0.5f;   // seconds back to the run's view once a chase starts
// Where the two who wait stand on 2:3: their feet this many design units below the screen's middle, just above
// the chase button. A taller screen puts its extra height above and below the middle but keeps its buttons at
// the bottom, so the home look tilts up to bring their feet down to where they stand on 2:3. On a phone taller
// than 9:16 the look also closes in, so the two and the houses behind them fill more of the height; the home
// screen's side buttons rise out of their way there.
constexpr float kHomeFeetBelowMiddle = 42;
constexpr float kHomeCloseInFrom = 1.185f;  // the tallness of 9:16, which is not closed in
constexpr float kHomeCloseInRate = 0.85f;   // the view's enlargement per tallness beyond that

// How much the home look enlarges the view on a screen of this tallness.
float homeCloseIn(float tallness) {
    return 1 + kHomeCloseInRate * std::max(0.0f, tallness - kHomeCloseInFrom);
}

// Degrees the home look tilts up from its pitch on a screen of this tallness.
float homeTiltUp(float tallness) {
    if (tallness <= 1) return 0;
    const float halfTangent = std::tan(kHomeFieldOfView / 2 * eng::math::kDegToRad);  // of the 2:3 design's half height
    const float half = KRX_UIcommonFunc::kDesignHeight / 2;
    const float onDesign = std::atan(halfTangent * kHomeFeetBelowMiddle / half);
    const float onThis =
        std::atan(halfTangent / homeCloseIn(tallness) * ((tallness - 1) * half + kHomeFeetBelowMiddle) / half);
    return (onThis - onDesign) * eng::math::kRadToDeg;
}
// The robbery keeps this share of the home look until the camera joins the hero, so that the hero, the
// heroine and the robber stand whole on the screen, not cut by its edges.
constexpr float kRobberyLook = 0.6f;

// The run view's vertical angle on any shape. The camera stands a unit behind the hero and 0.765 above his
// feet, so his shoes lie up to 39 degrees below the middle of the view, a little more on a stride that swings
// one back towards the camera: this angle keeps them 3 % of the screen's height clear of its bottom edge.
// A phone taller than 9:20 widens the view further, so that it sees as much across as 2:3 does.
constexpr float kWholeHeroFieldOfView = 81.5f;

// The run view's lens for the camera's own field of view (made for 2:3) on a screen of this tallness.
float runFieldOfView(float designDegrees, float tallness) {
    return std::max(kWholeHeroFieldOfView, view_framing::fieldOfView(designDegrees, tallness));
}

eng::Vec3 ground(eng::Vec3 v) {
    return {v.x, 0, v.z};
}

// The heading of the street the hero enters, while he is on the junction curve into it.
std::optional<float> junctionExitYaw(const KRX_Hero* hero) {
    if (!hero || !hero->PlayerObj || !hero->PlayerObj->bMovingFinishdInPath) return std::nullopt;
    const eng::Vec3 along = ground(hero->PlayerObj->_nextToTarPos - hero->PlayerObj->_nextPos);
    if (glm::length(along) < 1e-4f) return std::nullopt;
    return glm::degrees(std::atan2(along.x, along.z));
}

float yawOf(const eng::Object& o) {
    return o.transform().eulerAngles().y;
}

eng::Quat yawRotation(float degrees) {
    return eng::math::euler(0, degrees, 0);
}

// World units the sliding hero's head has ducked below its running height; 0 unless he slides.
float slideDuck(eng::Vec3 hero) {
    const eng::Animator* animator = KRX_AnimStatesCntrler::HeroAnimator.get();
    if (!animator || !animator->currentState(0).is("Sliding")) return 0;
    return std::max(0.0f, hero.y + KRX_Constants::HeroHeight - KRX_AnimStatesCntrler::HeadPos);
}

}  // namespace

void CamFollow::initCamFollow() {
    eng::Object* playerObject = eng::Object::findWithTag(KRX_Constants::Tag_Player);
    camTarget = playerObject;
    pHero = playerObject ? playerObject->get<KRX_Hero>() : nullptr;
    CamdistFrmTarget = 1;
    CamheightFrmGround = 0.45f;
    heightToAddinLookAt = 0.3f;
    lookAtTotDistFrmTarget = 3;
    eng::Object* intro = eng::Object::create(KRX_Constants::CamIntroTarget);
    intro->add<GameIntro>();
    _Go_CamIntro = intro;
    const eng::Vec3 at = camera->transform().position();
    mCamPrevPos = at;
    if (camTarget) {
        camPrevDir_Lookat = street_math::unit(camTarget->transform().position() - at);
        currentRotation = yawRotation(eng::math::lerpAngle(yawOf(*camera), yawOf(*camTarget), kSetupYawBlend));
    }
    fAngleNeedtoRotate = fAvgAngleToRotate = 0;
    fSlideLookDip = 0;
    fHomeLook = 0;
    if (const auto* lens = camera->get<eng::Camera>()) fBaseFieldOfView = lens->fieldOfView;
    NeededPos.assign(6, eng::Vec3(0));
    bMovingBtwPaths = false;
    pAnim = std::make_shared<KRX_Animator>();
}

void CamFollow::_LateUpdate() {
    if (GameIntro::bIntroOver && KRX_Hero::bStrtButton && KRX_Hero::bRobbingSceneFinished && camTarget) {
        runView();
    } else if (_Go_CamIntro) {
        introView();
    }
}

void CamFollow::runView() {
    leaveHomeLook();
    if (KRX_Hero::bPauseButton) return;
    // After a crash the camera stays; a fall into a pit and the walk after a catch are still followed.
    if (KRX_Hero::bGameOver && KRX_AnimStatesCntrler::nHeroAnimState != Human_Anim_Pit && !KRX_Hero::bLevelUp) return;
    eng::Transform& cam = camera->transform();
    const eng::Vec3 target = camTarget->transform().position();

    currentRotation = yawRotation(followYaw(yawOf(*camera), yawOf(*camTarget), junctionExitYaw(pHero.get())));
    const eng::Vec3 behind = target - currentRotation * street_math::kForward * CamdistFrmTarget;
    CamCurPos = kNewPositionShare * behind + (1 - kNewPositionShare) * mCamPrevPos;
    const float height = CamheightFrmGround + kHeadHeightShare * KRX_Constants::fDist_GroundTo_HeroHead;
    cam.setPosition({CamCurPos.x, target.y + height, CamCurPos.z});
    mCamPrevPos = CamCurPos;

    const float dist = street_math::distance(CamCurPos, target);
    tempLookat = (1 - kLookTargetShare) * (CamCurPos + camPrevDir_Lookat * dist) + kLookTargetShare * target;
    float lookUp = heightToAddinLookAt + KRX_Constants::fDist_GroundTo_HeroHead;
    if (followSlide(target)) lookUp -= fSlideLookDip;
    cam.lookAt(tempLookat + eng::Vec3(0, lookUp, 0));
    camPrevDir_Lookat = street_math::unit(tempLookat - CamCurPos);

    applyTurnSmoothing(streetTurn(target));
    cam.rotate({0, fAvgAngleToRotate, 0}, true);
}

float CamFollow::applyTurnSmoothing(float wanted) {
    // Only turns to the right are limited.
    fAngleNeedtoRotate = wanted;
    const float limited = std::min(wanted, fAvgAngleToRotate + kTurnGainLimit);
    fAvgAngleToRotate = kTurnSmoothing * fAvgAngleToRotate + (1 - kTurnSmoothing) * limited;
    return fAvgAngleToRotate;
}

// The camera's yaw eases towards the hero's. On a junction curve it eases faster, towards the heading of the
// street he is turning into, and may lead him by up to kMaxYawLag: he turns a right angle there in a
// quarter of a second, and a camera that only followed his yaw looked past him into the corner's building.
// Elsewhere it never trails him by more than kMaxYawLag either.
float CamFollow::followYaw(float cameraYaw, float heroYaw, std::optional<float> turnInto) {
    float eased = eng::math::lerpAngle(cameraYaw, heroYaw, kFollowYawBlend);
    if (turnInto) {
        const float step = eng::math::deltaAngle(cameraYaw, *turnInto) * kCurveYawBlend;
        eased = cameraYaw + std::clamp(step, -kCurveYawStep, kCurveYawStep);
    }
    const float lag = eng::math::deltaAngle(heroYaw, eased);
    return heroYaw + std::clamp(lag, -kMaxYawLag, kMaxYawLag);
}

// Degrees the street ahead turns from the line camera-hero (positive to the right), 0 near either end of
// the street.
float CamFollow::streetTurn(eng::Vec3 target) {
    if (!pHero || !pHero->PlayerObj) return 0;
    KRX_PathInfo& mover = *pHero->PlayerObj;
    const float covered = mover.fDistFrmStrtPnt;
    const float left = mover.pathLength[mover.currentPathIndex] - covered;
    if (covered <= CamdistFrmTarget + kTurnStartsAfter || left <= lookAtTotDistFrmTarget) return 0;
    const KRX_WalkResult w = mover.findPos_FrmGivenDatas(mover.currentPathIndex, mover.currentPoint,
                                                         lookAtTotDistFrmTarget + pHero->fDistBw2Points,
                                                         mover.bTraverseReverse, bMovingBtwPaths, Side_Straight);
    NeededPos.assign(w.begin(), w.end());
    const eng::Vec3 right = street_math::side(street_math::unit(w[0] - w[1]));
    tempLookat = KRX_PathInfo::CurvePoints(w[1], w[2], w[3], w[4], street_math::distance(w[2], w[0])) +
                 right * pHero->offset_Laneoffset;
    const eng::Vec3 cam = ground(camera->transform().position());
    const eng::Vec3 toHero = ground(target) - cam;
    const eng::Vec3 toStreet = ground(tempLookat) - cam;
    const float angle = street_math::angle(toHero, toStreet);
    return glm::cross(toHero, toStreet).y < 0 ? -angle : angle;
}

// The view tips down with a sliding hero's head, eased in and out, so he stays in the picture as he passes
// under a bar. Returns whether the view is tipped this frame.
bool CamFollow::followSlide(eng::Vec3 target) {
    const float wanted = kSlideLookDip * slideDuck(target);
    fSlideLookDip += (wanted - fSlideLookDip) * std::min(1.0f, kSlideDipEase * eng::Time::deltaTime());
    if (wanted == 0 && fSlideLookDip < kSlideDipGone) fSlideLookDip = 0;
    return fSlideLookDip != 0;
}

void CamFollow::introView() {
    eng::Transform& cam = camera->transform();
    eng::Vec3 at = _Go_CamIntro->transform().position() - street_math::kForward * kIntroCameraBack;
    eng::Vec3 look{0};
    if (pHero && pHero->PlayerObj)
        look = pHero->PlayerObj->pointPos[krx_streets::kChaseStartStreet][kIntroLookWaypoint];
    if (!KRX_Hero::bCamStartFollow) {
        at.y = kIntroHeight;
        look.y = kIntroLookHeight;
    } else {
        const float t = KRX_Hero::fTime_CamJoint;
        at.y = KRX_EaseFunction::Linear_ease(t, kIntroHeight, kJoinedHeight, kJoinTime);
        look.y = KRX_EaseFunction::Linear_ease(t, kIntroLookHeight, kJoinedLookHeight, kJoinTime);
        KRX_Hero::fTime_CamJoint = std::min(t + eng::Time::deltaTime(), kJoinTime);
    }
    cam.setPosition(at);
    cam.lookAt(look);
    applyHomeLook();
    mCamPrevPos = cam.position();
    camPrevDir_Lookat = street_math::kForward;
}

// Wanted from the end of the intro flight until a chase starts; taken at once, since the view cuts to the
// home screen. A chase eases it to the robbery's share in the robbery's first moments and out as the
// camera joins the hero.
void CamFollow::applyHomeLook() {
    if (GameIntro::bIntroOver && !KRX_Hero::bStrtButton) {
        fHomeLook = 1;
    } else {
        const float held = GameIntro::bIntroOver && !KRX_Hero::bCamStartFollow ? kRobberyLook : 0;
        fHomeLook = std::max(held, fHomeLook - eng::Time::deltaTime() / kHomeLookEase);
    }
    const float tall = view_framing::tallness();
    if (auto* lens = camera->get<eng::Camera>()) {
        const float intro =
            view_framing::fieldOfView(fBaseFieldOfView + (kHomeFieldOfView - fBaseFieldOfView) * fHomeLook,
                                      tall / (1 + (homeCloseIn(tall) - 1) * fHomeLook));
        // As the camera joins the hero the lens widens to the run's with it, so the run starts without a jump.
        const float joined =
            GameIntro::bIntroOver && KRX_Hero::bCamStartFollow ? KRX_Hero::fTime_CamJoint / kJoinTime : 0;
        lens->fieldOfView = intro + (runFieldOfView(fBaseFieldOfView, tall) - intro) * joined;
    }
    if (fHomeLook == 0) return;
    camera->transform().rotate({0, kHomeLookYaw * fHomeLook, 0}, true);
    const float pitch = kHomeLookPitch - homeTiltUp(tall);
    camera->transform().rotate({pitch * fHomeLook, 0, 0}, false);
}

// Every frame of the run and the map: the screen's shape may change under a window.
void CamFollow::leaveHomeLook() {
    fHomeLook = 0;
    if (auto* lens = camera->get<eng::Camera>())
        lens->fieldOfView = runFieldOfView(fBaseFieldOfView, view_framing::tallness());
}
