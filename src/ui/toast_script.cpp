/*
 * Times one toast with StartTime: created remembers the authored colours, shown restores them and
 * restarts the clock, and step fades both parts and then switches the object off.
 */
#include "ui/toast_script.h"

#include <algorithm>

ENG_REGISTER(ToastScript)

void ToastScript::describe(eng::Describer<ToastScript>&) {}

void ToastScript::created() {
    if (eng::Transform* bg = transform().find("ToastBg")) ToastBg = bg->object().get<eng::Image>();
    if (eng::Transform* t = transform().find("ToastBg/Tst_Txt")) ToastTxt = t->object().get<eng::Text>();
    if (ToastBg) BgClr = ToastBg->color;
    if (ToastTxt) TxtClr = ToastTxt->color;
}

void ToastScript::shown() {
    StartTime = 0;
    // A finished fade leaves alpha at 0, so without the stored colours a second showing would be
    // invisible.
    if (ToastBg) ToastBg->color = BgClr;
    if (ToastTxt) ToastTxt->color = TxtClr;
}

void ToastScript::step() {
    StartTime += eng::Time::deltaTime();
    if (StartTime > kLife) {
        object().setActive(false);
        return;
    }
    if (StartTime <= kHold) return;
    const float alpha = std::max(0.0f, kFadeFrom - (StartTime - kHold));
    if (ToastBg) ToastBg->color.a = alpha;
    if (ToastTxt) ToastTxt->color.a = alpha;
}

void ToastScript::hidden() {
    cancelInvoke();
    StartTime = 0;
}
