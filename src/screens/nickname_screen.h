#pragma once
// The nickname popup, opened from the settings popup: the name the HUD and the daily-challenge screen show
// for the player ("Guest" when none is given). Confirmed with the settings popup already closed beneath
// it, it takes the player on to the mission map.

#include "engine/engine.h"

class NickNameScreenManager : public eng::Behaviour {
    ENG_BEHAVIOUR(NickNameScreenManager)
public:
    static void describe(eng::Describer<NickNameScreenManager>& d);

    eng::Ref<eng::ClipAnimation> NickNameAnim;
    eng::Ref<eng::InputField> textField;
    eng::Ref<eng::Text> placeHolderText, btnOktext, headingTxt;
    eng::Ref<eng::Button> nickNameOkBtn;
    eng::Ref<eng::Object> NicnNameHandTap;
    int buttonClickTimes = 0;  // OK presses with an empty field since the popup was shown

    void HS_nickNameOk();
    void HS_InputVal();

    // What the field keeps of typed text: no spaces, no control characters, nothing the font cannot draw.
    static std::string cleaned(const std::string& typed, const eng::Font* font);

    void created() override;
    void shown() override;
    void step() override;

    static constexpr const char* kGuest = "Guest";
    static constexpr int kEmptyPressesForGuest = 3;

private:
    void storeNickName(const std::string& name);
    void goToMap();
    void close();
};
