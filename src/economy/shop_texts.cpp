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

}  // namespace shoptext
