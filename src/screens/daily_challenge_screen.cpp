/*
 * Builds the daily-challenge list afresh at each showing and destroys its copies when the screen
 * goes. The object name ties a tab to its data: the template is "0" and stands for challenge 0,
 * and each copy is named after its place, so a press is turned back into an index by parsing that
 * name. Each step polls the hero for counters and countdown, and rebuilds the list when the
 * countdown reads TimeZero. A press either pays the reward of a finished challenge or hands the
 * index to KRX_GameView and closes the screen. The fill methods rely on
 * CreatingDailyChallengePrefabTab() having checked that there is a hero.
 */
#include "screens/daily_challenge_screen.h"

#include "core/constants.h"
#include "core/daily_challenge_datas.h"
#include "core/data_row.h"
#include "core/hero.h"
#include "core/preference.h"
#include "economy/life_calc.h"
#include "engine/ui/ui_system.h"
#include "missions/daily_reward.h"
#include "screens/back_key.h"
#include "screens/screen_widgets.h"
#include "streets/path_info.h"
#include "ui/collection_anim.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

ENG_REGISTER(DailyChallengeScreenEvents)

using screens::setShown;
using screens::setText;
using screens::visible;

namespace {

constexpr int kGiftBoxes = 3;  // gift pictures, taken in turn
const eng::Color kClaimedName{1, 1, 1, 1};
const eng::Color kOpenName = eng::Color::fromHex("#FFC93C");
// The reward icon bends away from its counter on its way up.
constexpr float kBendAside = 40, kBendUp = -100;

// Can be null, so each entry point tests it; fillTab() does not and must be called only with a
// hero present.
KRX_Hero* hero() {
    return KRX_GameView::pHero;
}

eng::Object* part(eng::Object& tab, std::string_view path) {
    eng::Transform* t = tab.transform().find(path);
    return t ? &t->object() : nullptr;
}

eng::Text* textOf(eng::Object& tab, std::string_view path) {
    eng::Object* o = part(tab, path);
    return o ? o->getInChildren<eng::Text>(true) : nullptr;
}

// The middle of a widget in screen pixels, origin bottom left.
eng::Vec2 screenMiddle(eng::Object* o) {
    // Corners 0 and 2 lie opposite each other, so their mean is the centre: (10, 20) and (50, 60)
    // give (30, 40). A missing widget gives (0, 0), the bottom left corner of the screen.
    eng::RectTransform* r = o ? o->get<eng::RectTransform>() : nullptr;
    if (!r) return eng::Vec2(0);
    auto c = r->screenCorners();
    return (c[0] + c[2]) * 0.5f;
}

}  // namespace

void DailyChallengeScreenEvents::describe(eng::Describer<DailyChallengeScreenEvents>& d) {
    // The strings are the registered names. A member can be renamed without them, but changing a
    // string also means changing whatever refers to it.
    d.field("DC_BlueBg", &DailyChallengeScreenEvents::DC_BlueBg)
        .field("DC_TintBg", &DailyChallengeScreenEvents::DC_TintBg)
        .field("GiftBox1", &DailyChallengeScreenEvents::GiftBox1)
        .field("GiftBox2", &DailyChallengeScreenEvents::GiftBox2)
        .field("GiftBox3", &DailyChallengeScreenEvents::GiftBox3)
        .field("ClaimCoin", &DailyChallengeScreenEvents::ClaimCoin)
        .field("ClaimLife", &DailyChallengeScreenEvents::ClaimLife)
        .field("ClaimSpin", &DailyChallengeScreenEvents::ClaimSpin)
        .field("DailyChallengeRewardFont", &DailyChallengeScreenEvents::DailyChallengeRewardFont);
    d.method("DailyChallengeTabBtnClick", &DailyChallengeScreenEvents::DailyChallengeTabBtnClick)
        .method("HS_DailyChallengeBack", &DailyChallengeScreenEvents::HS_DailyChallengeBack)
        .method("CreatingDailyChallengePrefabTab", &DailyChallengeScreenEvents::CreatingDailyChallengePrefabTab);
}

int DailyChallengeScreenEvents::giftBoxOf(int challenge) {
    // Challenge 0 gives 3, challenge 1 gives 1, challenge 2 gives 2, and challenge 3 gives 3
    // again. The result counts from 1, so it needs 1 taken off before it indexes an array.
    return ((challenge + 2) % kGiftBoxes) + 1;
}

void DailyChallengeScreenEvents::created() {
    using screens::child;
    using screens::widget;
    eng::Object& c = object();
    // The string has to match the scene object's name letter for letter, this spelling included.
    terrain = eng::Object::findIncludingInactive("Terrian");
    ParentForDailyChallengeCloneTab = &child(c, "DailyChallengesScroll/Contents");
    dailychallScrollRT = ParentForDailyChallengeCloneTab->get<eng::RectTransform>();
    DailyChallengeTab = &child(c, "DailyChallengesScroll/Contents/0");
    HeadingTxt = &widget<eng::Text>(c, "BG_Orange/DC_Heading");
    spinCount = &widget<eng::Text>(c, "LuckyBg/WheelCnt");
    coinCount = &widget<eng::Text>(c, "CoinBg/CoinCnt");
    lifeCount = &widget<eng::Text>(c, "LifeBg/LifeCnt");
    // The results are dropped on purpose: looking the flight targets up here makes a template
    // without them fail at creation, while claim() would only find a null.
    for (const char* target : {"LuckyBg/LuckyWheel", "CoinBg/Coin", "LifeBg/Heart"}) child(c, target);
    BackBtn = &child(c, "DailyBackButton");
    eng::Object& tab = *DailyChallengeTab;
    // The same early check for the parts of a tab, which the fill methods later reach through
    // part() and textOf(), where a wrong path merely yields null.
    for (const char* name : {"ChallengeName", "Days", "Play/PlayText", "Play/PlayImg", "Claim/ClaimText",
                             "Claim/ClaimRewardCount", "Claim/ClaimImg", "Claimed", "TintLeft", "TintRight",
                             "NextTabOpenTime/Next_DC_Time", "NextTabOpenTime/ComeBackLater"})
        child(tab, name);
    setShown(part(tab, "NextTabOpenTime"), false);
    setShown(part(tab, "TintLeft"), true);
    setShown(part(tab, "TintRight"), false);
    DailyChallengeTabCloned.clear();
    pDailyAnim = c.get<KRX_CollectionAnim>();
    setShown(BackBtn, true);
    setShown(&c, false);
    adjustScroll = true;
}

void DailyChallengeScreenEvents::shown() {
    if (pDailyAnim) pDailyAnim->HideCanvas();
    if (terrain && terrain->activeSelf()) terrain->setActive(false);
    showCounters();
    setText(HeadingTxt, KRX_Constants::DailyChallenges);
    CreatingDailyChallengePrefabTab();
    // NextDC_Time points into the tab that was just built, so the countdown can be written only
    // after the build.
    if (hero() && NextDC_Time) setText(NextDC_Time, hero()->getRemainingTimeFor_DailyChallenge());
    scrollToEnd();
}

void DailyChallengeScreenEvents::hidden() {
    if (pDailyAnim) pDailyAnim->HideCanvas();
    // The build method forgets old copies without destroying them, so they have to go here or the
    // next showing would add a second set beside them.
    destroyCopies();
    if (terrain && !terrain->activeSelf()) terrain->setActive(true);
}

void DailyChallengeScreenEvents::step() {
    showCounters();
    // The alert is tested first, so while it is up this screen does not ask for the back key at
    // all.
    if (!visible(KRX_GameView::AchievementAlertCanvas) && screens::BackKey::takenBy(object())) {
        HS_DailyChallengeBack(false);
        return;
    }
    KRX_Hero* h = hero();
    if (!h) return;
    std::string remaining = h->getRemainingTimeFor_DailyChallenge();
    // The schedule has added the next challenge: rebuild so it shows.
    if (remaining == TimeZero) {
        // The test compares formatted text, spaces included, so TimeZero has to stay in the very
        // format the hero returns. Destroying comes before building because the build only drops
        // its references.
        destroyCopies();
        CreatingDailyChallengePrefabTab();
    }
    // Written after a possible rebuild, since that moves NextDC_Time to the new last tab.
    setText(NextDC_Time, remaining);
    // A second scroll on the first step that has a hero; shown() has already scrolled once. In
    // this class only creation sets the flag, so later steps leave the player's own scrolling
    // alone.
    if (adjustScroll) {
        scrollToEnd();
        adjustScroll = false;
    }
}

void DailyChallengeScreenEvents::showCounters() {
    // The values are read again in each step, so a claim needs no call to refresh them. Without a
    // hero even the coin count stays as it was.
    KRX_Hero* h = hero();
    if (!h) return;
    setText(spinCount, std::to_string(h->nLuckyWheel_SpinCount));
    setText(coinCount, std::to_string(KRX_Constants::nTotNoOfCoins));
    if (h->pKRx_LifeCalc) setText(lifeCount, std::to_string(h->pKRx_LifeCalc->nCurLifeCount));
}

// The newest challenge and the countdown to the next one are at the end of the list.
void DailyChallengeScreenEvents::scrollToEnd() {
    eng::Object* list = ParentForDailyChallengeCloneTab ? ParentForDailyChallengeCloneTab->parent() : nullptr;
    if (auto* scroll = list ? list->get<eng::ScrollRect>() : nullptr) {
        // The tabs just built have no place in the list until it is laid out: lay it out now, so the end
        // scrolled to is the end of these tabs.
        if (auto* canvas = object().get<eng::Canvas>()) eng::ui::layoutCanvas(*canvas);
        // Movement left over from a drag would otherwise carry the list away from the end again.
        scroll->stopMovement();
        scroll->setNormalizedPosition(eng::Vec2(0, 0));
    } else if (dailychallScrollRT) {
        // Without a scroll component the contents are moved by their own height instead, keeping x
        // and z.
        eng::Transform& t = dailychallScrollRT->transform();
        t.setLocalPosition(eng::Vec3(t.localPosition().x, dailychallScrollRT->size().y, t.localPosition().z));
    }
}

int DailyChallengeScreenEvents::challengeCount() const {
    KRX_Hero* h = hero();
    if (!h) return 0;
    // The stored count is one more than the number of playable tabs, and the result is kept within
    // 0 and the list's size, so any index below it is valid. With 10 entries, a count of 4 gives
    // 3, a count of 0 gives 0 and a count of 20 gives 10.
    int n = KRX_GameView::nDailyChallengeCount - 1;
    return std::max(0, std::min(n, int(h->pKRX_DailyChallenge.size())));
}

// A destroyed copy goes at the frame's end; hidden at once, it leaves the list's layout and drawing now, so a
// rebuild does not show the old tabs under the new ones for that frame.
void DailyChallengeScreenEvents::destroyCopies() {
    for (auto& copy : DailyChallengeTabCloned)
        if (copy) {
            copy->setActive(false);
            eng::Object::destroy(copy);
        }
    // The template is never in this vector, so it survives to be copied again.
    DailyChallengeTabCloned.clear();
}

void DailyChallengeScreenEvents::CreatingDailyChallengePrefabTab() {
    // This only empties the vector. Copies still in the list must have gone through
    // destroyCopies() before, as in step() and hidden().
    DailyChallengeTabCloned.clear();
    if (!DailyChallengeTab || !ParentForDailyChallengeCloneTab || !hero()) return;
    int n = challengeCount();
    eng::Object& tmpl = *DailyChallengeTab;
    if (n == 0) {
        // No challenge yet: the template itself waits for the first one.
        fillNextChallengeTab(tmpl);
        return;
    }
    setShown(part(tmpl, "NextTabOpenTime"), false);
    // The template becomes challenge 0 before it is copied, so each copy starts with that
    // challenge's look and has to have every differing part set again.
    fillTab(tmpl, 0);
    // With n = 3 the template shows challenge 0, copies "1" and "2" show challenges 1 and 2, and
    // copy "3" becomes the countdown tab.
    for (int i = 0; i < n; ++i) {
        eng::Object* copy = eng::Object::instantiate(tmpl, &ParentForDailyChallengeCloneTab->transform(), true);
        copy->name = std::to_string(i + 1);
        copy->transform().setLocalScale(eng::Vec3(1));
        setShown(part(*copy, "NextTabOpenTime"), false);
        setText(textOf(*copy, "Play/PlayText"), KRX_Constants::Play);
        setText(textOf(*copy, "Claim/ClaimText"), KRX_Constants::Claim);
        DailyChallengeTabCloned.emplace_back(copy);
        if (i + 1 < n) {
            fillTab(*copy, i + 1);
            setShown(part(*copy, "TintLeft"), true);
            setShown(part(*copy, "TintRight"), false);
            screens::enableGraphic(textOf(*copy, "Days"), true);
        } else {
            fillNextChallengeTab(*copy);
        }
    }
}

// The index must be below the size of the hero's list; it is not tested here.
void DailyChallengeScreenEvents::fillTab(eng::Object& tab, int index) {
    const KRX_DailyChallengeDatas& c = hero()->pKRX_DailyChallenge[index];
    eng::Text* name = textOf(tab, "ChallengeName");
    setText(name, c.sDescription);
    setText(textOf(tab, "Days"), KRX_Constants::Day + "\n" + std::to_string(c.nDay));
    setText(textOf(tab, "Play/PlayText"), KRX_Constants::Play);
    setText(textOf(tab, "Claim/ClaimText"), KRX_Constants::Claim);
    // Exactly one of three groups shows: Play while unfinished, Claim when finished but unpaid,
    // Claimed when both flags are set.
    bool claimed = c.bFinished && c.bClaimed;
    if (auto* bg = tab.get<eng::Image>()) bg->sprite = claimed ? DC_TintBg : DC_BlueBg;
    if (name) name->color = claimed ? kClaimedName : kOpenName;
    setShown(part(tab, "Claimed"), claimed);
    setShown(part(tab, "Claim"), c.bFinished && !c.bClaimed);
    setShown(part(tab, "Play"), !c.bFinished);
    if (c.bFinished && !c.bClaimed) {
        setText(textOf(tab, "Claim/ClaimRewardCount"), "+" + std::to_string(c.nRewardCount));
        eng::Sprite* icon = c.nRewardType == Reward_Lives   ? ClaimLife
                            : c.nRewardType == Reward_Coins ? ClaimCoin
                                                            : ClaimSpin;
        if (eng::Object* img = part(tab, "Claim/ClaimImg"))
            if (auto* image = img->get<eng::Image>()) image->sprite = icon;
    }
    if (eng::Object* img = part(tab, "Play/PlayImg")) {
        eng::Sprite* gifts[] = {GiftBox1, GiftBox2, GiftBox3};
        // For index 0 giftBoxOf() gives 3, which is gifts[2], GiftBox3.
        if (auto* image = img->get<eng::Image>()) image->sprite = gifts[giftBoxOf(index) - 1];
    }
    setShown(part(tab, "NextTabOpenTime"), false);
}

void DailyChallengeScreenEvents::fillNextChallengeTab(eng::Object& tab) {
    setShown(part(tab, "TintLeft"), false);
    setShown(part(tab, "TintRight"), true);
    setShown(part(tab, "NextTabOpenTime"), true);
    ComeBackLaterText = textOf(tab, "NextTabOpenTime/ComeBackLater");
    // Kept so that step() can update the countdown without searching the tab again.
    NextDC_Time = textOf(tab, "NextTabOpenTime/Next_DC_Time");
    setText(ComeBackLaterText, KRX_Constants::ComeLaterDailyChallenge);
    for (const char* group : {"Play", "Claim", "Claimed"}) setShown(part(tab, group), false);
    // A copy still carries the template's day and description, so both texts are switched off.
    screens::enableGraphic(textOf(tab, "Days"), false);
    screens::enableGraphic(textOf(tab, "ChallengeName"), false);
    // The copy has the tinted background if challenge 0 is already claimed, so the open one is put
    // back.
    if (auto* bg = tab.get<eng::Image>()) bg->sprite = DC_BlueBg;
}

// Gives the pressed tab the look fillTab() gives a claimed one, without rebuilding the list, so
// the scroll position stays.
void DailyChallengeScreenEvents::showClaimed(eng::Object& tab) {
    if (auto* bg = tab.get<eng::Image>()) bg->sprite = DC_TintBg;
    setShown(part(tab, "Play"), false);
    setShown(part(tab, "Claim"), false);
    setShown(part(tab, "Claimed"), true);
    if (eng::Text* name = textOf(tab, "ChallengeName")) name->color = kClaimedName;
}

void DailyChallengeScreenEvents::DailyChallengeTabBtnClick() {
    screens::click();
    eng::Object* pressed = eng::EventSystem::selected();
    KRX_Hero* h = hero();
    int index = 0;
    if (!pressed || !h || !KRX_DataRow::parseInt(pressed->name, index)) return;
    // The countdown tab is named n, one past the last valid index, and so ends here.
    if (index < 0 || index >= challengeCount()) return;  // the next-challenge tab
    KRX_DailyChallengeDatas& c = h->pKRX_DailyChallenge[index];
    // A tab already claimed fails this test and goes on to be played again.
    if (c.bFinished && !c.bClaimed) {
        claim(*pressed, c);
        return;
    }
    if (KRX_GameView::nickNameTxt)
        KRX_GameView::nickNameTxt->text = KRX_GameView::strNickName == "Guest" ? "You" : KRX_GameView::strNickName;
    KRX_GameView::bDailyChallenge = true;
    // Hiding leads to hidden(), which destroys the copies, possibly the pressed one, so from here
    // on only the index is used.
    setShown(&object(), false);
    KRX_GameView::nDailyChallengeCurIndex = index;
    KRX_GameView::mission_ButtonEvents(index);
}

// Pays the reward, stores the balance and then the list, so a claim is never lost or paid twice.
void DailyChallengeScreenEvents::claim(eng::Object& tab, KRX_DailyChallengeDatas& c) {
    KRX_Hero* h = hero();
    showClaimed(tab);
    eng::Object* target = nullptr;
    eng::Sprite* icon = nullptr;
    float aside = -kBendAside;
    switch (c.nRewardType) {
        case Reward_Spins:
            h->add_LuckyWheel_SpinCount(c.nRewardCount);
            target = part(object(), "LuckyBg/LuckyWheel");
            icon = h->LuckyWheel_Img;
            break;
        case Reward_Lives:
            if (h->pKRx_LifeCalc) h->pKRx_LifeCalc->forceAddLifeCount(c.nRewardCount);
            target = part(object(), "LifeBg/Heart");
            icon = h->Life_Img;
            break;
        default:
            // The coin balance is a global that has to be stored here; spins and lives are added
            // through the hero and its life calculator.
            KRX_Constants::nTotNoOfCoins += c.nRewardCount;
            KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_TotCoins, KRX_Constants::nTotNoOfCoins);
            target = part(object(), "CoinBg/Coin");
            icon = h->Coin_Img;
            aside = kBendAside;
            break;
    }
    // c refers to the entry in the hero's own list, so the flag must be set before that list is
    // saved.
    c.bClaimed = true;
    h->save_DailyChallenge_Details();
    // The payment is complete by now; without the animation only the flying icon is missing.
    if (!pDailyAnim) return;
    eng::Vec2 from = screenMiddle(part(tab, "Claim/ClaimImg"));
    // From (300, 500) the curve bends through (260, 400) for spins and lives, and through (340,
    // 400) for coins.
    eng::Vec2 bend = from + eng::Vec2(aside, kBendUp);
    pDailyAnim->SetCanvas_CollectionAnimDataWithText(from, bend, screenMiddle(target), kRewardFlightSeconds,
                                                     kRewardFlightDelay, icon, kRewardIconSize, kRewardIconSize, 1,
                                                     "+" + std::to_string(c.nRewardCount), DailyChallengeRewardFont, 0);
}

// step() passes false for the back key, which closes the screen without the click sound.
void DailyChallengeScreenEvents::HS_DailyChallengeBack(bool sound) {
    screens::hostNotice("ShowHome");
    if (sound) screens::click();
    setShown(&object(), false);
    KRX_GameView::setScreenMode(Screen_HomeScreen);
    setShown(KRX_GameView::HomeScreenCanvas, true);
    KRX_GameView::restoreChaseScene(hero());
}
