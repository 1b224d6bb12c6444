// The game view's own language reload: the same steps the settings screen runs under its cover, for a
// caller that wants to be told when the texts are in place.

#include <functional>
#include <utility>

#include "core/hero.h"
#include "ui/game_view.h"

namespace {

constexpr float kLanguageSettleSeconds = 1.5f;  // game seconds between the reload and the callback

}  // namespace

eng::Routine KRX_GameView::LoadLangugaeDatas(std::function<void()> loaded) {
    co_await eng::nextFrame();
    if (pHero) {
        pHero->MultiLanguageDataSel();
        pHero->PurchaseItemsDataSelectionFromFile();
    }
    co_await eng::wait(kLanguageSettleSeconds);
    if (loaded) loaded();
}

void KRX_GameView::LanguageLoadedSuccess() {
    bCanLanguageWindowLoadingDraw = false;
    bShowLanguageWindow = false;
}
