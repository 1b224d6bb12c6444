#pragma once
// The three popups of the life exchange (the mail box, sending lives and asking for them) share one
// friends list: a heading, rows to tick, tick-all, an action button, a connect button and a status line.
// Each names its own list, widgets and captions; this is their one body.

#include <string>
#include <vector>

#include "engine/engine.h"
#include "social/life_requests.h"

class FriendsListPopup : public eng::Behaviour {
    ENG_BEHAVIOUR(FriendsListPopup)
public:
    static void describe(eng::Describer<FriendsListPopup>& d);

    eng::Sprite* TickImg = nullptr;
    eng::Sprite* WithoutTickImg = nullptr;
    eng::Font* loadingFont = nullptr;
    eng::Font* DescFont = nullptr;

    FriendsListPopup() = default;  // as the mail box
    void created() override;
    void shown() override;
    void hidden() override;
    void step() override;

    void ListBtnClick();
    void HS_CheckAll();
    void HS_SendBtnEvent();
    void HS_FacebookBtn();
    void HS_CloseAlert(bool sound);
    void CreateFriendList() {}

protected:
    enum class Kind { MailBox, SendLife, AskFriends };
    explicit FriendsListPopup(Kind kind) : kind_(kind) {}

private:
    std::vector<MailBoxAskSendInfo>& rows() const;
    void showOffline();
    void buildRows();
    void setTick(int index, bool ticked);
    void refreshButtons();
    void setPressable(const eng::Ref<eng::Button>& b, bool on);

    Kind kind_ = Kind::MailBox;
    eng::Ref<eng::Object> contents, rowTemplate, checkAllObj, actionObj, noNewMsg;
    eng::Ref<eng::RectTransform> statusRect, contentsRect, connectRect;
    eng::Ref<eng::Text> statusText, actionTxt, checkAllTxt, headingTxt, connectTxt, lifeCnt;
    eng::Ref<eng::Button> checkAllBtn, actionBtn;
    eng::Color checkAllColour, actionColour;  // as the template gives them, for while they can be pressed
    std::string templateStatus, statusKey;    // the status line as the template has it, and its caption
};

// The three popups differ only in their list, widgets and captions.
class MailBoxCanvasScript : public FriendsListPopup {
    ENG_BEHAVIOUR(MailBoxCanvasScript)
public:
    MailBoxCanvasScript() : FriendsListPopup(Kind::MailBox) {}
    static void describe(eng::Describer<MailBoxCanvasScript>&) {}
};

class SendLifeCanvasScript : public FriendsListPopup {
    ENG_BEHAVIOUR(SendLifeCanvasScript)
public:
    SendLifeCanvasScript() : FriendsListPopup(Kind::SendLife) {}
    static void describe(eng::Describer<SendLifeCanvasScript>&) {}
};

class AskFriendsCanvasScript : public FriendsListPopup {
    ENG_BEHAVIOUR(AskFriendsCanvasScript)
public:
    AskFriendsCanvasScript() : FriendsListPopup(Kind::AskFriends) {}
    static void describe(eng::Describer<AskFriendsCanvasScript>&) {}
};
