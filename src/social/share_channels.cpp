// The six share channels' state: restored at start, marked pending when a share is reported done (the
// game view credits it 30 s later), and made to rebuild their texts when the shop's free tab opens.

#include "core/constants.h"
#include "core/preference.h"
#include "ui/game_view.h"

namespace {

using V = KRX_GameView;
namespace C = KRX_Constants;

// Facebook and Instagram keep their share time as a float, the others as whole seconds.
struct Channel {
    // These references bind to the game view's static members, so a write through a const Channel
    // still changes the game's state.
    bool& available;
    int& pending;
    // Each row of the table sets one of the two time pointers; the null one tells setTime which
    // member to skip.
    float* floatTime;
    long* wholeTime;
    const char* lastShareKey;
    const char* pendingKey;
    std::string& text;

    void setTime(int64_t seconds) const {
        if (floatTime) *floatTime = float(seconds);
        if (wholeTime) *wholeTime = long(seconds);
    }
};

// In the order the start restores them.
const Channel& channel(int i) {
    // Built once, on the first call. Rows are found by position and the index is not checked, so
    // their order must match the enum below: channel(kMail) is index 3, the fourth row.
    static const Channel channels[] = {
        {V::canfbShare, V::isPendingfbShare, &V::fbShareTime, nullptr, C::fbLastShare, C::pendingFBShare, C::fbText},
        {V::canwhatsappShare, V::isPendingwhatsappShare, nullptr, &V::whatsappShareTime, C::whatsAppLastShare,
         C::pendingwhatsAppShare, C::whatsAppText},
        {V::cansmsShare, V::isPendingsmsShare, nullptr, &V::smsShareTime, C::smsLastShare, C::pendingSMSShare,
         C::smsText},
        {V::canmailShare, V::isPendingmailShare, nullptr, &V::mailShareTime, C::mailLastShare, C::pendingMailShare,
         C::mailText},
        {V::caninstaShare, V::isPendinginstaShare, &V::instaShareTime, nullptr, C::instaLastShare, C::pendingInstaShare,
         C::instaText},
        {V::cantwitterShare, V::isPendingtwitterShare, nullptr, &V::twitterShareTime, C::twitterLastShare,
         C::pendingTwitterShare, C::twitterText},
    };
    return channels[i];
}
// kChannels bounds the restore loops, so a new channel goes before it, with its row at the same
// position.
enum { kFacebook, kWhatsApp, kSms, kMail, kInstagram, kTwitter, kChannels };

KRX_Preference& prefs() {
    return *KRX_Preference::getInstance();
}

void shareDone(int i) {
    const Channel& c = channel(i);
    // A repeated report while the channel is unavailable changes nothing: the stored time and
    // pending mark stay as they are.
    if (!c.available) return;
    const int64_t now = V::currentTimeSecs();
    prefs()._Set(c.lastShareKey, float(now));
    prefs()._Set(c.pendingKey, 1);
    c.setTime(now);
    c.available = false;
    c.pending = 1;
    c.text = C::Processing;
}

}  // namespace

void KRX_GameView::setSocialShareValues() {
    const float now = float(currentTimeSecs());
    for (int i = 0; i < kChannels; ++i) {
        const Channel& c = channel(i);
        // Without a stored key the member keeps the value it already holds.
        if (prefs()._isKey_AlreadyPresent(c.lastShareKey)) c.setTime(int64_t(prefs()._Get(c.lastShareKey, now)));
    }
    for (int i = 0; i < kChannels; ++i) {
        const Channel& c = channel(i);
        if (prefs()._isKey_AlreadyPresent(c.pendingKey)) c.pending = prefs()._Get(c.pendingKey, 0);
    }
}

void KRX_GameView::shareWhatsAppSucess() {
    shareDone(kWhatsApp);
}
void KRX_GameView::shareTwitterSucess() {
    shareDone(kTwitter);
}
void KRX_GameView::shareMailSucess() {
    shareDone(kMail);
}
void KRX_GameView::shareSMSSucess() {
    shareDone(kSms);
}
void KRX_GameView::shareInstaSucess() {
    shareDone(kInstagram);
}
void KRX_GameView::ShareReqSucess() {
    shareDone(kFacebook);
}
// Nothing to undo: shareDone changes a channel only on a reported success.
void KRX_GameView::ShareReqFailed() {}

// Until a flag is set again, shareDone ignores reports for its channel.
void KRX_GameView::setFreeTabLanguageSwitching() {
    cansmsShare = canfbShare = canwhatsappShare = cantwitterShare = canmailShare = false;
}
