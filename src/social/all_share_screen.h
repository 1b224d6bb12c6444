#pragma once
// The share-for-reward popup: four channels, each with its reward badge while it is available, the
// "processing" line while its share waits for the reward, and the credited line while it cools down.

#include <array>

#include "engine/engine.h"

class AllShareScreenManager : public eng::Behaviour {
    ENG_BEHAVIOUR(AllShareScreenManager)
public:
    static void describe(eng::Describer<AllShareScreenManager>& d);

    // Rewards and cooldowns (seconds); a remote configuration would set them, none does in this build.
    int whatsAppcoins = 0, twittercoins = 0, smscoins = 0, mailcoins = 0;
    float whatsAppInterval = 0, twitterInterval = 0, smsInterval = 0, mailInterval = 0;
    float timeVal = 0;  // the clock of stored timers, as of this frame

    void created() override;
    void shown() override;
    void step() override;

    void HS_WhatsApp() {}
    void HS_Twitter() {}
    void HS_Message() {}
    void HS_Mail() {}
    void HS_FB() {}
    void CloseAllShare(bool sound);
    void closeAlertAfterTime();
    // Holds the rewards and cooldowns inside their bounds.
    void FirebaseValueChecking();

private:
    struct Channel;
    std::array<Channel, 4> channels();
    void writeBadges();

    eng::Ref<eng::Object> MasterObj;
    eng::Ref<eng::ClipAnimation> AllSharAnim;
    eng::Ref<eng::Text> whatsAppText, twitterText, msgText, mailText, headingText;
    eng::Ref<eng::Object> whatsAppHeart, twitterHeart, msgHeart, mailHeart;
};
