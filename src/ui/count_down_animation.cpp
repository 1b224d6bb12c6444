/*
 * Schedules three digits and a closing call by name when the canvas is shown, one second apart.
 * The digit objects and the hero are shared through the game view, and the closing call hands
 * control back to the hero.
 */
#include "ui/count_down_animation.h"

#include "core/hero.h"
#include "ui/game_view.h"

ENG_REGISTER(CountDownAnimation)

void CountDownAnimation::describe(eng::Describer<CountDownAnimation>& d) {
    // The strings passed to invoke in shown are these names, so a rename has to change both.
    d.method("showThree", &CountDownAnimation::showThree)
        .method("showTwo", &CountDownAnimation::showTwo)
        .method("showOne", &CountDownAnimation::showOne)
        .method("hideAllCanvasTemp", &CountDownAnimation::hideAllCanvasTemp);
}

// Counts only for a revive or a resume; shown otherwise it stays up, counting nothing. The calls are not
// cancelled when the canvas hides.
void CountDownAnimation::shown() {
    KRX_Hero* hero = KRX_GameView::pHero;
    if (!hero || !(hero->bUseKey || hero->bCanResume)) return;
    invoke("showThree", 0);
    invoke("showTwo", 1);
    invoke("showOne", 2);
    invoke("hideAllCanvasTemp", 3);
}

void CountDownAnimation::showOnly(int digit) {
    const std::array<std::pair<eng::Object*, int>, 3> digits = {
        std::pair{KRX_GameView::count3.get(), 3}, {KRX_GameView::count2.get(), 2}, {KRX_GameView::count1.get(), 1}};
    // Skips digits that are not bound. With 0 no number matches, so all three go dark.
    for (auto [o, n] : digits)
        if (o) o->setActive(n == digit);
}

void CountDownAnimation::showThree() {
    showOnly(3);
}
void CountDownAnimation::showTwo() {
    showOnly(2);
}
void CountDownAnimation::showOne() {
    showOnly(1);
}

// Runs three seconds after the start, giving the last digit its full second too.
void CountDownAnimation::hideAllCanvasTemp() {
    showOnly(0);
    object().setActive(false);
    if (KRX_GameView::pHero) KRX_GameView::pHero->countDownChange();
}
