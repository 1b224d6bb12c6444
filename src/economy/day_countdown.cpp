// The countdown of a 24-hour period, as the wheel's next free spin and the more-games reward show it.

#include <cmath>

#include "economy/shop_texts.h"
#include "ui/game_view.h"

std::string KRX_GameView::dayCountdownText(double e) {
    const shoptext::DayLeft left = shoptext::dayLeft(e);
    const double hours = std::floor(left.hours), minutes = std::floor(left.minutes), seconds = std::floor(left.seconds);
    if (hours <= 0 && minutes <= 0 && seconds <= 0) return "24:00:00";
    return shoptext::twoDigits(hours) + " : " + shoptext::twoDigits(minutes) + " : " + shoptext::twoDigits(seconds);
}
