/*
 * Checks how preference values become coded text, are stored with a checksum and are read back.
 * The first tests call the static coders and the byte scrambler directly. The store tests go
 * through _Set and _Get, and some overwrite the stored text through eng::Prefs, to show that a
 * damaged entry gives the caller's default and leaves other keys alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <numeric>

#include "core/encode_decode.h"
#include "core/preference.h"
#include "core_fixture.h"
#include "engine/engine.h"

namespace {

KRX_Preference& prefs() {
    return *KRX_Preference::getInstance();
}

class PreferenceStore : public coretest::CoreTest {
protected:
    void SetUp() override { start(); }
};

}  // namespace

TEST(PreferenceCodes, IntegersRoundTripIncludingTheTopSymbolThatStandsForTheRadix) {
    const int R = KRX_EncodeDecode::kRadix;
    // The values sit on both sides of R, R x R and R x (R + 1), where the shape of the code can
    // change. The negative end is -2147483647, the lowest int whose magnitude still fits an int.
    for (int v :
         {0, 1, 5, R - 1, R, R * R - 1, R * R, R * (R + 1) - 1, R * (R + 1), 99999, INT_MAX, -1, -R * R, -2147483647}) {
        EXPECT_EQ(KRX_Preference::_Decode_Int(KRX_Preference::_Encode_Int(v)), v) << v;
    }
    EXPECT_EQ(KRX_Preference::_Encode_Int(0), "0");
    EXPECT_EQ(KRX_Preference::_Encode_Int(-7), "-7");
    // From R x R to R x (R + 1) - 1 the value takes two symbols, the top one standing for R.
    EXPECT_EQ(KRX_Preference::_Encode_Int(R * R), "0w");
    // The lowest symbol comes first: v is R - 1 and w is R, so "vw" reads (R - 1) + R x R, the
    // last value before a third symbol is needed.
    EXPECT_EQ(KRX_Preference::_Encode_Int(R * (R + 1) - 1), "vw");
    EXPECT_EQ(KRX_Preference::_Encode_Int(R * (R + 1)).size(), 3u);
}

TEST(PreferenceCodes, FloatsWithAFractionKeepTheirDecimalsAfterTheIntegerCode) {
    EXPECT_EQ(KRX_Preference::_Encode_Float(12.5f), KRX_Preference::_Encode_Int(12) + ".5");
    // The integer part is 0 and cannot carry a sign, so the minus has to be written separately or
    // the value would come back positive.
    EXPECT_EQ(KRX_Preference::_Encode_Float(-0.25f), "-0.25");
    // Exact equality is fair here because these values need no more than seven significant digits.
    for (float v : {12.5f, -2.25f, 0.1f, 3.3f, 0.0005f, 1234.567f})
        EXPECT_EQ(KRX_Preference::_Decode_Float(KRX_Preference::_Encode_Float(v)), v) << v;
}

TEST(PreferenceCodes, WholeFloatsGoThroughRepeatedDivisionAndReadBackAsIntegersToo) {
    EXPECT_EQ(KRX_Preference::_Encode_Float(0.0f), "0");
    // The lowest symbol comes first, so the second one is a high zero: 3 + 0 x R is still 3. That
    // is why the integer decoder can read it too.
    EXPECT_EQ(KRX_Preference::_Encode_Float(3.0f), "30");
    for (float v : {0.0f, 3.0f, 31.0f, 32.0f, 33.0f, 1024.0f, 1055.0f, 1056.0f, 86400.0f, -40.0f}) {
        std::string code = KRX_Preference::_Encode_Float(v);
        EXPECT_EQ(KRX_Preference::_Decode_Float(code), v) << v;
        // A count written as a float and read as an integer (the share counter) keeps its value.
        EXPECT_EQ(KRX_Preference::_Decode_Int(code), int(v)) << v;
    }
}

TEST(PreferenceCodes, FloatTimesKeepSevenSignificantDigits) {
    // About 3 x 10^8 seconds: the stamp comes back rounded to the seventh digit.
    EXPECT_EQ(KRX_Preference::_Decode_Float(KRX_Preference::_Encode_Float(299792448.0f)), 2.997924e8f);
    EXPECT_EQ(KRX_Preference::floatText(2.9e8f), "2.9E+08");
    EXPECT_EQ(KRX_Preference::floatText(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(KRX_Preference::doubleText(1.0 / 3.0), "0.333333333333333");
}

TEST(ByteScrambler, ReversesThenSwapsAcrossTheRadixAndUndoesItself) {
    const size_t R = KRX_EncodeDecode::kRadix;
    // R + 1 bytes is the shortest array with two positions R apart. Reversing 0..R puts R first
    // and 0 last; swapping these two restores both ends, while index 1 keeps R - 1.
    std::vector<uint8_t> bytes(R + 1);
    std::iota(bytes.begin(), bytes.end(), 0);
    std::vector<uint8_t> scrambled = bytes;
    KRX_EncodeDecode::encrypt(scrambled);
    // Reversed, then the first and the last byte swapped.
    EXPECT_EQ(scrambled.front(), 0);
    EXPECT_EQ(scrambled.back(), R);
    EXPECT_EQ(scrambled[1], R - 1);
    KRX_EncodeDecode::decrypt(scrambled);
    EXPECT_EQ(scrambled, bytes);

    for (size_t n : {0u, 1u, 5u, 32u, 64u, 65u, 200u}) {
        std::vector<uint8_t> v(n);
        // 37 is odd, so up to 256 of these bytes are all different and a misplaced one cannot go
        // unnoticed.
        for (size_t i = 0; i < n; ++i) v[i] = uint8_t(i * 37 + 11);
        std::vector<uint8_t> w = v;
        KRX_EncodeDecode::decrypt(KRX_EncodeDecode::encrypt(w));
        EXPECT_EQ(w, v) << n;
    }
    std::vector<uint8_t> shortArray = {1, 2, 3};
    // With fewer than R + 1 bytes there is no partner to swap with, so just the reversal shows.
    KRX_EncodeDecode::encrypt(shortArray);
    EXPECT_EQ(shortArray, (std::vector<uint8_t>{3, 2, 1}));
}

TEST_F(PreferenceStore, EachKindRoundTripsByTheTypeOfItsValue) {
    // The type of the second argument selects the coding, so a key must be read with the type it
    // was written with. The zeros are read with a default of 7, which tells a stored zero from an
    // absent key.
    prefs()._Set("i", 0);
    prefs()._Set("n", -123456);
    prefs()._Set("f", 0.0f);
    prefs()._Set("g", 12.5f);
    prefs()._Set("d", 0.0);
    prefs()._Set("e", 1234567.125);
    prefs()._Set("t", int64_t(300000000));
    prefs()._Set("s", "{\"nCaughtCount\":1}");
    prefs()._Set("u", std::string("plain text"));
    EXPECT_EQ(prefs()._Get("i", 7), 0);
    EXPECT_EQ(prefs()._Get("n", 7), -123456);
    EXPECT_EQ(prefs()._Get("f", 7.0f), 0.0f);
    EXPECT_EQ(prefs()._Get("g", 7.0f), 12.5f);
    EXPECT_EQ(prefs()._Get("d", 7.0), 0.0);
    EXPECT_EQ(prefs()._Get("e", 7.0), 1234567.125);
    EXPECT_EQ(prefs()._Get("t", int64_t(0)), 300000000);
    EXPECT_EQ(prefs()._Get("s", "null"), "{\"nCaughtCount\":1}");
    EXPECT_EQ(prefs()._Get("u", std::string()), "plain text");
    // The stored form is the encoded text, "@" and the checksum.
    std::string stored = eng::Prefs::getString("n");
    // The checksum is taken over the coded text, sign included, and not over the plain number.
    EXPECT_EQ(stored, KRX_Preference::_Encode_Int(-123456) + "@" +
                          std::to_string(KRX_Preference::CRC(KRX_Preference::_Encode_Int(-123456))));
}

TEST_F(PreferenceStore, AbsentOrDamagedValuesReadAsTheDefaultAndHarmNoOther) {
    EXPECT_EQ(prefs()._Get("absent", 42), 42);
    EXPECT_FALSE(prefs()._isKey_AlreadyPresent("absent"));

    prefs()._Set("coins", 1500);
    prefs()._Set("keys", 9);
    std::string stored = eng::Prefs::getString("coins");
    // Alters just the last checksum digit: 1 becomes 2 and any other becomes 1, so the result
    // always differs from the original.
    eng::Prefs::setString("coins", stored.substr(0, stored.size() - 1) + (stored.back() == '1' ? "2" : "1"));
    EXPECT_EQ(prefs()._Get("coins", 100), 100);
    EXPECT_EQ(prefs()._Get("keys", 3), 9);

    // In turn: no separator, none again, an empty checksum, both parts empty, and one part too
    // many.
    for (const char* damaged : {"Null", "no checksum here", "5@", "@", "5@12@34"}) {
        eng::Prefs::setString("coins", damaged);
        EXPECT_EQ(prefs()._Get("coins", 100), 100) << damaged;
    }
    // This checksum belongs to another text, so the entry has to be refused whatever it holds.
    eng::Prefs::setString("when", KRX_Preference::_Encode_String("not a number") + "@" +
                                      std::to_string(KRX_Preference::CRC(KRX_Preference::_Encode_String("x"))));
    EXPECT_EQ(prefs()._Get("when", 2.5), 2.5);

    // A text holding "@" splits into more parts than the checksum allows.
    prefs()._Set("mail", std::string("a@b"));
    EXPECT_EQ(prefs()._Get("mail", std::string("none")), "none");
}

TEST_F(PreferenceStore, TruncatedValuesAndValuesOfAnotherKindReadAsTheDefaultAndHarmNoOther) {
    prefs()._Set("coins", 1500);
    prefs()._Set("keys", 9);
    const std::string stored = eng::Prefs::getString("coins");
    // Stops one short of the full length, since the whole text is valid. The cuts include the
    // empty text and a checksum that has lost its last digits.
    for (size_t n = 0; n < stored.size(); ++n) {
        eng::Prefs::setString("coins", stored.substr(0, n));
        EXPECT_EQ(prefs()._Get("coins", 100), 100) << stored.substr(0, n);
    }
    // A number of the engine's own kinds where the game keeps its coded text.
    eng::Prefs::setInt("coins", 1500);
    EXPECT_EQ(prefs()._Get("coins", 100), 100);
    eng::Prefs::setFloat("coins", 1500.0f);
    EXPECT_EQ(prefs()._Get("coins", 100), 100);
    // Coded text, checksum and all, where a number belongs.
    prefs()._Set("when", std::string("not a number"));
    EXPECT_EQ(prefs()._Get("when", 2.5), 2.5);
    EXPECT_EQ(prefs()._Get("keys", 3), 9);
}
