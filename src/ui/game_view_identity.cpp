// The player id made from the device's identifier, and the platform code the game reports.

#include <string>

#include "core/text_units.h"
#include "ui/game_view.h"

namespace {

constexpr size_t kHalfDigits = 9;  // a half's check value longer than 10 digits keeps its first 9
constexpr size_t kLongestHalf = 10;
constexpr size_t kLongestId = 19;

std::string halfCheck(const std::u16string& half) {
    std::string digits = std::to_string(KRX_GameView::CRC(text_units::utf8(half)));
    return digits.size() > kLongestHalf ? digits.substr(0, kHalfDigits) : digits;
}

}  // namespace

std::string KRX_GameView::playerIdOf(const std::string& deviceIdentifier) {
    const std::u16string id = text_units::utf16(deviceIdentifier);
    const size_t half = id.size() / 2;  // an odd length puts the extra character into the second half
    std::string joined = halfCheck(id.substr(0, half)) + halfCheck(id.substr(half));
    return joined.size() >= kLongestId + 1 ? joined.substr(0, kLongestId) : joined;
}

std::string KRX_GameView::getDeviceID() {
    return playerIdOf(eng::Platform::deviceId());
}

int KRX_GameView::nGetCurrentPlatform() {
    return int(CurrentPlatform::Android);
}
