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

}  // namespace shoptext
