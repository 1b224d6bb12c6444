// The streets the placement targets next, and the runners' street lists refreshed after a showing.

#include "content/content_run.h"
#include "robbers/ai_player.h"
#include "streets/path_info.h"

// Collects the streets reachable from a street, leaving out sides that report -1, so the result
// may be empty. It also replaces the runners' object lists with fresh snapshots.
std::vector<int> KRX_PathInfo::findAdjPathFrObjPlacing(int pid, bool bTravRevers) {
    std::vector<int> exits;
    for (int side = Side_Straight; side <= Side_Right; ++side) {
        int p = getAdjPathID(pid, bTravRevers, side);
        if (p != -1) exits.push_back(p);
    }
    return exits;
}

void KRX_PathInfo::refreshRunnerStreetLists(int heroStreet) {
    auto& store = *pObj;
    std::vector<KRX_ObjInfo> fresh = objDetInGivenPath(heroStreet);
    // Must come before the replacement below, since the passed and disabled flags exist only in
    // the old list.
    krxCarryPassedFlags(store.ObjListInCurPathOfHero, fresh);
    store.ObjListInCurPathOfHero = std::move(fresh);
    if (KRX_ContentRun::run().isAIplayerAvailable && KRX_AIPlayer::AI_PlayerObj)
        KRX_AIPlayer::ObjListInCurPathOfAIPlayer = objDetInGivenPath(KRX_AIPlayer::AI_PlayerObj->currentPathIndex);
}
