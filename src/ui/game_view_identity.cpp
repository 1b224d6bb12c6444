// The player id made from the device's identifier, the platform code, and the game view's registration with
// the methods its buttons and delayed calls reach by name.

#include <string>

#include "ui/game_view.h"

ENG_REGISTER(KRX_GameView)

void KRX_GameView::describe(eng::Describer<KRX_GameView>& d) {
    d.method("Start", &KRX_GameView::_Start)
        .method("HS_CloseNoInternetAlert", &KRX_GameView::HS_CloseNoInternetAlert)
        .method("closeNoInternetAlertAfterTime", &KRX_GameView::closeNoInternetAlertAfterTime)
        .method("HS_Pause", &KRX_GameView::HS_Pause)
        .method("HS_BringBackDemoTapToCont", &KRX_GameView::HS_BringBackDemoTapToCont)
        .method("HS_FaceBookBtn", &KRX_GameView::HS_FaceBookBtn)
        .method("HS_MailBox", &KRX_GameView::HS_MailBox)
        .method("HS_SendLife", &KRX_GameView::HS_SendLife)
        .method("HS_MenuLeaderBoardBtn", &KRX_GameView::HS_MenuLeaderBoardBtn)
        .method("HS_MenuAboutBtn", &KRX_GameView::HS_MenuAboutBtn)
        .method("HS_MenuHomeBtn", &KRX_GameView::HS_MenuHomeBtn)
        .method("InstantiateCharacter_select", &KRX_GameView::InstantiateCharacter_select);
}

namespace {

constexpr size_t kHalfDigits = 9;  // a half's check value longer than 10 digits keeps its first 9
constexpr size_t kLongestHalf = 10;
constexpr size_t kLongestId = 19;

std::u16string utf16(const std::string& s) {
    std::u16string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = c;
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (extra) cp = c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += 1 + extra;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(char16_t(0xD800 + (cp >> 10)));
            out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(char16_t(cp));
        }
    }
    return out;
}

std::string utf8(const std::u16string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size()) cp = 0x10000 + ((cp - 0xD800) << 10) + (s[++i] - 0xDC00);
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

}  // namespace

namespace {

std::string halfCheck(const std::u16string& half) {
    std::string digits = std::to_string(KRX_GameView::CRC(utf8(half)));
    return digits.size() > kLongestHalf ? digits.substr(0, kHalfDigits) : digits;
}

}  // namespace

std::string KRX_GameView::playerIdOf(const std::string& deviceIdentifier) {
    const std::u16string id = utf16(deviceIdentifier);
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
