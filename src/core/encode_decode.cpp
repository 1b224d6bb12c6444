/*
 * Scrambles byte arrays in place; decrypt undoes the steps of encrypt in reverse order, so both
 * depend on the same kRadix.
 */
#include "core/encode_decode.h"

#include <algorithm>
#include <utility>

namespace KRX_EncodeDecode {

std::vector<uint8_t>& reverseByteArray(std::vector<uint8_t>& array) {
    std::reverse(array.begin(), array.end());
    return array;
}

std::vector<uint8_t>& encrypt(std::vector<uint8_t>& array) {
    reverseByteArray(array);
    for (size_t i = 0; i + kRadix < array.size(); ++i) std::swap(array[i], array[i + kRadix]);
    return array;
}

std::vector<uint8_t>& decrypt(std::vector<uint8_t>& array) {
    // Runs from the last swap to the first, because swaps overlap in arrays longer than 64 bytes.
    for (size_t i = array.size(); i-- > size_t(kRadix);) std::swap(array[i], array[i - kRadix]);
    return reverseByteArray(array);
}

}  // namespace KRX_EncodeDecode
