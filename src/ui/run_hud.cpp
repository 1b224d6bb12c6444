// The run HUD: every frame of a run the game view writes the run's state into the widgets bound at boot.
// It draws nothing itself; which HUD canvas shows is the hero controller's choice.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>

#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/tutorial_levels.h"
#include "missions/missions.h"
#include "streets/path_info.h"
#include "ui/game_view.h"
#include "ui/hud_texts.h"
#include "ui/screen_modes.h"
#include "ui/tutorial_hand_tap_script.h"

namespace {

constexpr float kCloudFadeSeconds = 0.5f;       // the speech cloud fades for this long after its time
constexpr float kCloudFadeAlpha = 0.5f;         // toward this alpha ...
constexpr float kCloudCrossFadeSeconds = 4.0f;  // ... over this long, restarted every frame
constexpr float kDemoTapDelay = 3.0f;           // the demonstration takes a tap only after this long
constexpr float kArrowRestDegrees = 5.0f;       // the bring-back arrow's own turn in its sprite
// The hand of each gesture the run asks for (jump, slide, left, right, tap): the hands count left, right,
// jump, slide, tap.
constexpr int kHandOfArrow[] = {2, 3, 0, 1, 4};
const eng::Color kLetterCollected{1.0f, 0.788f, 0.235f, 1.0f};  // sun
const eng::Color kLetterMissing{0.5f, 0.5f, 0.5f, 1.0f};

float now() {
    return static_cast<float>(eng::Time::time());
}

// These small setters skip a widget that is not bound, so the callers can write a whole layout
// without testing each one.
void setText(const eng::Ref<eng::Text>& t, const std::string& s) {
    if (t) t->text = s;
}
void setFill(const eng::Ref<eng::Image>& i, float fill) {
    if (i) i->fillAmount = fill;
}
void setShown(eng::Graphic* g, bool on) {
    if (g) g->enabled = on;
}
void setAnchored(const eng::Ref<eng::RectTransform>& r, eng::Vec2 at) {
    if (r) r->anchoredPosition = at;
}

// A blinking group is written only when its first widget differs from the wanted state.
void showGroup(std::initializer_list<eng::Graphic*> group, bool shown) {
    // An unbound first widget leaves the whole group untouched, so the order in the callers' lists
    // matters. Unbound widgets after it are merely skipped.
    eng::Graphic* first = *group.begin();
    if (!first || first->enabled == shown) return;
    for (eng::Graphic* g : group) setShown(g, shown);
}

// The blink clock counts only under low energy. Once the energy is back the answer is true again,
// so a group caught in its hidden half returns at the next call.
bool groupShown(bool lowEnergy, float blinkStart) {
    return !(lowEnergy && hudtext::blinkHidden(now(), blinkStart));
}

std::string robberName(const KRX_Hero& hero) {
    const int i = hero.nAIPlayerIndex;
    // An index outside the robber table gives an empty name, which clears the label rather than
    // leaving the previous robber's name in it.
    if (i < 0 || i >= static_cast<int>(hero.pAIPlayerData.size())) return {};
    return hero.pAIPlayerData[i].Name;
}

using GV = KRX_GameView;

void writeChaseNamesAndEnergies(const KRX_Hero& hero) {
    setText(GV::nickNameTxt, hudtext::playerName(GV::strNickName));
    setText(GV::robberNameTxt, robberName(hero));
    setText(GV::lifebarHeroTxt, hudtext::percent(GV::nHealth_hero));
    setText(GV::lifebarRobberTxt, hudtext::percent(GV::nHelath_Enemy));
}

void writeEnemyFaceAndBars() {
    setAnchored(GV::EnemyFace, hudtext::dialPosition(GV::enemyAngle));
    // The red bars show the part that is lost: an energy of 0.75 gives a red fill of 0.25.
    setFill(GV::heroLifeRedBar, 1.0f - GV::nHealth_hero);
    setFill(GV::EnemyLifeRedBar, 1.0f - GV::nHelath_Enemy);
}

// Chooses what the heading and the figure mean in the chase layout. The endless run comes first
// because the mission's type must not matter there; a challenge has its own counter and leaves
// heading and score unwritten.
void writeChaseHeading(const KRX_Hero& hero, const KRX_Missions& mission) {
    if (hero.nGameMode == GMT_EndlessRun) {
        setText(GV::headingTxt, KRX_Constants::Score);
        setText(GV::scoreTxt, hero.sDispChaseScore);
        return;
    }
    if (mission.nMissionType == MT_Challenges) {
        setText(GV::ChallengeCountTxt, hudtext::countVsTarget(hero.nCollectedItemCount, mission.nTargetCount, " / "));
        return;
    }
    // A catching mission: in its last stretch the figure stands still for half of every second.
    const bool holdFigure = GV::bCatchMode_End && hudtext::blinkHidden(now(), GV::fCatchMode_StartTime);
    if (mission.nCatchingInnerItemType == CT_Time) {
        setText(GV::headingTxt, KRX_Constants::Time);
        // With a target of 60 and 12.4 s gone, 47.6 s are left and the timer gets 47. The maximum
        // holds an overrun at 0. The subtraction stays in double, which keeps fractions of a
        // second exact however long the program has run.
        const double left = std::max(0.0, mission.nTargetCount - (eng::Time::time() - hero.dMissionStrtTime));
        // Holding the figure means not writing it: the text keeps its last value and jumps to the
        // current one when the writes resume. The heading is written either way.
        if (!holdFigure) setText(GV::scoreTxt, hudtext::timer(static_cast<int>(left)));
    } else if (mission.nCatchingInnerItemType == CT_Dist) {
        setText(GV::headingTxt, KRX_Constants::Distance);
        // Without a path object the distance reads 0 instead of the frame failing.
        const float run = hero.PlayerObj ? hero.PlayerObj->fTotDistTraveled : 0.0f;
        const int metres = static_cast<int>(run * KRX_Constants::GAME_TO_REAL_WORLD_DIST_MULTIPLIER);
        if (!holdFigure) setText(GV::scoreTxt, hudtext::countVsTarget(metres, mission.nTargetCount, " / "));
    }
}

void drawRobberChase(const KRX_Hero& hero, const KRX_Missions& mission) {
    // Names and percentages are written even while the blink hides their group, so they are
    // already current when the group shows again.
    writeChaseNamesAndEnergies(hero);
    setText(GV::distanceBetweenTxt, hudtext::dialDistance(GV::fDirMapDist));
    setText(GV::coinCount, std::to_string(KRX_Constants::nNoOfCollectedCoins));
    showGroup({GV::lifebarHeroTxt, GV::heroLifeRedBar, GV::heroLifeBar, GV::nickNameTxt},
              groupShown(GV::bLowEnergy_Hero, GV::fLowEnergy_Hero_StrtTime));
    // The robber's group is written whenever his name is not in the wanted state.
    showGroup({GV::robberNameTxt, GV::lifebarRobberTxt, GV::EnemyLifeRedBar, GV::EnemyLifeBar},
              groupShown(GV::bLowEnergy_Enemy, GV::fLowEnergy_Enemy_StrtTime));
    writeEnemyFaceAndBars();
    writeChaseHeading(hero, mission);
}

// The target is the third number of the kind's row. A missing or short row gives 0, and
// drawMultipleCollection then ticks that kind off from a count of 0 upwards.
int targetOfKind(const KRX_Missions& mission, int k) {
    if (k >= static_cast<int>(mission.nMultipleCollectionDatas.size())) return 0;
    const auto& row = mission.nMultipleCollectionDatas[k];
    return row.size() > 2 ? row[2] : 0;
}

void drawMultipleCollection(const KRX_Hero& hero, const KRX_Missions& mission) {
    struct Slot {
        const eng::Ref<eng::Text>& count;
        const eng::Ref<eng::Image>& tick;
    };
    // The slots refer to the bound widgets without copying their handles, and the span below
    // points into these two arrays, so both must stay in scope until the loop is done.
    const Slot doubles[] = {{GV::Double_CountVsTarget1, GV::Double_Tick1},
                            {GV::Double_CountVsTarget2, GV::Double_Tick2}};
    const Slot triples[] = {{GV::Triple_CountVsTarget1, GV::Triple_Tick1},
                            {GV::Triple_CountVsTarget2, GV::Triple_Tick2},
                            {GV::Triple_CountVsTarget3, GV::Triple_Tick3}};
    // Only two or three kinds have a layout. For any other number the span stays empty and the
    // loop writes nothing.
    std::span<const Slot> slots;
    if (mission.nNumOfMultipleCollection == 2)
        slots = doubles;
    else if (mission.nNumOfMultipleCollection == 3)
        slots = triples;
    for (size_t k = 0; k < slots.size(); ++k) {
        // The hero's counts can be fewer than the slots; a kind without an entry counts as 0.
        const int count = k < hero.nCollectedMultipleItemCount.size() ? hero.nCollectedMultipleItemCount[k] : 0;
        const int target = targetOfKind(mission, static_cast<int>(k));
        setText(slots[k].count, hudtext::countVsTarget(count, target));
        setShown(slots[k].tick, count >= target);
    }
}

void drawWordFinding(const KRX_Hero& hero) {
    setText(GV::WF_Heading, KRX_Constants::Time);
    setText(GV::WF_TimeCount, hudtext::timer(hero.nTimeLeft_in_WordFindingMode));
    const bool shown = groupShown(GV::bLowEnergy_Hero, GV::fLowEnergy_Hero_StrtTime);
    showGroup({GV::WF_LifeBarHero, GV::WF_LifeBarHeroRed, GV::WF_NickName, GV::WF_HeroLifePercent}, shown);
    // While the blink hides the group its bar and texts are left alone. The group is switched on
    // just above, so they are refreshed in the same frame it reappears.
    if (shown) {
        setFill(GV::WF_LifeBarHeroRed, 1.0f - GV::nHealth_hero);
        setText(GV::WF_NickName, hudtext::playerName(GV::strNickName));
        setText(GV::WF_HeroLifePercent, hudtext::percent(GV::nHealth_hero));
    }
    // The shorter of the two lists sets the limit: letters without a widget are not drawn, and
    // widgets beyond the word keep the colour they have.
    const size_t letters = std::min(hero.pCharArray.size(), GV::YellowTextAry.size());
    for (size_t i = 0; i < letters; ++i)
        if (eng::Text* t = GV::YellowTextAry[i])
            t->color = hero.pCharArray[i].isEnable ? kLetterCollected : kLetterMissing;
}

// A daily challenge can carry the same mission number, so the number alone does not make a run the
// demonstration.
bool isBringBackDemo(const KRX_Hero& hero) {
    return hero.nMissionID == KRX_Constants::nBB_Demo_LevelID && !GV::bDailyChallenge;
}

void stepSpeechCloud(const KRX_Hero& hero) {
    if (!GV::bBringBackAlert) return;
    const float t = now();
    // Removal waits for the fade stamp set further down, not for the alert's own start. With the
    // fade flag clear at the start and a total time of 4 s, the fade begins just after 4 s and the
    // cloud goes just after 4.5 s.
    if (GV::bBringBackAlert_Alpha && t - GV::fBringBack_Alert_Alpha_StartTime > kCloudFadeSeconds) {
        GV::bBringBackAlert = GV::bBringBackAlert_Alpha = false;
        // In the demonstration mission the end of the cloud leads into the map lesson: the run is
        // frozen, and the stamp taken here is what drawMapDemonstration measures its tap delay
        // from.
        if (isBringBackDemo(hero)) {
            GV::fBringBack_Demo__TaptoContinue_StartTime = t;
            GV::bBringBackDemoTapToContinueAlert = true;
            GV::freezeGame(true);
        }
    }
    if (t - GV::fBringBack_Alert_StrtTime > GV::fBringBack_Alert_TotTime && !GV::bBringBackAlert_Alpha) {
        GV::bBringBackAlert_Alpha = true;
        GV::fBringBack_Alert_Alpha_StartTime = t;
    }
}

void drawSpeechCloud() {
    if (!GV::bBringBackAlert) {
        setShown(GV::TalkCloud, false);
        setShown(GV::TalkingTxt, false);  // its object stays active, so the text must go too
        return;
    }
    setShown(GV::TalkCloud, true);
    setShown(GV::TalkingTxt, true);
    setText(GV::TalkingTxt, GV::sBringBackAlertText);
    for (eng::Graphic* g :
         {static_cast<eng::Graphic*>(GV::TalkCloud.get()), static_cast<eng::Graphic*>(GV::TalkingTxt.get())})
        if (g) g->crossFadeAlpha(kCloudFadeAlpha, kCloudCrossFadeSeconds, true);
}

void drawMapDemonstration(const KRX_Hero& hero) {
    const bool on = isBringBackDemo(hero) && GV::bBringBackDemoTapToContinueAlert;
    for (eng::Graphic* g :
         {static_cast<eng::Graphic*>(GV::GreyLayForDemo.get()), static_cast<eng::Graphic*>(GV::BringBackDemoBlue.get()),
          static_cast<eng::Graphic*>(GV::ArrowPicForDemo.get()), static_cast<eng::Graphic*>(GV::SeeMaptxt.get())})
        setShown(g, on);
    // The tap prompt follows its own delay and is not in the group above, so it has to be hidden
    // separately when the lesson is off.
    if (!on) {
        setShown(GV::BBDemo_TapToContinueTxt, false);
        return;
    }
    setText(GV::SeeMaptxt, GV::sBringBackDemoText);
    // This decides only when the prompt appears; the tap itself is not read here.
    const bool takesTap = now() - GV::fBringBack_Demo__TaptoContinue_StartTime > kDemoTapDelay;
    if (takesTap) setText(GV::BBDemo_TapToContinueTxt, KRX_Constants::Tap + "...");
    setShown(GV::BBDemo_TapToContinueTxt, takesTap);
}

// Signed angle in degrees from a to b, counter-clockwise positive.
float signedAngle(eng::Vec2 a, eng::Vec2 b) {
    // The cross product over the dot product needs no normalising: from (1, 0) to (0, 1) they are
    // 1 and 0, which gives 90. If either vector is zero the result is 0.
    return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * eng::math::kRadToDeg;
}

void drawMapDial(const KRX_Hero& hero) {
    const eng::Vec2 at = hudtext::dialPosition(GV::BB_mapItem);
    // The item's picture and the heroine's face take turns as the marker: the item until it is
    // picked up, the face afterwards. Both use the same dial position, and only the one showing is
    // moved.
    setShown(GV::BB_MapCollection, !hero.bHasPicked_BBitem);
    setShown(GV::BB_HeroineFace, hero.bHasPicked_BBitem);
    const eng::Ref<eng::RectTransform>& marker = hero.bHasPicked_BBitem ? GV::BB_heroineFaceRect : GV::BB_ItemRect;
    setAnchored(marker, at);
    if (GV::BB_mapArrowRect && GV::BB_HeroFace) {
        const eng::RectTransform* centre = GV::BB_HeroFace->object().get<eng::RectTransform>();
        const eng::Vec2 centreAt = centre ? centre->anchoredPosition : eng::Vec2(0);
        // Both points are taken as directions from the anchor origin, not as a line from one to
        // the other. With the marker at (0, 100) and the face at (100, 0) the angle is -90, so the
        // arrow is set to 5 + 90 = 95 degrees.
        const float s = signedAngle(at, centreAt);
        GV::BB_mapArrowRect->object().transform().setLocalEulerAngles({0, 0, kArrowRestDegrees - s});
    }
    setText(GV::BB_MapDistance, hudtext::dialDistance(GV::fDirMapDist));
}

void drawBringBack(const KRX_Hero& hero) {
    const bool shown = groupShown(GV::bLowEnergy_Hero, GV::fLowEnergy_Hero_StrtTime);
    showGroup({GV::BB_HeroLifePercent, GV::BB_heroGreenBar, GV::BB_HeroNameText, GV::BB_heroRedBar}, shown);
    if (shown) {
        setFill(GV::BB_heroRedBar, 1.0f - GV::nHealth_hero);
        setText(GV::BB_HeroNameText, hudtext::playerName(GV::strNickName));
        setText(GV::BB_HeroLifePercent, hudtext::percent(GV::nHealth_hero));
    }
    setText(GV::BB_Timer, hudtext::timer(hero.nTimeLeft_in_BringBackMode));
    setShown(GV::BB_Tick, hero.bHasPicked_BBitem);
    // The cloud's state must step before the two drawings that read it; the cloud then disappears
    // and the map lesson opens in the same frame.
    stepSpeechCloud(hero);
    drawSpeechCloud();
    drawMapDemonstration(hero);
    drawMapDial(hero);
}

// Handles the missions that usesRobberChaseLayout turns down. The challenges arriving here are
// therefore those other than kick and throw, and they have their own counter widgets.
void drawMissionLayout(const KRX_Hero& hero, const KRX_Missions& mission) {
    switch (mission.nMissionType) {
        case MT_Collection:
            setText(GV::Single_CountVsTarget, hudtext::countVsTarget(hero.nCollectedItemCount, mission.nTargetCount));
            break;
        case MT_Challenges:
            setText(GV::ChallengeMsnCount, hudtext::countVsTarget(hero.nCollectedItemCount, mission.nTargetCount));
            setText(GV::ChallengeCoinCount, std::to_string(KRX_Constants::nNoOfCollectedCoins));
            break;
        case MT_WordFinding:
            drawWordFinding(hero);
            break;
        case MT_BringBackHere:
            drawBringBack(hero);
            break;
        case MT_MultipleCollection:
            drawMultipleCollection(hero, mission);
            break;
        default:
            break;
    }
}

// Decides which widgets draw_GameScreen writes. The game mode is tested before the mission, since
// an endless run takes the chase layout whatever mission data is loaded.
bool usesRobberChaseLayout(const KRX_Hero& hero, const KRX_Missions& mission) {
    if (hero.nGameMode == GMT_EndlessRun) return true;
    if (mission.nMissionType == MT_Catching) return true;
    return mission.nMissionType == MT_Challenges &&
           (mission.nChallengesInnerItemType == CT_Kick || mission.nChallengesInnerItemType == CT_Throw);
}

// The tutorial's hand: which gesture the run asks for now, none once the robber is being caught. A hand
// already showing stays as it is while the run asks for that same gesture, and gives way at once to the hand
// of another: a hint can turn straight into the next one (a thrown bottle's tap into the way to the next
// bottle), and the player must not be shown the old gesture.
void drawGestureHint(const KRX_Hero& hero) {
    const eng::Ref<eng::Object>& canvas = GV::TutorialHandTapCanvas;
    const bool visible = canvas && canvas->activeSelf();
    const int arrow = GV::nArrowAnimType;
    // An arrow type outside the table means no gesture is wanted. Inside it, type 3 (right) picks
    // hand 1 and type 0 (jump) picks hand 2.
    if (hero.nAIPlayerActionState == 0 && arrow >= 0 && arrow < static_cast<int>(std::size(kHandOfArrow))) {
        const int hand = kHandOfArrow[arrow];
        if (!visible || !TutorialHandTapScript::showsHand(hand)) TutorialHandTapScript::enableHandTap(hand);
    } else if (visible) {
        canvas->setActive(false);
    }
}

}  // namespace

void KRX_GameView::draw_GameScreen() {
    if (!pHero || !pHero->pMissionData) return;  // the canvases' boot showing runs before any run exists
    const KRX_Hero& hero = *pHero;
    const KRX_Missions& mission = *hero.pMissionData;
    if (usesRobberChaseLayout(hero, mission))
        drawRobberChase(hero, mission);
    else
        drawMissionLayout(hero, mission);
}

void KRX_GameView::drawPowerTimers() {
    if (!pKrxDispProp) return;
    const eng::Ref<eng::Text>* texts[] = {&SplPowerTimeText1, &SplPowerTimeText2, &SplPowerTimeText3};
    // Only the first three entries have a slot; with more, the oldest three keep counting down.
    const size_t shown = std::min(pKrxDispProp->size(), std::size(texts));
    const float t = now();
    for (size_t k = 0; k < shown; ++k) {
        const KRX_DisplayProperties& power = (*pKrxDispProp)[k];
        // The seconds left are cut to whole ones: a 10 s power started 3.2 s ago shows 6, and 0
        // stands during the last second. Finished entries are not removed here.
        setText(*texts[k], std::to_string(static_cast<int>(power.fTotTime - (t - power.fStrtTime))));
    }
}

void KRX_GameView::drawTutorialHud() {
    if (!pHero || !pHero->pMissionData) return;
    const KRX_Hero& hero = *pHero;
    // The hint comes before the robber test because lessons without a robber need it too; the
    // figures below are for lessons that have one.
    drawGestureHint(hero);
    if (hero.isAIplayerAvailable) {
        // The two chase lessons reuse the chase writers, but without the blinking, the coin count
        // and the heading that drawRobberChase adds.
        if (hero.nMissionID == TL_LearnToChase || hero.nMissionID == TL_CatchRobber) {
            writeChaseNamesAndEnergies(hero);
            writeEnemyFaceAndBars();
            setText(distanceBetweenTxt, hudtext::dialDistance(fDirMapDist));
        } else if (hero.nMissionID == TL_ThrowBottle || hero.nMissionID == TL_KickBall) {
            setText(Single_CountVsTarget,
                    hudtext::countVsTarget(hero.nCollectedItemCount, hero.pMissionData->nTargetCount));
        }
    }
}

void KRX_GameView::repaint() {
    switch (nScreenMode) {
        case Screen_GameScreen:
            draw_GameScreen();
            if (pHero && pHero->bSplPowersActivated) drawPowerTimers();
            break;
        case Screen_None:
            // Coming straight from the game screen, the run's figures keep being refreshed under
            // this mode. The power timers are not: they are written only in the game screen
            // itself.
            if (nPrevScreenMode == Screen_GameScreen) draw_GameScreen();
            break;
        case Screen_Tutorial:
            drawTutorialHud();
            break;
        default:
            break;
    }
}
