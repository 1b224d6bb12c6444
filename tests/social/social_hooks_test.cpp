/*
 * Checks two parts of sharing in the game view: ticking friends on a page of the tag list, and
 * recording a story until its share succeeds. Both work on statics, so SetUp resets the tagging
 * and the loading and error flags first.
 */
#include "../core/core_fixture.h"
#include "core/constants.h"
#include "core/preference.h"
#include "ui/game_view.h"

namespace {

using V = KRX_GameView;

class SocialHooks : public coretest::CoreTest {
protected:
    void SetUp() override {
        start();
        V::pHero = &hero();
        V::resetFeedTagging();
        V::showLoading = V::showNetworkError = V::showPartialLoading = V::showFriendListError = false;
    }
    // Friends f00, f01, ... on page `page`.
    static void friendsOnPage(int count, int page) {
        std::map<std::string, FBFriendInfoList> friends;
        // The zero padding keeps the map's sorted order equal to the number order, so it is known
        // which friends fall on a page.
        for (int i = 0; i < count; ++i) friends[(i < 10 ? "f0" : "f") + std::to_string(i)] = FBFriendInfoList{};
        V::currentPage = page;
        V::taggableFriendsString.clear();
        V::feedTagListCompleted(friends);
        V::showPartialLoading = false;
    }
};

TEST_F(SocialHooks, CheckAllTicksTheFriendsOfTheCurrentPageOnly) {
    // A page holds five friends. Page 3 starts at index 10, so 12 friends leave two on it and 10
    // leave none; the case of 13 uses page 2, f05 to f09.
    const std::pair<int, size_t> cases[] = {{12, 2}, {10, 0}, {13, 5}};  // friends on page 3 -> ticked
    for (auto [count, ticked] : cases) {
        friendsOnPage(count, count == 13 ? 2 : 3);
        V::feedCheckAll();
        EXPECT_EQ(V::taggableFriendsString.size(), ticked) << count;
    }
    EXPECT_EQ(V::taggableFriendsString.front(), "f05");
    V::addItemToList("f05");
    EXPECT_EQ(V::taggableFriendsString.size(), 5u);
    EXPECT_EQ(V::listSeperatedByCommas({"a", "b", "c"}).value_or(""), "a,b,c");
    EXPECT_FALSE(V::listSeperatedByCommas({}).has_value());
}

TEST_F(SocialHooks, ALaterStoryReplacesTheRecordedOneAndAMissionShareCountsItsStepOfFive) {
    V::postFeedStory(V::FeedStory_Chase, V::kFeedStoryUnused, "250K");
    V::postFeedStory(V::FeedStory_Mission, "15", V::kFeedStoryUnused);
    EXPECT_EQ(V::feedType, V::FeedStory_Mission);
    EXPECT_EQ(V::feedLeveld, "15");
    EXPECT_EQ(V::feedChaseScore, "0");
    EXPECT_TRUE(V::bnormalFeedShare);
    V::feedshareSuccess();
    // Mission 15 is the third step of five, hence 3.
    EXPECT_EQ(KRX_Preference::getInstance()->_Get(KRX_Constants::playerPref_feedShareCount, 0.0f), 3.0f);
    EXPECT_EQ(V::feedShareTime, V::currentTimeSecs());
}

}  // namespace
