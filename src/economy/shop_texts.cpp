/*
 * Fills placeholders in shop texts and turns elapsed seconds into countdown parts. The parts stay
 * fractional until twoDigits cuts them or minutesAndSeconds floors them.
 */
#include "economy/shop_texts.h"

#include <cmath>

#include <fmt/format.h>

#include "core/hero.h"
#include "core/translator.h"

namespace shoptext {

std::string tr(const std::string& key) {
    return KRX_Hero::pKrxTranslator ? KRX_Hero::pKrxTranslator->getString(key) : std::string();
}

std::string replaced(std::string text, const std::string& what, const std::string& with) {
    if (what.empty()) return text;
    // The search resumes after the inserted text, so a replacement that contains the placeholder
    // is not replaced again.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::string twoDigits(double value) {
    return fmt::format("{:02}", (long long)value);
}

double remainder(double a, double b) {
    return std::fmod(a, b);
}

DayLeft dayLeft(double e) {
    // After 3661 seconds this gives about 22.98, 58.98 and 59, shown as 22, 58 and 59.
    DayLeft left{24 - remainder(e / 3600, 24), 60 - remainder(e / 60, 60), 60 - remainder(e, 60)};
    if (left.hours == 24) left.hours = 0;
    if (left.minutes == 60) left.minutes = 0;
    if (left.seconds == 60) left.seconds = 0;
    return left;
}

VideoWait videoWait(double e, double intervalMinutes, double intervalSeconds) {
    // Past the interval the dividend is negative and fmod keeps its sign, so over() becomes true.
    VideoWait w{remainder(intervalMinutes - e / 60, intervalMinutes),
                remainder(intervalSeconds - remainder(e, 60), 60)};
    if (w.seconds == 60) w.seconds = 0;
    return w;
}

std::string minutesAndSeconds(const VideoWait& w) {
    return twoDigits(std::floor(w.minutes)) + " : " + twoDigits(std::floor(w.seconds));
}

}  // namespace shoptext
