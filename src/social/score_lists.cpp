// The local half of the leaderboards: best scores kept per board, the four cached score lists, the panels'
// display states and the re-ranking of the player's own row. The score service itself is a hook that
// sends nothing; its results arrive only through the entry points at the end of this file.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/checksum.h"
#include "core/hero.h"
#include "core/preference.h"
#include "core/text_units.h"
#include "missions/map_api.h"
#include "social/achievements.h"
#include "social/score_data.h"
#include "ui/game_view.h"

namespace {

using V = KRX_GameView;
using List = std::vector<KRX_ScrollData>;

constexpr int kMissionScorePerLevel = 50000;  // the most a posted mission total may hold per unlocked level
// Only the room reserved at creation; a list may grow past it.
constexpr size_t kListCapacity = 4;

float now() {
    return eng::Time::time();
}

bool online() {
    return V::pHero ? V::pHero->isConnectedInternet() : eng::Platform::isReachable();
}

// Moves both boards together. The success callbacks further down set one board alone.
void setStates(int state) {
    V::nLeaderBoard_Chase_DispState = state;
    V::nLeaderBoard_Mission_DispState = state;
}

// Text without a leading number, or one too large for long long, counts as 0 instead of throwing.
// Trailing characters are ignored, so "120 pts" reads as 120.
long long parsed(const std::string& text) {
    try {
        return std::stoll(text);
    } catch (...) {
        return 0;
    }
}

// Takes the pointer by reference, so a newly made list is stored in the caller's own variable. An
// existing list is returned with its rows untouched.
List*& ensure(List*& list) {
    if (!list) {
        list = new List();
        list->reserve(kListCapacity);
    }
    return list;
}

bool empty(List* list) {
    return !list || list->empty();
}

// Writes the player's current score into the first row with this device's id, then moves that row
// to its new place. A list without such a row keeps its order, because SelectionSort finds nothing
// to move.
void updateOwnRow(List* list, long long score) {
    if (!list) return;
    for (KRX_ScrollData& row : *list)
        if (row.Id == V::strDeviceID) {
            row.Score = std::to_string(score);
            break;
        }
    V::SelectionSort(*list);
}

}  // namespace

int64_t KRX_GameView::CRC(const std::string& text) {
    // Over UTF-16 code units, as the id has always been made.
    KRX_Checksum sum;
    // Feeding UTF-8 bytes instead would give another value for text beyond ASCII, and ids made
    // earlier would no longer match.
    for (char16_t unit : text_units::utf16(text)) sum.add(unit);
    return sum.value();
}

// Game type 1 is a map mission; other values use the chase board. The best score is kept on the
// device before the connection is looked at, so an offline run still saves it and only the panels
// show NoInternet.
void KRX_GameView::gameMissionsLeveUpItems(int levelId, int starCount, int score, int gameType) {
    const char* board = achievements::kChaseBoard;
    if (gameType == 1) {
        board = achievements::kMissionBoard;
        // The cleared map level (levelId counts from 0) unlocks the one after it.
        if (pMapObj) pMapObj->insertLevelStarData(levelId + 1, starCount);
    }
    KRX_Preference& prefs = *KRX_Preference::getInstance();
    // Only a positive score above the stored best is passed on; an equal score changes nothing.
    if (score > 0 && prefs._Get(board, 0) < score) {
        KRX_LeaderboardAchievements::getInstance()->OnAddScoreToLeaderBorad(board, score);
        prefs._Set(board, score);
    }
    if (online()) {
        setStates(Loading);
        fLoadingStrtTime = now();
        postScoreURL(levelId, score, gameType, false);
    } else {
        setStates(NoInternet);
    }
}

void KRX_GameView::postScoreURL(int, int userCurrentScore, int gametype, bool bForcePost) {
    if (gametype == 1) {
        int unlocked = pMapObj ? pMapObj->getUnlockedLevel() : 1;
        // With three levels unlocked the limit is 3 * 50000 = 150000: that total passes and 150001
        // is dropped. The product is taken in 64 bits so that a high level cannot overflow it.
        if (int64_t(userCurrentScore) > int64_t(unlocked) * kMissionScorePerLevel) return;
    }
    // The id is filled in before any sorting, since the player's own row is found by comparing
    // with it.
    if (strDeviceID.empty()) strDeviceID = getDeviceID();
    // A forced post sorts nothing. It zeroes both update times, which makes the next
    // getScoreFromInternet treat the cached lists as stale.
    if (bForcePost) {
        fLeaderBoard_Chase_LastUpdatedTime = 0;
        fLeaderBoard_Mission_LastUpdatedTime = 0;
        return;
    }
    // With no score to post, the call turns into a request for both boards.
    if (userCurrentScore < 1) {
        getScoreFromInternet(2);
        return;
    }
    // The score service's post: no service here.
    LocalSorting_ScrollData(gametype);
    setStates(Success);
}

// Flag 0 asks for the chase lists, 1 for the mission lists and 2 for both. Offline wins over
// everything else; fresh lists are re-sorted locally, and otherwise the panels go to Loading.
void KRX_GameView::getScoreFromInternet(int flag) {
    // While a fetch is marked as running, a request for both boards is dropped. Requests for a
    // single board are not held back.
    if (flag == 2 && bCanGetScoreFrmInternet) return;
    bool chase = flag == 0 || flag == 2, missions = flag == 1 || flag == 2;
    // A board counts as empty only when both of its lists are; one filled list is enough to use
    // the cache.
    bool chaseEmpty = chase && empty(pKRX_ScrollData_GameOver_Fb) && empty(pKRX_ScrollData_GameOver_Topchase);
    bool missionEmpty = missions && empty(pKRX_ScrollData_MC_FbFriends) && empty(pKRX_ScrollData_MC_FbGlobal);
    bool isEmpty = chaseEmpty || missionEmpty;
    // An update time of 0 means the lists were never loaded or were marked stale, so it never
    // counts as fresh, even early in a session when now() itself is small.
    auto fresh = [&](bool asked, float updated) {
        return asked && !isEmpty && updated != 0 && now() - updated <= LEADERBOARD_UPDATE_INTERVAL;
    };
    bool chaseFresh = fresh(chase, fLeaderBoard_Chase_LastUpdatedTime);
    bool missionFresh = fresh(missions, fLeaderBoard_Mission_LastUpdatedTime);
    if (!online()) {
        setStates(NoInternet);
    } else if (chaseFresh || missionFresh) {
        LocalSorting_ScrollData(flag);
        setStates(Success);
    } else {
        bCanGetScoreFrmInternet = true;
        fLoadingStrtTime = now();
        setStates(Loading);
        // The score service's fetch of the requested lists: no service here.
    }
}

void KRX_GameView::callGetScoreFunction(int type) {
    getScoreFromInternet(type);
}

// Uses the same 0, 1 and 2 as getScoreFromInternet. Without a hero there are no scores to write,
// but the achievement check still runs.
void KRX_GameView::LocalSorting_ScrollData(int nVal) {
    KRX_Hero* hero = pHero;
    if (hero && (nVal == 0 || nVal == 2)) {
        updateOwnRow(pKRX_ScrollData_GameOver_Fb, hero->nHigh_Score_Chase);
        updateOwnRow(pKRX_ScrollData_GameOver_Topchase, hero->nHigh_Score_Chase);
    }
    if (hero && (nVal == 1 || nVal == 2)) {
        updateOwnRow(pKRX_ScrollData_MC_FbFriends, hero->nTotScore_Mission);
        updateOwnRow(pKRX_ScrollData_MC_FbGlobal, hero->nTotScore_Mission);
    }
    LeaderBoardBasedAcheivementCompletionChecking();
}

// Moves only the player's row, and only upwards, so the other rows must already be in descending
// order. A tie does not overtake: the score has to be strictly higher.
void KRX_GameView::SelectionSort(std::vector<KRX_ScrollData>& list) {
    auto own = [&]() -> int {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].Id == strDeviceID) return int(i);
        return -1;
    };
    int at = own();
    if (at < 0) return;
    for (int i = at - 1; i >= 0; --i) {
        if (parsed(list[at].Score) > parsed(list[i].Score)) {
            // Swapping the ranks first and then the rows leaves each rank at its position. With
            // rows ranked 1, 2, 3 scoring 900, 700, 500, an own score raised from 500 to 800 ends
            // as 900, 800, 700, still ranked 1, 2, 3.
            std::swap(list[at].Rank, list[i].Rank);
            std::swap(list[at], list[i]);
            at = i;
        }
    }
    at = own();
    // Only when the player stands in the first three rows are the rows below renumbered, counting
    // on from the player's rank: an own rank of 2 makes them 3, 4 and so on.
    if (at > 2) return;
    long long rank = parsed(list[at].Rank);
    for (size_t k = 1; at + k < list.size(); ++k) list[at + k].Rank = std::to_string(rank + static_cast<long long>(k));
}

// Looks up the player's rank in the global mission list, the only list that counts here. Both
// stored flags being set ends the check before the list is read.
void KRX_GameView::LeaderBoardBasedAcheivementCompletionChecking() {
    KRX_Preference& prefs = *KRX_Preference::getInstance();
    bool topTen = prefs._Get(achievements::kTopTen, 0) != 0, topHundred = prefs._Get(achievements::kTopHundred, 0) != 0;
    if (topTen && topHundred) return;
    if (empty(pKRX_ScrollData_MC_FbGlobal)) return;
    for (const KRX_ScrollData& row : *pKRX_ScrollData_MC_FbGlobal) {
        if (row.Id != strDeviceID) continue;
        constexpr int kTopTenRank = 10, kTopHundredRank = 100;  // the places the two achievements ask for
        long long rank = parsed(row.Rank);
        // At most one achievement is completed per call. Rank 7 completes the top-ten one first;
        // the top-hundred one can follow in a later call, once the top-ten flag reads as set.
        if (rank <= kTopTenRank && !topTen)
            KRX_Achivements::completeAchivements(AchiveLeaderboardPlace, kTopTenRank, -1);
        else if (rank <= kTopHundredRank && !topHundred)
            KRX_Achivements::completeAchivements(AchiveLeaderboardPlace, kTopHundredRank, -1);
        return;
    }
}

void KRX_GameView::createScoreLists() {
    for (List** list : {&pKRX_ScrollData_GameOver_Fb, &pKRX_ScrollData_GameOver_Topchase, &pKRX_ScrollData_MC_FbFriends,
                        &pKRX_ScrollData_MC_FbGlobal}) {
        // Deleting a null pointer does nothing, so the first call works as well. A later call
        // discards the old rows, and pointers to those rows or lists must not be kept across it.
        delete *list;
        *list = nullptr;
        ensure(*list);
    }
    fLeaderBoard_Chase_LastUpdatedTime = 0;
    fLeaderBoard_Mission_LastUpdatedTime = 0;
}

// ---- what an implemented score service calls ----

namespace {

// The work is taken by value so that the coroutine owns it during the wait, after the caller's own
// copy is gone.
eng::Routine afterOneFrame(std::function<void()> work) {
    co_await eng::nextFrame();
    work();
}

// The hero runs the coroutine. Without one the work is done at once, so callers must not rely on
// the delay.
void nextFrame(std::function<void()> work) {
    if (V::pHero)
        V::pHero->startRoutine(afterOneFrame(std::move(work)));
    else
        work();
}

void replaceLists(List*& a, List*& b) {
    // The rows the service delivered are copied here; none arrive in this game.
    for (List** list : {&a, &b}) {
        delete *list;
        *list = nullptr;
        ensure(*list);
    }
}

}  // namespace

// The callback is captured by value because it may run a frame after this function has returned.
// It is called after the lists are replaced, so it sees the new ones; an empty callback is
// skipped.
void KRX_GameView::copyScoreDatas_Chase(std::function<void(int)> didFinishd) {
    nextFrame([didFinishd] {
        replaceLists(pKRX_ScrollData_GameOver_Fb, pKRX_ScrollData_GameOver_Topchase);
        if (didFinishd) didFinishd(0);
    });
}

void KRX_GameView::copyScoreDatas_Mission(std::function<void(int)> didFinishd) {
    nextFrame([didFinishd] {
        replaceLists(pKRX_ScrollData_MC_FbFriends, pKRX_ScrollData_MC_FbGlobal);
        if (didFinishd) didFinishd(0);
    });
}

void KRX_GameView::getScoreFromInternet_Sucess_Chase(int) {
    copyScoreDatas_Chase(copyScoreDatas_Chase_Success);
}

void KRX_GameView::getScoreFromInternet_Sucess_Mission(int) {
    copyScoreDatas_Mission(copyScoreDatas_Mission_Success);
}

// Ends the fetch: clearing bCanGetScoreFrmInternet lets requests for both boards through again,
// and the new update time starts the interval in which the cache is used.
void KRX_GameView::copyScoreDatas_Chase_Success(int) {
    nLeaderBoard_Chase_DispState = Success;
    bCanGetScoreFrmInternet = false;
    fLeaderBoard_Chase_LastUpdatedTime = now();
    if (!pKRX_ScrollData_GameOver_Fb) return;
    for (KRX_ScrollData& row : *pKRX_ScrollData_GameOver_Fb) {
        // Rows without an id are not looked up, and a friend without a stored picture keeps the
        // texture the row already has.
        auto it = row.Id.empty() ? userProfilePicDict.end() : userProfilePicDict.find(row.Id);
        if (it != userProfilePicDict.end()) row.pTexture = it->second;
    }
}

void KRX_GameView::copyScoreDatas_Mission_Success(int) {
    nLeaderBoard_Mission_DispState = Success;
    bCanGetScoreFrmInternet = false;
    fLeaderBoard_Mission_LastUpdatedTime = now();
    // The check runs here because new mission rows can bring a new rank for the player.
    LeaderBoardBasedAcheivementCompletionChecking();
}

// Only lifts the block on new requests. Lists, update time and display state stay as they were, so
// older rows remain usable.
void KRX_GameView::getScoreFromInternet_Failed_Chase(int) {
    bCanGetScoreFrmInternet = false;
}

void KRX_GameView::getScoreFromInternet_Failed_Misison(int) {
    bCanGetScoreFrmInternet = false;
}

namespace {

// Pictures made from the service's bytes live as long as the game.
std::vector<std::unique_ptr<eng::Texture>> gDownloadedPictures;

void setGlobalRow(List* list, int ival, const std::vector<uint8_t>& data, const std::string& name) {
    // The row number comes from outside: one that names no row changes nothing.
    if (!list || ival < 0 || size_t(ival) >= list->size()) return;
    KRX_ScrollData& row = (*list)[size_t(ival)];
    if (std::unique_ptr<eng::Texture> picture = eng::Texture::decode(data)) {
        // The row only borrows the picture. Moving the unique_ptr into gDownloadedPictures keeps
        // the texture at the same address, so this pointer stays valid; bytes that do not decode
        // leave the old picture, while the name is still set.
        row.pTexture = picture.get();
        gDownloadedPictures.push_back(std::move(picture));
    }
    row.Name = name;
}

}  // namespace

void KRX_GameView::chaseglobalimgsuccess(int ival, const std::vector<uint8_t>& data, const std::string& name) {
    setGlobalRow(pKRX_ScrollData_GameOver_Topchase, ival, data, name);
}

void KRX_GameView::missionglobalimgsuccess(int ival, const std::vector<uint8_t>& data, const std::string& name) {
    setGlobalRow(pKRX_ScrollData_MC_FbGlobal, ival, data, name);
}

// Success and failure of a post both go on to request the lists, with type read as the flag of
// getScoreFromInternet.
void KRX_GameView::PostDataSucess(int type) {
    getScoreFromInternet(type);
}

void KRX_GameView::PostData_Failed(int type) {
    getScoreFromInternet(type);
}
