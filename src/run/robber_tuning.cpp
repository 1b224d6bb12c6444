// Per-robber values the course placement and the robber's energy bands read: copied from the robber's
// record whenever a robber becomes current.

#include <array>
#include <sstream>
#include <string>

#include "core/constants.h"
#include "core/hero.h"
#include "robbers/ai_player.h"
#include "robbers/ai_player_data.h"
#include "streets/path_info.h"

namespace {
constexpr std::array<int, 5> kEnergyBandLimits = {90, 70, 50, 25, 0};  // per cent, by AIPlayerEnergyLevel

// Whole numbers separated by '-'; missing or unreadable pieces leave their slot as it was.
template <size_t N>
void readDashSeparated(const std::string& text, std::array<int, N>& out) {
    std::istringstream in(text);
    std::string piece;
    for (size_t i = 0; i < N && std::getline(in, piece, '-'); ++i) {
        try {
            out[i] = std::stoi(piece);
        } catch (const std::exception&) {
        }
    }
}
}  // namespace

void KRX_Hero::StaticObjEnableDisableValueSelection(int AIPlayerIdx) {
    if (AIPlayerIdx < 0 || AIPlayerIdx >= static_cast<int>(pAIPlayerData.size())) return;
    const KRX_AIPlayerData& row = pAIPlayerData[AIPlayerIdx];
    KRX_Constants::nValfrStaticObjEnablingInPath = row.nStaticObjEnableDisableinPathVal;
    readDashSeparated(row.StaticObjPlacingArrStrting, KRX_Constants::nValArrForEachStaticObjEnableProbability);
}

void KRX_Hero::EnergyPickingProbForAIPlayer(int AIPlayerIndex) {
    if (!KRX_AIPlayer::AI_PlayerObj) return;
    if (AIPlayerIndex < 0 || AIPlayerIndex >= static_cast<int>(pAIPlayerData.size())) return;
    KRX_PathInfo& robber = *KRX_AIPlayer::AI_PlayerObj;
    robber.EnergyLevelsArr = kEnergyBandLimits;
    readDashSeparated(pAIPlayerData[AIPlayerIndex].EnergyPickingProbString, robber.EnergyPickingProbArr);
}
