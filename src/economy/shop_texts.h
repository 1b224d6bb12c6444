#pragma once
// Small text helpers of the shop and its offers: placeholders filled in, and the two-digit countdowns.

#include <string>

namespace shoptext {

// The selected language's text of a key of the translation table ("" when missing).
std::string tr(const std::string& key);
// Every occurrence of what replaced by with.
std::string replaced(std::string text, const std::string& what, const std::string& with);
// A whole number, at least two digits ("05").
std::string twoDigits(double value);
// Remainder with the sign of the dividend, as the countdowns use it.
double remainder(double a, double b);

// What is left of the day a countdown started elapsed seconds ago; a full unit counts as none left.
struct DayLeft {
    double hours, minutes, seconds;
};
DayLeft dayLeft(double elapsed);

// The wait of a rewarded video: minutes of a period of intervalMinutes and seconds from intervalSeconds,
// elapsed seconds after the last one.
struct VideoWait {
    double minutes, seconds;
    bool over() const { return !(minutes > 0); }  // also an interval of 0, which leaves nothing to wait for
};
VideoWait videoWait(double elapsed, double intervalMinutes, double intervalSeconds);
// "MM : SS", each part rounded down.
std::string minutesAndSeconds(const VideoWait& w);

}  // namespace shoptext
