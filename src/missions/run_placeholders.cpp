// Filled by the missions code: the level stores, the daily-challenge records and the robber's data
// selection. Here only so that the run's endings link; remove this file when the missions code lands.

#include "core/hero.h"

void KRX_Hero::Save_LevelData(int, int, const KRX_Missions&) {}
void KRX_Hero::save_DailyChallenge_Details() {}
void KRX_Hero::Save_DailyChallenge_LevelData(int, int, const KRX_Missions&) {}
void KRX_Hero::Endless_Mode_DataSel() {}
