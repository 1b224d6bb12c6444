// The run camera at a mission start: behind the hero at the follower's distance, turned most of the way
// from where the camera looked to where the hero looks, so the first frame of the run needs no swing.

#include "core/constants.h"
#include "core/hero.h"
#include "missions/missions.h"
#include "streets/cam_control.h"

namespace {

constexpr float kTurnShare = 0.9f;         // share of the way from the camera's yaw to the hero's
constexpr float kHeadHeightShare = 0.75f;  // of the ground-to-head distance, added to the camera's height

}  // namespace

void KRX_Hero::aimRunCamera() {
    if (!pKrxCamControl || !pKrxCamControl->pCamFollow) return;
    CamFollow& follow = *pKrxCamControl->pCamFollow;
    eng::Object* camera = _MainCam.get();
    eng::Object* target = follow.camTarget.get();
    if (!camera || !target) return;

    const float yaw =
        eng::math::lerpAngle(camera->transform().eulerAngles().y, target->transform().eulerAngles().y, kTurnShare);
    follow.currentRotation = eng::math::euler(0, yaw, 0);
    const eng::Vec3 heroPos = target->transform().position();
    follow.CamCurPos = heroPos - follow.currentRotation * eng::Vec3(0, 0, 1) * follow.CamdistFrmTarget;
    camera->transform().setPosition(
        eng::Vec3(follow.CamCurPos.x,
                  heroPos.y + follow.CamheightFrmGround + KRX_Constants::fDist_GroundTo_HeroHead * kHeadHeightShare,
                  follow.CamCurPos.z));
    follow.mCamPrevPos = follow.CamCurPos;
    follow.camPrevDir_Lookat = glm::normalize(target->transform().position() - camera->transform().position());
    follow.fAngleNeedtoRotate = follow.fAvgAngleToRotate = 0;
    camera->transform().setRotation(target->transform().rotation());
}
