#pragma once
// Stopping and restarting the animations of everyone in the run: the hero, the robber and the surprise
// runner, for the pause and its count-down.

class KRX_Hero;

namespace run_freeze {
void freezeCharacters(const KRX_Hero& hero, bool freeze);
}  // namespace run_freeze
