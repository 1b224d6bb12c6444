#pragma once
// Stopping and restarting the animations of everyone in the run: the hero, the robber and the surprise
// runner, for the pause and its count-down, and dropping them when the run is left from its pause.

class KRX_Hero;

namespace run_freeze {
void freezeCharacters(const KRX_Hero& hero, bool freeze);
// The run is left from its pause: each animator runs again from its resting states, so a clip held in the
// middle (the catching hit, a throw, a fall) never reaches its end event and acts on a run that is gone.
void dropRunClips(const KRX_Hero& hero);
}  // namespace run_freeze
