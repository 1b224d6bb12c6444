#include "economy/wheel_amount.h"

ENG_REGISTER(WheelAmount)

void WheelAmount::describe(eng::Describer<WheelAmount>& d) {
    d.field("upright", &WheelAmount::upright);
}

bool WheelAmount::readsBackwards(eng::Vec3 line, eng::Vec3 cameraRight, eng::Vec3 cameraUp) {
    return glm::dot(line, cameraRight - kDownward * cameraUp) < 0;
}

void WheelAmount::lateStep() {
    // The wheel turns under its stand: this object's parent is the wheel, and the wheel's parent the stand,
    // which also holds the camera.
    eng::Transform* wheel = transform().parent();
    eng::Transform* stand = wheel ? wheel->parent() : nullptr;
    if (!stand) return;
    if (upright) {
        transform().setRotation(stand->rotation());
        return;
    }
    // The amount is modelled as seen from behind the face, so its line runs along its -x.
    const auto* camera = stand->object().getInChildren<eng::Camera>(true);
    if (camera && readsBackwards(-transform().right(), camera->transform().right(), camera->transform().up()))
        transform().rotate(eng::Vec3(0, 0, 180));
}
