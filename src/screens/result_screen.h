#pragma once
// What the chase and the mission result screens do alike: the result camera that draws them, the forest
// sound, the currency counters with the double-coins offer and its payment, the back key's popups first,
// and the score service's connect button.

#include "engine/engine.h"

class KRX_GameView;
class KRX_Hero;

namespace screens::result {

// Missions up to this index (level 10) need no life.
inline constexpr int kFreeMissionIndex = 9;
// What the leaderboard panel shows (nLeaderBoard_Chase_DispState, nLeaderBoard_Mission_DispState).
inline constexpr int kBoardLoading = 0, kBoardOffline = 1, kBoardReady = 2, kBoardFailed = 3;

// The counters along the top of a result screen: coins with the x2 video offer over them, keys, lives.
struct Counters {
    eng::Ref<eng::Text>& keys;
    eng::Ref<eng::Text>& lives;
    eng::Ref<eng::Object>& videoGroup;
    eng::Ref<eng::Text>& videoCoins;
    eng::Ref<eng::Object>& coinGroup;
    eng::Ref<eng::Text>& coins;

    // Found by their child paths, the same on both screens.
    void find(eng::Object& screen) const;
    // The balances and this run's coins, in both groups.
    void show() const;
    // The video offer's group while the offer stands, else the plain coins unless they are hidden too.
    void showOffer(bool offered, bool coinsHidden = false) const;
};

// Drawn by the result camera, one unit in front of it: the result hero stands before the screen.
void drawByResultCamera(eng::Object& screen);
// The forest ambience under both result screens.
void playForest(KRX_Hero& hero);
// The run's coins once more, stored at once; the first payment ends the offer's hint hand for good.
void payRunCoinsAgain(KRX_Hero* hero);
// The back key for this screen: true when it was released for it and no popup over it (no internet,
// rate it) took it, so the screen itself goes back.
bool backKeyLeaves(eng::Object& screen, const eng::Ref<KRX_GameView>& gameView);
// The score service's connect button: online it starts the boards loading, offline it says so.
void connectToScores(KRX_Hero* hero);

}  // namespace screens::result
