// The countdown of a 24-hour period, as the wheel's next free spin and the more-games reward show it.

#include <cmath>

#include "economy/shop_texts.h"
#include "ui/game_view.h"

std::string KRX_GameView::dayCountdownText(double e) {
    using shoptext::remainder;
    double hours = 24 - remainder(e / 3600, 24);
    double minutes = 60 - remainder(e / 60, 60);
    double seconds = 60 - remainder(e, 60);
    if (hours == 24) hours = 0;
    if (minutes == 60) minutes = 0;
    if (seconds == 60) seconds = 0;
    hours = std::floor(hours), minutes = std::floor(minutes), seconds = std::floor(seconds);
    if (hours <= 0 && minutes <= 0 && seconds <= 0) return "24:00:00";
    return shoptext::twoDigits(hours) + " : " + shoptext::twoDigits(minutes) + " : " + shoptext::twoDigits(seconds);
}
