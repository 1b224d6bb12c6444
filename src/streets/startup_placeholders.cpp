// Filled by the streets code: the camera driver's own set-up and its per-frame view. Here only so that the
// hero controller's start-up links; remove this file when the camera code lands.

#include "streets/cam_control.h"

void KRX_CamControl::describe(eng::Describer<KRX_CamControl>&) {}
void KRX_CamControl::_Start() {}
void KRX_CamControl::lateStep() {}

ENG_REGISTER(KRX_CamControl)
