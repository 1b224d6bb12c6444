// Hooks of the analytics and notification services, which this game does not have: each returns at once.

#include "core/hero.h"

// The parameters are unnamed because no body reads them. A call therefore accepts any argument and
// changes no game state, though passing a literal still builds a temporary std::string at the
// call.
void KRX_Hero::post_Analytics_Screen_Button_Datas(const std::string&, const std::string&, bool) {}
void KRX_Hero::post_Analytics_Popup(const std::string&) {}
void KRX_Hero::post_Analytics_PopupWithDetails(const std::string&, const std::string&, const std::string&,
                                               const std::string&) {}
void KRX_Hero::post_Analytics_RateIt(const std::string&) {}
void KRX_Hero::post_Analytics_CharacterPurchase(int) {}
void KRX_Hero::post_Analytics_Purchase(int, const std::string&, int) {}
void KRX_Hero::post_Analytics_EndlessRun(int) {}
void KRX_Hero::post_Analytics_Missions(int, const std::string&, int) {}
void KRX_Hero::post_Analytics_Performance(int, int) {}
void KRX_Hero::post_Analytics_Upgrades(int, int) {}
void KRX_Hero::post_Analytics_FpsGameOpen(int) {}
void KRX_Hero::post_Analytics_FpsGameAvg(float) {}
void KRX_Hero::post_Analytics_DailyChallenge(int, const std::string&) {}
// This and the three hooks after it schedule nothing and keep nothing, so a caller cannot rely on
// them for a side effect.
void KRX_Hero::Game_Notification() {}
void KRX_Hero::schedule_LocalNotificationFor_IOS() {}
void KRX_Hero::set_LifeNotification_IOS(int64_t) {}
void KRX_Hero::FontSizeDeclaration() {}
// Nothing is saved here on quitting; progress must already have been written by the code that
// changed it.
void KRX_Hero::OnApplicationQuit() {}
