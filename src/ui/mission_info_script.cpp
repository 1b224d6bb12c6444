/*
 * Picks one panel from the hero's mission data, fills its captions and pictures, and runs the
 * popup on delayed calls. Showing it queues the tap prompt and the hand; a tap cancels those,
 * plays the exit clip and queues the hand-over to the run, with a plain hide just behind it.
 * Hiding the popup drops whatever is still queued. The hero and its mission data are shared
 * through KRX_GameView and must be set before a panel can be chosen.
 */
#include "ui/mission_info_script.h"

#include <string>

#include "core/animator.h"
#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/tutorial_levels.h"
#include "missions/missions.h"
#include "robbers/ai_player.h"
#include "streets/anim_states_cntrler.h"
#include "ui/game_view.h"
#include "ui/popup_parts.h"
#include "ui/screen_modes.h"

namespace {

using GV = KRX_GameView;

// A fixed delay, not read from the clip: if the clip's length changes, this has to change with it
// or the prompt and the run start come early or late.
constexpr float kSlideSeconds = 1.0f;  // the briefing's slide in and slide out
constexpr float kHandAfter = 3.0f;     // the hand appears when no tap came
// Just after kSlideSeconds, so the hand-over at 1.0 s comes first and this hide only matters when
// that one returned early for want of a hero or mission data.
constexpr float kHideAfterClose = 1.1f;
constexpr int kBottleMission = 1, kBallMission = 2;
constexpr float kIdleToRunFrom = 0.35f;  // of the clip: the hero is already leaning into his run
constexpr float kMusicStepSeconds = 0.1f;
constexpr int kRunningAnimState = 1;
const char* const kNoPicture = "Null";

// In the order of the Panel enum, because created looks the panels up by index; a new panel needs
// its place in both.
const char* const kPanelNames[] = {"CatchRobber",      "FindWord",         "BringBack",
                                   "DoubleCollection", "TripleCollection", "SingleCollection"};

eng::Sprite* at(const std::vector<eng::Sprite*>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : nullptr;
}

// A collection item's picture: the template's own, else the one the hero controller holds.
eng::Sprite* itemPicture(const std::vector<eng::Sprite*>& own, int kind) {
    // The fallback serves both a list that is too short and an empty entry within it.
    if (eng::Sprite* s = at(own, kind)) return s;
    return GV::pHero ? at(GV::pHero->CanvasCollectionImg, kind) : nullptr;
}

// A null sprite leaves the image as it is, which singlePicture relies on when it has no picture to
// offer.
void setPicture(eng::Object& panel, const char* name, eng::Sprite* sprite) {
    if (eng::Object* o = popup::findNamed(panel, name))
        if (auto* image = o->get<eng::Image>(); image && sprite) image->sprite = sprite;
}

void setCaption(eng::Object& panel, const char* name, const std::string& text) {
    if (eng::Text* t = popup::textNamed(panel, name)) t->text = text;
}

// A missing row or column reads as 0. For a target that shows "0"; for an item type it means the
// picture of kind 0, not a blank.
int targetOfKind(const KRX_Missions& m, int k, int column) {
    if (k >= static_cast<int>(m.nMultipleCollectionDatas.size())) return 0;
    const auto& row = m.nMultipleCollectionDatas[k];
    return column < static_cast<int>(row.size()) ? row[column] : 0;
}

}  // namespace

void MissionInfoScript::describe(eng::Describer<MissionInfoScript>& d) {
    // The first names include the strings passed to invoke below, so renaming a method means
    // changing both places.
    d.method("HS_TapToContinue", &MissionInfoScript::HS_TapToContinue)
        .method("HS_CloseMissionInfo", &MissionInfoScript::HS_CloseMissionInfo)
        .method("MissionInfoTopToBottomComplete", &MissionInfoScript::MissionInfoTopToBottomComplete)
        .method("ShowHandTapAnim", &MissionInfoScript::ShowHandTapAnim)
        .method("MissionInfoBottomToTopComplete", &MissionInfoScript::MissionInfoBottomToTopComplete)
        .method("closeAlertAfterTime", &MissionInfoScript::closeAlertAfterTime)
        .field("CollecttionImage", &MissionInfoScript::CollecttionImage)
        .field("Jump_img", &MissionInfoScript::Jump_img)
        .field("Slide_img", &MissionInfoScript::Slide_img)
        .field("Ball_img", &MissionInfoScript::Ball_img)
        .field("Bottle_img", &MissionInfoScript::Bottle_img)
        .field("AiFaceImg", &MissionInfoScript::AiFaceImg)
        .field("GameIcon_img", &MissionInfoScript::GameIcon_img);
}

void MissionInfoScript::created() {
    eng::Object* master = popup::findNamed(object(), "MasterObj");
    // Without "MasterObj" no part is bound, and currAnim stays null.
    if (!master) return;
    currAnim = master->get<eng::ClipAnimation>();
    for (int p = 0; p < kPanels; ++p) panels[p] = popup::findNamed(*master, kPanelNames[p]);
    tapToContinue = popup::findNamed(*master, "TapToContinue");
    if (tapToContinue) tapText = tapToContinue->getInChildren<eng::Text>(true);
    hand = popup::findNamed(*master, "HandTapMissionInfo");
}

// With no clip bound this answers false, so neither the tap nor Back waits for an animation.
bool MissionInfoScript::sliding() const {
    return currAnim && currAnim->isPlaying();
}

void MissionInfoScript::shown() {
    popup::setActive(hand, false);
    popup::setActive(tapToContinue, false);
    // The tap prompt arrives after 1 second and the hand after 3, so the player has two seconds
    // with the prompt alone.
    invoke("MissionInfoTopToBottomComplete", kSlideSeconds);
    invoke("ShowHandTapAnim", kHandAfter);
    choosePanel();
}

void MissionInfoScript::showPanel(Panel p) {
    for (int i = 0; i < kPanels; ++i) popup::setActive(panels[i], i == p);
}

// Reads the hero and its mission data unchecked; choosePanel has tested both before it calls here.
void MissionInfoScript::fillCollection(Panel p, int kinds) {
    eng::Object* panel = panels[p];
    if (!panel) return;
    const KRX_Missions& m = *GV::pHero->pMissionData;
    setCaption(*panel, "CollectBelow", GV::MissionInfo);
    for (int k = 0; k < kinds; ++k) {
        // Widgets are numbered from 1 and data rows from 0: row 0 fills "NumObj1" and
        // "CollectImg1".
        const std::string n = std::to_string(k + 1);
        setCaption(*panel, ("NumObj" + n).c_str(), std::to_string(targetOfKind(m, k, MCD_Target)));
        setPicture(*panel, ("CollectImg" + n).c_str(), itemPicture(CollecttionImage, targetOfKind(m, k, MCD_ObjType)));
    }
}

eng::Sprite* MissionInfoScript::singlePicture() const {
    const KRX_Hero& hero = *GV::pHero;
    const KRX_Missions& m = *hero.pMissionData;
    // The template's picture, else the hero controller's of the same thing.
    eng::Sprite* const ball = Ball_img ? Ball_img : hero.Ball_Img;
    eng::Sprite* const bottle = Bottle_img ? Bottle_img : hero.Bottle_Img;
    // These two missions are settled by their number before the mission type is looked at. A daily
    // challenge skips both tests, so there the type alone decides.
    if (!GV::bDailyChallenge && hero.nMissionID == kBottleMission) return bottle;
    if (!GV::bDailyChallenge && hero.nMissionID == kBallMission) return ball;
    if (m.nMissionType == MT_Challenges) {
        switch (m.nChallengesInnerItemType) {
            case CT_Kick:
                return ball;
            case CT_Throw:
                return bottle;
            case CT_Jump:
                return Jump_img ? Jump_img : hero.Jump_Img;
            case CT_Slide:
                return Slide_img ? Slide_img : hero.Slide_Img;
            default:
                return nullptr;  // jump and slide together keeps the last picture
        }
    }
    return itemPicture(CollecttionImage, m.nCollectionInnerItemType);
}

void MissionInfoScript::choosePanel() {
    KRX_Hero* hero = GV::pHero;
    if (!hero || !hero->pMissionData) return;  // shown once at boot, before any mission exists
    const KRX_Missions& m = *hero->pMissionData;
    // The texture name "Null" marks a briefing without an item picture: the word panel or the
    // robber panel. With any other name the mission type picks among the item panels.
    if (GV::pMissionInfo_TextureName == kNoPicture) {
        if (m.nMissionType == MT_WordFinding) {
            showPanel(FindWord);
            if (eng::Object* p = panels[FindWord]) {
                setCaption(*p, "FindTheWord", GV::MissionInfo);
                setCaption(*p, "Word", m.WordTobeFind);
            }
        } else {
            showPanel(CatchRobber);
            if (eng::Object* p = panels[CatchRobber]) {
                setCaption(*p, "CatchTxt", GV::MissionInfo);
                // The chase lesson has its own picture; other missions take the robber's face by
                // index, and an index outside the list leaves the face already on the panel.
                eng::Sprite* face = hero->nMissionID == TL_LearnToChase
                                        ? hero->LearnToChase_Img
                                        : at(hero->enemyFaceSprite, hero->nAIPlayerIndex);
                setPicture(*p, "AI_Face", face);
            }
        }
    } else if (m.nMissionType == MT_MultipleCollection) {
        // Any count other than 3 gets the two-item panel, and the same choice sets how many rows
        // are filled.
        const Panel p = m.nNumOfMultipleCollection == 3 ? TripleCollection : DoubleCollection;
        showPanel(p);
        fillCollection(p, p == TripleCollection ? 3 : 2);
    } else if (m.nMissionType == MT_BringBackHere) {
        showPanel(BringBack);
        if (eng::Object* p = panels[BringBack]) {
            setPicture(*p, "BB_Img", at(hero->CanvasBringBack, m.nBringBackItemInnerType));
            setCaption(*p, "BringBackTxt", GV::MissionInfo);
        }
    } else {
        showPanel(SingleCollection);
        if (eng::Object* p = panels[SingleCollection]) {
            setCaption(*p, "CollectBelow", GV::MissionInfo);
            setCaption(*p, "NumObj", std::to_string(m.nTargetCount));
            setPicture(*p, "CollectImg", singlePicture());
        }
    }
}

void MissionInfoScript::MissionInfoTopToBottomComplete() {
    popup::setText(tapText, KRX_Constants::Tap + "...");
    popup::setActive(tapToContinue, true);
    popup::setActive(hand, false);
}

void MissionInfoScript::ShowHandTapAnim() {
    popup::setActive(hand, true);
}

void MissionInfoScript::HS_TapToContinue() {
    // Taps during the slide in are dropped, and so is a second tap while the exit clip plays,
    // which would otherwise queue the run start again.
    if (sliding()) return;
    // Must come before the new calls are queued, or it would cancel them too. Without it, a tap at
    // 2.5 s would still bring the hand up at 3 s, in the middle of the slide out.
    cancelInvoke();
    popup::setActive(tapToContinue, false);
    popup::setActive(hand, false);
    invoke("MissionInfoBottomToTopComplete", kSlideSeconds);
    HS_CloseMissionInfo(true);
    GV::bShowMissionTapToContinue = false;
    KRX_Hero* hero = GV::pHero;
    // Only the bring-back demo level, played as a normal mission, also lifts the freeze on the
    // tap.
    if (hero && hero->nGameMode == GMT_Missions && hero->nMissionID == KRX_Constants::nBB_Demo_LevelID &&
        !GV::bDailyChallenge) {
        GV::bBringBackDemoTapToContinueAlert = false;
        GV::freezeGame(false);
    }
}

void MissionInfoScript::HS_CloseMissionInfo(bool sound) {
    if (sound) popup::click();
    if (currAnim) currAnim->play("AlertDisappearToTop");
    invoke("closeAlertAfterTime", kHideAfterClose);
}

void MissionInfoScript::closeAlertAfterTime() {
    object().setActive(false);
}

void MissionInfoScript::MissionInfoBottomToTopComplete() {
    KRX_Hero* hero = GV::pHero;
    if (!hero || !hero->pMissionData) return;
    const float now = static_cast<float>(eng::Time::time());
    // The last tutorial number already runs as a normal mission: with a count of 5, missions 0 to
    // 3 go to the tutorial screen and 4 onwards to the game screen. A daily challenge goes to the
    // game screen whatever the mission number.
    if (hero->nMissionID >= hero->nTutorialLevelCount - 1 || GV::bDailyChallenge) {
        GV::setScreenMode(Screen_GameScreen);
        if (hero->pMissionData->nMissionType == MT_BringBackHere) {
            GV::bBringBackAlert = true;
            GV::bBringBackAlert_Alpha = false;
            // Both alert clocks start from one reading of the time, so they cannot drift apart.
            GV::fBringBack_Alert_StrtTime = GV::fBringBack_Alert_Alpha_StartTime = now;
            GV::sBringBackAlertText = KRX_Constants::GoForIt;
            GV::sBringBackDemoText = KRX_Constants::MapToItem;
        }
    } else {
        GV::nArrowAnimType = -1;
        GV::setScreenMode(Screen_Tutorial);
        KRX_Hero::bMissionIntro = true;
    }
    // If the robbery scene is still going, the screen mode and the mission clock are set here but
    // the hero is not put into his run.
    if (KRX_Hero::bRobbingSceneFinished) startRun();
    hero->MusicAudioSelector();
    hero->invokeRepeating("StopMusicWithFadeAndPlayAnother", 0, kMusicStepSeconds);
    // The pause popup's Quit measures play from this value: begun at time 50, the clock holds 49,
    // and a pause at 60 counts 11 seconds.
    hero->dMissionStrtTime = eng::Time::time() - 1.0;  // the mission clock starts a second ahead
    object().setActive(false);
}

// The caller has checked the hero. The hero's and the robber's animation states are set to the
// same running value, the robber's only when one is available and has a controller.
void MissionInfoScript::startRun() {
    KRX_Hero::bMissionIntro = true;
    if (eng::Animator* a = KRX_AnimStatesCntrler::HeroAnimator) a->play("IdleToRun", 0, kIdleToRunFrom);
    if (GV::pAnim_MissionCompleted_star1) GV::pAnim_MissionCompleted_star1->resetAllValues();
    KRX_AnimStatesCntrler::nHeroAnimState = kRunningAnimState;
    if (GV::pHero->isAIplayerAvailable && KRX_AIPlayer::pAIPlayerAnimController)
        KRX_AIPlayer::pAIPlayerAnimController->nHeroAnimState = kRunningAnimState;
}

void MissionInfoScript::step() {
    // Back is ignored while a clip plays, so it cannot interrupt a run start that a tap has
    // already queued.
    if (sliding() || !popup::backReleased(object())) return;
    // Leaves without starting the run.
    object().setActive(false);
    if (GV::bDailyChallenge) {
        GV::setScreenMode(Screen_DailyChallenge);
    } else {
        // The pause popup's Quit makes the same reset when it leaves a mission.
        if (GV::pHero) GV::pHero->nLastLoadedLevel = 0;
        GV::setScreenMode(Screen_MapScreen);
    }
}

void MissionInfoScript::hidden() {
    popup::setActive(hand, false);
    // choosePanel may return before it picks a panel, so one left active here could show up again
    // at the next showing.
    for (auto& p : panels) popup::setActive(p, false);
    cancelInvoke();  // so the close's hide never runs after the run has started
}

ENG_REGISTER(MissionInfoScript)
