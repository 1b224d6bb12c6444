// Filled by the missions code: the level stores, the daily-challenge records and the robber's data
// selection. Here only so that the run's endings link; remove this file when the missions code lands.

#include <fmt/format.h>

#include "core/constants.h"
#include "core/file_reading.h"
#include "core/hero.h"
#include "missions/map_level_cam_move.h"

void KRX_Hero::Save_LevelData(int, int, const KRX_Missions&) {}
void KRX_Hero::save_DailyChallenge_Details() {}
void KRX_Hero::Save_DailyChallenge_LevelData(int, int, const KRX_Missions&) {}
void KRX_Hero::Endless_Mode_DataSel() {}

void KRX_Hero::DestroyAllAIPlayersUsingTags() {
    for (int i = 0; i < KRX_FileReading::nAIPlayerCount; ++i) {
        DestroyAllObjectsUsingTAG(fmt::format("{}{}", KRX_Constants::AIPlayerString, i));
    }
}

// The map camera's moves: filled by the map code.
void MapLevelCamMove::setCameraStartPos() {}
void MapLevelCamMove::checkLateUpdate() {}
