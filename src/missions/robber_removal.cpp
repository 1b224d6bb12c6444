// Removing the robbers: every robber object carries the robber tag followed by its number.

#include <string>

#include "core/constants.h"
#include "core/file_reading.h"
#include "core/hero.h"

void KRX_Hero::DestroyAllAIPlayersUsingTags() {
    for (int number = 0; number < KRX_FileReading::nAIPlayerCount; ++number)
        DestroyAllObjectsUsingTAG(KRX_Constants::AIPlayerString + std::to_string(number));
    nAIPlayerIndex = -1;
}
