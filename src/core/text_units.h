#pragma once
// UTF-8 text and its UTF-16 code units, for the values that have always been computed over UTF-16 (the
// player id and its check value). A sequence cut short at the end of the text keeps the bits it has.

#include <string>

namespace text_units {

std::u16string utf16(const std::string& s);
std::string utf8(const std::u16string& s);

}  // namespace text_units
