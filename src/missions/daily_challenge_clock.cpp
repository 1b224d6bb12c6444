// The daily-challenge screen's count-down to the next challenge, "hh : mm : ss"; reading it adds a
// challenge that has come due.

#include <cmath>
#include <cstdio>

#include "core/hero.h"
#include "ui/game_view.h"

namespace {

constexpr double kMinute = 60;
constexpr double kHour = 3600;
constexpr double kHoursADay = 24;

}  // namespace

// Hours, minutes and seconds are counted down from a full unit with their fractions kept, so a whole hour
// elapsed reads "23 : 00 : 00", one second more "22 : 59 : 59", and nothing elapsed a fresh day.
std::string KRX_Hero::remainingTimeText(double elapsed) {
    const double s = std::fmod(elapsed, kMinute);
    const double m = std::fmod(elapsed / kMinute, kMinute);
    const double h = std::fmod(elapsed / kHour, kHoursADay);
    float H = static_cast<float>(kHoursADay - h);
    float M = static_cast<float>(kMinute - m);
    float S = static_cast<float>(kMinute - s);
    if (H == static_cast<float>(kHoursADay)) H = 0;
    if (M == static_cast<float>(kMinute)) M = 0;
    if (S == static_cast<float>(kMinute)) S = 0;
    H = std::floor(H);
    M = std::floor(M);
    S = std::floor(S);
    if (H <= 0 && M <= 0 && S <= 0) return "24 : 00 : 00";
    char text[32];
    std::snprintf(text, sizeof text, "%02d : %02d : %02d", static_cast<int>(H), static_cast<int>(M),
                  static_cast<int>(S));
    return text;
}

std::string KRX_Hero::getRemainingTimeFor_DailyChallenge() {
    const double elapsed = static_cast<double>(KRX_GameView::currentTimeSecs()) - fDaily_Challenge_AddedTime;
    const std::string text = remainingTimeText(elapsed);
    if (elapsed > static_cast<double>(dailyChallenge_Interval)) canAdd_DailyChallenge();
    return text;
}
