// The run HUD's canvases on the hero controller's side: after every screen change the choice of canvases
// is carried out on the canvas registry and the game view's full-screen canvases.

#include <initializer_list>

#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "missions/map_api.h"
#include "missions/missions.h"
#include "run/hud_choice.h"
#include "streets/path_info.h"
#include "ui/canvas_manager.h"
#include "ui/game_view.h"
#include "ui/hud_texts.h"
#include "ui/screen_modes.h"

namespace {

// Only ever switches an object on, and leaves one that is already active alone.
void activate(const eng::Ref<eng::Object>& o) {
    if (o && !o->activeSelf()) o->setActive(true);
}

// The full-screen canvas a screen mode shows.
const eng::Ref<eng::Object>* fullScreenCanvas(int screen) {
    // The result points at the game view's own reference, which may itself be empty, so the object
    // behind it still needs a check. Modes without a full-screen canvas give null.
    switch (screen) {
        case Screen_MissionInfoScreen:
            return &KRX_GameView::MissionInfoCanvas;
        case Screen_MapScreen:
            return &KRX_GameView::MapScreenCanvas;
        case Screen_Menu:
            return &KRX_GameView::MenuScreenCanvas;
        case Screen_PurchaseScreen:
            return &KRX_GameView::ShopScreenCanvas;
        case Screen_PauseScreen:
            return &KRX_GameView::PauseButtonCanvas;
        default:
            return nullptr;
    }
}

// Switches the whole object that carries the widget, not just the component; a missing widget is
// skipped.
template <class W>
void showWidget(const eng::Ref<W>& w, bool on) {
    if (w) w->object().setActive(on);
}

void setText(const eng::Ref<eng::Text>& t, const std::string& text) {
    if (t) t->text = text;
}

void setFill(const eng::Ref<eng::Image>& i, float fill) {
    if (i) i->fillAmount = fill;
}

}  // namespace

// Picks a layout for the chase canvas: heading and score outside missions, a count against the
// target for challenges, and distance, time or neither for catching missions. A mission without a
// record is treated like a run outside missions. Other mission types leave these widgets as they
// were, and the life bars are set in every case.
void KRX_Hero::fillChaseWidgets() {
    using V = KRX_GameView;
    const KRX_Missions* m = pMissionData.get();
    const bool mission = nGameMode == GMT_Missions && m;
    if (!mission) {
        showWidget(V::ChallengeImg, false);
        showWidget(V::ChallengeCountTxt, false);
        showWidget(V::headingTxt, true);
        showWidget(V::scoreTxt, true);
    } else if (m->nMissionType == MT_Challenges) {
        showWidget(V::ChallengeImg, true);
        showWidget(V::headingTxt, false);
        showWidget(V::scoreTxt, false);
        setText(V::ChallengeCountTxt, hudtext::countVsTarget(nCollectedItemCount, m->nTargetCount, " / "));
        showWidget(V::ChallengeCountTxt, true);
    } else if (m->nMissionType == MT_Catching) {
        showWidget(V::ChallengeImg, false);
        showWidget(V::ChallengeCountTxt, false);
        // Energy missions hide both texts, so the branches below have wording for distance and
        // time only.
        const bool shown = m->nCatchingInnerItemType != CT_Energy;
        showWidget(V::headingTxt, shown);
        showWidget(V::scoreTxt, shown);
        if (m->nCatchingInnerItemType == CT_Dist) {
            setText(V::headingTxt, KRX_Constants::Distance);
            // The cast drops the fraction, so 99.9 counts as 99 and the target is not shown as
            // reached early.
            const int metres =
                static_cast<int>(PlayerObj->fTotDistTraveled * KRX_Constants::GAME_TO_REAL_WORLD_DIST_MULTIPLIER);
            setText(V::scoreTxt, hudtext::countVsTarget(metres, m->nTargetCount, " / "));
        } else if (m->nCatchingInnerItemType == CT_Time) {
            setText(V::headingTxt, KRX_Constants::Time);
            // The whole seconds left, as the frame's HUD shows them and the time limit counts them.
            const double left = m->nTargetCount - (eng::Time::time() - dMissionStrtTime);
            // With a target of 60 and 12.4 seconds gone, 47.6 are left and 47 is passed on. A
            // pause costs nothing here, because the mission's start is moved on by the pause's
            // length.
            setText(V::scoreTxt, hudtext::timer(static_cast<int>(left)));
        }
    }
    // The red bar shows the health lost: health 0.75 fills a quarter of it.
    setFill(V::heroLifeRedBar, 1 - V::nHealth_hero);
    setFill(V::EnemyLifeRedBar, 1 - V::nHelath_Enemy);
}

// Only sets texts and the life bar. Unlike the chase widgets' step, the step that calls this does
// not enable a canvas, so that takes an action of its own.
void KRX_Hero::fillWordWidgets() {
    using V = KRX_GameView;
    setText(V::WF_Heading, KRX_Constants::Time);
    // The time left is the mission check's to count; the HUD only shows it.
    setText(V::WF_TimeCount, hudtext::timer(nTimeLeft_in_WordFindingMode));
    setFill(V::WF_LifeBarHeroRed, 1 - V::nHealth_hero);
    setText(V::WF_NickName, hudtext::playerName(V::strNickName));
    setText(V::WF_HeroLifePercent, hudtext::percent(V::nHealth_hero));
}

void KRX_Hero::disableAllCanvas() {
    // Reaches just the canvases listed in hud::kRunCanvases, through the registry.
    for (CanvasName canvas : hud::kRunCanvases) CanvasManager::enableCanvas(canvas, false);
}

namespace {

// What the canvas choice depends on, read from the hero, the game view and the mission record.
hud::HudFacts runHudFacts(const KRX_Hero& h) {
    // The record may be absent; the facts drawn from it are then 0, as is the unlocked level
    // without a map object, so the choice can still be made.
    const KRX_Missions* record = h.pMissionData.get();
    hud::HudFacts f;
    f.screen = KRX_GameView::nScreenMode;
    f.missionMode = h.nGameMode == GMT_Missions;
    f.missionType = record ? record->nMissionType : 0;
    f.challengeKind = record ? record->nChallengesInnerItemType : 0;
    f.missionId = h.nMissionID;
    f.tutorialLevelCount = h.nTutorialLevelCount;
    f.dailyChallenge = KRX_GameView::bDailyChallenge;
    f.bringBackDemoAlertUp = KRX_GameView::bBringBackDemoTapToContinueAlert;
    f.unlockedMapLevels = KRX_GameView::pMapObj ? KRX_GameView::pMapObj->getUnlockedLevel() : 0;
    f.powersActive = h.bSplPowersActivated;
    f.levelUp = h.bLevelUp;
    f.multipleCollections = record ? record->nNumOfMultipleCollection : 0;
    // Read before any action is carried out, so it tells how the canvas stood when the choice
    // began.
    f.chaseCanvasEnabled = CanvasManager::isCanvasEnabled(ChaseGameCanvas);
    return f;
}

void hideHandTapObject() {
    const eng::Ref<eng::Object>& hand = KRX_GameView::TutorialHandTapCanvas;
    if (hand && hand->activeSelf()) hand->setActive(false);
}

void hideTutorialWidgets() {
    showWidget(KRX_GameView::ChallengeImg, false);
    showWidget(KRX_GameView::headingTxt, false);
    showWidget(KRX_GameView::scoreTxt, false);
    showWidget(KRX_GameView::ChallengeCountTxt, false);
}

// Takes pointers so that the references themselves are not copied into the list.
void hideTicks(std::initializer_list<const eng::Ref<eng::Image>*> ticks) {
    for (const eng::Ref<eng::Image>* tick : ticks) showWidget(*tick, false);
}

// Carries out one chosen action. The meaning of arg depends on the step: a canvas for Enable and
// Disable, a screen mode for ShowFullScreen; the other steps ignore it.
void carryOut(KRX_Hero& h, const hud::Action& a) {
    using V = KRX_GameView;
    switch (a.step) {
        case hud::Step::Enable:
            CanvasManager::enableCanvas(a.arg, true);
            break;
        case hud::Step::Disable:
            CanvasManager::enableCanvas(a.arg, false);
            break;
        case hud::Step::DisableAll:
            h.disableAllCanvas();
            break;
        case hud::Step::HideHandTapObject:
            hideHandTapObject();
            break;
        case hud::Step::ShowFullScreen:
            if (const eng::Ref<eng::Object>* canvas = fullScreenCanvas(a.arg)) activate(*canvas);
            break;
        case hud::Step::FillChaseWidgets:
            // Filled before the canvas is enabled, so it does not come up with the texts of an
            // earlier state.
            h.fillChaseWidgets();
            CanvasManager::enableCanvas(ChaseGameCanvas, true);
            break;
        case hud::Step::FillWordWidgets:
            h.fillWordWidgets();
            break;
        case hud::Step::HideTutorialWidgets:
            hideTutorialWidgets();
            break;
        case hud::Step::HideTripleTicks:
            hideTicks({&V::Triple_Tick1, &V::Triple_Tick2, &V::Triple_Tick3});
            break;
        case hud::Step::HideDoubleTicks:
            hideTicks({&V::Double_Tick1, &V::Double_Tick2});
            break;
    }
}

}  // namespace

void KRX_Hero::HandlingCanvasManager() {
    // The facts are gathered and the list is chosen once, before the loop body first runs, so an
    // action that disables canvases cannot change the choice halfway. Actions run in list order:
    // where two touch the same canvas, the later one decides.
    for (const hud::Action& a : hud::chooseRunHud(runHudFacts(*this))) carryOut(*this, a);
}
