#pragma once
// The scene's main camera. After every other per-frame step it chooses the view: on the mission map it
// hands over to the map camera; otherwise CamFollow follows the hero from behind during a run, turning
// early into curves, and rides the intro mover's object before the run.

#include <memory>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "streets/street_network_state.h"

class KRX_Hero;
class KRX_Animator;
class MapLevelCamMove;

class CamFollow {
public:
    eng::Ref<eng::Object> camTarget;  // the hero model in use
    eng::Ref<KRX_Hero> pHero;
    eng::Ref<eng::Object> camera;  // the object this view moves (the main camera)
    float CamdistFrmTarget = 1;
    float CamheightFrmGround = 0.45f;
    float heightToAddinLookAt = 0.3f;
    float lookAtTotDistFrmTarget = 3;    // look-ahead along the street, world units
    eng::Ref<eng::Object> _Go_CamIntro;  // carries the intro mover
    eng::Vec3 CamCurPos{0};              // smoothed ground position
    eng::Vec3 mCamPrevPos{0};
    eng::Vec3 tempLookat{0};
    eng::Vec3 camPrevDir_Lookat{0};
    eng::Quat currentRotation{1, 0, 0, 0};  // a yaw only
    float fAngleNeedtoRotate = 0;           // degrees, positive to the right
    float fAvgAngleToRotate = 0;            // degrees
    std::vector<eng::Vec3> NeededPos = std::vector<eng::Vec3>(6, eng::Vec3(0));
    bool bMovingBtwPaths = false;
    float fSlideLookDip = 0;  // world units the view is tipped down while the hero slides
    float fHomeLook = 0;      // share of the home screen's wider view, eased out as a chase starts
    float fBaseFieldOfView = 60;
    std::shared_ptr<KRX_Animator> pAnim;

    explicit CamFollow(eng::Object* cameraObject) : camera(cameraObject) {}
    void initCamFollow();
    void _LateUpdate();
    // Eases the applied turn towards the wanted one (degrees, positive to the right); returns the turn
    // applied this frame.
    float applyTurnSmoothing(float wanted);
    // The run's lens, for the views that do not use the home screen's.
    void leaveHomeLook();
    // The camera's yaw this frame (degrees) from its last one and the hero's; turnInto is the heading of the
    // street he enters while he is on a junction curve.
    static float followYaw(float cameraYaw, float heroYaw, std::optional<float> turnInto);

private:
    void runView();
    float streetTurn(eng::Vec3 target);
    bool followSlide(eng::Vec3 target);
    void introView();
    void applyHomeLook();
};

class KRX_CamControl : public eng::Behaviour {
    ENG_BEHAVIOUR(KRX_CamControl)
public:
    static void describe(eng::Describer<KRX_CamControl>& d);

    std::shared_ptr<CamFollow> pCamFollow;
    std::shared_ptr<MapLevelCamMove> pMapCamMove;
    bool bSetPos = false;  // the map camera has been placed since the map screen was entered

    void _Start();
    void lateStep() override;
};
