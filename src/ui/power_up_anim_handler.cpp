/*
 * Looks up the object's clip at each appearance and plays it if there is one.
 */
#include "ui/power_up_anim_handler.h"

ENG_REGISTER(PowerUpAnimHandler)

void PowerUpAnimHandler::describe(eng::Describer<PowerUpAnimHandler>&) {}

void PowerUpAnimHandler::shown() {
    currAnimation = object().get<eng::ClipAnimation>();
    if (currAnimation) currAnimation->play();
}
