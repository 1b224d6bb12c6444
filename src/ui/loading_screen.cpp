/*
 * Counts up in fixed steps, so the pace does not depend on the frame rate; fixedStep moves tempVal
 * and acts on its thresholds, and repaint only copies it to the image.
 */
#include "ui/loading_screen.h"

ENG_REGISTER(LoadingScreen)

void LoadingScreen::describe(eng::Describer<LoadingScreen>&) {}

void LoadingScreen::created() {
    if (eng::Transform* fill = transform().find("CharacterClr"))
        CharacterColorFilling = fill->object().get<eng::Image>();
}

void LoadingScreen::firstStep() {
    tempVal = 0;
    eng::Object::keepAcrossScenes(&object());
    canSwitch = true;
    if (CharacterColorFilling) CharacterColorFilling->fillAmount = 0;
}

void LoadingScreen::fixedStep() {
    if (tempVal < 1) tempVal += kStepGain;
    // At 0.009 a step the twelfth step reaches about 0.108 and asks for the load; canSwitch then
    // drops, so later steps do not ask again.
    if (tempVal >= kStartLoadingAt && canSwitch) {
        async = eng::Scenes::loadAsync(kGameScene);
        canSwitch = false;
    }
    // Asked again at every step until both are gone; a second request is harmless.
    if (eng::Scenes::currentIndex() >= 0 && tempVal > kLeaveAfter) {
        if (eng::Object* camera = eng::Object::find("Loading Camera")) eng::Object::destroy(camera, kRemovalDelay);
        eng::Object::destroy(&object(), kRemovalDelay);
    }
}

void LoadingScreen::repaint() {
    if (CharacterColorFilling) CharacterColorFilling->fillAmount = tempVal;
}
