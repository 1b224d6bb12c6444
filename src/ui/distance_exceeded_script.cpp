/*
 * Closes itself in two timed stages: the text stands for kShownFor, then the slide-out clip gets
 * kCloseClip, so the end-of-run flags change about 3 s after showing.
 */
#include "ui/distance_exceeded_script.h"

#include "core/hero.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"
#include "ui/game_view.h"

ENG_REGISTER(DistanceExceededScript)

void DistanceExceededScript::describe(eng::Describer<DistanceExceededScript>& d) {
    d.method("closeAlert", &DistanceExceededScript::closeAlert)
        .method("closeAlertAfterTime", &DistanceExceededScript::closeAlertAfterTime);
}

void DistanceExceededScript::created() {
    if (eng::Transform* parent = transform().find("ParentObj"))
        contentTxt = parent->object().getInChildren<eng::Text>(true);
}

void DistanceExceededScript::shown() {
    invoke("closeAlert", kShownFor);
    if (contentTxt) contentTxt->text = KRX_GameView::sAlertText;
}

void DistanceExceededScript::closeAlert() {
    // Scheduled before the clip is looked up, so the banner closes even when there is no clip to
    // play.
    invoke("closeAlertAfterTime", kCloseClip);
    if (eng::Transform* parent = transform().find("ParentObj"))
        if (auto* clips = parent->object().get<eng::ClipAnimation>()) clips->play("AlertDisappearToRight");
}

void DistanceExceededScript::closeAlertAfterTime() {
    KRX_GameView::bOutOfEnergyTextAlert = false;
    KRX_AnimStatesCntrler::nGameOverAnimFinshd = 1;
    KRX_Hero* hero = KRX_GameView::pHero;
    // The manual ending is called off only when the energy has run out; otherwise the flag keeps
    // its value.
    if (hero && hero->PlayerObj && hero->PlayerObj->nEnergyMeter <= 0) hero->bMissionManualEnding = false;
    object().setActive(false);
}

void DistanceExceededScript::hidden() {
    // A close call left over from this showing could otherwise shut the next one early.
    cancelInvoke();
}
