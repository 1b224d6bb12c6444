#pragma once
// What the tutorial levels ask of the run's steps: those before the catch lesson are guided (collision
// hints, the throw arrow, the tutorial's screen), and the throw and kick lessons are won by their items
// alone; and the guidance arrow the tutorial HUD shows (KRX_GameView::nArrowAnimType: 0 up, 1 down, 2 left,
// 3 right, 4 tap).

#include "core/tutorial_levels.h"

namespace tutorial {

inline bool isGuidedLevel(int level) {
    return level < TL_CatchRobber;
}

inline bool isThrowOrKickLesson(int level) {
    return level == TL_ThrowBottle || level == TL_KickBall;
}

constexpr int kNoArrow = -1;
constexpr int kTapArrow = 4;

}  // namespace tutorial
