// The robbery that opens a chase and the first tutorials: the bag sits in the heroine's hand, the robber
// snatches it and runs along a fixed curve onto the chase street, and once he is nearly the start gap
// away the hero joins the street along a curve of his own.

#include <glm/glm.hpp>

#include "core/animator.h"
#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/sound_ids.h"
#include "robbers/ai_player.h"
#include "run/run_animators.h"
#include "run/tutorial_guidance.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace {

// The robbery scene's fixed points (world units). The robber walks a curve from the bend to the chase
// street's first point (the start only shapes its first stretch), grabs the bag from the heroine near its
// end and looks at one spot all the while; then the hero joins along a curve of his own. The robber comes
// in from the right of the waiting camera and keeps 0.45 from it. The bend sits 1.4994 from the street's
// first point: that length sets how long the walk, and so the intro, takes.
constexpr eng::Vec3 kSnatchStart{0.255f, 0.04f, -71.544f};
constexpr eng::Vec3 kSnatchBend{0.9176f, 0.04f, -71.0335f};
constexpr eng::Vec3 kSnatchLook{0.88f, 0.042f, -68.22f};
constexpr float kSnatchGrabShare = 0.75f;  // of the bend-to-street distance: the grab plays beyond it
constexpr float kSnatchRate = 0.65f;       // per second
constexpr float kSlapVolume = 0.1f;
constexpr eng::Vec3 kJoinStart{1.1f, 0.042f, -69.751f};
constexpr eng::Vec3 kJoinBend{0.583f, 0, -69.652f};
constexpr float kJoinRate = 1.05f;  // of the curve per second
constexpr float kJoinCap = 1.75f;
constexpr float kJoinLaneShiftUntil = 0.05f;
constexpr float kBagInHeroineHandYaw = 80;  // degrees about the vertical axis
constexpr float kJoinGapMargin = 2;         // world units short of the start gap

}  // namespace

void KRX_Hero::robberyIntro() {
    holdBagInHeroineHand();
    if (bMissionIntro && bStrtButton && !bAIplayerStart) snatchBag();
    joinChase();
}

// The bag sits in the heroine's hand until the robber takes it, then in his.
void KRX_Hero::holdBagInHeroineHand() {
    if (!Endless_Bag || bAIplayerStart) return;
    if (!Heroine_Wrist)
        Heroine_Wrist = eng::Object::find(std::string(KRX_Constants::Heroine_String) + KRX_Constants::Path_Hero_Wrist);
    eng::Transform& bag = Endless_Bag->transform();
    if (bBagInHeroinHand && KRX_AIPlayer::AI_Wrist && KRX_AIPlayer::AI_Player) {
        bag.setPosition(KRX_AIPlayer::AI_Wrist->transform().position());
        bag.setRotation(KRX_AIPlayer::AI_Player->transform().rotation());
    } else if (!bBagInHeroinHand && Heroine_Wrist && Heroine) {
        bag.setPosition(Heroine_Wrist->transform().position());
        bag.setRotation(Heroine->transform().rotation() * eng::math::euler(0, kBagInHeroineHandYaw, 0));
    }
}

// The robber walks along the curve onto the chase street, then plays the grab.
void KRX_Hero::snatchBag() {
    const auto& chaseStreet = PlayerObj->pointPos[krx_streets::kChaseStartStreet];
    const eng::Vec3 p2 = chaseStreet[0], p3 = chaseStreet[1];
    if (fdist_robbingscene > kSnatchGrabShare * glm::distance(kSnatchBend, p2)) {
        if (run_anim::robberState() != Human_Anim_Grab) {
            run_anim::setRobberState(Human_Anim_Grab);
            playSound(Sound_Slap, kSlapVolume);
        }
    } else {
        if (!KRX_AIPlayer::AI_Player) KRX_AIPlayer::init_AiplayerComponents();
        if (KRX_AIPlayer::AI_Player) {
            KRX_AIPlayer::AI_Player->transform().setPosition(
                KRX_PathInfo::CurvePoints(kSnatchStart, kSnatchBend, p2, p3, fdist_robbingscene));
        }
        fdist_robbingscene += kSnatchRate * eng::Time::deltaTime();
        run_anim::setRobberState(Human_Anim_Walking);
    }
    if (KRX_AIPlayer::AI_Player) KRX_AIPlayer::AI_Player->transform().lookAt(kSnatchLook);
}

// The hero joins the street once the robber is nearly the start gap away; the run starts at the curve's end.
void KRX_Hero::joinChase() {
    const auto& chaseStreet = PlayerObj->pointPos[krx_streets::kChaseStartStreet];
    const bool robberAway =
        KRX_AIPlayer::AI_PlayerObj &&
        KRX_AIPlayer::AI_PlayerObj->fDistFrmStrtPnt > KRX_Constants::INITIAL_DISTGAP_BTW_HERO_ENEMY - kJoinGapMargin;
    if (!(bMissionIntro && bStrtButton && bAIplayerStart && robberAway)) return;
    bCamStartFollow = true;
    if (fTime_robbScene >= 1) {
        bRobbingSceneFinished = true;
        if (eng::Animator* a = run_anim::heroAnimator()) a->speed = KRX_Constants::nAnimation_Default_Spd;
        // The guided tutorial levels stay on the tutorial's screen.
        if (nGameMode == GMT_EndlessRun || !tutorial::isGuidedLevel(nMissionID)) {
            KRX_GameView::setScreenMode(Screen_GameScreen);
        }
        if (!run_anim::heroPlaying("Running")) run_anim::playHero("Running");
        return;
    }
    if (!run_anim::heroPlaying("LeftLaneShift") && fTime_robbScene < kJoinLaneShiftUntil) {
        run_anim::playHero("LeftLaneShift");
    }
    KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Running;
    if (player) {
        player->transform().setPosition(
            KRX_Animator::Bezier_3D(kJoinStart, kJoinBend, chaseStreet[1], fTime_robbScene, kJoinCap));
        player->transform().lookAt(chaseStreet[2]);
    }
    fTime_robbScene += kJoinRate * eng::Time::deltaTime();
}
