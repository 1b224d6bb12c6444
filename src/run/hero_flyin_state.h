#pragma once
// Flying pickups and HUD fly-ins of the run: coin flights with their scene objects (kept parallel), the
// fly-in records of collected items and letters, and the coin sound in turn.

#include <vector>

#include "core/bezier_animation.h"
#include "core/shared_records.h"
#include "engine/engine.h"

struct HeroFlyinState {
    std::vector<KRX_CoinAnimation> pCoinAnim;
    std::vector<eng::Ref<eng::Object>> pCoinObj;  // parallel to pCoinAnim
    std::vector<KRX_BezierAnimation> pBezierAnimation;
    std::vector<KRX_BezierAnimation> pBezierAnimation_Group;
    float fBezierGroupAnimTime = 0;
    int nBezierAnimUIelementCount = 0;
    int nCoinSoundIdx = 0;
    eng::Vec3 lastCollidedCoinPosition{0};
    eng::Vec3 lastCollidedEnergyItemPos{0};
};
