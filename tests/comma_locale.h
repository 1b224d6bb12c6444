#pragma once
// Tests run with the process in a locale whose decimal point is a comma, as a player's desktop may leave
// it once some library takes up the user's locale. Skipped, saying why, where no such locale exists.

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

namespace comma_locale {

constexpr const char* kMissing =
    "no locale with a decimal comma is installed (such as de_DE.UTF-8): generate one to run this test";

// Puts the process (the C library's locale with C++'s) in the first comma-decimal locale found; false
// when there is none.
inline bool enter() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE"}) {
        try {
            std::locale::global(std::locale(name));
        } catch (const std::runtime_error&) {
            continue;
        }
        if (std::string(std::localeconv()->decimal_point) == ",") return true;
    }
    std::locale::global(std::locale::classic());
    return false;
}

inline void leave() {
    std::locale::global(std::locale::classic());
}

}  // namespace comma_locale

class CommaLocaleTest : public testing::Test {
protected:
    void SetUp() override {
        if (!comma_locale::enter()) GTEST_SKIP() << comma_locale::kMissing;
    }
    void TearDown() override { comma_locale::leave(); }
};
