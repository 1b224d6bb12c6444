#pragma once
// Who waits beside the hero at a run's start: heroes 1, 3, 4 and 6 run with the hero model 0 as companion
// and carry a suitcase; the others with the girl and her bag.

inline bool companionIsHeroZero(int hero) {
    return hero == 1 || hero == 3 || hero == 4 || hero == 6;
}
