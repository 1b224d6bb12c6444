/*
 * Turns the facts of a screen change into an ordered list of HUD steps and touches no canvas
 * itself. chooseRunHud adds the pause-button, full-screen, hand-tap and power steps, then asks
 * chooseMainCanvas for a main row: chase HUD, tutorial lesson or running mission, tried in that
 * order. A false from these helpers means that no row applied, and chooseRunHud may then add
 * DisableAll. A later step can undo an earlier one, so the order of the pushes matters.
 */
#include "run/hud_choice.h"

#include "core/constants.h"
#include "missions/missions.h"
#include "run/tutorial_guidance.h"
#include "ui/screen_modes.h"

namespace hud {

namespace {
constexpr int kFullScreenModes[] = {Screen_MissionInfoScreen, Screen_MapScreen, Screen_Menu, Screen_PurchaseScreen,
                                    Screen_PauseScreen};
// On these screens a missing main row leaves the run canvases as they are, unless a level-up in an
// early mission hides them.
constexpr int kKeepWhileCatchScreens[] = {Screen_GameScreen, Screen_SurviveScreen, Screen_MapScreen,
                                          Screen_NotEnoughKeys, Screen_None};
constexpr int kLastCatchHidingLevel = 4;

// The bound of five is part of the parameter's type, so a list with another number of modes does
// not compile until the bound changes too.
bool oneOf(int screen, const int (&modes)[5]) {
    for (int m : modes)
        if (m == screen) return true;
    return false;
}

bool isJumpOrSlideChallenge(int kind) {
    return kind == CT_Jump || kind == CT_Slide;
}

// A chase, a catching mission and a kick or throw challenge share the chase HUD.
bool showsChaseHud(const HudFacts& f) {
    // Kick and throw challenges are taken here, before chooseMissionCanvas is asked, so that
    // function gives a canvas to jump and slide challenges alone.
    if (!f.missionMode || f.missionType == MT_Catching) return true;
    return f.missionType == MT_Challenges && (f.challengeKind == CT_Kick || f.challengeKind == CT_Throw);
}

// A tutorial lesson's HUD: the chase lessons keep the chase HUD, the kick and throw lessons the counter.
void chooseTutorialCanvas(int lesson, std::vector<Action>& out) {
    out.push_back({Step::HideTutorialWidgets});
    if (lesson == TL_LearnToChase || lesson == TL_CatchRobber) out.push_back({Step::Enable, ChaseGameCanvas});
    if (tutorial::isThrowOrKickLesson(lesson)) out.push_back({Step::Enable, SingleCollectionMissionCanvas});
}

// The HUD of a running mission by its kind; false when the kind has none.
bool chooseMissionCanvas(const HudFacts& f, std::vector<Action>& out) {
    switch (f.missionType) {
        case MT_Collection:
            out.push_back({Step::Enable, SingleCollectionMissionCanvas});
            return true;
        case MT_Challenges:
            if (!isJumpOrSlideChallenge(f.challengeKind)) return false;
            out.push_back({Step::Enable, ChallengeMissionCanvas});
            return true;
        case MT_WordFinding:
            out.push_back({Step::FillWordWidgets});
            out.push_back({Step::Enable, WordFindingCanvas});
            return true;
        case MT_BringBackHere:
            out.push_back({Step::Enable, BringBackItemMissionCanvas});
            return true;
        case MT_MultipleCollection:
            // Two or three collections have a canvas; another count returns false. The ticks are
            // hidden before the canvas is enabled, so it does not come up with old ones.
            if (f.multipleCollections == 3) {
                out.push_back({Step::HideTripleTicks});
                out.push_back({Step::Enable, TripleCollectionMissionCanvas});
                return true;
            }
            if (f.multipleCollections == 2) {
                out.push_back({Step::HideDoubleTicks});
                out.push_back({Step::Enable, DoubleCollectionMissionCanvas});
                return true;
            }
            return false;
        default:
            return false;
    }
}

// The main HUD row; false when no row applied.
bool chooseMainCanvas(const HudFacts& f, std::vector<Action>& out) {
    const bool running = f.screen == Screen_GameScreen;
    if (running && showsChaseHud(f)) {
        // The row counts as applied even when the canvas is already up and nothing is pushed; a
        // false here could make the caller add DisableAll.
        if (!f.chaseCanvasEnabled) out.push_back({Step::FillChaseWidgets});
        return true;
    }
    if (f.missionMode && f.missionId < f.tutorialLevelCount && f.screen == Screen_Tutorial) {
        chooseTutorialCanvas(f.missionId, out);
        return true;
    }
    return f.missionMode && running && chooseMissionCanvas(f, out);
}
}  // namespace

std::vector<Action> chooseRunHud(const HudFacts& f) {
    std::vector<Action> out;
    const bool running = f.screen == Screen_GameScreen;

    if (running) {
        // The bring-back demo mission gets no pause button while its alert is up; a daily
        // challenge with the same mission id does get it.
        const bool demoAlert = f.missionMode && f.missionId == KRX_Constants::nBB_Demo_LevelID && !f.dailyChallenge &&
                               f.bringBackDemoAlertUp;
        if (!demoAlert) out.push_back({Step::Enable, PauseButtonCanvas});
    } else {
        out.push_back({Step::HideHandTapObject});
    }

    for (int mode : kFullScreenModes)
        if (f.screen == mode) out.push_back({Step::ShowFullScreen, mode});

    // On the map with another number of unlocked levels neither step is added, so the hand-tap
    // canvas keeps its state.
    if (f.screen == Screen_MapScreen && f.unlockedMapLevels == 1) {
        out.push_back({Step::Enable, HandTapCanvas});
    } else if (f.screen != Screen_MapScreen) {
        out.push_back({Step::Disable, HandTapCanvas});
    }

    if (running) {
        out.push_back({f.powersActive ? Step::Enable : Step::Disable, SpecialPowerShowingCanvas});
    } else if (!f.powersActive) {
        // Off the game screen, active powers add no step here, though a later DisableAll still
        // hides their canvas.
        out.push_back({Step::Disable, SpecialPowerShowingCanvas});
    }

    if (!chooseMainCanvas(f, out)) {
        if (oneOf(f.screen, kKeepWhileCatchScreens)) {
            // DisableAll also covers the pause button and power canvas enabled above: with no main
            // row on the game screen, a level-up in mission 3 hides both, while one in mission 5
            // leaves them.
            if (f.levelUp && f.missionId <= kLastCatchHidingLevel) out.push_back({Step::DisableAll});
        } else {
            out.push_back({Step::DisableAll});
        }
    }

    // The screens that skip DisableAll still have to lose the pause button, hence a step of its
    // own.
    if (!running) out.push_back({Step::Disable, PauseButtonCanvas});
    return out;
}

}  // namespace hud
