// The feed story the game would post after a new best chase or a mission, and the friend-tagging pages
// of its post window. The game records a story; only a social-network service would post it, drive the
// pages and answer here.

#include <algorithm>
#include <charconv>

#include "core/animator.h"
#include "core/constants.h"
#include "core/preference.h"
#include "ui/game_view.h"

namespace {

using V = KRX_GameView;

constexpr int kStoryMissionsPerStep = 5;  // a mission story is counted in steps of five levels
constexpr int kSpareSlot = 5;             // the sixth loading flag: set while no sixth picture is needed
constexpr const char* kDefaultPicture = "Images/UI/default_fb";

// Takes the pointer by reference so that the object made on first use is kept in the caller's
// variable; the result is therefore never null.
KRX_Animator& animator(KRX_Animator*& a) {
    if (!a) a = new KRX_Animator();
    return *a;
}

// The direction is set after the reset so that the reset cannot undo it. True runs the animation
// backwards, which the callers use for closing.
void play(KRX_Animator*& a, bool reverse) {
    KRX_Animator& anim = animator(a);
    anim.resetAllValues();
    anim.setIsReverse(reverse);
}

bool anyTaggingFlag() {
    return V::showLoading || V::showNetworkError || V::showPartialLoading || V::showFriendListError;
}

}  // namespace

// Puts the window back to its start: no friends chosen, a white one-pixel picture in each drawn
// slot, and no picture in the spare slot, whose loading flag is set instead.
void KRX_GameView::resetFeedTagging() {
    taggableFriendsString.clear();
    for (size_t i = 0; i < tex.size(); ++i) {
        const bool drawn = i != size_t(kSpareSlot);
        decodedTex[i] = drawn ? eng::Texture::fromPixels(1, 1, {255, 255, 255, 255}) : nullptr;
        // A plain pointer into the texture that decodedTex owns, so the two have to be changed
        // together.
        tex[i] = decodedTex[i].get();
        feedElementLoading[i] = !drawn;
    }
    // Called only to make sure that the three animators exist; none is started here.
    animator(pAnim_postalert), animator(pAnim_feedinvite), animator(pAnim_permission);
}

void KRX_GameView::postFeedStory(int type, const std::string& levelId, const std::string& chaseScore) {
    canpostFeedStory = false;
    feedType = type;
    feedLeveld = levelId;
    feedChaseScore = chaseScore;
    bnormalFeedShare = true;
}

void KRX_GameView::feedshareFailed() {
    KRX_Preference& prefs = *KRX_Preference::getInstance();
    // The time goes through a float, which keeps 24 significant bits: 200000001 is stored as
    // 200000000. Reading it back makes feedShareTime equal the stored value and not the exact
    // clock.
    prefs._Set(KRX_Constants::playerPref_feedLastShareTime, float(currentTimeSecs()));
    feedShareTime = int64_t(prefs._Get(KRX_Constants::playerPref_feedLastShareTime, 0.0f));
}

void KRX_GameView::feedshareSuccess() {
    // Records the share time, which a successful share needs just as a failed one does.
    feedshareFailed();
    if (feedType != FeedStory_Mission) return;  // only a mission story counts its step of levels
    int level = 0;
    // Level "12" gives 12 / 5 = 2. An id that does not start with a number leaves level at 0 and
    // stores 0.
    std::from_chars(feedLeveld.data(), feedLeveld.data() + feedLeveld.size(), level);
    KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_feedShareCount, float(level / kStoryMissionsPerStep));
}

void KRX_GameView::feedTagListCompleted(const std::map<std::string, FBFriendInfoList>& friends) {
    fbTagableFriends = friends;
    // Rebuilt in the map's order, which is sorted by id, so the same set of friends falls on the
    // same pages each time.
    feedTagkeys.clear();
    for (const auto& [id, _] : fbTagableFriends) feedTagkeys.push_back(id);
    showNetworkError = showFriendListError = false;
    // Every slot of the page goes back to the default picture first, so a slot with no friend or
    // no picture data does not keep the one from the previous page.
    for (int i = 0; i < kFeedPageFriends; ++i) {
        tex[i] = eng::Resources::texture(kDefaultPicture);
        feedElementLoading[i] = true;
    }
    if (!feedElementLoading[kSpareSlot]) showPartialLoading = true;
    for (int slot = 1; slot <= kFeedPageFriends; ++slot) {
        // Slots count from 1 and pages too: with five friends to a page, slot 1 of page 2 reads
        // key 5. A page below 1 or an index past the end is skipped on the next line.
        const size_t at = size_t((currentPage - 1) * kFeedPageFriends + slot - 1);
        if (currentPage < 1 || at >= feedTagkeys.size()) continue;
        const FBFriendInfoList& f = fbTagableFriends[feedTagkeys[at]];
        if (!f.userProfilePicData.empty()) getProPicImageData(slot, f.userProfilePicData);
    }
}

void KRX_GameView::getProPicImageData(int id, const std::vector<uint8_t>& bytes) {
    // Ids are slot numbers from 1, while the arrays count from 0, hence the id - 1 below.
    if (id < 1 || id > kFeedPageFriends) return;
    std::unique_ptr<eng::Texture> picture = eng::Texture::decode(bytes);
    if (!picture) return;  // the slot keeps its default picture and stays loading
    // Assigning here frees the slot's earlier decoded texture, so tex has to be pointed at the new
    // one right after.
    decodedTex[id - 1] = std::move(picture);
    tex[id - 1] = decodedTex[id - 1].get();
    feedElementLoading[id - 1] = false;
}

void KRX_GameView::getImageData(int id, const std::string& url) {
    constexpr double kPictureSeconds = 20;
    // 2 << 20 is 2097152 bytes, or 2 MiB.
    constexpr size_t kPictureBytes = 2 << 20;
    eng::Platform::download(url, kPictureSeconds, kPictureBytes, [id](bool ok, const std::vector<uint8_t>& body) {
        if (ok) getProPicImageData(id, body);
    });
}

void KRX_GameView::turnFeedTagPage(int by) {
    // A turn raises one of the two loading flags below, so further turns are ignored until that
    // flag is cleared.
    if (anyTaggingFlag()) return;
    feedLoadingTime = float(eng::Time::time());
    // Exactly one loading flag is raised: the partial one if the spare slot's flag is clear, the
    // full one if it is set.
    showPartialLoading = !feedElementLoading[kSpareSlot];
    showLoading = !showPartialLoading;
    showNetworkError = showFriendListError = false;
    currentPage += by;
    // Passes a copy, because the callee assigns its argument to this same map.
    feedTagListCompleted(std::map<std::string, FBFriendInfoList>(fbTagableFriends));
}

void KRX_GameView::feedTagListNext() {
    turnFeedTagPage(1);
}

void KRX_GameView::feedTagListPrev() {
    turnFeedTagPage(-1);
}

void KRX_GameView::feedCheckAll() {
    if (showLoading || showNetworkError || showFriendListError) return;
    const int count = int(feedTagkeys.size());
    const int first = (currentPage - 1) * kFeedPageFriends;
    // A last, partial page holds the remainder; a page past the end holds none.
    const int onPage = first + kFeedPageFriends <= count ? kFeedPageFriends
                       : first < count                   ? count % kFeedPageFriends
                                                         : 0;
    // With 12 friends and five to a page, page 3 starts at 10 and holds 12 % 5 = 2, so entries 10
    // and 11 are ticked. The test i >= 0 stops the loop when currentPage is below 1.
    for (int i = first; i >= 0 && i < first + onPage; ++i) {
        fbTagableFriends[feedTagkeys[i]].isCheckBoxTicked = true;
        addItemToList(feedTagkeys[i]);
    }
}

// Keeps each id once, so checking a whole page after ticking some of its friends adds no
// duplicates.
void KRX_GameView::addItemToList(const std::string& id) {
    if (std::find(taggableFriendsString.begin(), taggableFriendsString.end(), id) == taggableFriendsString.end())
        taggableFriendsString.push_back(id);
}

void KRX_GameView::removeItemFromList(const std::string& id) {
    auto it = std::find(taggableFriendsString.begin(), taggableFriendsString.end(), id);
    if (it != taggableFriendsString.end()) taggableFriendsString.erase(it);
}

// No ids gives no value at all instead of an empty string, so the caller can tell the two apart;
// ids 7 and 9 give "7,9".
std::optional<std::string> KRX_GameView::listSeperatedByCommas(const std::vector<std::string>& ids) {
    if (ids.empty()) return std::nullopt;
    std::string out;
    for (const std::string& id : ids) out += (out.empty() ? "" : ",") + id;
    return out;
}

void KRX_GameView::feedTagListFailed() {
    showNetworkError = true;
    showLoading = showPartialLoading = showFriendListError = false;
}

// Does nothing unless the invite window was opened by givenPermission, which sets this flag; the
// flag itself is not cleared here.
void KRX_GameView::closeFeedInvite() {
    if (bFeedInviteFriendAlert) play(pAnim_feedinvite, true);
}

void KRX_GameView::feedTagNoFriends() {
    showLoading = showNetworkError = showPartialLoading = showFriendListError = false;
    closeFeedInvite();
}

void KRX_GameView::feedTagListSubmit() {
    if (anyTaggingFlag()) return;
    closeFeedInvite();
}

void KRX_GameView::feedreply(bool) {
    play(pAnim_permission, true);
}

void KRX_GameView::givenPermission(bool val) {
    // The post alert closes whatever the answer; only a yes goes on to open the invite window.
    play(pAnim_postalert, true);
    if (!val) return;
    showNetworkError = showFriendListError = false;
    bFeedInviteFriendAlert = true;
    feedLoadingTime = float(eng::Time::time());
    play(pAnim_feedinvite, false);
}
