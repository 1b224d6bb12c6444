#pragma once
// The camera carrier: at start it walks the intro route (street 28) and then shows the home screen; in
// each chase's robbery scene it glides through four fixed joint points before the camera joins the hero.

#include <array>
#include <memory>

#include "engine/engine.h"

class KRX_PathInfo;

class GameIntro : public eng::Behaviour {
    ENG_BEHAVIOUR(GameIntro)
public:
    static void describe(eng::Describer<GameIntro>& d);

    std::shared_ptr<KRX_PathInfo> pPathinfo;
    eng::Ref<eng::Object> player;  // the carrier object this mover moves
    float offset = 0;
    static inline bool bIntroOver = false;
    std::array<std::array<float, 3>, 4> camJointPoints{};  // world x, y, z
    int currentCamJointIdx = 0;

    // Back to the first joint point for the next robbery scene.
    void resetAll();

    void firstStep() override;
    void fixedStep() override;

private:
    eng::Vec3 jointPoint(int index) const;
    eng::Vec3 centrePoint() const;
    void setCentrePoint(eng::Vec3 p);
    void PlayerMovement();
    void CameraJointMovement();
    bool MovingInPath(eng::Vec3 curpos, eng::Vec3 nextpos);
};
