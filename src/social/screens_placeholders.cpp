// Filled by the social code: the score lists and the social hooks the result and home screens call. Here
// only so that those screens link; remove this file when they land.

#include "ui/game_view.h"

void KRX_GameView::refreshFBListIfneeded() {}
void KRX_GameView::postFeedStory(int, const std::string&, const std::string&) {}
void KRX_GameView::setFreeTabLanguageSwitching() {}
