#pragma once
// The byte scrambler shared by the preference store's text code and the saved level records: reverse the
// bytes, then swap each byte with the one kRadix places further on.

#include <cstdint>
#include <vector>

namespace KRX_EncodeDecode {

// The radix of the number codes, also the scrambler's swap distance. A power of two keeps the float code
// of whole numbers exact.
inline constexpr int kRadix = 32;

// Scrambles in place and returns the same array.
std::vector<uint8_t>& encrypt(std::vector<uint8_t>& array);
std::vector<uint8_t>& decrypt(std::vector<uint8_t>& array);
std::vector<uint8_t>& reverseByteArray(std::vector<uint8_t>& array);

}  // namespace KRX_EncodeDecode
