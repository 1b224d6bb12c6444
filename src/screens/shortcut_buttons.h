#pragma once
// The buttons the home screen and the menu both offer: the shop opened on a tab at a given pack, and the
// game service's achievements and leaderboards, which ask for a sign-in first.

#include "engine/engine.h"

namespace screens::shortcuts {

// Where the shop's list slides from and to, in its list units: the store's coin, key and life packs, and
// the top of the free tab.
inline constexpr float kStoreScrollFrom = 570;
inline constexpr float kCoinPacksAt = 0;
inline constexpr float kKeyPacksAt = 322.5917f;
inline constexpr float kLifePacksAt = 502.1296f;
inline constexpr float kFreeTabScrollFrom = 30;

// The shop's list slides to a tab's place, and the shop shows that tab when it opens.
void scrollShopTo(float from, float to, int tab);
// The shop in place of the screen that opened it.
void openShopOver(eng::Object* screen);

// Game-service buttons ask for a sign-in first; offline they show the no-internet alert and stop there.
bool signedInOrAsked();
void showAchievements();
void showServiceLeaderboard();
// The game's own score list popup, its scores asked for again.
void showScoreList();
// The more-games page closed from the home screen or the menu (the shop's own close may pay for it).
void closeMoreGamesPage(bool sound);

}  // namespace screens::shortcuts
