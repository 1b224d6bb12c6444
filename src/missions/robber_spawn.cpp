// Spawning a given robber at a given place, and the robber of the catching tutorial.

#include <algorithm>
#include <string>

#include "core/constants.h"
#include "core/data_tables.h"
#include "core/hero.h"
#include "core/tutorial_levels.h"
#include "missions/missions.h"
#include "robbers/ai_player.h"
#include "robbers/character_layers.h"
#include "streets/path_info.h"

namespace {

const eng::Vec3 kSpawnPoint{0.5f, 0.08f, -63.59f};  // where a new robber's model stands until set up
constexpr int kCatchLevelLead = 2;                  // waypoints ahead of the hero, forward
constexpr int kCatchLevelReverseLead = 3;           // waypoints ahead of the hero, in reverse

}  // namespace

void KRX_Hero::AIPlayerSelection(int index, int path, int point) {
    DestroyAllAIPlayersUsingTags();
    nAIPlayerIndex = std::clamp(index, 0, KRX_DataTables::kLastRobber);
    if (eng::Object* model = KRX_AIPlayer::instantiateRobberModel(*this, nAIPlayerIndex, kSpawnPoint)) {
        model->layer = KRX_Layers::named(KRX_Constants::layer_Characters);
        auto* robber = model->get<KRX_AIPlayer>();
        if (!robber) robber = model->add<KRX_AIPlayer>();
        robber->init(path, point);
    }
    Endless_Mode_DataSel();
}

bool KRX_Hero::robberStands() const {
    return nAIPlayerIndex >= 0 &&
           eng::Object::findWithTag(KRX_Constants::AIPlayerString + std::to_string(nAIPlayerIndex)) != nullptr;
}

// The catching tutorial's robber starts two waypoints ahead of the hero. A robber removed since (a change of
// model quality removes him and keeps his number) is spawned again rather than restarted.
void KRX_Hero::placeTutorialRobber(int level) {
    const KRX_Missions& m = *pMissionData;
    if (level == TL_CatchRobber) {
        if (bRestart && robberStands() && KRX_AIPlayer::AI_PlayerObj) {
            const KRX_PathInfo& own = *KRX_AIPlayer::AI_PlayerObj;
            KRX_AIPlayer::AI_player_Restart(own.nGameStrtPath, own.nGameStrtPoint);
        } else {
            const int point = m.nStartPointID + (m.bTravRev ? -kCatchLevelReverseLead : kCatchLevelLead);
            if (m.nAIplayerIdx == nAIPlayerIndex && robberStands())
                KRX_AIPlayer::AI_player_Restart(m.nStartPathID, point);
            else
                AIPlayerSelection(m.nAIplayerIdx, m.nStartPathID, point);
        }
    }
    bNextAIPlayerGonnaPickPurse = bLevelUpButtonPressed = false;
    bBagMovingInCurve = false;
}
