// What the hero controller's start-up asks of the shop: its product lists, the purchase bridge and the
// free lucky-wheel spin.

#include "core/hero.h"

// Filled by the economy code: the store, deals, free and boost lists.
void KRX_Hero::PurchaseItemsDataSelectionFromFile() {}

// Filled by the economy code: the purchase bridge.
void KRX_Hero::INAPP_Init() {}

// Filled by the economy code: the free spin when its interval has passed.
void KRX_Hero::bCanAdd_Spin() {}
