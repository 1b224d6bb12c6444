#pragma once
// The 3-2-1 before a paused or revived run goes on: shows one digit a second, then hides the canvas and tells
// the hero controller that the count-down is over.

#include "engine/engine.h"

class CountDownAnimation : public eng::Behaviour {
    ENG_BEHAVIOUR(CountDownAnimation)
public:
    static void describe(eng::Describer<CountDownAnimation>& d);
    void shown() override;
    void showThree();
    void showTwo();
    void showOne();
    void hideAllCanvasTemp();

private:
    static void showOnly(int digit);  // 3, 2, 1, or 0 for none
};
