#pragma once
// The daily-challenge screen (mode 22): one tab per challenge unlocked so far, copied from the template
// tab, and a last tab counting down to the next one. A finished challenge's tab pays its reward once;
// any other tab plays the challenge as a mission run.

#include <vector>

#include "engine/engine.h"

class KRX_CollectionAnim;
class KRX_DailyChallengeDatas;

class DailyChallengeScreenEvents : public eng::Behaviour {
    ENG_BEHAVIOUR(DailyChallengeScreenEvents)
public:
    static void describe(eng::Describer<DailyChallengeScreenEvents>& d);

    // Set in the template.
    eng::Sprite* DC_BlueBg = nullptr;  // an open tab
    eng::Sprite* DC_TintBg = nullptr;  // a claimed tab
    eng::Sprite* GiftBox1 = nullptr;
    eng::Sprite* GiftBox2 = nullptr;
    eng::Sprite* GiftBox3 = nullptr;
    eng::Sprite* ClaimCoin = nullptr;
    eng::Sprite* ClaimLife = nullptr;
    eng::Sprite* ClaimSpin = nullptr;
    eng::Font* DailyChallengeRewardFont = nullptr;

    const std::string TimeZero = "24 : 00 : 00";
    bool adjustScroll = true;

    static inline eng::Ref<eng::Object> DailyChallengeTab, ParentForDailyChallengeCloneTab;
    static inline std::vector<eng::Ref<eng::Object>> DailyChallengeTabCloned;
    static inline eng::Ref<KRX_CollectionAnim> pDailyAnim;
    static inline eng::Ref<eng::Object> terrain;
    eng::Ref<eng::RectTransform> dailychallScrollRT;
    eng::Ref<eng::Text> NextDC_Time, ComeBackLaterText, spinCount, coinCount, lifeCount, HeadingTxt;
    eng::Ref<eng::Object> BackBtn;

    void DailyChallengeTabBtnClick();
    void HS_DailyChallengeBack(bool sound);
    void CreatingDailyChallengePrefabTab();

    // The gift picture of challenge k (0-based): 1, 2 or 3 for ((k + 2) mod 3) + 1.
    static int giftBoxOf(int challenge);

    void created() override;
    void shown() override;
    void hidden() override;
    void step() override;

    static constexpr float kRewardFlightSeconds = 1, kRewardFlightDelay = 0.2f, kRewardIconSize = 22;

private:
    int challengeCount() const;
    void fillTab(eng::Object& tab, int challenge);
    void fillNextChallengeTab(eng::Object& tab);
    void showClaimed(eng::Object& tab);
    void claim(eng::Object& tab, KRX_DailyChallengeDatas& challenge);
    void showCounters();
    void destroyCopies();
    void scrollToEnd();
};
