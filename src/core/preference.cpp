/*
 * Turns integers, floats and text into codes and back, and keeps each code in the engine's store
 * with a checksum behind it. A write encodes the value and hands it to store(); a read goes
 * through readVerified() first and is decoded only when the checksum holds. The number codes share
 * one radix and symbol table, so encoder and decoder must change together. Changing a code, the
 * salt or the separator affects values that players have already stored.
 */
#include "core/preference.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/checksum.h"
#include "core/encode_decode.h"
#include "engine/engine.h"
#include "engine/text_numbers.h"

namespace {

// Must be at most 35: a top symbol can stand for R itself, and 35 is the last index of kSymbols.
constexpr int R = KRX_EncodeDecode::kRadix;
constexpr const char* kSymbols = "0123456789abcdefghijklmnopqrstuvwxyz";
// Appended to the encoded text before the checksum, so a hand-made value does not pass.
constexpr const char* kSalt = "rookrun:streets-of-the-city";
// A change of length stops the build. A different salt would no longer match the checksums already
// stored, and those values would read back as defaults.
static_assert(std::char_traits<char>::length(kSalt) == 27);
constexpr const char* kAbsent = "Null";

int symbolValue(char c) {
    return (c >= '0' && c <= '9') ? c - '0' : c - 87;
}

// The running sum of the integer decode, kept as a 32-bit integer after every step.
int32_t toInt32(double v) {
    // Converting NaN or a double outside the int64_t range is undefined, so such sums become 0
    // first. The last cast then keeps the low 32 bits: 4294967301 becomes 5.
    if (!(v == v)) return 0;
    if (v >= 9.2e18 || v <= -9.2e18) return 0;
    return static_cast<int32_t>(static_cast<int64_t>(v));
}

std::vector<std::string> splitAt(const std::string& text, char sep) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == sep)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

}  // namespace

KRX_Preference* KRX_Preference::getInstance() {
    if (!pKRX_Pref) pKRX_Pref = new KRX_Preference();
    return pKRX_Pref;
}

// ---- integer code: least significant symbol first; the top symbol may stand for R itself ----

std::string KRX_Preference::_Encode_Int(int value) {
    std::string out;
    // Widened before negating, because the lowest int has no positive counterpart in 32 bits.
    int64_t v = value;
    if (v < 0) {
        out += '-';
        v = -v;
    }
    for (;;) {
        out += kSymbols[v % R];
        // Stops once v / R is at most R, so one more symbol can finish the number. If R were 10,
        // 100 would give '0' and then 'a' for 10, which decodes as 0 + 10 * 10.
        if (v < int64_t(R) * (R + 1)) break;
        v /= R;
    }
    if (v >= R) out += kSymbols[v / R];
    return out;
}

int KRX_Preference::_Decode_Int(const std::string& text) {
    size_t start = 0;
    bool negative = !text.empty() && text[0] == '-';
    if (negative) start = 1;
    int32_t sum = 0;
    for (size_t i = start; i < text.size(); ++i)
        sum = toInt32(double(sum) + std::pow(double(R), double(i - start)) * symbolValue(text[i]));
    return negative ? -sum : sum;
}

// ---- float code: whole numbers by repeated division, others as integer part "." decimals ----

std::string KRX_Preference::floatText(float value) {
    return fmt::format("{:.7G}", value);
}

std::string KRX_Preference::doubleText(double value) {
    return fmt::format("{:.15G}", value);
}

double KRX_Preference::parseDouble(const std::string& text, double fallback) {
    double v = fallback;
    eng::readNumber(text, v);
    return v;
}

std::string KRX_Preference::_Encode_Float(float value) {
    std::string out;
    if (value < 0) {
        out += '-';
        value = -value;
    }
    // Infinity and NaN have no digits to encode, so they are stored as zero.
    if (!std::isfinite(value)) return out + "0";
    std::string general = floatText(value);
    size_t dot = general.find('.');
    if (dot != std::string::npos) {
        // Only the integer part is recoded; the decimals stay as printed. If R were 10, 12.75
        // would become "21.75".
        int whole = std::atoi(general.substr(0, dot).c_str());
        return out + _Encode_Int(whole) + "." + general.substr(dot + 1);
    }
    float v = value;
    do {
        out += kSymbols[int(std::fmod(v, float(R)))];
        v /= float(R);
    } while (v > float(R));
    if (v > 0) out += kSymbols[int(v)];
    return out;
}

float KRX_Preference::_Decode_Float(const std::string& text) {
    bool negative = !text.empty() && text[0] == '-';
    std::string body = negative ? text.substr(1) : text;
    float result = 0;
    size_t dot = body.find('.');
    if (dot != std::string::npos) {
        std::string number = std::to_string(_Decode_Int(body.substr(0, dot))) + "." + body.substr(dot + 1);
        result = float(parseDouble(number, 0.0));
    } else {
        int64_t sum = 0;
        for (size_t i = 0; i < body.size(); ++i) {
            double next = double(sum) + std::pow(double(R), double(i)) * symbolValue(body[i]);
            sum = (next >= 9.2e18 || next <= -9.2e18) ? 0 : int64_t(next);
        }
        result = float(sum);
    }
    return negative ? -result : result;
}

// ---- text code ----

std::string KRX_Preference::_Encode_String(const std::string& value) {
    std::vector<uint8_t> bytes(value.begin(), value.end());
    KRX_EncodeDecode::encrypt(bytes);
    return std::string(bytes.begin(), bytes.end());
}

std::string KRX_Preference::_Decode_String(const std::string& text) {
    std::vector<uint8_t> bytes(text.begin(), text.end());
    KRX_EncodeDecode::decrypt(bytes);
    return std::string(bytes.begin(), bytes.end());
}

int64_t KRX_Preference::CRC(const std::string& encoded) {
    KRX_Checksum sum;
    for (unsigned char c : encoded) sum.add(c);
    for (const char* s = kSalt; *s; ++s) sum.add(static_cast<unsigned char>(*s));
    return sum.value();
}

// ---- the store ----

void KRX_Preference::store(const std::string& k, const std::string& encoded) {
    // The code itself must hold no "@", since readVerified takes the text before the first one as
    // the whole code.
    eng::Prefs::setString(k, encoded + "@" + std::to_string(CRC(encoded)));
}

bool KRX_Preference::readVerified(const std::string& k, std::string& encoded) {
    std::string stored = eng::Prefs::getString(k, kAbsent);
    // Entries written by store() contain "@", so none of them can be mistaken for the absent
    // marker.
    if (stored == kAbsent) return false;
    std::vector<std::string> parts = splitAt(stored, '@');
    if (parts.size() < 2 || std::to_string(CRC(parts[0])) != parts[1]) return false;
    encoded = parts[0];
    return true;
}

// Presence says nothing about the checksum: a damaged entry still counts as present, while _Get
// returns the caller's default for it.
bool KRX_Preference::_isKey_AlreadyPresent(const std::string& k) {
    return eng::Prefs::hasKey(k);
}

void KRX_Preference::_SaveAll() {
    eng::Prefs::save();
}

void KRX_Preference::_deleteAll() {
    eng::Prefs::deleteAll();
}

void KRX_Preference::_Delete_GivenKey(const std::string& k) {
    eng::Prefs::deleteKey(k);
}

void KRX_Preference::_checkEndecode() {
    const std::string sample = "Rookrun 12345";
    std::string encoded = _Encode_String(sample);
    eng::info("preference code check: \"{}\" -> \"{}\" -> \"{}\"", sample, encoded, _Decode_String(encoded));
}
