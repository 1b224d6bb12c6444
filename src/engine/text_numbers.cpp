/*
 * Both overloads share one template that trims the text, parses it with std::from_chars and writes
 * the result only on full success.
 */
#include "engine/text_numbers.h"

#include <charconv>
#include <system_error>

namespace eng {

namespace {
template <class Number>
bool readWhole(std::string_view text, Number& out) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return false;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    if (text.front() == '+') {
        // from_chars takes no '+', so it is dropped here; the next check stops "+-5" reading as
        // -5.
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-') return false;
    }
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "1.5x" stops early and "1e999" is out of range, so both fail; "inf" and "nan" pass.
    if (error != std::errc() || stop != end) return false;
    out = value;
    return true;
}
}  // namespace

bool readNumber(std::string_view text, float& out) {
    return readWhole(text, out);
}

bool readNumber(std::string_view text, double& out) {
    return readWhole(text, out);
}

}  // namespace eng
