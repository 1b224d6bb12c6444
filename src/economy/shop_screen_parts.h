#pragma once
// What the shop screen's files share (each file takes `using namespace shop`): the free tab's rows by name
// and their data rows, and the small steps every part of the screen takes (the click, the lives, the
// connection).

#include <string>

#include "core/constants.h"
#include "core/hero.h"
#include "core/sound_ids.h"
#include "economy/life_calc.h"
#include "economy/shop_texts.h"
#include "economy/widgets.h"
#include "ui/game_view.h"
#include "ui/popup_parts.h"

namespace shop {

using V = KRX_GameView;
namespace C = KRX_Constants;
using widgets::find;
using widgets::setText;
using widgets::show;

// The free tab's rows, by their index in the tab.
enum FreeRow { FreeVideo = 0, FreeWheel, FreeMoreGames, FreeLike, FreeWhatsApp, FreeMail, FreeMessage, FreeRows };

using popup::click;

inline KRX_LifeCalc* lives() {
    return V::pHero ? V::pHero->pKRx_LifeCalc.get() : nullptr;
}

inline bool online() {
    return V::pHero && V::pHero->isConnectedInternet();
}

inline void noInternet() {
    eng::info("no internet connection");
}

// A text's "999" replaced by the amount it gives.
inline std::string stars(const std::string& text, int amount) {
    return shoptext::replaced(text, "999", std::to_string(amount));
}

// The free tab's data row i ("Info/objDetails"), or nullptr past its end.
inline const KRX_PurchaseItemsData* freeRow(int i) {
    if (!V::pHero || i < 0 || size_t(i) >= V::pHero->pPurchaseItemsData_Free.size()) return nullptr;
    return &V::pHero->pPurchaseItemsData_Free[i];
}

inline std::string freeDescription(int i) {
    const KRX_PurchaseItemsData* r = freeRow(i);
    return r ? r->ProductDescription : std::string();
}

inline std::string freePrice(int i) {
    const KRX_PurchaseItemsData* r = freeRow(i);
    return r ? r->DefaultPrice : std::string();
}

// A row that shows no description holds its title alone in the middle of its height, level with its icon,
// as the free tab's lone titles stand: a boost whose upgrade is complete.
void standTitleAlone(eng::Object& row);

}  // namespace shop
